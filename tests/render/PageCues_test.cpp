#include "render/PageCues.h"

#include "support/ImagePixels.h"

#include <gtest/gtest.h>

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

TEST_F(HomeGlowTest, RingsTheOutlineAndLeavesTheStickerAndFarPixelsClear) {
    const int r = HOME_GLOW_REACH;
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
        {-3, -3, HOME_GLOW_COLOUR},   // diagonal, 11 each way: within the reach of 16
        {-4, -4, MAGENTA_COLOUR_KEY}, // 12 each way: beyond it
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

} // namespace
