#pragma once
// The album on the monitor it fills. Every window of the album keeps its place and its
// drawing in album coordinates (the 1024 by 768 screen); here they are mapped onto the
// monitor's own pixels at the scale that shows the album whole (render/ScreenFit.h). On a
// monitor of exactly 1024 by 768 nothing is mapped and every drawing goes straight to its
// window as it always did.
#include <windows.h>

#include <memory>

#include "render/ScreenFit.h"

// The monitor that holds the pointer, or the primary one; for a window, the monitor that
// holds most of it.
RECT FindAlbumMonitor(HWND window = nullptr);
// The monitor the album fills (virtual-screen coordinates) and how the album sits on it.
void SetAlbumMonitor(const RECT& monitor);
RECT AlbumMonitor();
const CScreenFit& AlbumFit();
// The album is not shown pixel for pixel: drawings go through album-sized pictures.
bool AlbumScaled();

// Places a window at its rectangle of the album (album coordinates of the whole screen) and
// keeps it there when the monitor changes. A window without a place is the main window,
// which covers the monitor and holds the whole album.
void PlaceAlbumWindow(HWND window, const Rect& album);
Rect AlbumRectOf(HWND window);
// Where a child of `parent` at that album rectangle lies in the parent's client area (x, y,
// width, height): made there, it is in its place from the start and PlaceAlbumWindow has
// nothing to move.
RECT AlbumChildPlace(HWND parent, const Rect& album);
// After the monitor changed: the main window covers it again, every placed window moves to
// its new place, and everything is drawn again.
void RefitAlbumScreen(HWND mainWindow);

// A point of a window's client area as the album point of that window it shows, and back
// to the screen (for the system's pointer).
POINT WindowToAlbum(HWND window, int x, int y);
POINT ScreenToAlbumClient(HWND window, POINT screen);
POINT AlbumClientToScreen(HWND window, POINT album);
// What the pictures that float over the album (a sticker flying back, the star) are placed
// in: the screen itself on an album-sized monitor, else album coordinates of the whole
// screen, which AlbumScreenRect maps to the screen.
POINT ClientToAlbumScreen(HWND window, POINT album);
RECT AlbumScreenRect(int32_t x, int32_t y, int32_t width, int32_t height);

// The side of the album's cursor on the screen: 0 (its own size) on an album-sized
// monitor, else its 32 album pixels at the album's scale.
int AlbumCursorSide();

// Shows album pixels of a window: `pixels` holds the window's content from its album
// top-left corner; the part `changed` (and the blend around it) reaches the window.
void PresentAlbumPixels(HDC target, HWND window, const PixelView& pixels, const Rect& changed);

// Drawing on a window in album coordinates. Scaled, the drawing goes into an album-sized
// picture (the main window's one lasts, so that a part drawn later finds the rest), and
// what was drawn is scaled into the window when the owner goes away: the whole window when
// told so (a paint, a button's face; the main window's margins then too), else the part
// the drawing touched.
class CAlbumDC {
  public:
    // target: the device context to draw into; none takes the window's own.
    explicit CAlbumDC(HWND window, HDC target = nullptr, bool whole = false);
    ~CAlbumDC();
    CAlbumDC(const CAlbumDC&) = delete;
    CAlbumDC& operator=(const CAlbumDC&) = delete;
    HDC Get() const { return m_Drawn; }

  private:
    HWND m_Window;
    HDC m_Target;
    bool m_OwnTarget;
    bool m_Whole;
    HDC m_Drawn;
    PixelView m_Canvas;
};

// An owner-drawn button drawn in album coordinates: Item() is the record to draw with; the
// face reaches the button when the object goes away.
class CAlbumItemDraw {
  public:
    explicit CAlbumItemDraw(const DRAWITEMSTRUCT* item);
    const DRAWITEMSTRUCT* Item() const { return m_Drawing ? &m_Album : m_Item; }

  private:
    const DRAWITEMSTRUCT* m_Item;
    DRAWITEMSTRUCT m_Album{};
    std::unique_ptr<CAlbumDC> m_Drawing;
};

// A dialog shown at its place in the middle of the album, its buttons at theirs.
void PlaceAlbumDialog(HWND dialog, int yOffset);
