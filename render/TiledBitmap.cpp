/*
 * Draws the title screen, the playing screen's frame and the button faces by copying rectangles
 * out of loaded pictures. A tile table supplies both the file name and the rectangles, so it has
 * to be set before Load or DrawTile can do anything. Drawing by number goes through DrawTile,
 * which checks the number, to DrawPart, which takes a rectangle as given. The play panel asks the
 * pages and the registry afresh at each drawing and keeps no copy of their numbers.
 */
#include "render/TiledBitmap.h"

#include "album/AlbumPages.h"
#include "album/FilledPages.h"
#include "album/PageWay.h"
#include "album/StickersUsed.h"
#include "base/Assert.h"
#include "base/GdiHandles.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "render/PageStar.h"

#include <algorithm>

void CTiledBitmap::Load(HWND window) {
    if (m_TileTable == nullptr)
        return;
    // A failure shows up as ReadSection's log lines and a picture that draws nothing.
    CFileManager file(true);
    file.OpenForRead(m_TileTable->fileName);
    ReadSection(file, window);
    file.Close();
}

bool CTiledBitmap::DrawTile(HDC dc, int index, POINT position) {
    // A number outside the table would read past it.
    if (m_TileTable == nullptr || index < 0 || index >= m_TileTable->tileCount) {
        WriteLog("CTiledBitmap::DrawTile: No tile %i.", index);
        return false;
    }
    return DrawPart(dc, position, &m_TileTable->tiles[index]);
}

bool CTiledBitmap::DrawPart(HDC dc, POINT position, const TileRect* source) {
    return Draw(dc, position, source);
}

// The settled state, not the requested one, picks the tile, and the tile shown before is passed in
// for states that have none. Without a table the count is 0 and DrawTile returns false.
bool CButtonFace::SetState(HDC dc, int requested, POINT position) {
    m_State = SettleFaceState(m_State, requested);
    const CTileTable* table = GetTileTable();
    m_ShownTile = ChooseFaceTile(table != nullptr ? table->tileCount : 0, m_State, m_ShownTile);
    return DrawTile(dc, m_ShownTile, position);
}

void CTitlePanel::Load(HWND window) {
    m_TitlePicture.SetTileTable(&TitlePictureTable);
    m_TitlePicture.Load(window);
    m_TitleBackground.SetTileTable(&TitleBackgroundTable);
    m_TitleBackground.Load(window);
}

namespace {
constexpr int TITLE_PATTERN_CELL = 8;
}

void CTitlePanel::Compose(HDC dc) {
    // Drawn on the window, the title is made in a picture first and shown in one copy; a
    // target that is a picture already (the scaled album's) takes the drawing itself.
    if (GetObjectType(dc) == OBJ_MEMDC) {
        ComposeInto(dc);
        return;
    }
    // The bitmap is declared before the context that uses it, so the context is destroyed first.
    // It is made to match dc because a new memory context is monochrome until a bitmap is selected
    // into it.
    CBitmapHandle screen(CreateCompatibleBitmap(dc, SCREEN_WIDTH, SCREEN_HEIGHT));
    CMemoryDC memory(dc, screen.Get());
    if (!screen.Get() || !memory.Get()) {
        WriteLog("CTitlePanel::Compose: No memory bitmap.");
        return;
    }
    ComposeInto(memory.Get());
    BitBlt(dc, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, memory.Get(), 0, 0, SRCCOPY);
}

void CTitlePanel::ComposeInto(HDC target) {
    // Every 8 by 8 cell holds the pattern's top-left 8 by 8 pixels. That cell is drawn once
    // and the filled part then copied beside and below itself, doubling it each time: the
    // same screen as drawing the cell 12,288 times, in a dozen copies.
    const TileRect cell = {0, 0, TITLE_PATTERN_CELL, TITLE_PATTERN_CELL};
    m_TitleBackground.DrawPart(target, POINT{0, 0}, &cell);
    // w is the width filled so far, so source and destination touch without overlapping: 8 columns
    // become 16, and the seventh copy, at w = 512, reaches 1024. Only the top 8 rows are filled
    // here.
    for (int w = TITLE_PATTERN_CELL; w < SCREEN_WIDTH; w *= 2)
        BitBlt(target, w, 0, std::min(w, SCREEN_WIDTH - w), TITLE_PATTERN_CELL, target, 0, 0,
               SRCCOPY);
    // Needs the strip above at full width, since whole rows are copied. At h = 512 the min cuts
    // the last copy to 768 - 512 = 256 rows.
    for (int h = TITLE_PATTERN_CELL; h < SCREEN_HEIGHT; h *= 2)
        BitBlt(target, 0, h, SCREEN_WIDTH, std::min(h, SCREEN_HEIGHT - h), target, 0, 0, SRCCOPY);
    // Comes last, because the pattern covers the whole screen.
    m_TitlePicture.DrawTile(target, 0, POINT{TITLE_PICTURE_X, TITLE_PICTURE_Y});
}

