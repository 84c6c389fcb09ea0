#include "render/ScreenFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
const struct ScreenCase {
    int32_t w, h;
    Rect album; // where the album shows
} SCREENS[] = {
    {1024, 768, {0, 0, 1024, 768}},     {1920, 1080, {240, 0, 1680, 1080}},
    {1280, 720, {160, 0, 1120, 720}},   {1080, 1920, {0, 555, 1080, 1365}},
    {2560, 1600, {213, 0, 2346, 1600}}, {1366, 768, {171, 0, 1195, 768}},
    {800, 600, {0, 0, 800, 600}},       {1023, 767, {0, 0, 1023, 767}},
    {1025, 769, {0, 0, 1025, 769}},     {3001, 1999, {168, 0, 2833, 1999}},
    {640, 1136, {0, 328, 640, 808}},
};

std::string Name(const ScreenCase& c) {
    return std::to_string(c.w) + "x" + std::to_string(c.h);
}
} // namespace

TEST(ScreenFit, ShowsTheWholeAlbumCentredAtTheLargestScaleThatFits) {
    for (const ScreenCase& c : SCREENS) {
        SCOPED_TRACE(Name(c));
        const CScreenFit fit(c.w, c.h);
        EXPECT_EQ(fit.AlbumOnScreen(), c.album);
        // One side fills the screen; the other is centred within a pixel.
        const Rect a = fit.AlbumOnScreen();
        EXPECT_TRUE((a.left == 0 && a.right == c.w) || (a.top == 0 && a.bottom == c.h));
        EXPECT_LE(std::abs(a.left - (c.w - a.right)), 1);
        EXPECT_LE(std::abs(a.top - (c.h - a.bottom)), 1);
        EXPECT_EQ(fit.IsIdentity(), c.w == 1024 && c.h == 768);
    }
}

TEST(ScreenFit, MapsEveryPixelBackExactly) {
    for (const ScreenCase& c : SCREENS) {
        SCOPED_TRACE(Name(c));
        const CScreenFit fit(c.w, c.h);
        const bool enlarged = static_cast<int64_t>(fit.Numerator()) >= fit.Denominator();
        // Enlarged, every album pixel comes back from the screen pixel that shows it;
        // reduced, every screen pixel of the album comes back from the album pixel it shows.
        for (int32_t x = -3; x < 1027; ++x) {
            const ScreenPoint s = fit.ToScreen(x, x % 768);
            if (enlarged) {
                const ScreenPoint back = fit.ToAlbum(s.x, s.y);
                ASSERT_EQ(back.x, x);
                ASSERT_EQ(back.y, x % 768);
            }
            // The pixel lies inside the album pixel's own rectangle.
            const Rect r = fit.ToScreen(MakeRect(x, x % 768, x + 1, x % 768 + 1));
            if (enlarged) {
                ASSERT_TRUE(s.x >= r.left && s.x < r.right && s.y >= r.top && s.y < r.bottom);
            }
        }
        if (!enlarged) {
            const Rect a = fit.AlbumOnScreen();
            for (int32_t p = a.left; p < a.right; ++p) {
                const ScreenPoint album = fit.ToAlbum(p, a.top + (p - a.left) % a.Height());
                const ScreenPoint back = fit.ToScreen(album.x, album.y);
                ASSERT_EQ(back.x, p);
                ASSERT_EQ(back.y, a.top + (p - a.left) % a.Height());
            }
        }
    }
}

TEST(ScreenFit, AScreenPixelLiesInARectangleExactlyWhenItsAlbumPixelDoes) {
    // The page window, a sticker button, a one-pixel rectangle and one left of the album
    // (a captured pointer may go there).
    const Rect rects[] = {
        {90, 90, 934, 678}, {7, 152, 83, 228}, {511, 383, 512, 384}, {-40, -40, -10, -10}};
    for (const ScreenCase& c : SCREENS) {
        SCOPED_TRACE(Name(c));
        const CScreenFit fit(c.w, c.h);
        for (const Rect& album : rects) {
            const Rect screen = fit.ToScreen(album);
            for (int32_t p = -100; p < c.w + 100; ++p) {
                const int32_t ax = fit.ToAlbum(p, 0).x;
                ASSERT_EQ(p >= screen.left && p < screen.right,
                          ax >= album.left && ax < album.right)
                    << p;
            }
            for (int32_t p = -100; p < c.h + 100; ++p) {
                const int32_t ay = fit.ToAlbum(0, p).y;
                ASSERT_EQ(p >= screen.top && p < screen.bottom,
                          ay >= album.top && ay < album.bottom)
                    << p;
            }
            // Back to the album: the rectangle's own pixels, no more.
            if (!RectIsEmpty(screen) && fit.Numerator() >= fit.Denominator()) {
                EXPECT_EQ(fit.ToAlbum(screen), album);
            }
        }
    }
}

