/*
 * Checks how many pages an album shows and how its pages turn. The counting tests put page files
 * under data002 in a temporary folder and ask CountAlbumPages about that folder, while the others
 * drive CAlbumPages in memory without files. Both ways keep the count from 2 to 25.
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
    // p0005.dat is left out, so p0006.dat lies behind the gap and the count stays at 4.
    for (const char* name : {"p0001.dat", "p0002.dat", "p0003.dat", "p0004.dat", "p0006.dat"})
        Touch(dir, name);
    EXPECT_EQ(CountAlbumPages(dir.Path()), 4);
}

TEST(AlbumPages, CountStopsAtTwentyFive) {
    TempDir dir;
    for (int k = 1; k <= 26; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "p%04d.dat", k);
        Touch(dir, name);
    }
    EXPECT_EQ(CountAlbumPages(dir.Path()), 25);
}

TEST(AlbumPages, SetKeepsTheCountInRange) {
    CAlbumPages pages;
    EXPECT_EQ(pages.Count(), 2);
    pages.SetCount(1);
    EXPECT_EQ(pages.Count(), 2);
    pages.SetCount(30);
    EXPECT_EQ(pages.Count(), 25);
    pages.SetCount(7);
    EXPECT_EQ(pages.Count(), 7);
}

TEST(AlbumPages, TwoAlbumsTurnTheirOwnPages) {
    CAlbumPages first, second;
    first.SetCount(4);
    first.SetCurrent(3);
    // Four pages have the indexes 0 to 3, so going on from 3 wraps to 0.
    first.Next();
    EXPECT_EQ(first.Current(), 0);
    second.Previous();
    EXPECT_EQ(second.Current(), 1);
    EXPECT_EQ(second.Count(), 2);
    EXPECT_EQ(first.Current(), 0);
    first.Held().Hold(1);
    EXPECT_TRUE(first.Held().IsHeld(1));
    EXPECT_FALSE(second.Held().IsHeld(1));
    // Only the album's pages are held.
    first.Held().Hold(MAX_ALBUM_PAGES);
    first.Held().Hold(-1);
    EXPECT_FALSE(first.Held().IsHeld(MAX_ALBUM_PAGES));
    EXPECT_FALSE(first.Held().IsHeld(-1));
    first.Held().Release();
    EXPECT_FALSE(first.Held().IsHeld(1));
}

} // namespace
