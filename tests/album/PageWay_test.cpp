#include "album/PageWay.h"

#include "album/Catalogue.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t NEXT = IDM_NEXTPAGE, PREV = IDM_PREVPAGE;

TEST(PageWay, TheShorterWayWrapsOverThePages) {
    const struct {
        int32_t from, to, pages, button;
    } cases[] = {
        {0, 1, 25, NEXT},   {0, 12, 25, NEXT},  {0, 13, 25, PREV},  {0, 24, 25, PREV},
        {24, 0, 25, NEXT},  {20, 2, 25, NEXT},  {2, 20, 25, PREV},  {12, 0, 25, PREV},
        {13, 0, 25, NEXT},  {5, 5, 25, 0},      {0, 25, 25, 0},     {-1, 3, 25, 0},
        {3, -1, 25, 0},     // no such page
        {0, 1, 2, NEXT},    {1, 0, 2, NEXT},    // a tie: forward
        {0, 2, 4, NEXT},    {3, 1, 4, NEXT},    {0, 3, 4, PREV},
        {0, 4, 3, 0},       // beyond an album of three pages
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " of " << c.pages);
        EXPECT_EQ(PageButtonToward(c.from, c.to, c.pages), c.button);
    }
}

// The first sticker at home on `page` (counted from 0), or -1.
int32_t StickerOf(int32_t page) {
    for (int32_t i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        if (StickerHomes[static_cast<size_t>(i)].page - 1 == page)
            return i;
    return -1;
}

// What the child does, and what the way shows after each step.
enum Step { FLEW_BACK, NEXT_PAGE, PREV_PAGE, TAKEN };

TEST(PageWay, StaysLitUntilItsPageIsShownOrAnotherStickerIsTaken) {
    const int32_t pages = MAX_ALBUM_PAGES;
    const struct {
        const char* what;
        int32_t sticker_page; // home of the sticker that flies back
        int32_t start;        // page shown when it flies back
        Step steps[4];
        int32_t count;
        int32_t target_after, button_after; // after the last step
    } cases[] = {
        {"just flown back", 3, 0, {FLEW_BACK}, 1, 3, NEXT},
        {"one turn on the way", 3, 0, {FLEW_BACK, NEXT_PAGE}, 2, 3, NEXT},
        {"its page reached", 2, 0, {FLEW_BACK, NEXT_PAGE, NEXT_PAGE}, 3, -1, 0},
        {"the other way round", 23, 0, {FLEW_BACK, PREV_PAGE}, 2, 23, PREV},
        {"a wrong turn turns the way", 12, 0, {FLEW_BACK, PREV_PAGE}, 2, 12, PREV},
        {"past the page and back is out", 1, 0, {FLEW_BACK, NEXT_PAGE, NEXT_PAGE, PREV_PAGE}, 4,
         -1, 0},
        {"another sticker taken", 3, 0, {FLEW_BACK, TAKEN}, 2, -1, 0},
        {"a sticker of this page", 0, 0, {FLEW_BACK}, 1, -1, 0},
        {"wrapping forward", 1, 24, {FLEW_BACK, NEXT_PAGE}, 2, 1, NEXT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPageWay way;
        int32_t current = c.start;
        const int32_t sticker = StickerOf(c.sticker_page);
        ASSERT_GE(sticker, 0);
        for (int32_t s = 0; s < c.count; ++s) {
            switch (c.steps[s]) {
            case FLEW_BACK:
                way.StickerFlewBack(sticker, current, pages);
                break;
            case NEXT_PAGE:
                current = (current + 1) % pages;
                way.PageShown(current);
                break;
            case PREV_PAGE:
                current = (current + pages - 1) % pages;
                way.PageShown(current);
                break;
            case TAKEN:
                way.StickerTaken();
                break;
            }
        }
        EXPECT_EQ(way.Target(), c.target_after);
        EXPECT_EQ(way.IsLit(), c.target_after >= 0);
        EXPECT_EQ(way.Button(current, pages), c.button_after);
    }
}

// A sticker whose page the data set does not have, or an index outside the album, shows no
// way, and puts out one that was lit.
TEST(PageWay, NoWayToAPageTheAlbumLacks) {
    CPageWay way;
    way.StickerFlewBack(StickerOf(3), 0, 25);
    ASSERT_TRUE(way.IsLit());
    way.StickerFlewBack(StickerOf(3), 0, 2);
    EXPECT_FALSE(way.IsLit());
    way.StickerFlewBack(StickerOf(3), 0, 25);
    way.StickerFlewBack(-1, 0, 25);
    EXPECT_FALSE(way.IsLit());
    way.StickerFlewBack(NUMBEROFSTICKERGRAPHICS, 0, 25);
    EXPECT_FALSE(way.IsLit());
}

// The label is the way's shortcut only while the way is lit, and only on the label itself:
// its edges are the label's, a pixel off it is the frame.
TEST(PageWay, APressOnTheLitLabelTurnsStraightToTheWaysPage) {
    constexpr int32_t L = PAGE_LABEL_X, T = PAGE_LABEL_Y;
    constexpr int32_t R = L + PAGE_LABEL_WIDTH - 1, B = T + PAGE_LABEL_HEIGHT - 1;
    const struct {
        int32_t x, y;
        bool onLabel;
    } points[] = {
        {L, T, true},      {R, B, true},      {L + 98, T + 20, true}, {R, T, true},
        {L, B, true},      {L - 1, T, false}, {R + 1, B, false},      {L, T - 1, false},
        {R, B + 1, false}, {0, 0, false},     {-5, T, false},
    };
    CPageWay way;
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
        EXPECT_EQ(IsOnPageLabel(p.x, p.y), p.onLabel);
        EXPECT_EQ(way.PageForPress(p.x, p.y), -1) << "no way lit";
    }
    way.StickerFlewBack(StickerOf(13), 0, MAX_ALBUM_PAGES);
    ASSERT_TRUE(way.IsLit());
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "lit, at " << p.x << ", " << p.y);
        EXPECT_EQ(way.PageForPress(p.x, p.y), p.onLabel ? 13 : -1);
    }
    // Shown now, the way ends: the label is a label again.
    way.PageShown(way.PageForPress(L + 98, T + 20));
    EXPECT_FALSE(way.IsLit());
    EXPECT_EQ(way.PageForPress(L + 98, T + 20), -1);
}

// The way's page's picture goes on the label beside the number, clear of the page's own.
static_assert(LABEL_WAY_PICTURE_X >= LABEL_PICTURE_X + LABEL_PICTURE_WIDTH + 60,
              "the number of the page shown lies between the two pictures");
static_assert(LABEL_WAY_PICTURE_X + LABEL_PICTURE_WIDTH <= PAGE_LABEL_WIDTH - 10 &&
                  LABEL_WAY_PICTURE_Y + LABEL_PICTURE_HEIGHT <= PAGE_LABEL_HEIGHT,
              "the way's picture lies within the label's pill");

} // namespace
