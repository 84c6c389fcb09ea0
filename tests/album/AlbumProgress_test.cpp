/*
 * Checks the summary of how far an album is filled. A helper writes a record through StickersUsed,
 * and ProgressOfAlbum then reads the same folder, so both sides must agree on the save folder and
 * the record's name. The other test gives it a folder without a record, a folder that does not
 * exist and a record it cannot use.
 */
#include "album/AlbumProgress.h"

#include "album/Catalogue.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// An album whose record has every sticker of the first page stuck, and one of the second's.
std::string AlbumWithAPageAndOne(const TempDir& dir, int32_t* stuck) {
    const std::string save = dir.Path() + CFileManager::NativeName("\\save002");
    EXPECT_TRUE(CFileManager::MakeDirectory(save.c_str()));
    StickersUsed registry;
    registry.SetFileName(save + CFileManager::NativeName("\\page00.sav"));
    *stuck = 0;
    bool one = false;
    for (int32_t i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        // Page 2 gives only its first sticker: `one` is still false here and turns true on the
        // next line, so these two lines must keep their order.
        const bool take = StickerHomes[i].page == 1 || (StickerHomes[i].page == 2 && !one);
        one = one || StickerHomes[i].page == 2;
        if (take) {
            EXPECT_EQ(registry.SetStickerUsed(i), 1);
            ++*stuck;
        }
    }
    return dir.Path();
}

TEST(AlbumProgress, CountsTheStickersAndThePagesFinished) {
    TempDir dir(true);
    int32_t stuck = 0;
    const std::string album = AlbumWithAPageAndOne(dir, &stuck);
    const AlbumProgress progress = ProgressOfAlbum(album, MAX_ALBUM_PAGES);
    EXPECT_TRUE(progress.found);
    EXPECT_EQ(progress.stuck, stuck);
    // The lone sticker of page 2 is in the stuck count but does not finish its page.
    EXPECT_EQ(progress.pagesFilled, 1);
    // Fewer pages shown: only those count.
    EXPECT_EQ(ProgressOfAlbum(album, 0).pagesFilled, 0);
}

TEST(AlbumProgress, NoRecordOrADamagedOneIsNothingStuck) {
    TempDir dir(true);
    EXPECT_FALSE(ProgressOfAlbum(dir.Path(), MAX_ALBUM_PAGES).found);
    EXPECT_EQ(ProgressOfAlbum(dir.Path() + "-none", MAX_ALBUM_PAGES).stuck, 0);
    const std::string save = dir.Path() + CFileManager::NativeName("\\save002");
    ASSERT_TRUE(CFileManager::MakeDirectory(save.c_str()));
    WriteBytes(save + CFileManager::NativeName("\\page00.sav"), {'T', 'V', 0, 1, 2});
    const AlbumProgress damaged = ProgressOfAlbum(dir.Path(), MAX_ALBUM_PAGES);
    EXPECT_FALSE(damaged.found);
    EXPECT_EQ(damaged.stuck, 0);
    EXPECT_EQ(damaged.pagesFilled, 0);
}

} // namespace
