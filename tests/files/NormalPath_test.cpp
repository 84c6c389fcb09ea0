#include "files/NormalPath.h"

#include "files/FileManager.h"
#include "files/FilePath.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

TEST(NormalPath, ResolvesDotsAndDoubledSeparatorsBelowTheRoot) {
    const struct {
        const char* path;
        const char* normal;
    } cases[] = {
        {"C:\\a\\b\\c.sav", "C:\\a\\b\\c.sav"},
        {"C:\\a\\.\\b\\\\c.sav", "C:\\a\\b\\c.sav"},
        {"C:\\a\\b\\..\\c.sav", "C:\\a\\c.sav"},
        {"C:/a//b/../../c.sav", "C:\\c.sav"},
        {"C:\\a\\..\\..\\..\\c.sav", "C:\\c.sav"}, // never above the drive
        {"C:\\a\\b\\", "C:\\a\\b"},
        {"C:\\a\\..", "C:\\"},
        {"\\\\server\\share\\a\\..\\b\\\\c", "\\\\server\\share\\b\\c"},
        {"\\\\server\\share\\..\\..\\c", "\\\\server\\share\\c"}, // never above the share
        {"//server/share/./c", "\\\\server\\share\\c"},
        // A name that only begins with dots is a name.
        {"C:\\a\\..b\\.c\\...\\d", "C:\\a\\..b\\.c\\...\\d"},
        // What has no full form of its own stays as it is.
        {"\\\\?\\C:\\a\\..\\b", "\\\\?\\C:\\a\\..\\b"},
        {"a\\..\\b", "a\\..\\b"},
        {"\\save002\\page01.sav", "\\save002\\page01.sav"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalPath(c.path), c.normal) << c.path;
}

TEST(NormalPath, APathPastTheLimitWithDotsAndDoubledSeparatorsReachesItsFile) {
    // Past 260 characters the Windows build hands the long form to the system, which takes
    // every name literally: "..", "." and an empty name must be resolved first.
    TempDir dir;
    const std::string sep = CFileManager::NativeName("\\");
    const std::string deep = dir.Path() + sep + std::string(120, 'x') + sep + std::string(120, 'y');
    ASSERT_TRUE(CFileManager::MakeDirectory((dir.Path() + sep + std::string(120, 'x')).c_str()));
    ASSERT_TRUE(CFileManager::MakeDirectory(deep.c_str()));
    ASSERT_TRUE(CFileManager::MakeDirectory((deep + sep + "sub").c_str()));
    const std::string winding =
        deep + sep + "sub" + sep + ".." + sep + "." + sep + sep + "page.sav";
    ASSERT_GT(winding.size(), 260u);
    std::FILE* file = OpenFile(winding, "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("page", file);
    std::fclose(file);
    EXPECT_TRUE(CFileManager::IsPlainFile(deep + sep + "page.sav"));
    EXPECT_EQ(CFileManager::FileSize(winding), 4);
    EXPECT_FALSE(CFileManager::PathExists(deep + sep + "sub" + sep + "page.sav"));
}

} // namespace
