#include "album/KeptAlbums.h"

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/CutShortSaves.h"
#include "album/DeleteAll.h"
#include "album/FilledPages.h"
#include "album/PageFile.h"
#include "album/Reconcile.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "files/FilePath.h"
#include "files/Serializer.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

namespace {

bool ClearAll(StickersUsed& registry, CAlbumPages& pages) {
    DeleteAll deleteAll;
    return ClearAlbum(deleteAll, registry, pages);
}

using Bytes = std::vector<unsigned char>;
// Every plain file of a folder with its bytes.
using Files = std::map<std::string, Bytes>;

// A page whose every sticker is in the album below: its star shows.
constexpr int FILLED_PAGE = 2;

// Read through the album's own path call: the folder may be named in any script.
Bytes ReadAll(const std::string& path) {
    Bytes bytes;
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr)
        return bytes;
    for (int c; (c = std::fgetc(file)) != EOF;)
        bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(file);
    return bytes;
}

Files PlainFiles(const std::string& folder) {
    Files files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FileSystemPath(folder), error))
        if (entry.is_regular_file())
            files[entry.path().filename().u8string()] = ReadAll(entry.path().u8string());
    return files;
}

std::set<int32_t> StickersOnPage(int page) {
    std::set<int32_t> stickers;
    for (int32_t index = 0; index < NUMBEROFSTICKERGRAPHICS; ++index)
        if (StickerHomes[static_cast<size_t>(index)].page - 1 == page)
            stickers.insert(index);
    return stickers;
}

// A start directory (named in the given script) with a save folder, and a small writer of
// albums as the album itself leaves them: each sticker at its home, the page files of this
// run's pages present, the registry agreeing.
class KeptAlbums : public testing::Test {
  protected:
    void SetUp() override { StartIn("Tom"); }
    void TearDown() override { CFileManager::SetStartDirectory(previousStart); }
    void StartIn(const std::string& name) {
        start = dir.Path() + CFileManager::NativeName("\\") + name;
        ASSERT_TRUE(CFileManager::MakeDirectory(start.c_str()));
        CFileManager::SetStartDirectory(start);
        ASSERT_TRUE(CFileManager::MakeDirectory(Save().c_str()));
        albumPages.SetCount(4);
        registry->SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
        registry->ResetAll();
    }
    std::string Save() const { return CFileManager::MakeFullPath("\\save002"); }
    std::string Under(const char* relative) const { return CFileManager::MakeFullPath(relative); }

    void WriteAlbum(const std::set<int32_t>& stickers) {
        std::map<int, std::vector<PageRecord>> pages;
        for (int page = 0; page < albumPages.Count(); ++page)
            pages[page];
        std::bitset<NUMBEROFSTICKERGRAPHICS> used;
        for (const int32_t index : stickers) {
            const StickerHome& home = StickerHomes[static_cast<size_t>(index)];
            std::vector<PageRecord>& records = pages[home.page - 1];
            // The newest sticker is on top: depths rise downwards from 11.
            for (PageRecord& record : records)
                ++record.depth;
            records.push_back({index, home.x, home.y, 11, index % 3 == 0 ? 1 : 0});
            used.set(static_cast<size_t>(index));
        }
        for (const auto& [page, records] : pages)
            ASSERT_TRUE(WritePageFile(
                CFileManager::MakeFullPath(PageFileNames[static_cast<size_t>(page)]), records));
        ASSERT_EQ(registry->SetUsed(used), 1);
    }
    // Stickers of four pages, one of them page 7, beyond this run's pages.
    std::set<int32_t> FirstAlbum() const {
        std::set<int32_t> stickers = StickersOnPage(FILLED_PAGE);
        for (const int page : {0, 1, 6})
            stickers.insert(*StickersOnPage(page).begin());
        return stickers;
    }

    TempDir dir;
    std::string start;
    std::string previousStart = CFileManager::GetStartDirectory();
    CAlbumPages albumPages;
    StickersUsed stickersUsed;
    StickersUsed* registry = &stickersUsed;
};

