#include "page/StickerOverPosition.h"

#include "album/Catalogue.h"
#include "album/CurrentPage.h"
#include "base/Assert.h"
#include "page/PageView.h"
#include "render/Sprite.h"

CPageView* StickerOverPosition::ms_View = nullptr;
CAnimDoc* StickerOverPosition::ms_Document = nullptr;

void StickerOverPosition::SetViewAndDocument(CPageView* view, CAnimDoc* document) {
    if (view == nullptr)
        DoAssert("animView", "StickerOverPosition", 38);
    if (document == nullptr)
        DoAssert("animDoc", "StickerOverPosition", 39);
    ms_View = view;
    ms_Document = document;
}

bool StickerOverPosition::IsValid() const {
    return ms_View != nullptr && ms_Document != nullptr;
}

int StickerOverPosition::SnapToHome() {
    if (ms_View == nullptr || !ms_View->IsDragging())
        return 0;
    CSprite* sprite = ms_View->GetCapturedSprite();
    if (sprite == nullptr) {
        DoAssert("pCapturedSprite", "StickerOverPosition", 59);
        return 0;
    }
    const int32_t spriteIndex = sprite->GetGraphicIndex();
    if (spriteIndex < STICKER01_01 || spriteIndex >= NUMBEROFSTICKERGRAPHICS) {
        DoAssert("spriteIndex >= STICKER01_01 && spriteIndex < NUMBEROFSTICKERGRAPHICS",
                 "StickerOverPosition", 68);
        return 0;
    }
    const int32_t x = sprite->GetX();
    const int32_t y = sprite->GetY();
    const StickerHome& home = StickerHomes[spriteIndex];
    if (home.page - 1 != GetCurrentPage())
        return 0;
    if (home.x - STICKER_SNAP_DISTANCE < x && x < home.x + STICKER_SNAP_DISTANCE &&
        home.y - STICKER_SNAP_DISTANCE < y && y < home.y + STICKER_SNAP_DISTANCE) {
        sprite->SetPosition(home.x, home.y);
        return 1;
    }
    return 0;
}
