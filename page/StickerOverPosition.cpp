/*
 * Decides whether the sticker being dragged has come close enough to its home and, if so, puts it
 * exactly there. SnapToHome takes the captured sprite from the view and the current page from the
 * document, then leaves the decision to the static IsNearHome, which needs neither object.
 */
#include "page/StickerOverPosition.h"

#include "album/Catalogue.h"
#include "base/Assert.h"
#include "page/AnimDoc.h"
#include "page/PageView.h"
#include "render/Sprite.h"

StickerOverPosition::StickerOverPosition(CPageView* view, CAnimDoc* document)
    : m_View(view), m_Document(document) {
    if (view == nullptr)
        DoAssert("animView", "StickerOverPosition", 38);
    if (document == nullptr)
        DoAssert("animDoc", "StickerOverPosition", 39);
}

bool StickerOverPosition::IsValid() const {
    return m_View != nullptr && m_Document != nullptr;
}

int StickerOverPosition::SnapToHome() {
    if (m_View == nullptr || !m_View->IsDragging())
        return 0;
    CSprite* sprite = m_View->GetCapturedSprite();
    if (sprite == nullptr) {
        DoAssert("pCapturedSprite", "StickerOverPosition", 59);
        return 0;
    }
    const int32_t spriteIndex = sprite->GetGraphicIndex();
    // The index picks an entry of StickerHomes further down, so a sprite that is no sticker has to
    // stop here.
    if (spriteIndex < STICKER01_01 || spriteIndex >= NUMBEROFSTICKERGRAPHICS) {
        DoAssert("spriteIndex >= STICKER01_01 && spriteIndex < NUMBEROFSTICKERGRAPHICS",
                 "StickerOverPosition", 68);
        return 0;
    }
    const int page = m_Document != nullptr ? m_Document->Pages().Current() : 0;
    if (!IsNearHome(spriteIndex, sprite->GetX(), sprite->GetY(), page))
        return 0;
    const StickerHome& home = StickerHomes[spriteIndex];
    sprite->SetPosition(home.x, home.y);
    return 1;
}

bool StickerOverPosition::IsNearHome(int32_t graphicIndex, int32_t x, int32_t y, int page) {
    if (graphicIndex < STICKER01_01 || graphicIndex >= NUMBEROFSTICKERGRAPHICS)
        return false;
    const StickerHome& home = StickerHomes[graphicIndex];
    // The table counts pages from 1, the caller from 0. The comparisons are strict: with a home at
    // 100 and a distance of 10, x snaps from 91 to 109.
    return home.page - 1 == page && home.x - STICKER_SNAP_DISTANCE < x &&
           x < home.x + STICKER_SNAP_DISTANCE && home.y - STICKER_SNAP_DISTANCE < y &&
           y < home.y + STICKER_SNAP_DISTANCE;
}
