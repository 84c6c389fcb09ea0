#include "album/StickerTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The same name in other memory: pictures are told apart by their names.
const char ANOTHER_BEE[] = "bee";

constexpr StickerRow Row(int32_t index, int32_t page, const char* picture) {
    return {index, page, 10, 20, picture, Support::Ground};
}

// Small tables, each with one fault: the check names the row refused and, for a thing chosen
// twice, the row that has it already.
TEST(StickerTable, RefusesEachFaultNamingBothRows) {
    const struct {
        const char* name;
        std::vector<StickerRow> rows;
        StickerFault fault;
        int32_t row, other;
    } cases[] = {
        {"three good rows",
         {Row(0, 1, "bee"), Row(1, 25, "dog"), Row(2, 2, "cat")},
         StickerFault::None,
         -1,
         -1},
        {"an empty row", {Row(0, 1, "bee"), StickerRow{}}, StickerFault::NoPicture, 1, -1},
        {"an index below the first",
         {Row(0, 1, "bee"), Row(-1, 1, "dog")},
         StickerFault::NoSuchSticker,
         1,
         -1},
        {"an index past the last",
         {Row(0, 1, "bee"), Row(NUMBEROFSTICKERGRAPHICS, 1, "dog")},
         StickerFault::NoSuchSticker,
         1,
         -1},
        {"a sticker described twice",
         {Row(0, 1, "bee"), Row(1, 1, "dog"), Row(1, 2, "cat")},
         StickerFault::DescribedTwice,
         2,
         1},
        {"a row skipped",
         {Row(0, 1, "bee"), Row(2, 1, "dog"), Row(2, 1, "cat")},
         StickerFault::OutOfOrder,
         1,
         -1},
        {"page 0", {Row(0, 1, "bee"), Row(1, 0, "dog")}, StickerFault::OnNoPage, 1, -1},
        {"a page past the last",
         {Row(0, MAX_ALBUM_PAGES + 1, "bee")},
         StickerFault::OnNoPage,
         0,
         -1},
        {"a picture chosen twice",
         {Row(0, 1, "bee"), Row(1, 1, "dog"), Row(2, 3, ANOTHER_BEE)},
         StickerFault::PictureChosenTwice,
         2,
         0},
        {"a picture whose name begins another's",
         {Row(0, 1, "bee"), Row(1, 1, "beetle")},
         StickerFault::None,
         -1,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StickerTableCheck check =
            CheckStickerTable(c.rows.data(), static_cast<int32_t>(c.rows.size()));
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.row, c.row);
        EXPECT_EQ(check.other, c.other);
    }
}

// The catalogue's homes are the table's: what the album finds at run time is what the generator
// drew.
TEST(StickerTable, GivesTheCatalogueItsHomes) {
    for (int32_t i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(StickerTable[i].index, i);
        EXPECT_EQ(StickerHomes[i].page, StickerTable[i].page);
        EXPECT_EQ(StickerHomes[i].x, StickerTable[i].x);
        EXPECT_EQ(StickerHomes[i].y, StickerTable[i].y);
    }
}

} // namespace