TEST_F(KeptAlbums, ClearAllThenBringBackGivesTheAlbumByteForByteInFoldersOfAnyScript) {
    for (const char* name : {"Zo\xC3\xAB", "\xD0\x94\xD0\xB5\xD1\x82\xD0\xB8", // Дети
                             "\xE5\xAD\x90\xE4\xBE\x9B"}) {                    // 子供
        SCOPED_TRACE(name);
        StartIn(name);
        const std::set<int32_t> stickers = FirstAlbum();
        WriteAlbum(stickers);
        // A page of this run never written: clear all makes its file, bringing back removes it.
        std::filesystem::remove(FileSystemPath(Under(PageFileNames[3])));
        const Files before = PlainFiles(Save());
        ASSERT_TRUE(IsPageFilled(FILLED_PAGE, *registry));

        EXPECT_TRUE(ClearAll(*registry, albumPages));
        EXPECT_EQ(registry->GetStickersLeft(), NUMBEROFSTICKERGRAPHICS);
        EXPECT_FALSE(IsPageFilled(FILLED_PAGE, *registry));
        EXPECT_EQ(PlainFiles(Under("\\save002\\cleared\\1")), before);
        EXPECT_TRUE(HasAlbumBeforeClearAll());

        EXPECT_TRUE(RestoreBeforeClearAll(*registry, albumPages));
        // The page files clear all made for empty pages are gone again; nothing else changed.
        EXPECT_EQ(PlainFiles(Save()), before);
        EXPECT_EQ(registry->GetStickersLeft(),
                  NUMBEROFSTICKERGRAPHICS - static_cast<int32_t>(stickers.size()));
        EXPECT_EQ(registry->GetStickerUsed(*stickers.begin()), SU_USED);
        EXPECT_TRUE(IsPageFilled(FILLED_PAGE, *registry));
        // Kept, marked as brought back, and not offered again; an empty album is not kept.
        EXPECT_EQ(PlainFiles(Under("\\save002\\cleared\\restored-1")), before);
        EXPECT_FALSE(HasAlbumBeforeClearAll());
        EXPECT_FALSE(RestoreBeforeClearAll(*registry, albumPages));
        EXPECT_FALSE(CFileManager::PathExists(Under(REPLACED_FOLDER)));
        EXPECT_EQ(PlainFiles(Save()), before);
    }
}

TEST_F(KeptAlbums, EachPressBringsBackTheAlbumBeforeTheLastAndKeepsTheOneItReplaces) {
    WriteAlbum(FirstAlbum());
    const Files first = PlainFiles(Save());
    ASSERT_TRUE(ClearAll(*registry, albumPages));
    WriteAlbum({*StickersOnPage(1).rbegin()});
    const Files second = PlainFiles(Save());
    ASSERT_TRUE(ClearAll(*registry, albumPages));
    // The album is empty now: a further clear keeps nothing.
    ASSERT_TRUE(ClearAll(*registry, albumPages));
    EXPECT_FALSE(CFileManager::PathExists(Under("\\save002\\cleared\\3")));
    // The child starts again before a parent comes.
    WriteAlbum({*StickersOnPage(3).begin(), *StickersOnPage(0).rbegin()});
    const Files third = PlainFiles(Save());

    ASSERT_TRUE(RestoreBeforeClearAll(*registry, albumPages));
    EXPECT_EQ(PlainFiles(Save()), second);
    EXPECT_EQ(PlainFiles(Under("\\save002\\replaced\\1")), third);
    ASSERT_TRUE(RestoreBeforeClearAll(*registry, albumPages));
    EXPECT_EQ(PlainFiles(Save()), first);
    EXPECT_EQ(PlainFiles(Under("\\save002\\replaced\\2")), second);
    EXPECT_TRUE(IsPageFilled(FILLED_PAGE, *registry));
    EXPECT_FALSE(HasAlbumBeforeClearAll());

    // A clear after the bringing-back takes the next number: no set is written over.
    ASSERT_TRUE(ClearAll(*registry, albumPages));
    EXPECT_EQ(PlainFiles(Under("\\save002\\cleared\\3")), first);
    const std::vector<KeptAlbum> kept = ListKeptAlbums();
    std::vector<std::pair<int, int32_t>> shown;
    for (const KeptAlbum& set : kept)
        shown.emplace_back(set.number, set.stickers);
    const int32_t firstStickers = static_cast<int32_t>(FirstAlbum().size());
    EXPECT_EQ(shown, (std::vector<std::pair<int, int32_t>>{
                         {3, firstStickers}, {2, 1}, {1, firstStickers}, {2, 1}, {1, 2}}));
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept[0].kind, KeptKind::CLEARED);
    EXPECT_EQ(kept[1].kind, KeptKind::RESTORED);
    EXPECT_EQ(kept[2].kind, KeptKind::RESTORED);
    EXPECT_EQ(kept[3].kind, KeptKind::REPLACED);
}

