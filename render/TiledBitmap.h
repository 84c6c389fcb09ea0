#pragma once
// Pictures that hold several tiles, drawn by tile number: the button faces, the title screen
// and the frame of the playing screen with its page label and stickers-left counter. All of
// it is drawn straight onto the main window's device context.
#include <windows.h>

#include "album/Catalogue.h"
#include "render/DIBSection.h"
#include "render/TileChoice.h"

class CAlbumPages;
class StickersUsed;

class CTiledBitmap : public CDIBSection {
  public:
    // The table is not owned; it names the picture's file and its tiles.
    void SetTileTable(const CTileTable* table) { m_TileTable = table; }
    const CTileTable* GetTileTable() const { return m_TileTable; }
    // Reads the table's picture; failures show up only as log lines.
    void Load(HWND window);

    // Tile index with its top-left corner at position; false for a tile the table lacks.
    virtual bool DrawTile(HDC dc, int index, POINT position);
    virtual bool DrawPart(HDC dc, POINT position, const TileRect* source);

  private:
    const CTileTable* m_TileTable = nullptr;
};

// A button's face: remembers the last drawing state and the tile it showed.
class CButtonFace : public CTiledBitmap {
  public:
    // Settles the state (TileChoice.h), picks the tile and draws it at position.
    bool SetState(HDC dc, int requested, POINT position);
    int GetState() const { return m_State; }
    int GetShownTile() const { return m_ShownTile; }

  private:
    int m_State = FACE_STATE_RESET;
    int m_ShownTile = 0;
};

// The title screen: the pattern over the whole screen and the picture in its middle.
class CTitlePanel {
  public:
    void Load(HWND window);
    // Composes the 1024 by 768 screen off screen, then copies it to dc in one block; into dc
    // itself when that is off screen already.
    void Compose(HDC dc);

    CTiledBitmap m_TitlePicture;
    CTiledBitmap m_TitleBackground;

  private:
    void ComposeInto(HDC target);
};

// The frame around the page while the child plays, the page label and the counter.
class CPlayPanel {
  public:
    // The album's registry, whose count and filled pages the panel shows; set once.
    void SetRegistry(StickersUsed* registry) { m_Registry = registry; }
    // The album's pages, whose current one the label shows; set once.
    void SetPages(const CAlbumPages* pages) { m_Pages = pages; }
    void Load(HWND window);
    void DrawAll(HDC dc);
    // The label of the current page.
    void DrawPageCaption(HDC dc);
    // The count of the stickers-used registry.
    void DrawStickersLeft(HDC dc);

    // The two halves with the number given, for callers that have it already.
    void DrawPageLabel(HDC dc, int page);
    // The label of page shown with the small picture of page target beside its number: the
    // label while the way to target is lit.
    void DrawWayLabel(HDC dc, int shown, int target);
    void DrawStickersLeftCount(HDC dc, int stickersLeft);

    CTiledBitmap m_HorizontalBands;
    CTiledBitmap m_VerticalBands;
    CTiledBitmap m_PageLabels;
    CTiledBitmap m_CounterNumbers;
    CTiledBitmap m_CounterCaptions;

  private:
    StickersUsed* m_Registry = nullptr;
    const CAlbumPages* m_Pages = nullptr;
};