TEST(ScreenFit, AnAlbumSizedMonitorIsTheIdentity) {
    const CScreenFit fit;
    EXPECT_TRUE(fit.IsIdentity());
    for (int32_t v : {-7, 0, 1, 90, 511, 1023, 1500}) {
        EXPECT_EQ(fit.ToScreen(v, v).x, v);
        EXPECT_EQ(fit.ToAlbum(v, v).y, v);
        EXPECT_EQ(fit.EdgeX(v), v);
    }
    EXPECT_EQ(fit.ToScreen(MakeRect(90, 90, 934, 678)), MakeRect(90, 90, 934, 678));
    // A bad size from the system is taken as the album's own.
    EXPECT_TRUE(CScreenFit(0, -1).IsIdentity());
}

namespace {
struct Picture {
    std::vector<uint8_t> bytes;
    PixelView view;
    // bottomUp: rows stored last first, as a DIB section holds them.
    Picture(int32_t w, int32_t h, bool bottomUp = false) : bytes(static_cast<size_t>(w * h * 3)) {
        view.width = w;
        view.height = h;
        view.stride = bottomUp ? -3 * w : 3 * w;
        view.pixels = bottomUp ? bytes.data() + static_cast<size_t>((h - 1) * 3 * w) : bytes.data();
    }
    uint8_t* At(int32_t x, int32_t y) { return view.Row(y) + 3 * x; }
    void Fill(uint8_t (*value)(int32_t, int32_t)) {
        for (int32_t y = 0; y < view.height; ++y)
            for (int32_t x = 0; x < view.width; ++x)
                At(x, y)[0] = At(x, y)[1] = At(x, y)[2] = value(x, y);
    }
};
} // namespace

TEST(ScaleToScreen, CopiesUnchangedAtScaleOne) {
    Picture page(40, 30, true), screen(1024, 768);
    page.Fill([](int32_t x, int32_t y) { return static_cast<uint8_t>(x * 7 + y * 13); });
    const CScreenFit fit;
    ScaleToScreen(fit, page.view, 90, 90, screen.view, 0, 0, MakeRect(90, 90, 130, 120));
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x)
            ASSERT_EQ(*screen.At(90 + x, 90 + y), *page.At(x, y)) << x << "," << y;
}

TEST(ScaleToScreen, BlendsEdgesHoldsBordersAndRedrawsPartsAsTheWhole) {
    // A picture black on the left half, white on the right, shown in a window at album
    // 100, 50 on a 1920 by 1080 screen.
    Picture album(64, 32, true);
    album.Fill([](int32_t x, int32_t) { return static_cast<uint8_t>(x < 32 ? 0 : 255); });
    const CScreenFit fit(1920, 1080);
    const Rect window = fit.ToScreen(MakeRect(100, 50, 164, 82));
    Picture whole(window.Width(), window.Height()), parts(window.Width(), window.Height());
    ScaleToScreen(fit, album.view, 100, 50, whole.view, window.left, window.top, window);
    // Smooth: between the halves lie greys, not a doubled hard step.
    int greys = 0;
    for (int32_t x = 0; x < window.Width(); ++x) {
        const uint8_t v = *whole.At(x, 5);
        greys += v > 0 && v < 255;
    }
    EXPECT_GE(greys, 1);
    // The window's edges hold its own pixels: the first column black, the last white.
    EXPECT_EQ(*whole.At(0, 0), 0);
    EXPECT_EQ(*whole.At(window.Width() - 1, window.Height() - 1), 255);
    // Drawn in four pieces, the window comes out exactly as drawn whole.
    const int32_t mx = window.left + 37, my = window.top + 11;
    for (const Rect& piece :
         {MakeRect(window.left, window.top, mx, my), MakeRect(mx, window.top, window.right, my),
          MakeRect(window.left, my, mx, window.bottom),
          MakeRect(mx, my, window.right, window.bottom)})
        ScaleToScreen(fit, album.view, 100, 50, parts.view, window.left, window.top, piece);
    EXPECT_EQ(parts.bytes, whole.bytes);
}