TEST_F(KeptAlbums, WhenNothingCanBeKeptNothingIsEmptiedOrReplaced) {
    const struct {
        const char* what;
        const char* blocked; // a plain file where a folder must go
    } cases[] = {
        {"the sets' folder cannot be made", CLEARED_FOLDER},
        {"the first set's name is taken", "\\save002\\cleared\\1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartIn(c.what);
        WriteAlbum(FirstAlbum());
        CFileManager::MakeDirectory(Under(CLEARED_FOLDER).c_str());
        std::filesystem::remove(FileSystemPath(Under(c.blocked)));
        ASSERT_TRUE(WritePageFile(Under(c.blocked), {}));
        const Files before = PlainFiles(Save());
        const int32_t left = registry->GetStickersLeft();

        EXPECT_FALSE(ClearAll(*registry, albumPages));
        EXPECT_EQ(PlainFiles(Save()), before);
        EXPECT_EQ(registry->GetStickersLeft(), left);
        EXPECT_FALSE(CFileManager::PathExists(Under("\\save002\\cleared\\1.writing")));
        EXPECT_FALSE(HasAlbumBeforeClearAll());
    }

    // Bringing back an album when the one shown cannot be kept aside changes nothing.
    StartIn("replaced");
    WriteAlbum(FirstAlbum());
    ASSERT_TRUE(ClearAll(*registry, albumPages));
    WriteAlbum({*StickersOnPage(0).begin()});
    ASSERT_TRUE(WritePageFile(Under(REPLACED_FOLDER), {}));
    const Files later = PlainFiles(Save());
    EXPECT_FALSE(RestoreBeforeClearAll(*registry, albumPages));
    EXPECT_EQ(PlainFiles(Save()), later);
    EXPECT_TRUE(HasAlbumBeforeClearAll());
}

TEST_F(KeptAlbums, ASetCutShortIsNeverOfferedAndTheStartLeavesTheSetsAlone) {
    WriteAlbum(FirstAlbum());
    ASSERT_TRUE(ClearAll(*registry, albumPages));
    WriteAlbum({*StickersOnPage(1).begin()});
    // A kill while the next set was written: a folder under its temporary name, part-full.
    const std::string cut = Under("\\save002\\cleared\\2") + SERIALIZER_TEMP_SUFFIX;
    ASSERT_TRUE(CFileManager::MakeDirectory(cut.c_str()));
    ASSERT_TRUE(WritePageFile(cut + CFileManager::NativeName("\\page01.sav"), {}));
    const Files album = PlainFiles(Save());
    const Files kept = PlainFiles(Under("\\save002\\cleared\\1"));

    // What every start runs before the album is read.
    EXPECT_EQ(KeepCompleteTemporaryFiles(), 0);
    std::vector<std::string> paths;
    for (const char* name : PageFileNames)
        paths.push_back(CFileManager::MakeFullPath(name));
    paths.push_back(CFileManager::MakeFullPath(StickersUsedFileName));
    EXPECT_EQ(CFileManager::RemoveLeftoverTemporaryFiles(paths), 0);
    const ReconcileResult reconciled = ReconcileAlbum(*registry, albumPages);
    EXPECT_EQ(reconciled.repairs, 0);
    EXPECT_EQ(reconciled.used.count(), 1u);
    EXPECT_EQ(PlainFiles(Save()), album);
    EXPECT_EQ(PlainFiles(Under("\\save002\\cleared\\1")), kept);
    EXPECT_TRUE(CFileManager::IsDirectory(cut.c_str()));

    // Only the whole set is offered; the next keep removes the cut one and takes its number.
    ASSERT_EQ(ListKeptAlbums().size(), 1u);
    ASSERT_TRUE(ClearAll(*registry, albumPages));
    EXPECT_FALSE(CFileManager::PathExists(cut));
    EXPECT_EQ(PlainFiles(Under("\\save002\\cleared\\2")), album);
}

} // namespace
