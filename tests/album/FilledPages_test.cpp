/*
 * Checks when a page counts as filled, using the real home table and small predicates that stand
 * for the record of used stickers. HomedOn works out a page's stickers independently of the code
 * under test.
 */
#include "album/FilledPages.h"

#include "album/Catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Pages count from 0 here but from 1 in the home table, hence the - 1.
std::set<int32_t> HomedOn(int page) {
    std::set<int32_t> out;
    for (int32_t i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        if (StickerHomes[i].page - 1 == page)
            out.insert(i);
    return out;
}

TEST(FilledPages, EveryStickerBelongsToExactlyOnePage) {
    int32_t total = 0;
    for (int page = 0; page < MAX_ALBUM_PAGES; ++page)
        total += StickersHomedOn(page);
    // A sticker homed outside the album's pages would make the sum too small.
    EXPECT_EQ(total, NUMBEROFSTICKERGRAPHICS);
}

TEST(FilledPages, FilledOnlyWhenEveryStickerOfThePageIsStuck) {
    const std::set<int32_t> first = HomedOn(0);
    // With a single sticker, "all but one" would be the same case as "none".
    ASSERT_GE(first.size(), 2u);
    const int32_t missing = *first.rbegin();
    const struct {
        const char* what;
        std::function<bool(int32_t)> used;
        bool filled;
    } cases[] = {
        {"all of the page's", [&](int32_t i) { return first.count(i) > 0; }, true},
        {"all stickers", [](int32_t) { return true; }, true},
        {"all but one", [&](int32_t i) { return first.count(i) > 0 && i != missing; }, false},
        {"all others", [&](int32_t i) { return first.count(i) == 0; }, false},
        {"none", [](int32_t) { return false; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsPageFilled(0, c.used), c.filled);
    }
}

// A page no sticker calls home is never celebrated, though nothing on it is missing.
TEST(FilledPages, APageWithoutHomesIsNeverFilled) {
    // Pages run from 0 to MAX_ALBUM_PAGES - 1, so this index is one past the end.
    EXPECT_EQ(StickersHomedOn(MAX_ALBUM_PAGES), 0);
    EXPECT_FALSE(IsPageFilled(MAX_ALBUM_PAGES, [](int32_t) { return true; }));
    EXPECT_FALSE(IsPageFilled(-1, [](int32_t) { return true; }));
}

} // namespace
