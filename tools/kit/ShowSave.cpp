// show-save DIR [CHILD]: what the saved album in DIR (or a child's album there) holds, read
// without changing anything.

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/ChildShelf.h"
#include "album/Children.h"
#include "album/KeptAlbums.h"
#include "album/PageFile.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "files/FilePath.h"
#include "files/Serializer.h"
#include "tools/kit/Commands.h"
#include "tools/kit/FolderArgument.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// Prints the registry; false when it does not read or holds values it should not.
bool ShowStickersUsed() {
    StickersUsed stickersUsed;
    stickersUsed.Open();
    StickersUsed* registry = &stickersUsed;
    try {
        registry->ReadStickersUsedFile();
    } catch (const FileError& error) {
        std::printf("stickers-used file does not read: %s\n", error.what());
        return false;
    } catch (...) {
        std::printf("stickers-used file does not read: not a stickers-used file\n");
        return false;
    }
    bool ok = true;
    std::string used;
    int32_t count = 0;
    for (int32_t index = 0; index < NUMBEROFSTICKERGRAPHICS; ++index) {
        const int value = registry->GetStickerUsed(index);
        if (value == SU_USED) {
            ++count;
            used += " " + std::to_string(index);
        } else if (value != SU_NOT_USED) {
            std::printf("stickers-used entry %d holds %d, neither used nor unused\n",
                        static_cast<int>(index), value);
            ok = false;
        }
    }
    std::printf("stickers used: %d of %d, %d left\n", static_cast<int>(count),
                static_cast<int>(NUMBEROFSTICKERGRAPHICS),
                static_cast<int>(NUMBEROFSTICKERGRAPHICS - count));
    std::printf("used:%s\n", used.empty() ? " none" : used.c_str());
    return ok;
}

// The names of the damaged earlier files (or folders) kept beside a page file, oldest first.
std::vector<std::string> DamagedCopies(const std::string& path) {
    // Names are UTF-8 inside; the folder goes to std::filesystem in its own width.
    const std::filesystem::path page = FileSystemPath(path);
    const std::string pageName = page.filename().u8string();
    // Where the number starts in a damaged copy's name, after the page's name and the suffix. With
    // a page name of 10 bytes and a suffix of 8 it is 18; a name of just 18 bytes has no number
    // and counts as copy 1.
    const size_t numberAt = pageName.size() + std::strlen(PAGE_FILE_DAMAGED_SUFFIX);
    std::vector<std::pair<long, std::string>> copies;
    // Given an error code, the iterator does not throw on a folder it cannot open; it starts at
    // its end and the list stays empty.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(page.parent_path(), error)) {
        const std::string name = entry.path().filename().u8string();
        if (CFileManager::IsAsideName(name, pageName, PAGE_FILE_DAMAGED_SUFFIX))
            copies.emplace_back(name.size() == numberAt ? 1 : std::atol(name.c_str() + numberAt),
                                name);
    }
    // Sorts by number first, so copy 10 comes after copy 2, which sorting by name would reverse.
    std::sort(copies.begin(), copies.end());
    std::vector<std::string> names;
    for (const auto& copy : copies)
        names.push_back(copy.second);
    return names;
}

// Prints one page file's records as the album reads them; false when it is damaged.
bool ShowPage(int32_t page) {
    const char* name = PageFileNames[static_cast<size_t>(page)];
    const std::string path = CFileManager::MakeFullPath(name);
    std::printf("page %d (%s): ", static_cast<int>(page), name);
    const PageFileContent content = ReadPageFile(path);
    bool ok = true;
    if (content.state == PageFileState::ABSENT) {
        std::printf("no file, an empty page\n");
    } else if (content.state == PageFileState::DAMAGED) {
        std::printf("damaged: %s; %d stickers read\n", content.problem.c_str(),
                    static_cast<int>(content.records.size()));
        ok = false;
    } else {
        std::printf("%d stickers\n", static_cast<int>(content.records.size()));
    }
    for (const PageRecord& record : content.records)
        std::printf("  sticker %d at %d,%d depth %d flipped %d\n",
                    static_cast<int>(record.stickerIndex), static_cast<int>(record.x),
                    static_cast<int>(record.y), static_cast<int>(record.depth),
                    static_cast<int>(record.flipped));
    if (content.skipped != 0) {
        std::printf("  %d records the album skips\n", static_cast<int>(content.skipped));
        ok = false;
    }
    const std::string::size_type split = CFileManager::LastSeparator(path);
    const std::string folder =
        split == std::string::npos ? std::string() : path.substr(0, split + 1);
    for (const std::string& copy : DamagedCopies(path)) {
        // An empty file is what a copy that failed on a full disk once left: it holds nothing
        // of the page and is no copy.
        if (CFileManager::IsPlainFile(folder + copy) && CFileManager::FileSize(folder + copy) == 0)
            std::printf("  %s is empty: no copy of a damaged file\n", copy.c_str());
        else
            std::printf("  a damaged earlier file is kept as %s\n", copy.c_str());
    }
    return ok;
}

