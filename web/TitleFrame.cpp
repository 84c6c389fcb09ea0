/*
 * Composes the title screen once in memory, from the back forwards: the pattern's cell is cut out,
 * repeated over the screen, then the picture is laid on top. Both files are read before either
 * member is created, so a failed read leaves the members as they were.
 */
#include "web/TitleFrame.h"

#include "album/Catalogue.h"
#include "base/Log.h"

bool CTitleFrame::Load() {
    CImage24 pattern(1, 1);
    CImage24 picture(1, 1);
    if (!pattern.LoadFromFileName(TitleBackgroundTable.fileName) ||
        !picture.LoadFromFileName(TitlePictureTable.fileName)) {
        WriteLog("CTitleFrame::Load: No title pictures.");
        return false;
    }
    if (!m_Screen.Create(SCREEN_WIDTH, SCREEN_HEIGHT) ||
        !m_Cell.Create(TITLE_PATTERN_CELL, TITLE_PATTERN_CELL))
        return false;
    pattern.Blit(&m_Cell, 0, 0, TITLE_PATTERN_CELL, TITLE_PATTERN_CELL, 0, 0, NoColourKey);
    // 1024 and 768 both divide by 8, so 128 by 96 whole cells fit with none cut at the edges.
    for (int y = 0; y < SCREEN_HEIGHT; y += TITLE_PATTERN_CELL)
        for (int x = 0; x < SCREEN_WIDTH; x += TITLE_PATTERN_CELL)
            m_Cell.Blit(&m_Screen, x, y, TITLE_PATTERN_CELL, TITLE_PATTERN_CELL, 0, 0, NoColourKey);
    const TileRect& tile = TitlePictureTable.tiles[0];
    picture.Blit(&m_Screen, TITLE_PICTURE_X, TITLE_PICTURE_Y, tile.width, tile.height, tile.x,
                 tile.y, NoColourKey);
    return true;
}
