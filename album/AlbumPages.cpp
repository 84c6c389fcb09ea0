#include "album/AlbumPages.h"

#include "album/Catalogue.h"
#include "files/FileManager.h"
#include "files/FolderNames.h"

namespace {
int32_t g_AlbumPageCount = MIN_ALBUM_PAGES;
} // namespace

int32_t GetAlbumPageCount() {
    return g_AlbumPageCount;
}

void SetAlbumPageCount(int32_t pages) {
    if (pages < MIN_ALBUM_PAGES)
        pages = MIN_ALBUM_PAGES;
    if (pages > MAX_ALBUM_PAGES)
        pages = MAX_ALBUM_PAGES;
    g_AlbumPageCount = pages;
}

int32_t CountAlbumPages(const std::string& folder, CFolderNames* shared) {
    // One listing of the data folder, not an open per page: this runs at every start.
    CFolderNames own;
    CFolderNames& listing = shared != nullptr ? *shared : own;
    int32_t pages = MIN_ALBUM_PAGES;
    while (pages < MAX_ALBUM_PAGES &&
           listing.Contains(folder + CFileManager::NativeName(PageBackgroundFileNames[pages])))
        ++pages;
    return pages;
}