void CPlayPanel::Load(HWND window) {
    const struct {
        CTiledBitmap* bitmap;
        const CTileTable* table;
    } members[] = {
        {&m_HorizontalBands, &HorizontalBandsTable}, {&m_VerticalBands, &VerticalBandsTable},
        {&m_PageLabels, &PageLabelsTable},           {&m_CounterNumbers, &CounterNumbersTable},
        {&m_CounterCaptions, &CounterCaptionsTable},
    };
    for (const auto& m : members) {
        // The table goes in first: Load takes the file name from it and returns at once without
        // one.
        m.bitmap->SetTileTable(m.table);
        m.bitmap->Load(window);
    }
}

// Tile 0 of each band picture lies above or left of the page, tile 1 below or right. Label and
// counter follow, so no band can cover them.
void CPlayPanel::DrawAll(HDC dc) {
    m_HorizontalBands.DrawTile(dc, 0, POINT{0, 0});
    m_HorizontalBands.DrawTile(dc, 1, POINT{0, PAGE_TOP + PAGE_HEIGHT});
    m_VerticalBands.DrawTile(dc, 0, POINT{0, PAGE_TOP});
    m_VerticalBands.DrawTile(dc, 1, POINT{PAGE_LEFT + PAGE_WIDTH, PAGE_TOP});
    DrawPageCaption(dc);
    DrawStickersLeft(dc);
}

void CPlayPanel::DrawPageCaption(HDC dc) {
    // Until the pages are linked, page 0 stands in.
    DrawPageLabel(dc, m_Pages != nullptr ? m_Pages->Current() : 0);
}

void CPlayPanel::DrawPageLabel(HDC dc, int page) {
    m_PageLabels.DrawTile(dc, page, POINT{PAGE_LABEL_X, PAGE_LABEL_Y});
    if (m_Registry != nullptr && IsPageFilled(page, *m_Registry))
        DrawPageStar(dc, PAGE_STAR_X, PAGE_STAR_Y);
}

void CPlayPanel::DrawWayLabel(HDC dc, int shown, int target) {
    DrawPageLabel(dc, shown);
    // The table is indexed directly below, past DrawTile's check, so target is checked here; one
    // outside the table leaves the plain label.
    if (target < 0 || target >= PageLabelsTable.tileCount)
        return;
    const TileRect& tile = PageLabelsTable.tiles[target];
    const TileRect picture = {tile.x + LABEL_PICTURE_X, tile.y + LABEL_PICTURE_Y,
                              LABEL_PICTURE_WIDTH, LABEL_PICTURE_HEIGHT};
    m_PageLabels.DrawPart(
        dc, POINT{PAGE_LABEL_X + LABEL_WAY_PICTURE_X, PAGE_LABEL_Y + LABEL_WAY_PICTURE_Y},
        &picture);
}

void CPlayPanel::DrawStickersLeft(HDC dc) {
    StickersUsed* stickersUsed = m_Registry;
    ASSERT_VALID(stickersUsed, "TiledBitmap", 299);
    if (stickersUsed == nullptr)
        return;
    DrawStickersLeftCount(dc, stickersUsed->GetStickersLeft());
}

// The caption goes down first because the number lies over it. A tile of -1 is skipped here, as
// DrawTile would log it.
void CPlayPanel::DrawStickersLeftCount(HDC dc, int stickersLeft) {
    const CounterDrawing drawing = CounterDrawingFor(stickersLeft);
    if (drawing.captionTile >= 0)
        m_CounterCaptions.DrawTile(dc, drawing.captionTile, POINT{COUNTER_CAPTION_X, COUNTER_Y});
    if (drawing.numberTile >= 0)
        m_CounterNumbers.DrawTile(dc, drawing.numberTile, POINT{drawing.numberX, COUNTER_Y});
}
