/*
 * Clears album pages in a temporary save folder and compares the files byte for byte with an empty
 * page. The fixture makes that folder, points CFileManager's start directory at its parent so that
 * MakeFullPath leads there, and puts the previous directory back afterwards. Failed clearings and
 * DeleteAll objects that live at the same time are tried as well.
 */
#include "album/DeleteAll.h"

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "files/FileManager.h"
#include "files/Serializer.h"

#include "support/AssertRecorder.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<unsigned char>;

const Bytes EMPTY_PAGE = {8, 0, 0, 0, 'M', 'O', 'X', 'T', 'A', 'B', '0', '2', 0, 2, 0, 0};

class SaveFolder : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(dir.File("save002"));
        previousStart = CFileManager::GetStartDirectory();
        CFileManager::SetStartDirectory(dir.Path());
    }
    void TearDown() override { CFileManager::SetStartDirectory(previousStart); }
    std::string Path(const char* relativeName) const {
        return CFileManager::MakeFullPath(relativeName);
    }

    TempDir dir;
    std::string previousStart;
    CAlbumPages pages;
};

TEST_F(SaveFolder, ClearsEveryPageFilePresentAndNothingElse) {
    // Pages 0 to 3 belong to this run and are written even where no file exists. Page 6 is cleared
    // because its file is there, while 4 and 7 have none and must stay absent.
    pages.SetCount(4);
    const Bytes registry(918, 1);
    // It begins with the sixteen bytes of EMPTY_PAGE, so a clearing that did not cut off the rest
    // would show.
    const Bytes oldPage = {8, 0, 0, 0, 'M', 'O', 'X', 'T', 'A', 'B', '0', '2', 0, 2, 0, 0, 5, 0,
                           0, 0, 1, 0, 0,   0,   2,   0,   0,   0,   11,  0,   0, 0, 0, 0, 0, 0};
    WriteBytes(Path(StickersUsedFileName), registry);
    WriteBytes(Path(PageFileNames[0]), oldPage); // pages 1 to 3 do not exist yet
    WriteBytes(Path(PageFileNames[6]), oldPage); // beyond the album's pages of this run
    AssertRecorder asserts;
    {
        DeleteAll deleteAll;
        deleteAll.ClearAllPages(pages.Count());
    }
    for (int page : {0, 1, 2, 3, 6})
        EXPECT_EQ(ReadBytes(Path(PageFileNames[static_cast<size_t>(page)])), EMPTY_PAGE) << page;
    // Page files that are not there are made only for this run's pages.
    EXPECT_FALSE(std::filesystem::exists(Path(PageFileNames[4])));
    EXPECT_FALSE(std::filesystem::exists(Path(PageFileNames[7])));
    EXPECT_EQ(ReadBytes(Path(StickersUsedFileName)), registry);
    EXPECT_TRUE(asserts.Messages().empty());
}

TEST_F(SaveFolder, StaysValidWhileAnyClearingRuns) {
    DeleteAll outer;
    {
        DeleteAll inner; // a reset after a failed read may run inside a clearing
        EXPECT_TRUE(inner.IsValid());
    }
    EXPECT_TRUE(outer.IsValid());
}

TEST_F(SaveFolder, FailuresAreReportedAndKeepTheOldPage) {
    const Bytes oldPage = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    WriteBytes(Path(PageFileNames[0]), oldPage);
    DeleteAll deleteAll;
    // Checked only where the disk can be made full for this path; the old page must then survive
    // whole, with no temporary file left beside it.
    if (MakeDiskFullFor(Path(PageFileNames[0]))) {
        EXPECT_FALSE(deleteAll.ClearPage(PageFileNames[0]));
        EXPECT_EQ(ReadBytes(Path(PageFileNames[0])), oldPage);
        EXPECT_FALSE(FileExists(Path(PageFileNames[0]) + SERIALIZER_TEMP_SUFFIX));
    }

    std::filesystem::remove_all(dir.File("save002"));
    // A missing save folder makes the clearing fail; it is not created on the way.
    EXPECT_FALSE(deleteAll.ClearAllPages(pages.Count()));
    EXPECT_FALSE(FileExists(dir.File("save002")));
}

} // namespace
