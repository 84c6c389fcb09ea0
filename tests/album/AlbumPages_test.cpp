/*
 * Checks how the album's page count follows from the background files found in data002, and how
 * the stored count is kept within its limits.
 */
#include "album/AlbumPages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

void Touch(const TempDir& dir, const char* name) {
    std::filesystem::create_directories(dir.File("data002"));
    WriteBytes(dir.File(std::string("data002/") + name), {'K', '2'});
}

TEST(AlbumPages, CountsBackgroundsInOrderUntilTheFirstGap) {
    TempDir dir;
    EXPECT_EQ(CountAlbumPages(dir.Path()), 2); // the two required pages are always there
    for (const char* name : {"p0001.dat", "p0002.dat", "p0003.dat", "p0004.dat", "p0006.dat"})
        Touch(dir, name);
    // p0005.dat is absent, so p0006.dat behind the gap adds nothing.
    EXPECT_EQ(CountAlbumPages(dir.Path()), 4);
}

TEST(AlbumPages, CountStopsAtTwentyFive) {
    TempDir dir;
    // One file more than the limit, so the count has to stop by itself rather than at a gap.
    for (int k = 1; k <= 26; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "p%04d.dat", k);
        Touch(dir, name);
    }
    EXPECT_EQ(CountAlbumPages(dir.Path()), 25);
}

TEST(AlbumPages, SetKeepsTheCountInRange) {
    const int32_t saved = GetAlbumPageCount();
    SetAlbumPageCount(1);
    EXPECT_EQ(GetAlbumPageCount(), 2);
    SetAlbumPageCount(30);
    EXPECT_EQ(GetAlbumPageCount(), 25);
    SetAlbumPageCount(7);
    EXPECT_EQ(GetAlbumPageCount(), 7);
    // The count outlives the test, so the value found goes back.
    SetAlbumPageCount(saved);
}

} // namespace
