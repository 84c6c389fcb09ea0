/*
 * Shows an album drawn at its own size on a monitor of any size and converts places and points
 * between the two. SetAlbumMonitor sets the fit on which the conversions rest, so it comes before
 * windows are placed. PlaceAlbumWindow notes each window's album rectangle, from which
 * RefitAlbumScreen can place it again; a window without one counts as the main window and stands
 * for the whole album. Painting goes through CAlbumDC, which lends out a canvas of album size and
 * on its end scales the changed part to the window. The state is file-wide and has no locks, so
 * these calls belong on one thread.
 */
#include "render/AlbumScreen.h"

#include "base/Log.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace {
RECT g_Monitor = {0, 0, CScreenFit::ALBUM_W, CScreenFit::ALBUM_H};
CScreenFit g_Fit;
// The album rectangles of the placed windows.
std::map<HWND, Rect> g_Places;

// The side of the cell of the album's background pattern that fills the margins.
const int32_t MARGIN_CELL = 8;
// Empty until the first whole picture of the main window has been painted, then 8 by 8 pixels of 3
// bytes.
std::vector<uint8_t> g_MarginCell;

const Rect WHOLE_ALBUM = MakeRect(0, 0, CScreenFit::ALBUM_W, CScreenFit::ALBUM_H);

// Not being placed is what marks the main window, so any other window drawn through CAlbumDC has
// to be placed first.
bool IsPlaced(HWND window) {
    return g_Places.find(window) != g_Places.end();
}

// Where a window's client area starts among the monitor's pixels: the main window covers
// the monitor, every other window lies at its album rectangle's screen pixels.
POINT WindowFitOrigin(HWND window) {
    const auto place = g_Places.find(window);
    if (place == g_Places.end())
        return POINT{0, 0};
    return POINT{g_Fit.EdgeX(place->second.left), g_Fit.EdgeY(place->second.top)};
}

bool IsChild(HWND window) {
    return (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) != 0;
}

// A child's place (x, y, width, height) in its parent's client area.
RECT ChildPlace(HWND parent, const Rect& album) {
    const Rect screen = g_Fit.ToScreen(album);
    const POINT origin = WindowFitOrigin(parent);
    // The fit and the origin both count from the monitor's corner, so the margin cancels out. At
    // twice the size, a parent at album x 100 and a child at 150 give an offset of 100 pixels. A
    // size of at least 1 keeps a small child from vanishing when the album shrinks.
    return RECT{screen.left - origin.x, screen.top - origin.y, std::max(1, screen.Width()),
                std::max(1, screen.Height())};
}

void MoveToPlace(HWND window, const Rect& album) {
    const Rect screen = g_Fit.ToScreen(album);
    POINT at = {screen.left, screen.top};
    RECT now = {};
    GetWindowRect(window, &now);
    if (IsChild(window)) {
        const HWND parent = GetAncestor(window, GA_PARENT);
        const RECT place = ChildPlace(parent, album);
        at = POINT{place.left, place.top};
        // GetWindowRect answers in desktop coordinates while a child is moved in its parent's;
        // both corners are converted so that the comparison below holds like against like.
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&now), 2);
    } else {
        // The fit counts from the monitor's corner, the desktop from its own: on a monitor that
        // starts at 1920, pixel 100 is 2020.
        at.x += g_Monitor.left;
        at.y += g_Monitor.top;
    }
    const int width = std::max(1, screen.Width()), height = std::max(1, screen.Height());
    // A window already in place is left alone, which spares it the repaint that MoveWindow is told
    // to make.
    if (now.left == at.x && now.top == at.y && now.right - now.left == width &&
        now.bottom - now.top == height)
        return;
    MoveWindow(window, at.x, at.y, width, height, TRUE);
}