// Prints the albums kept aside by clear all and by bringing one back; none is a problem.
void ShowKeptAlbums() {
    for (const KeptAlbum& set : ListKeptAlbums()) {
        const std::string number = std::to_string(set.number);
        const char* how = "kept aside by clear all: ";
        std::string name = std::string(CLEARED_FOLDER) + "\\" + number;
        const char* since = "; can be brought back";
        if (set.kind == KeptKind::RESTORED) {
            name = std::string(CLEARED_FOLDER) + "\\" + RESTORED_PREFIX + number;
            since = "; brought back since";
        } else if (set.kind == KeptKind::REPLACED) {
            how = "kept aside when an album was brought back: ";
            name = std::string(REPLACED_FOLDER) + "\\" + number;
            since = "";
        }
        std::printf("%sset %s (%s), %d stickers%s\n", how, number.c_str(), name.c_str(),
                    static_cast<int>(set.stickers), since);
    }
}

bool HoldsAlbums(const std::string& folder) {
    return CFileManager::IsDirectory((folder + CFileManager::NativeName("\\save002")).c_str()) ||
           CFileManager::IsDirectory((folder + CFileManager::NativeName("\\albums")).c_str());
}

// Where the albums of the program in `folder` are: beside it, or, when none are there, in the
// user's roaming folder, where the album keeps them when its folder cannot be written.
std::string AlbumsFolderOf(const std::string& folder) {
    if (HoldsAlbums(folder))
        return folder;
    const char* appData = std::getenv("APPDATA");
    if (appData == nullptr || *appData == '\0')
        return folder;
    const std::string roaming = appData + CFileManager::NativeName("\\Pastelle 2");
    if (!HoldsAlbums(roaming))
        return folder;
    std::printf("albums kept in %s\n", roaming.c_str());
    return roaming;
}

// The folder of the child's album: the settings beside the program name the children, and
// the owner record where the albums are says whose album the folder itself holds; a folder
// without the settings (the roaming one) is asked for the child's own folder. `named` tells
// whether the settings name the child.
bool ChildAlbumOf(const std::string& program, const std::string& albums, const std::string& child,
                  std::string& album, bool& named) {
    const ChildPicture* picture = FindChildPicture(child);
    if (picture == nullptr) {
        std::fprintf(stderr, "pastelle-kit: no child is called %s\n", child.c_str());
        return false;
    }
    CChildShelf shelf;
    shelf.Load(albums, program + CFileManager::NativeName("\\settings02.ini"));
    const std::vector<std::string>& children = shelf.Children();
    named = std::find(children.begin(), children.end(), picture->name) != children.end();
    album =
        albums + CFileManager::NativeName(ChildAlbumFolder(picture->name, shelf.Owner()).c_str());
    if (!named && !CFileManager::IsDirectory(album.c_str())) {
        std::fprintf(stderr, "pastelle-kit: %s has no album here\n", picture->name);
        return false;
    }
    return true;
}

// Whether an album's folder holds no saved file yet: the registry and every page file are
// missing (the album may have made its empty save002).
bool NoSaveYet(const std::string& folder) {
    if (CFileManager::PathExists(folder + CFileManager::NativeName(StickersUsedFileName)))
        return false;
    for (const char* page : PageFileNames) {
        if (CFileManager::PathExists(folder + CFileManager::NativeName(page)))
            return false;
    }
    return true;
}

} // namespace

int ShowSaveCommand(int argc, char** argv) {
    std::string folder;
    std::string child;
    if (argc == 3) {
        child = argv[2];
        argc = 2;
    }
    if (const int failed = ReadFolderArgument(argc, argv, "show-save", folder))
        return failed;
    const std::string program = folder;
    const std::string albums = AlbumsFolderOf(program);
    folder = albums;
    bool named = false;
    if (!child.empty() && !ChildAlbumOf(program, albums, child, folder, named))
        return 1;
    const std::string saveFolder = folder + CFileManager::NativeName("\\save002");
    if (named && NoSaveYet(folder)) {
        // A child who was added has an album before their first sticker: an empty one.
        std::printf("%s has not played yet: an empty album\n"
                    "stickers used: 0 of %d, %d left\nused: none\n",
                    FindChildPicture(child)->name, static_cast<int>(NUMBEROFSTICKERGRAPHICS),
                    static_cast<int>(NUMBEROFSTICKERGRAPHICS));
        return 0;
    }
    if (!CFileManager::IsDirectory(saveFolder.c_str())) {
        std::fprintf(stderr, "pastelle-kit: no save folder: %s\n", saveFolder.c_str());
        return 1;
    }
    // The data set stays beside the program; the album's files are in the album's folder.
    CFileManager::SetStartDirectory(program);
    CFileManager::SetAlbumDirectory(folder);
    bool ok = ShowStickersUsed();
    const int32_t pages = CountAlbumPages(program);
    for (int32_t page = 0; page < MAX_ALBUM_PAGES; ++page) {
        // Page files beyond the data set's pages still count: their stickers are used.
        if (page >= pages && !CFileManager::PathExists(CFileManager::MakeFullPath(
                                 PageFileNames[static_cast<size_t>(page)])))
            continue;
        ok = ShowPage(page) && ok;
    }
    ShowKeptAlbums();
    return ok ? 0 : 1;
}
