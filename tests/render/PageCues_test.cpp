#include "render/PageCues.h"

#include "album/Catalogue.h"

#include "support/ImagePixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A 20 by 20 sticker, keyed all over but for a 4 by 4 square at 8..11.
class HomeGlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_Sticker.Create(20, 20));
        Fill(m_Sticker, MAGENTA_COLOUR_KEY);
        for (int y = 8; y < 12; ++y)
            for (int x = 8; x < 12; ++x)
                m_Sticker.SetPixel(x, y, 0x00302010);
        ASSERT_TRUE(MakeHomeGlow(m_Sticker, MAGENTA_COLOUR_KEY, &m_Glow));
    }
    CImage24 m_Sticker;
    CImage24 m_Glow;
};

// The most pixels a point may lie off a corner both ways and still be within reach of it.
int DiagonalReach(int reach) {
    int k = 0;
    while (2 * (k + 1) * (k + 1) <= reach * reach)
        ++k;
    return k;
}

TEST_F(HomeGlowTest, RingsTheOutlineAndLeavesTheStickerAndFarPixelsClear) {
    const int r = HOME_GLOW_REACH, k = DiagonalReach(r);
    ASSERT_EQ(m_Glow.GetWidth(), 20 + 2 * r);
    ASSERT_EQ(m_Glow.GetHeight(), 20 + 2 * r);
    // Glow coordinates are sticker coordinates moved by the reach.
    const struct {
        int x, y;
        ColourValue want;
    } cases[] = {
        {9, 9, MAGENTA_COLOUR_KEY},                         // over the sticker: it shows through
        {7, 9, HOME_GLOW_RIM},                              // next to the outline
        {8 - HOME_GLOW_RIM_REACH, 9, HOME_GLOW_RIM},        // at the rim's reach
        {8 - HOME_GLOW_RIM_REACH - 1, 9, HOME_GLOW_COLOUR}, // beyond it
        {8 - r, 9, HOME_GLOW_COLOUR},                       // at the reach
        {8 - r - 1, 9, MAGENTA_COLOUR_KEY},                 // beyond it
        {12 + r - 1, 11, HOME_GLOW_COLOUR},
        {12 + r, 11, MAGENTA_COLOUR_KEY},
        {8 - k, 8 - k, HOME_GLOW_COLOUR},           // diagonal, k each way: within the reach
        {8 - k - 1, 8 - k - 1, MAGENTA_COLOUR_KEY}, // k + 1 each way: beyond it
        {0, 0, HOME_GLOW_COLOUR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sticker pixel " << c.x << "," << c.y);
        EXPECT_EQ(At(m_Glow, c.x + r, c.y + r), c.want);
    }
}

TEST(HomeGlow, AnEmptyStickerGivesNoGlow) {
    CImage24 sticker(0, 0), glow;
    EXPECT_FALSE(MakeHomeGlow(sticker, MAGENTA_COLOUR_KEY, &glow));
}

TEST(FlyBack, SetsOffGentlyAndSettlesOnTheButton) {
    ASSERT_GE(FLY_BACK_MS, 500) << "a child's eyes must be able to follow it";
    const CuePoint from{100, 200}, to{-60, 500};
    EXPECT_EQ(FlyBackPosition(from, to, 0).x, 100);
    EXPECT_EQ(FlyBackPosition(from, to, 0).y, 200);
    EXPECT_EQ(FlyBackPosition(from, to, FLY_BACK_MS).x, -60);
    EXPECT_EQ(FlyBackPosition(from, to, FLY_BACK_MS + 500).y, 500);
    // Eased at both ends: little of the way in the first and the last tenth, half of it at
    // half the time, and never back again.
    EXPECT_LT(FlyBackPosition(from, to, FLY_BACK_MS / 10).y, 200 + 300 / 10);
    EXPECT_GT(FlyBackPosition(from, to, FLY_BACK_MS * 9 / 10).y, 500 - 300 / 10);
    EXPECT_NEAR(FlyBackPosition(from, to, FLY_BACK_MS / 2).y, 350, 2);
    int lastY = 200;
    for (int t = 0; t <= FLY_BACK_MS; t += 10) {
        const CuePoint at = FlyBackPosition(from, to, t);
        EXPECT_GE(at.y, lastY) << t;
        lastY = at.y;
    }
}

// Pixels that differ from the page's blank colour, inside and outside a rectangle.
struct Changed {
    int inside = 0, outside = 0;
};
Changed Count(const CImage24& page, const Rect& r) {
    Changed out;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x)
            if (At(page, x, y) != BLACK_COLOUR)
                (x >= r.left && x < r.right && y >= r.top && y < r.bottom ? out.inside
                                                                          : out.outside)++;
    return out;
}