TEST(ScaleToScreen, KeepsAFlatPictureFlatAtEverySize) {
    Picture album(1024, 768);
    album.Fill([](int32_t, int32_t) { return static_cast<uint8_t>(200); });
    for (const ScreenCase& c : SCREENS) {
        SCOPED_TRACE(Name(c));
        const CScreenFit fit(c.w, c.h);
        const Rect a = fit.AlbumOnScreen();
        Picture screen(a.Width(), 3);
        // The album's top, middle and bottom rows of screen pixels.
        for (int32_t y : {a.top, a.top + a.Height() / 2, a.bottom - 1}) {
            ScaleToScreen(fit, album.view, 0, 0, screen.view, a.left, y,
                          MakeRect(a.left, y, a.right, y + 1));
            for (int32_t x = 0; x < a.Width(); ++x)
                ASSERT_EQ(*screen.At(x, 0), 200) << x << "," << y;
        }
    }
}

TEST(ScaleToScreen, GivesTheScreenItsOwn32BitPixelsWithTheSameColours) {
    Picture album(50, 40, true);
    album.Fill([](int32_t x, int32_t y) { return static_cast<uint8_t>(x * 5 + y * 3); });
    // Blue, green and red apart, so a channel out of place shows.
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 50; ++x)
            album.At(x, y)[2] = static_cast<uint8_t>(255 - album.At(x, y)[2]);
    const CScreenFit fit(2560, 1600);
    const Rect area = fit.ToScreen(MakeRect(10, 10, 60, 50));
    Picture three(area.Width(), area.Height());
    std::vector<uint8_t> four(static_cast<size_t>(4 * area.Width() * area.Height()), 0xAB);
    PixelView wide;
    wide.pixels = four.data();
    wide.width = area.Width();
    wide.height = area.Height();
    wide.stride = 4 * area.Width();
    wide.bytesPerPixel = 4;
    ScaleToScreen(fit, album.view, 10, 10, three.view, area.left, area.top, area);
    ScaleToScreen(fit, album.view, 10, 10, wide, area.left, area.top, area);
    for (int32_t y = 0; y < area.Height(); ++y)
        for (int32_t x = 0; x < area.Width(); ++x)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(wide.Row(y)[4 * x + k], three.At(x, y)[k]) << x << "," << y;
    EXPECT_EQ(wide.Row(0)[3], 0);
}

TEST(ScreenScaler, BandsOfAnyHeightComeOutAsTheBlockDrawnWhole) {
    Picture album(60, 45, true);
    album.Fill([](int32_t x, int32_t y) { return static_cast<uint8_t>(x * 7 + y * 11); });
    for (const CScreenFit fit : {CScreenFit(1920, 1080), CScreenFit(2560, 1600),
                                 CScreenFit(1080, 1920), CScreenFit(1280, 720)}) {
        const Rect area = fit.ToScreen(MakeRect(20, 30, 80, 75));
        SCOPED_TRACE(testing::Message() << fit.ScreenWidth() << "x" << fit.ScreenHeight());
        Picture whole(area.Width(), area.Height());
        ScaleToScreen(fit, album.view, 20, 30, whole.view, area.left, area.top, area);
        // One band buffer reused, as the window's drawing does: each band lands in row 0.
        for (int32_t band : {1, 2, 7, area.Height()}) {
            SCOPED_TRACE(band);
            Picture strip(area.Width(), band);
            CScreenScaler scaler(fit, album.view, 20, 30, area.left, area.right, 3);
            for (int32_t top = area.top; top < area.bottom; top += band) {
                const int32_t bottom = std::min(area.bottom, top + band);
                scaler.Scale(strip.view, area.left, top, top, bottom);
                for (int32_t y = top; y < bottom; ++y)
                    ASSERT_EQ(0, std::memcmp(strip.At(0, y - top), whole.At(0, y - area.top),
                                             static_cast<size_t>(3 * area.Width())))
                        << "row " << y;
            }
        }
    }
}
