// Every file step of the album in folders named in other scripts. Under Wine the test runs
// with an ANSI code page that holds none of these letters, so any code-page call shows.

#include "files/FileManager.h"
#include "files/FilePath.h"
#include "files/FolderNames.h"
#include "files/SafeReplace.h"
#include "files/Serializer.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Written as UTF-8 bytes, the form the file functions take, so the names do not depend on how the
// compiler reads this source.
const char* const FOLDER_NAMES[] = {
    "Tom",
    "Zo\xC3\xAB",                                 // Zoë
    "\xC5\xA0imon",                               // Šimon
    "\xD0\x94\xD0\xB5\xD1\x82\xD0\xB8",           // Дети
    "\xE5\xAD\x90\xE4\xBE\x9B",                   // 子供
    "\xD7\x99\xD7\x9C\xD7\x93\xD7\x99\xD7\x9D 2", // ילדים 2
    "\xF0\x9F\x90\xBB bear",                      // beyond the 16-bit plane
};

// The folder as the album names it, with the platform's separator.
std::string Below(const std::string& folder, const char* relative) {
    // The relative part begins with a backslash, which NativeName turns into the platform's
    // separator; passing "\\" alone just appends a separator.
    return folder + CFileManager::NativeName(relative);
}

class StartIn {
  public:
    explicit StartIn(const std::string& folder) : m_Previous(CFileManager::GetStartDirectory()) {
        CFileManager::SetStartDirectory(folder);
    }
    ~StartIn() { CFileManager::SetStartDirectory(m_Previous); }

  private:
    std::string m_Previous;
};

TEST(FilePath, EveryFileStepWorksInFoldersOfAnyScript) {
    TempDir base;
    for (const char* name : FOLDER_NAMES) {
        SCOPED_TRACE(name);
        const std::string folder = Below(base.Path(), "\\") + name;
        ASSERT_TRUE(CFileManager::MakeDirectory(folder.c_str()));
        ASSERT_TRUE(CFileManager::IsDirectory(folder.c_str()));
        const StartIn start(folder);
        const std::string save = CFileManager::MakeFullPath("\\save002");
        CFileManager::CheckForAndCreateDirectory(save.c_str());
        ASSERT_TRUE(CFileManager::IsDirectory(save.c_str()));

        const std::string page = CFileManager::MakeFullPath("\\save002\\page01.sav");
        {
            Serializer out(page);
            out.PutString("MOXTAB02");
            out.PutLong(512);
            out.Commit();
        }
        EXPECT_TRUE(CFileManager::PathExists(page));
        EXPECT_TRUE(CFileManager::IsPlainFile(page));
        EXPECT_FALSE(CFileManager::IsPlainFile(save));
        EXPECT_EQ(CFileManager::FileSize(page), 16);
        EXPECT_FALSE(CFileManager::PathExists(page + SERIALIZER_TEMP_SUFFIX));
        {
            DeSerializer in(page);
            EXPECT_EQ(in.GetString(), "MOXTAB02");
            EXPECT_EQ(in.GetLong(), 512);
            MemoryDeSerializer memory(page);
            EXPECT_EQ(memory.Remaining(), 16);
        }
        CFileManager mapped(true);
        ASSERT_EQ(mapped.OpenForRead("\\save002\\page01.sav"), 1);
        EXPECT_EQ(mapped.GetSize(), 16);
        EXPECT_TRUE(mapped.Close());

        std::vector<std::string> listed;
        ASSERT_TRUE(CFileManager::ListPlainFiles(save, listed));
        EXPECT_EQ(listed, std::vector<std::string>{"page01.sav"});
        CFolderNames names;
        EXPECT_TRUE(names.Contains(page));

        // What a cut-short save leaves is found and removed; a page kept aside moves.
        std::FILE* leftover = OpenFile(page + SERIALIZER_TEMP_SUFFIX, "wb");
        ASSERT_NE(leftover, nullptr);
        std::fclose(leftover);
        EXPECT_EQ(CFileManager::RemoveLeftoverTemporaryFiles({page}), 1);
        EXPECT_EQ(CFileManager::MoveAside(page, ".damaged"), page + ".damaged");
        EXPECT_TRUE(CFileManager::IsPlainFile(page + ".damaged"));
        EXPECT_TRUE(CFileManager::RemoveFile(page + ".damaged"));
        EXPECT_FALSE(CFileManager::PathExists(page + ".damaged"));
    }
}

TEST(FilePath, TheStartDirectoryIsTheCurrentFolderWhateverItsName) {
    TempDir base;
    const auto previous = std::filesystem::current_path();
    for (const char* name : FOLDER_NAMES) {
        SCOPED_TRACE(name);
        const std::string folder = Below(base.Path(), "\\") + name;
        ASSERT_TRUE(CFileManager::MakeDirectory(folder.c_str()));
        std::filesystem::current_path(FileSystemPath(folder));
        // Empties the start directory, so a match below can only come from StoreStartDirectory,
        // and restores the earlier one after each name.
        const StartIn keep("");
        CFileManager::StoreStartDirectory();
        EXPECT_EQ(CFileManager::GetStartDirectory(), folder);
        // Leaves the folder before base is destroyed, since Windows does not remove a folder that
        // is a process's current one.
        std::filesystem::current_path(previous);
    }
}

TEST(FilePath, SavesPastTheShortPathLimitAndLeavesNoTemporaryFile) {
    // A folder whose own name fits, while its save files' names pass 260 letters.
    TempDir base;
    // Each round adds a separator and up to 40 letters, and the last adds just what is lacking:
    // from 230 it appends 1 + 10 and stops at 241. The path ends at 240 or 241 bytes unless the
    // temporary folder's own is already longer.
    std::string folder = base.Path();
    while (folder.size() < 240)
        folder = Below(folder, "\\") + std::string(std::min<size_t>(40, 240 - folder.size()), 'd');
    ASSERT_TRUE(std::filesystem::create_directories(FileSystemPath(folder)));
    // Adds 8 characters, and the page name 11 more, so 241 becomes 260; the temporary file's
    // suffix goes further still.
    const std::string save = Below(folder, "\\save002");
    ASSERT_TRUE(CFileManager::MakeDirectory(save.c_str()));
    const std::string page = Below(save, "\\page01.sav");
    {
        Serializer out(page);
        out.PutLong(7);
        out.Commit();
    }
    EXPECT_EQ(CFileManager::FileSize(page), 4);
    EXPECT_FALSE(CFileManager::PathExists(page + SERIALIZER_TEMP_SUFFIX));
    {
        // A save given up part-way removes its temporary file.
        Serializer out(Below(save, "\\page02.sav"));
        // Without a Commit, the end of the block abandons the save.
        out.PutLong(1);
    }
    std::vector<std::string> listed;
    ASSERT_TRUE(CFileManager::ListPlainFiles(save, listed));
    // Neither page02.sav nor a temporary file may be listed, so the abandoned save has left
    // nothing behind.
    EXPECT_EQ(listed, std::vector<std::string>{"page01.sav"});
}

} // namespace
