/*
 * Compares samples of the catalogue's constant tables with literal values: sticker and page file
 * names, the index computed from a tab and a button, the tile rows of counter and page labels, and
 * the sticker homes. It reads the tables directly and touches no files. Where a rule spans a whole
 * table, a loop covers the range as well.
 */
#include "album/Catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(StickerNames, FollowTheNamingRule) {
    // The cases sit on sheet borders. With 28 stickers to a sheet, index 111 is 3 * 28 + 27, so
    // sheet 4, sticker 28: 0428; index 112 starts sheet 5.
    const struct {
        int index;
        const char* button;
        const char* sprite;
    } cases[] = {
        {0, "\\data002\\b0101.dat", "\\data002\\s0101.dat"},
        {27, "\\data002\\b0128.dat", "\\data002\\s0128.dat"},
        {28, "\\data002\\b0201.dat", "\\data002\\s0201.dat"},
        {111, "\\data002\\b0428.dat", "\\data002\\s0428.dat"},
        {112, "\\data002\\b0501.dat", "\\data002\\s0501.dat"},
        {223, "\\data002\\b0828.dat", "\\data002\\s0828.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(StickerButtonFileNames[c.index], c.button);
        EXPECT_STREQ(StickerSpriteFileNames[c.index], c.sprite);
        EXPECT_STREQ(StickerButtonTileTables[c.index].fileName, c.button);
    }
}

TEST(StickerNames, IndexFromTabAndButton) {
    EXPECT_EQ(StickerIndexFor(1007, 1015), 0);
    EXPECT_EQ(StickerIndexFor(1014, 1042), 223);
    // Second tab, sixth button: 1 * 28 + 5 = 33.
    EXPECT_EQ(StickerIndexFor(1008, 1020), 33);
}

TEST(PageNames, KeepTheTwoPageNamesAndExtendToTwentyFive) {
    EXPECT_STREQ(PageBackgroundFileNames[0], "\\data002\\p0001.dat");
    EXPECT_STREQ(PageBackgroundFileNames[1], "\\data002\\p0002.dat");
    EXPECT_STREQ(PageBackgroundFileNames[24], "\\data002\\p0025.dat");
    EXPECT_STREQ(PageFileNames[0], "\\save002\\page01.sav");
    EXPECT_STREQ(PageFileNames[1], "\\save002\\page02.sav");
    EXPECT_STREQ(PageFileNames[24], "\\save002\\page25.sav");
    EXPECT_STREQ(StickersUsedFileName, "\\save002\\page00.sav");
}

TEST(TileTables, CounterRowsSkipTheCaptionOnlyCounts) {
    // Rows run downwards from 223 in row 0, and 99 and 9 have none. So 100 is in row 123, 98 in
    // 124 instead of 125, and 8 in 213 after both gaps.
    const struct {
        int n, row;
    } cases[] = {{223, 0}, {100, 123}, {98, 124}, {10, 212}, {8, 213}, {2, 219}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(CounterNumbersTable.tiles[c.n].y, 24 * c.row);
        EXPECT_EQ(CounterNumbersTable.tiles[c.n].width, 30);
    }
    // Numbers without a row keep y at 0, which is also the row of 223, so y alone does not tell
    // them apart.
    for (int n : {0, 1, 9, 99, 224})
        EXPECT_EQ(CounterNumbersTable.tiles[n].y, 0) << n;
    // Every drawn number has its own row.
    std::set<int> rows;
    for (int n = 2; n <= 223; ++n)
        if (n != 9 && n != 99)
            rows.insert(CounterNumbersTable.tiles[n].y);
    // 2 to 223 are 222 numbers; without 9 and 99 that leaves 220, and a shared row would make the
    // set smaller.
    EXPECT_EQ(rows.size(), 220u);
    EXPECT_EQ(PageLabelsTable.tileCount, 26);
    EXPECT_EQ(PageLabelsTable.tiles[1].y, 80);
}

TEST(StickerHomes, StayInsideTheirRanges) {
    EXPECT_EQ(StickerHomes[0].page, 1);
    EXPECT_EQ(StickerHomes[0].x, 100);
    EXPECT_EQ(StickerHomes[0].y, 205);
    EXPECT_EQ(StickerHomes[223].page, 16);
    EXPECT_EQ(StickerHomes[223].x, 537);
    EXPECT_EQ(StickerHomes[223].y, 134);
    for (const StickerHome& home : StickerHomes) {
        EXPECT_GE(home.page, 1);
        EXPECT_LE(home.page, MAX_ALBUM_PAGES);
        EXPECT_GE(home.x, -24);
        EXPECT_LE(home.x, 749);
        EXPECT_GE(home.y, -7);
        EXPECT_LE(home.y, 513);
    }
}

} // namespace