// An album-sized picture to draw in: a top-down 24-bit section with its own context.
class CCanvas {
  public:
    ~CCanvas() { Free(); }
    bool Ensure(HDC like, int32_t width, int32_t height) {
        // A canvas that is large enough is used again for smaller windows, each seeing only its
        // top-left part through View.
        if (m_DC != nullptr && width <= m_Width && height <= m_Height)
            return true;
        Free();
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height makes the rows run from the top, as PixelView walks them.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        m_Bitmap = CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_DC = m_Bitmap != nullptr ? CreateCompatibleDC(like) : nullptr;
        if (m_DC == nullptr || bits == nullptr) {
            WriteLog("CAlbumDC: Unable to make an album picture");
            // Free also clears up a canvas that is only half made, so a failure leaves it empty
            // and a later call can try again.
            Free();
            return false;
        }
        m_Previous = SelectObject(m_DC, m_Bitmap);
        m_Bits = static_cast<uint8_t*>(bits);
        m_Width = width;
        m_Height = height;
        return true;
    }
    HDC DC() const { return m_DC; }
    PixelView View(int32_t width, int32_t height) const {
        PixelView view;
        view.pixels = m_Bits;
        view.width = width;
        view.height = height;
        // Rows of a section are padded to whole 4 bytes: 5 pixels take 15 bytes and are stored in
        // 16. The width is the canvas's own, not the view's, which may be narrower.
        view.stride = (3 * m_Width + 3) & ~3;
        return view;
    }

  private:
    void Free() {
        if (m_DC != nullptr) {
            // A bitmap cannot be deleted while a context holds it, so the earlier one is selected
            // back first.
            SelectObject(m_DC, m_Previous);
            DeleteDC(m_DC);
        }
        if (m_Bitmap != nullptr)
            DeleteObject(m_Bitmap);
        m_DC = nullptr;
        m_Bitmap = nullptr;
        m_Bits = nullptr;
        m_Width = m_Height = 0;
    }
    HDC m_DC = nullptr;
    HBITMAP m_Bitmap = nullptr;
    HGDIOBJ m_Previous = nullptr;
    uint8_t* m_Bits = nullptr;
    int32_t m_Width = 0, m_Height = 0;
};

// The main window's picture lasts: a counter drawn alone is blended with the frame around
// it. Buttons and dialogs draw their whole face each time.
CCanvas g_MainCanvas, g_ItemCanvas, g_DialogCanvas;

// Screen pixels on their way to a window: 32-bit, as the screen holds them, so the system
// copies them as they are.
void ShowScreenPixels(HDC target, int32_t x, int32_t y, const uint8_t* pixels, int32_t width,
                      int32_t height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    SetDIBitsToDevice(target, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), pixels, &info, DIB_RGB_COLORS);
}

int32_t ScreenStride(int32_t width) {
    // At 4 bytes a pixel each row already ends on a 4-byte border and needs no padding.
    return 4 * width;
}

// Screen pixels reach a window a band of rows at a time, so what the album holds for them
// stays this small however large the screen is; a carried sticker's step mostly fits in one.
const size_t BAND_BYTES = 128 * 1024;

// The rows of a band for a block `width` wide, a whole number of `multiple` rows.
int32_t BandRows(int32_t width, int32_t multiple) {
    const size_t row = static_cast<size_t>(ScreenStride(std::max(1, width)));
    const int32_t rows = static_cast<int32_t>(std::max<size_t>(1, BAND_BYTES / row));
    // At a width of 1920 a row takes 7680 bytes, so 17 rows fit; in multiples of 8 that becomes
    // 16. Where not even one multiple fits, one is used all the same, and the band grows beyond
    // BAND_BYTES.
    return std::max(multiple, rows / multiple * multiple);
}

