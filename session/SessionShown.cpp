/*
 * Builds the description of the album that a face draws from, without changing what the session
 * holds. On the title it gives at most the children to choose from. Otherwise it gathers the
 * sheet's buttons and marks, the counter, the page with its stickers, the way and the moving
 * pictures from the registry, the pages, the settings and the page play.
 */
#include "album/Children.h"
#include "album/FilledPages.h"
#include "album/PageMarks.h"
#include "album/ParentSettings.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "page/AnimDoc.h"
#include "render/Sprite.h"
#include "session/Session.h"

namespace {

// The page document's stickers, from the back to the front (its fixed corners are the
// frame's own).
void AddStickers(CAnimDoc* document, AlbumShown& shown) {
    // Without a document the list of stickers stays empty.
    if (document == nullptr)
        return;
    CSpriteList& sprites = document->GetSprites();
    for (CSprite* sprite = sprites.Last(); sprite != nullptr; sprite = sprites.Previous())
        if (sprite->GetDepth() > SPRITE_MAX_FIXED_DEPTH &&
            IsValidStickerIndex(sprite->GetGraphicIndex()))
            shown.stickers.push_back(
            {sprite->GetGraphicIndex(), sprite->GetX(), sprite->GetY(), sprite->GetFlipped()});
}

} // namespace

// A face draws what this describes after every SESSION_DRAW (render/AlbumFrame.h).
AlbumShown CSession::Shown() const {
    AlbumShown shown;
    // Only the title returns early; a playing screen made but not yet painted is already described
    // in full.
    if (m_Phase == PLAY_STATE_TITLE) {
        // The children choose by their pictures while the title waits for the choice.
        if (m_ChoicePending)
            shown.children = LoadChildren(CFileManager::MakeFullPath(ParentSettings::FILE_NAME));
        return shown;
    }
    shown.screen = FRAME_PLAYING;
    const int32_t page = m_Pages.Current();
    // Tab command ids become indexes from 0: IDM_SHEET1 gives 0, IDM_SHEET1 + 2 gives 2.
    shown.sheet = m_Sheet - IDM_SHEET1;
    const int32_t picked = m_Play.PickedSticker();
    for (int32_t b = 0; b < STICKERSPERSHEET; ++b) {
        const int32_t index = StickerIndexFor(m_Sheet, IDM_STICKERBTN1 + b);
        const bool used = m_Registry.GetStickerUsed(index) != SU_NOT_USED;
        const auto at = static_cast<size_t>(b);
        // Used comes before chosen, so a picked sticker that the registry counts as used shows as
        // used.
        shown.stickerLooks[at] = used ? FACE_STATE_USED
                                 : index == picked ? FACE_STATE_CHOSEN
                                                   : FACE_STATE_UP;
        shown.stickerMarks[at] = !used && IsStickerMarked(index, page, &m_Registry);
    }
    for (int32_t s = 0; s < NUMBEROFSHEETS; ++s)
        shown.sheetMarks[static_cast<size_t>(s)] = IsSheetMarked(s, page, &m_Registry);
    // This follows the parents' setting alone; the gap between prints does not enter into it.
    shown.printDimmed = !m_Settings.print;
    shown.stickersLeft = m_Registry.GetStickersLeft();
    shown.page = page;
    shown.pageFilled = IsPageFilled(page, m_Registry);
    const CPageWay& way = m_Play.Way();
    // While the way is not lit, its target and button keep the defaults of AlbumShown.
    if (way.IsLit()) {
        shown.wayTarget = way.Target();
        shown.wayButton = way.Button(page, m_Pages.Count());
    }
    AddStickers(m_Play.Document(), shown);
    shown.homeLit = m_Play.IsHomeLit();
    if (const CSprite* flying = m_Play.Flying()) {
        shown.flyingSticker = flying->GetGraphicIndex();
        flying->GetRect(&shown.flight);
    }
    shown.sparkleMs = m_Play.SparkleMs();
    return shown;
}
