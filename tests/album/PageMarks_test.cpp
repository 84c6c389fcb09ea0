#include "album/PageMarks.h"

#include "album/Catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::set<int32_t> HomedOn(int32_t page) {
    std::set<int32_t> out;
    for (int32_t i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        if (StickerHomes[static_cast<size_t>(i)].page - 1 == page)
            out.insert(i);
    return out;
}

int32_t SheetOf(int32_t index) {
    return index / STICKERSPERSHEET;
}

// Every button on every page: marked exactly when the sticker is at home there and unused.
TEST(PageMarks, ButtonsFollowTheHomeTableAndTheRecord) {
    for (int32_t page = 0; page < MAX_ALBUM_PAGES; ++page) {
        const std::set<int32_t> here = HomedOn(page);
        ASSERT_FALSE(here.empty()) << page;
        const int32_t stuck = *here.begin();
        const auto used = [stuck](int32_t i) { return i == stuck; };
        for (int32_t i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
            SCOPED_TRACE(testing::Message() << "page " << page << " sticker " << i);
            EXPECT_EQ(IsStickerMarked(i, page, used), here.count(i) > 0 && i != stuck);
        }
    }
}

TEST(PageMarks, NothingOutsideTheAlbumIsMarked) {
    const auto unused = [](int32_t) { return false; };
    EXPECT_FALSE(IsStickerMarked(-1, 0, unused));
    EXPECT_FALSE(IsStickerMarked(NUMBEROFSTICKERGRAPHICS, 0, unused));
    EXPECT_FALSE(IsSheetMarked(-1, 0, unused));
    EXPECT_FALSE(IsSheetMarked(NUMBEROFSHEETS, 0, unused));
    for (int32_t sheet = 0; sheet < NUMBEROFSHEETS; ++sheet) {
        EXPECT_FALSE(IsSheetMarked(sheet, -1, unused));
        EXPECT_FALSE(IsSheetMarked(sheet, MAX_ALBUM_PAGES, unused));
    }
}

// A tab is marked while its sheet holds one unused sticker of the page, and loses the mark
// with the last of them; the other tabs keep theirs.
TEST(PageMarks, TabsFollowTheirSheetsStickers) {
    for (int32_t page = 0; page < MAX_ALBUM_PAGES; ++page) {
        const std::set<int32_t> here = HomedOn(page);
        std::set<int32_t> sheets;
        for (int32_t i : here)
            sheets.insert(SheetOf(i));
        const int32_t sheet = *sheets.begin();
        std::set<int32_t> used;
        const auto test = [&used](int32_t i) { return used.count(i) > 0; };
        for (int32_t s = 0; s < NUMBEROFSHEETS; ++s)
            EXPECT_EQ(IsSheetMarked(s, page, test), sheets.count(s) > 0) << page << " " << s;
        // Stick the sheet's stickers of the page one by one.
        for (int32_t i : here) {
            if (SheetOf(i) != sheet)
                continue;
            EXPECT_TRUE(IsSheetMarked(sheet, page, test)) << page;
            used.insert(i);
        }
        EXPECT_FALSE(IsSheetMarked(sheet, page, test)) << page;
        for (int32_t s : sheets) {
            if (s != sheet) {
                EXPECT_TRUE(IsSheetMarked(s, page, test)) << page << " " << s;
            }
        }
        // Stickers of other pages never mark a tab.
        const auto allButHere = [&here](int32_t i) { return here.count(i) > 0; };
        for (int32_t s = 0; s < NUMBEROFSHEETS; ++s)
            EXPECT_FALSE(IsSheetMarked(s, page, allButHere)) << page << " " << s;
    }
}

} // namespace