// The monitor around the album, in the album's background pattern at the screen's own
// pixels; black only until the first screen has been painted whole.
void PresentMargins(HDC target) {
    const Rect album = g_Fit.AlbumOnScreen();
    const int32_t w = g_Fit.ScreenWidth(), h = g_Fit.ScreenHeight();
    // The upper and lower margins run the full width and the side ones only beside the album, so
    // no pixel is painted twice.
    const Rect margins[] = {MakeRect(0, 0, w, album.top), MakeRect(0, album.bottom, w, h),
                            MakeRect(0, album.top, album.left, album.bottom),
                            MakeRect(album.right, album.top, w, album.bottom)};
    const bool patterned =
        g_MarginCell.size() == static_cast<size_t>(3 * MARGIN_CELL * MARGIN_CELL);
    std::vector<uint8_t> pixels;
    for (const Rect& m : margins) {
        if (RectIsEmpty(m))
            continue;
        const int32_t stride = ScreenStride(m.Width());
        // Whole cells high, so every band starts on the pattern's first row and one band,
        // made once, fills the margin down.
        const int32_t band = std::min(m.Height(), BandRows(m.Width(), MARGIN_CELL));
        // The zeros are the black that shows while there is no pattern yet.
        pixels.assign(static_cast<size_t>(stride) * static_cast<size_t>(band), 0);
        if (patterned) {
            // One row of each cell row across, then copied down; aligned with the monitor, so
            // the margins meet as one pattern.
            for (int32_t y = 0; y < std::min(band, MARGIN_CELL); ++y) {
                // Counted from the monitor's top edge rather than the margin's: a margin starting
                // at row 771 begins with row 3 of the cell.
                const int32_t cy = (m.top + y) % MARGIN_CELL;
                uint8_t* to = &pixels[static_cast<size_t>(y * stride)];
                for (int32_t x = 0; x < m.Width(); ++x, to += 4) {
                    const int32_t cx = (m.left + x) % MARGIN_CELL;
                    const uint8_t* from =
                        &g_MarginCell[static_cast<size_t>(3 * (cy * MARGIN_CELL + cx))];
                    to[0] = from[0];
                    to[1] = from[1];
                    to[2] = from[2];
                }
            }
            // Each further row repeats the one a cell above it, so only the first 8 rows are
            // worked out pixel by pixel.
            for (int32_t y = MARGIN_CELL; y < band; ++y)
                std::memcpy(&pixels[static_cast<size_t>(y * stride)],
                            &pixels[static_cast<size_t>((y - MARGIN_CELL) * stride)],
                            static_cast<size_t>(stride));
        }
        for (int32_t top = m.top; top < m.bottom; top += band)
            ShowScreenPixels(target, m.left, top, pixels.data(), m.Width(),
                             std::min(band, m.bottom - top));
    }
}

void TakeMarginCell(const PixelView& album) {
    // The cell is taken once and kept, so later screens do not change the margins.
    if (!g_MarginCell.empty() || album.width < MARGIN_CELL || album.height < MARGIN_CELL)
        return;
    g_MarginCell.resize(static_cast<size_t>(3 * MARGIN_CELL * MARGIN_CELL));
    for (int32_t y = 0; y < MARGIN_CELL; ++y)
        for (int32_t x = 0; x < 3 * MARGIN_CELL; ++x)
            g_MarginCell[static_cast<size_t>(y * 3 * MARGIN_CELL + x)] = album.Row(y)[x];
}
} // namespace

RECT FindAlbumMonitor(HWND window) {
    HMONITOR monitor = nullptr;
    if (window != nullptr) {
        monitor = MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY);
    } else {
        POINT pointer = {};
        GetCursorPos(&pointer);
        // Before there is a window, the monitor under the mouse pointer is chosen.
        monitor = MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY);
    }
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (monitor == nullptr || !GetMonitorInfoA(monitor, &info)) {
        RECT primary = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        return primary;
    }
    // The full monitor, with the part a taskbar covers, not just the work area.
    return info.rcMonitor;
}

// Changes only the numbers used for converting; windows already standing are moved by
// RefitAlbumScreen.
void SetAlbumMonitor(const RECT& monitor) {
    g_Monitor = monitor;
    g_Fit = CScreenFit(monitor.right - monitor.left, monitor.bottom - monitor.top);
    WriteLog("The album fills a screen of %i x %i", static_cast<int>(g_Fit.ScreenWidth()),
             static_cast<int>(g_Fit.ScreenHeight()));
}