TEST(Sparkles, ShineOnlyWithinTheClipAndOnlyForTheirTime) {
    const Rect whole = MakeRect(0, 0, 844, 588), half = MakeRect(0, 0, 422, 588);
    const struct {
        int32_t elapsed;
        Rect clip;
        bool shines;
    } cases[] = {
        {-1, whole, false},
        {100, whole, true},
        {750, whole, true},
        {750, half, true},
        {SPARKLES_MS - 1, whole, false}, // the last ones have faded
        {SPARKLES_MS, whole, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elapsed << " ms");
        CImage24 page(844, 588);
        Fill(page, BLACK_COLOUR);
        DrawSparkles(&page, c.clip, c.elapsed);
        const Changed changed = Count(page, c.clip);
        EXPECT_EQ(changed.outside, 0);
        if (c.shines)
            EXPECT_GT(changed.inside, 200);
        else
            EXPECT_EQ(changed.inside, 0);
    }
}

// Two pages of the same time look the same: the reward does not depend on chance.
TEST(Sparkles, FallTheSameWayEveryTime) {
    CImage24 a(200, 100), b(200, 100);
    Fill(a, BLACK_COLOUR);
    Fill(b, BLACK_COLOUR);
    DrawSparkles(&a, MakeRect(0, 0, 200, 100), 600);
    DrawSparkles(&b, MakeRect(0, 0, 200, 100), 600);
    EXPECT_EQ(0, std::memcmp(a.GetPixels(), b.GetPixels(), a.GetImageSize()));
}

// The longest row of brightened pixels: the arm of the largest sparkle shining.
int LongestRun(const CImage24& page) {
    int longest = 0;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0, run = 0; x < page.GetWidth(); ++x) {
            run = At(page, x, y) != BLACK_COLOUR ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    return longest;
}

// Seen from a child's seat: at every moment of the shine some sparkle spans a good part of a
// sticker, not a few pixels.
TEST(Sparkles, AreLargeEnoughToSeeFromAChildsSeat) {
    for (int32_t elapsed = 200; elapsed <= 1800; elapsed += 200) {
        SCOPED_TRACE(testing::Message() << elapsed << " ms");
        CImage24 page(844, 588);
        Fill(page, BLACK_COLOUR);
        DrawSparkles(&page, MakeRect(0, 0, 844, 588), elapsed);
        EXPECT_GE(LongestRun(page), 70);
    }
}

// The star of a filled page leaves the last sticker in sight: wherever on the page it lies,
// the star shines beside it and flies into the label without covering it for a moment, and
// starts wholly on the screen.
TEST(PageStarFlight, RisesBesideTheLastStickerAndNeverCoversIt) {
    const CuePoint star{28, 28};
    const CuePoint label{PAGE_LABEL_X + 168, PAGE_LABEL_Y + 20};
    const Rect screen = MakeRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    const int32_t top = PAGE_TOP, bottom = PAGE_TOP + PAGE_HEIGHT;
    const int32_t left = PAGE_LEFT, right = PAGE_LEFT + PAGE_WIDTH;
    const struct {
        const char* where;
        Rect sticker;
    } cases[] = {
        {"in the middle", MakeRect(460, 330, 540, 400)},
        {"top left corner", MakeRect(left, top, left + 60, top + 60)},
        {"top right corner", MakeRect(right - 120, top, right, top + 120)},
        {"bottom left corner", MakeRect(left, bottom - 90, left + 100, bottom)},
        {"just above the label", MakeRect(530, bottom - 120, 650, bottom)},
        {"bottom right corner, large", MakeRect(right - 120, bottom - 120, right, bottom)},
        {"a thin one along the bottom", MakeRect(300, bottom - 48, 420, bottom)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const CuePoint from = StarStartBeside(c.sticker, star, label, screen);
        Rect r, start = StarRectAt(from, label, star, 0);
        EXPECT_TRUE(start.left >= 0 && start.top >= 0 && start.right <= SCREEN_WIDTH &&
                    start.bottom <= SCREEN_HEIGHT)
            << start.left << "," << start.top << " " << start.right << "," << start.bottom;
        EXPECT_EQ(start.Width(), star.x * STAR_START_SCALE);
        // Close by, where the child looks: within a star's width of the sticker.
        const int32_t gapX = std::max(start.left - c.sticker.right, c.sticker.left - start.right);
        const int32_t gapY = std::max(start.top - c.sticker.bottom, c.sticker.top - start.bottom);
        EXPECT_LE(std::max(gapX, gapY), star.x);
        for (int32_t t = 0; t <= STAR_SHINE_MS + STAR_FLIGHT_MS; t += 5)
            ASSERT_FALSE(RectIntersect(&r, StarRectAt(from, label, star, t), c.sticker))
                << "covered at " << t << " ms";
        const Rect landed = StarRectAt(from, label, star, STAR_SHINE_MS + STAR_FLIGHT_MS);
        EXPECT_EQ(landed.left, label.x - star.x / 2);
        EXPECT_EQ(landed.top, label.y - star.y / 2);
    }
}

} // namespace
