/*
 * Runs the check for required files against a temporary folder that holds an empty file for each
 * name in the required groups. The tests then remove files, or put folders in their place, and
 * look at which path is reported. The order of the groups matters throughout, since the check
 * names the first missing file in that order. The last test shows how several checks can share one
 * folder listing.
 */
#include "album/CheckFile.h"

#include "album/Catalogue.h"
#include "files/FileManager.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every file the check asks for, as empty files: only opening matters here.
class DataFolder {
  public:
    // The names come from the same groups that the check walks, so a file added to a group is
    // created here too. The folder has to exist before the first file is written.
    DataFolder() {
        std::filesystem::create_directory(dir.File("data002"));
        for (const RequiredFileGroup& group : RequiredFileGroups())
            for (int32_t i = 0; i < group.count; ++i)
                WriteBytes(Path(group.names[i]), {});
    }
    // Joined without a separator, because the catalogue's names begin with one.
    std::string Path(const char* relativeName) const {
        return dir.Path() + CFileManager::NativeName(relativeName);
    }
    TempDir dir;
};

TEST(RequiredFiles, CoverTheTablesInOrder) {
    std::vector<std::string> names;
    for (const RequiredFileGroup& group : RequiredFileGroups())
        for (int32_t i = 0; i < group.count; ++i)
            names.push_back(group.names[i]);
    // Sprites, page backgrounds, command buttons, sheet tabs, sticker buttons and single files,
    // 471 in all. The indexes below are the running sums: 224, 226, 232 and 240.
    ASSERT_EQ(names.size(), 224u + 2 + 6 + 8 + 224 + 7);
    // A set drops duplicates, so equal sizes mean that no file is listed twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.front(), "\\data002\\s0101.dat");
    EXPECT_EQ(names[224], "\\data002\\p0001.dat");
    EXPECT_EQ(names[225], "\\data002\\p0002.dat");
    EXPECT_EQ(names[226], "\\data002\\b0015.dat"); // command buttons
    EXPECT_EQ(names[232], "\\data002\\b0004.dat"); // sheet tabs
    EXPECT_EQ(names[240], "\\data002\\b0101.dat"); // sticker buttons
    const std::vector<std::string> singles(names.end() - 7, names.end());
    EXPECT_EQ(singles, (std::vector<std::string>{"\\data002\\m0006.dat", "\\data002\\m0003.dat",
                                                 "\\data002\\m0005.dat", "\\data002\\m0001.dat",
                                                 "\\data002\\b0017.dat", "\\data002\\m0002.dat",
                                                 "\\data002\\b0013.dat"}));
}

TEST(RequiredFiles, FirstMissingFileIsReported) {
    const struct {
        const char* removed;  // nullptr: nothing removed
        const char* reported; // nullptr: nothing missing
        // A folder with the right name must still count as a missing file.
        bool folderInstead;   // a folder of the same name takes the file's place
    } cases[] = {
        {nullptr, nullptr, false},
        {"\\data002\\s0102.dat", "\\data002\\s0102.dat", true},
        {"\\data002\\m0005.dat", "\\data002\\m0005.dat", true},
        {"\\data002\\s0101.dat", "\\data002\\s0101.dat", false},
        {"\\data002\\s0501.dat", "\\data002\\s0501.dat", false},
        {"\\data002\\p0002.dat", "\\data002\\p0002.dat", false},
        {"\\data002\\b0828.dat", "\\data002\\b0828.dat", false},
        {"\\data002\\m0002.dat", "\\data002\\m0002.dat", false},
        {"\\data002\\b0013.dat", "\\data002\\b0013.dat", false},
        {"\\data002\\b0020.dat", nullptr, false}, // the counters are not required
        {"\\data002\\b0019.dat", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed ? c.removed : "none");
        // Each case damages its folder, so each gets a new one.
        DataFolder data;
        if (c.removed)
            std::filesystem::remove(data.Path(c.removed));
        // The file has to be gone first, as a folder cannot be created under a name in use.
        if (c.folderInstead)
            std::filesystem::create_directory(data.Path(c.removed));
        CCheckFile check(data.dir.Path());
        EXPECT_EQ(check.IsMissing() != 0, c.reported != nullptr);
        // With nothing missing, the reported path is empty.
        EXPECT_EQ(check.GetMissingPath(), c.reported ? data.Path(c.reported) : "");
    }
}

TEST(RequiredFiles, OnlyTheFirstMissingFileIsNamed) {
    DataFolder data;
    // Removed in the reverse of list order: b0013 is the last name, s0428 has index 111 and s0102
    // index 1. The report must follow the list and not the order of removal.
    std::filesystem::remove(data.Path("\\data002\\b0013.dat"));
    std::filesystem::remove(data.Path("\\data002\\s0428.dat"));
    std::filesystem::remove(data.Path("\\data002\\s0102.dat"));
    CCheckFile check(data.dir.Path());
    EXPECT_EQ(check.GetMissingPath(), data.Path("\\data002\\s0102.dat"));

    // A count of 1 limits the check to s0101, so the missing s0102 does not matter. The path is
    // available after a success too.
    CFileListCheck list(data.dir.Path(), StickerSpriteFileNames.data(), 1);
    EXPECT_TRUE(list.IsOk());
    EXPECT_EQ(list.GetPath(), data.Path("\\data002\\s0101.dat"));
    CSingleFileCheck single(data.dir.Path(), "\\data002\\b0013.dat");
    EXPECT_FALSE(single.IsOk());
    EXPECT_STREQ(single.GetPathText(), data.Path("\\data002\\b0013.dat").c_str());
}

TEST(RequiredFiles, ChecksOfOneRunShareOneListing) {
    // The listing is taken when first asked: a file that goes afterwards is still counted,
    // which is why each run of the check makes its own.
    DataFolder data;
    // The first check fills the listing while m0001 still exists, so the second one finds that
    // name in it after the file is gone.
    CFolderNames listing;
    EXPECT_TRUE(CSingleFileCheck(data.dir.Path(), "\\data002\\b0013.dat", &listing).IsOk());
    std::filesystem::remove(data.Path("\\data002\\m0001.dat"));
    EXPECT_TRUE(CSingleFileCheck(data.dir.Path(), "\\data002\\m0001.dat", &listing).IsOk());
    // Without a shared listing the check looks at the folder as it is now, and so does a new
    // CCheckFile.
    EXPECT_FALSE(CSingleFileCheck(data.dir.Path(), "\\data002\\m0001.dat").IsOk());
    EXPECT_EQ(CCheckFile(data.dir.Path()).GetMissingPath(), data.Path("\\data002\\m0001.dat"));
    // A folder that is not there holds nothing.
    EXPECT_FALSE(CSingleFileCheck(data.dir.Path() + "/nowhere", "\\data002\\m0001.dat").IsOk());
}

} // namespace