RECT AlbumMonitor() {
    return g_Monitor;
}

const CScreenFit& AlbumFit() {
    return g_Fit;
}

bool AlbumScaled() {
    return !g_Fit.IsIdentity();
}

void PlaceAlbumWindow(HWND window, const Rect& album) {
    if (window == nullptr)
        return;
    // Noted before the move, because moving sends the window messages at once, and whatever asks
    // for its place meanwhile should find the new one.
    g_Places[window] = album;
    MoveToPlace(window, album);
}

RECT AlbumChildPlace(HWND parent, const Rect& album) {
    return ChildPlace(parent, album);
}

Rect AlbumRectOf(HWND window) {
    const auto place = g_Places.find(window);
    return place != g_Places.end() ? place->second : WHOLE_ALBUM;
}

void RefitAlbumScreen(HWND mainWindow) {
    const RECT monitor = FindAlbumMonitor(mainWindow);
    // The new fit has to stand before the style is chosen and the windows are moved, as both
    // depend on it.
    SetAlbumMonitor(monitor);
    LONG_PTR style = GetWindowLongPtrA(mainWindow, GWL_STYLE);
    // Scaled, the main window receives finished blocks of pixels that would run over its buttons;
    // clipping the children keeps those areas out.
    style = AlbumScaled() ? (style | WS_CLIPCHILDREN)
                          : (style & ~static_cast<LONG_PTR>(WS_CLIPCHILDREN));
    SetWindowLongPtrA(mainWindow, GWL_STYLE, style);
    SetWindowPos(mainWindow, nullptr, monitor.left, monitor.top, monitor.right - monitor.left,
                 monitor.bottom - monitor.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The order of the map does not matter: a child's place follows from its parent's noted
    // rectangle, not from where the parent stands at the moment. Windows that no longer exist are
    // dropped on the way.
    for (auto place = g_Places.begin(); place != g_Places.end();) {
        if (!IsWindow(place->first)) {
            place = g_Places.erase(place);
            continue;
        }
        MoveToPlace(place->first, place->second);
        ++place;
    }
    RedrawWindow(mainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
}

POINT WindowToAlbum(HWND window, int x, int y) {
    if (!AlbumScaled())
        return POINT{x, y};
    const Rect place = AlbumRectOf(window);
    const POINT origin = WindowFitOrigin(window);
    // From the window's client area to the monitor, from there to the album, then back to the
    // window's own corner. At twice the size without margins, point (10, 6) in a window at album
    // (100, 50) is monitor (210, 106), album (105, 53) and so (5, 3).
    const ScreenPoint album = g_Fit.ToAlbum(origin.x + x, origin.y + y);
    return POINT{album.x - place.left, album.y - place.top};
}

POINT ScreenToAlbumClient(HWND window, POINT screen) {
    if (!AlbumScaled()) {
        ScreenToClient(window, &screen);
        return screen;
    }
    const Rect place = AlbumRectOf(window);
    // A desktop point has to lose the monitor's corner first, as the fit knows only the monitor.
    const ScreenPoint album = g_Fit.ToAlbum(screen.x - g_Monitor.left, screen.y - g_Monitor.top);
    return POINT{album.x - place.left, album.y - place.top};
}

POINT AlbumClientToScreen(HWND window, POINT album) {
    if (!AlbumScaled()) {
        ClientToScreen(window, &album);
        return album;
    }
    const Rect place = AlbumRectOf(window);
    const ScreenPoint screen = g_Fit.ToScreen(place.left + album.x, place.top + album.y);
    return POINT{g_Monitor.left + screen.x, g_Monitor.top + screen.y};
}

// Meant to be read together with AlbumScreenRect. Scaled, this gives album coordinates, which that
// function turns into desktop pixels; unscaled, this already gives desktop pixels, which that
// function passes on unchanged. So the pair ends on the desktop either way.
POINT ClientToAlbumScreen(HWND window, POINT album) {
    if (!AlbumScaled()) {
        ClientToScreen(window, &album);
        return album;
    }
    const Rect place = AlbumRectOf(window);
    return POINT{place.left + album.x, place.top + album.y};
}

RECT AlbumScreenRect(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!AlbumScaled())
        return RECT{x, y, x + width, y + height};
    const Rect screen = g_Fit.ToScreen(MakeRect(x, y, x + width, y + height));
    // The far edges are kept at least one pixel from the near ones, so a thin album rectangle does
    // not shrink to nothing.
    return RECT{g_Monitor.left + screen.left, g_Monitor.top + screen.top,
                g_Monitor.left + std::max(screen.right, screen.left + 1),
                g_Monitor.top + std::max(screen.bottom, screen.top + 1)};
}

int AlbumCursorSide() {
    const int32_t side = 32;
    // The margin is part of both edges and drops out: at one and a half times the size the side is
    // 48. The answer 0 stands for an unscaled album.
    return AlbumScaled() ? std::max(1, g_Fit.EdgeX(side) - g_Fit.EdgeX(0)) : 0;
}

void PresentAlbumPixels(HDC target, HWND window, const PixelView& pixels, const Rect& changed) {
    if (target == nullptr || pixels.pixels == nullptr)
        return;
    const Rect place = AlbumRectOf(window);
    const POINT origin = WindowFitOrigin(window);
    // One album pixel more on each side: the blend of the screen pixels around the change
    // reads the changed pixels too.
    const Rect grown =
        MakeRect(changed.left - 1, changed.top - 1, changed.right + 1, changed.bottom + 1);
    Rect local;
    if (!RectIntersect(&local, grown, MakeRect(0, 0, place.Width(), place.Height())))
        return;
    // The changed part is counted from the window's corner, so the window's album place is added
    // before it is scaled.
    const Rect area = g_Fit.ToScreen(MakeRect(place.left + local.left, place.top + local.top,
                                              place.left + local.right, place.top + local.bottom));
    if (RectIsEmpty(area))
        return;
    // Each band is scaled on its own: a screen pixel depends only on where it lies, so the
    // bands meet exactly as one block would.
    static std::vector<uint8_t> screen;
    const int32_t stride = ScreenStride(area.Width());
    const int32_t band = std::min(area.Height(), BandRows(area.Width(), 1));
    screen.resize(static_cast<size_t>(stride) * static_cast<size_t>(band));
    PixelView out;
    out.pixels = screen.data();
    out.width = area.Width();
    out.stride = stride;
    out.bytesPerPixel = 4;
    // Built once for all bands; the window's album corner tells it where the first pixel of the
    // picture belongs.
    CScreenScaler scaler(g_Fit, pixels, place.left, place.top, area.left, area.right, 4);
    for (int32_t top = area.top; top < area.bottom; top += band) {
        const int32_t bottom = std::min(area.bottom, top + band);
        // The last band may be lower than the others; the first row of the buffer always stands
        // for screen row top.
        out.height = bottom - top;
        scaler.Scale(out, area.left, top, top, bottom);
        ShowScreenPixels(target, area.left - origin.x, top - origin.y, screen.data(), area.Width(),
                         bottom - top);
    }
}

CAlbumDC::CAlbumDC(HWND window, HDC target, bool whole)
    : m_Window(window), m_Target(target), m_OwnTarget(target == nullptr), m_Whole(whole) {
    if (m_OwnTarget)
        m_Target = GetDC(window);
    // Drawn and target being the same means drawing straight to the window. It stays so for an
    // unscaled album and when no canvas can be made, and the destructor then has nothing to show.
    m_Drawn = m_Target;
    if (!AlbumScaled() || m_Target == nullptr)
        return;
    const Rect place = AlbumRectOf(window);
    // Three canvases, because a button or dialog painted on the main one would spoil the picture
    // that partial drawings there build upon.
    CCanvas& canvas = !IsPlaced(window) ? g_MainCanvas
                      : IsChild(window) ? g_ItemCanvas
                                        : g_DialogCanvas;
    if (!canvas.Ensure(m_Target, place.Width(), place.Height()))
        return;
    m_Canvas = canvas.View(place.Width(), place.Height());
    m_Drawn = canvas.DC();
    // From here the system gathers the rectangle that gets drawn on, cleared of what earlier
    // drawing left, so that the destructor need only show that part.
    if (!m_Whole)
        SetBoundsRect(m_Drawn, nullptr, DCB_RESET | DCB_ENABLE);
}

CAlbumDC::~CAlbumDC() {
    if (m_Drawn != m_Target) {
        Rect changed = MakeRect(0, 0, m_Canvas.width, m_Canvas.height);
        bool drawn = true;
        if (!m_Whole) {
            RECT bounds = {};
            const UINT flags = GetBoundsRect(m_Drawn, &bounds, DCB_RESET);
            SetBoundsRect(m_Drawn, nullptr, DCB_DISABLE);
            // Where the system keeps no bounds, the whole picture is shown.
            if (flags & DCB_SET)
                drawn = RectIntersect(
                    &changed, MakeRect(bounds.left, bounds.top, bounds.right, bounds.bottom),
                    changed);
            else if (flags == DCB_RESET)
                drawn = false;
        }
        // The system may still hold drawing calls back; they have to reach the section's memory
        // before its pixels are read directly.
        GdiFlush();
        if (drawn)
            PresentAlbumPixels(m_Target, m_Window, m_Canvas, changed);
        if (m_Whole && !IsPlaced(m_Window)) {
            // The cell is taken before the margins are painted, so that they have their pattern
            // from the first whole picture on.
            TakeMarginCell(m_Canvas);
            PresentMargins(m_Target);
        }
    }
    if (m_OwnTarget && m_Target != nullptr)
        ReleaseDC(m_Window, m_Target);
}

CAlbumItemDraw::CAlbumItemDraw(const DRAWITEMSTRUCT* item) : m_Item(item) {
    if (!AlbumScaled() || item == nullptr || !IsPlaced(item->hwndItem))
        return;
    m_Drawing = std::make_unique<CAlbumDC>(item->hwndItem, item->hDC, true);
    // Getting the item's own context back means there was no canvas, so the item is left to be
    // drawn as it came.
    if (m_Drawing->Get() == item->hDC) {
        m_Drawing.reset();
        return;
    }
    const Rect place = AlbumRectOf(item->hwndItem);
    // A copy of the item with the canvas as its context and the album's size as its rectangle, so
    // the drawing code can work as if nothing were scaled. The pixels reach the button when
    // m_Drawing ends.
    m_Album = *item;
    m_Album.hDC = m_Drawing->Get();
    m_Album.rcItem = RECT{0, 0, place.Width(), place.Height()};
}

void PlaceAlbumDialog(HWND dialog, int yOffset) {
    RECT own = {};
    GetWindowRect(dialog, &own);
    const int32_t width = own.right - own.left, height = own.bottom - own.top;
    // The dialog's present size is taken as album pixels, so this has to run before the dialog has
    // been scaled. In an album 1024 wide, a dialog of 400 starts at 312.
    const int32_t left = (CScreenFit::ALBUM_W - width) / 2,
                  top = yOffset + (CScreenFit::ALBUM_H - height) / 2;
    // The buttons' places within the dialog, taken before anything moves.
    std::vector<std::pair<HWND, Rect>> buttons;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r = {};
        GetWindowRect(child, &r);
        MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&r), 2);
        buttons.emplace_back(child,
                             MakeRect(left + r.left, top + r.top, left + r.right, top + r.bottom));
    }
    // The dialog goes first, because a button's place in it is worked out from the rectangle noted
    // for the dialog.
    PlaceAlbumWindow(dialog, MakeRect(left, top, left + width, top + height));
    for (const auto& button : buttons)
        PlaceAlbumWindow(button.first, button.second);
}
