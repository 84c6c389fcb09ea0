#include "files/FileManager.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

using Bytes = std::vector<unsigned char>;

TEST(KeepAside, CopiesAFileUnderTheFirstFreeNameAndNeverOverAnOlderCopy) {
    const struct {
        const char* what;
        std::vector<std::string> older; // copies already there, with their byte
        const char* expected;
    } cases[] = {
        {"no copy yet", {}, "a.damaged"},
        {"one copy", {".damaged"}, "a.damaged2"},
        {"two copies", {".damaged", ".damaged2"}, "a.damaged3"},
        {"a gap is filled", {".damaged2"}, "a.damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("a");
        WriteBytes(path, {1, 2, 3});
        // The older copies get the bytes 10, 11 and so on, unlike the file's own 1, 2, 3, so a
        // copy written over would show.
        unsigned char older = 10;
        for (const std::string& suffix : c.older)
            WriteBytes(path + suffix, {older++});
        EXPECT_EQ(CFileManager::KeepAside(path, ".damaged"), dir.File(c.expected));
        EXPECT_EQ(ReadBytes(dir.File(c.expected)), Bytes({1, 2, 3}));
        // The file itself stays: it is still the page until something replaces it.
        EXPECT_EQ(ReadBytes(path), Bytes({1, 2, 3}));
        // Counting starts again at 10, so each suffix is compared with the byte it was given
        // above.
        older = 10;
        for (const std::string& suffix : c.older)
            EXPECT_EQ(ReadBytes(path + suffix), Bytes({older++})) << suffix;
    }
}

TEST(KeepAside, MovesAFolderAndKeepsNothingOfWhatIsNotThere) {
    TempDir dir;
    const std::string folder = dir.File("b");
    std::filesystem::create_directories(folder + "/inside");
    // The plain suffix is taken by a file, which blocks the name for a folder too.
    WriteBytes(folder + ".damaged", {7});
    EXPECT_EQ(CFileManager::KeepAside(folder, ".damaged"), folder + ".damaged2");
    EXPECT_FALSE(FileExists(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder + ".damaged2/inside"));
    EXPECT_EQ(ReadBytes(folder + ".damaged"), Bytes({7}));
    // An empty result means nothing was kept, and no target may have been made on the way.
    EXPECT_EQ(CFileManager::KeepAside(dir.File("missing"), ".damaged"), "");
    EXPECT_FALSE(FileExists(dir.File("missing.damaged")));
}

TEST(KeepAside, EveryNameTakenKeepsNothingAndLeavesNothingBehind) {
    TempDir dir;
    const std::string path = dir.File("a");
    WriteBytes(path, {1, 2, 3});
    for (int number = 1; number <= CFileManager::MAX_ASIDE_NAMES; ++number)
        WriteBytes(CFileManager::AsideName(path, ".damaged", number), {9});
    EXPECT_EQ(CFileManager::KeepAside(path, ".damaged"), "");
    EXPECT_FALSE(
        FileExists(CFileManager::AsideName(path, ".damaged", CFileManager::MAX_ASIDE_NAMES + 1)));
    EXPECT_EQ(ReadBytes(path), Bytes({1, 2, 3}));
    EXPECT_EQ(ReadBytes(path + ".damaged"), Bytes({9}));
    // A folder does not move either, and MoveAside is held to the same names.
    std::filesystem::create_directories(dir.File("b"));
    for (int number = 1; number <= CFileManager::MAX_ASIDE_NAMES; ++number)
        WriteBytes(CFileManager::AsideName(dir.File("b"), ".damaged", number), {9});
    EXPECT_EQ(CFileManager::KeepAside(dir.File("b"), ".damaged"), "");
    EXPECT_EQ(CFileManager::MoveAside(dir.File("b"), ".damaged"), "");
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("b")));
}

// A small file system filled to the last block: the copy fails part-way and nothing of it
// stays under a kept name. Needs root to mount; skipped (and counted so) elsewhere.
TEST(KeepAside, ACopyThatFailsOnAFullDiskLeavesNoFileBehind) {
#ifdef _WIN32
    GTEST_SKIP() << "no small file system can be mounted here";
#else
    TempDir dir;
    const std::string disk = dir.File("disk");
    std::filesystem::create_directories(disk);
    if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root)";
    const std::string path = disk + "/page01.sav";
    WriteBytes(path, Bytes(20000, 7));
    {
        // Every free block taken.
        std::ofstream filler(disk + "/filler", std::ios::binary);
        const std::vector<char> block(4096, 0);
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    EXPECT_EQ(CFileManager::KeepAside(path, ".damaged"), "");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(disk))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"filler", "page01.sav"}));
    EXPECT_EQ(ReadBytes(path), Bytes(20000, 7));
    EXPECT_EQ(umount(disk.c_str()), 0);
#endif
}

TEST(KeepAside, KnowsItsOwnNames) {
    EXPECT_EQ(CFileManager::AsideName("p.sav", ".damaged", 1), "p.sav.damaged");
    EXPECT_EQ(CFileManager::AsideName("p.sav", ".damaged", 12), "p.sav.damaged12");
    // The number 1 is not a valid ending, because the first copy has none. Zero, a leading zero
    // and letters are refused too, so each copy has just one spelling.
    const struct {
        const char* name;
        bool aside;
    } cases[] = {
        {"p.sav.damaged", true},   {"p.sav.damaged2", true},  {"p.sav.damaged10", true},
        {"p.sav.damaged1", false}, {"p.sav.damaged0", false}, {"p.sav.damaged02", false},
        {"p.sav.damagedx", false}, {"p.sav", false},          {"q.sav.damaged", false},
        {"p.sav.damage", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileManager::IsAsideName(c.name, "p.sav", ".damaged"), c.aside) << c.name;
}

} // namespace
