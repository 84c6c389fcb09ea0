#include "render/AlbumScreen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
LRESULT CALLBACK PlainProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProcA(w, m, wp, lp);
}

// A main window on a pretend monitor of twice the album's size (scale 2, no margins), with
// one child placed in album coordinates; the monitor is the album's own again afterwards.
class AlbumScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = PlainProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "AlbumScreenTest";
        RegisterClassA(&wc);
        SetAlbumMonitor(RECT{0, 0, 2048, 1536});
        m_Main = CreateWindowExA(0, "AlbumScreenTest", "", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 2048,
                                 1536, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(m_Main, nullptr);
        m_Child = CreateWindowExA(0, "AlbumScreenTest", "", WS_CHILD, 0, 0, 1, 1, m_Main, nullptr,
                                  wc.hInstance, nullptr);
        ASSERT_NE(m_Child, nullptr);
        PlaceAlbumWindow(m_Child, MakeRect(90, 90, 934, 678));
    }
    void TearDown() override {
        DestroyWindow(m_Main);
        SetAlbumMonitor(RECT{0, 0, 1024, 768});
    }
    HWND m_Main = nullptr;
    HWND m_Child = nullptr;
};
} // namespace

TEST_F(AlbumScreen, PlacesWindowsAndMapsThePointerBothWays) {
    ASSERT_TRUE(AlbumScaled());
    RECT r = {};
    GetWindowRect(m_Child, &r);
    MapWindowPoints(HWND_DESKTOP, m_Main, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 180);
    EXPECT_EQ(r.top, 180);
    EXPECT_EQ(r.right - r.left, 1688);
    EXPECT_EQ(r.bottom - r.top, 1176);
    // Client pixels 0, 1 are album pixel 0; a captured pointer left of the page is negative.
    EXPECT_EQ(WindowToAlbum(m_Child, 1, 3).x, 0);
    EXPECT_EQ(WindowToAlbum(m_Child, 1, 3).y, 1);
    EXPECT_EQ(WindowToAlbum(m_Child, -1, 0).x, -1);
    EXPECT_EQ(WindowToAlbum(m_Main, 1000, 20).x, 500);
    const POINT screen = AlbumClientToScreen(m_Child, POINT{10, 20});
    EXPECT_EQ(ScreenToAlbumClient(m_Child, screen).x, 10);
    EXPECT_EQ(ScreenToAlbumClient(m_Child, screen).y, 20);
    // What floats over the album is placed in album coordinates of the whole screen.
    const POINT floating = ClientToAlbumScreen(m_Child, POINT{10, 20});
    EXPECT_EQ(floating.x, 100);
    EXPECT_EQ(floating.y, 110);
    const RECT onScreen = AlbumScreenRect(100, 110, 30, 40);
    EXPECT_EQ(onScreen.left, 200);
    EXPECT_EQ(onScreen.bottom, 300);
    EXPECT_EQ(AlbumCursorSide(), 64);
}

TEST_F(AlbumScreen, AChildMadeAtItsPlaceNeedsNoMove) {
    const struct {
        const char* what;
        HWND parent;
        Rect album;
    } cases[] = {
        {"on the main window", m_Main, MakeRect(282, 540, 742, 640)},
        {"on a placed window", m_Child, MakeRect(0, 0, 45, 33)},
        {"a pixel wide", m_Main, MakeRect(10, 10, 11, 11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RECT at = AlbumChildPlace(c.parent, c.album);
        const HWND made =
            CreateWindowExA(0, "AlbumScreenTest", "", WS_CHILD, at.left, at.top, at.right,
                            at.bottom, c.parent, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(made, nullptr);
        // Placed the old way, from anywhere: it must end where the one made in place is.
        const HWND moved = CreateWindowExA(0, "AlbumScreenTest", "", WS_CHILD, 0, 0, 1, 1, c.parent,
                                           nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(moved, nullptr);
        PlaceAlbumWindow(moved, c.album);
        RECT madeRect = {}, movedRect = {};
        GetWindowRect(made, &madeRect);
        PlaceAlbumWindow(made, c.album);
        RECT after = {};
        GetWindowRect(made, &after);
        GetWindowRect(moved, &movedRect);
        EXPECT_TRUE(EqualRect(&madeRect, &movedRect));
        EXPECT_TRUE(EqualRect(&madeRect, &after));
        DestroyWindow(made);
        DestroyWindow(moved);
    }
}

TEST_F(AlbumScreen, ShowsWhatWasDrawnUprightAndScaled) {
    // A memory picture stands in for the page window's screen pixels.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 1688;
    info.bmiHeader.biHeight = -1176;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    const HDC target = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(target, bitmap);
    // The page's own pixels, bottom-up as a DIB: red on its top row, blue below.
    const int32_t w = 844, h = 588, stride = (3 * w + 3) & ~3;
    std::vector<uint8_t> page(static_cast<size_t>(stride * h));
    PixelView view;
    view.width = w;
    view.height = h;
    view.stride = -stride;
    view.pixels = page.data() + static_cast<size_t>((h - 1) * stride);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = view.Row(y) + 3 * x;
            p[0] = y == 0 ? 0 : 255; // blue
            p[2] = y == 0 ? 255 : 0; // red
        }
    PresentAlbumPixels(target, m_Child, view, MakeRect(0, 0, 10, 10));
    GdiFlush();
    const uint32_t* screen = static_cast<const uint32_t*>(bits);
    // The top row shows red at the top of the window, blue below; nothing beyond the change
    // and its blend was touched.
    EXPECT_EQ(screen[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(screen[5 * 1688] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(screen[100 * 1688 + 100], 0u);
    SelectObject(target, previous);
    DeleteDC(target);
    DeleteObject(bitmap);
}
