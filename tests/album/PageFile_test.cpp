#include "album/PageFile.h"

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/DeleteAll.h"
#include "album/KeptAlbums.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"

#include "support/ReplaceWitness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A sticker at its home, as the album itself leaves it.
PageRecord AtHome(int32_t index, int32_t depth) {
    const StickerHome& home = StickerHomes[static_cast<size_t>(index)];
    return PageRecord{index, home.x, home.y, depth, 0};
}

// An album of its own in a start directory of its own: the registry written, nothing used.
struct Album {
    Album() {
        CFileManager::SetStartDirectory(dir.Path());
        CFileManager::MakeDirectory(CFileManager::MakeFullPath("\\save002").c_str());
        registry.SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
        registry.ResetAll();
        pages.SetCount(MIN_ALBUM_PAGES);
    }
    ~Album() { CFileManager::SetStartDirectory(previous); }
    std::string previous = CFileManager::GetStartDirectory();
    TempDir dir;
    StickersUsed registry;
    CAlbumPages pages;
};

std::string FirstPage() {
    return CFileManager::MakeFullPath(PageFileNames[0]);
}

std::string PageWithOneSticker(Album&) {
    WritePageFile(FirstPage(), {AtHome(0, 11)});
    return FirstPage();
}

// Every write of a page or of the registry goes through the safe replace: the file is
// replaced by a complete new one (what it was stays whole under a second name), and with
// the temporary file's place taken the write fails and leaves the file as it was. A writer
// that wrote into the file itself, or around its temporary file, fails one of the two.
TEST(AlbumFileWrites, GoOnlyThroughTheSafeReplace) {
    const struct {
        const char* what;
        std::function<std::string(Album&)> prepare; // the file the write replaces
        std::function<void(Album&)> write;
    } cases[] = {
        {"a page by the page writer", PageWithOneSticker,
         [](Album&) {
             WritePageFile(FirstPage(), {AtHome(0, 12), AtHome(1, 11)});
         }},
        {"the registry", [](Album&) { return CFileManager::MakeFullPath(StickersUsedFileName); },
         [](Album& album) { album.registry.SetStickerUsed(5); }},
        {"a page cleared", PageWithOneSticker,
         [](Album& album) { DeleteAll().ClearAllPages(album.pages.Count()); }},
        {"a page brought back after clear all",
         [](Album& album) {
             PageWithOneSticker(album);
             album.registry.SetStickerUsed(0);
             DeleteAll deleteAll;
             ClearAlbum(deleteAll, album.registry, album.pages);
             return FirstPage();
         },
         [](Album& album) { RestoreBeforeClearAll(album.registry, album.pages); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Album album;
            const std::string path = c.prepare(album);
            const WriteSeen seen = SeeWrite(path, [&] { c.write(album); });
            EXPECT_NE(seen.after, seen.before) << "the write changed nothing";
            if (seen.linked) {
                EXPECT_EQ(seen.witness, seen.before) << "the file was written into";
            }
            EXPECT_FALSE(seen.temporaryLeft);
        }
        {
            Album album;
            const std::string path = c.prepare(album);
            BlockTemporaryFile(path);
            const WriteSeen seen = SeeWrite(path, [&] { c.write(album); });
            EXPECT_EQ(seen.after, seen.before) << "written around its temporary file";
        }
    }
}

} // namespace
