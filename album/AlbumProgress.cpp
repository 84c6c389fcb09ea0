/*
 * Counts how far an album has come from its stickers-used record: 224 stickers less those left are
 * the stuck ones, and each page is then asked in turn whether it is filled.
 */
#include "album/AlbumProgress.h"

#include "album/Catalogue.h"
#include "album/FilledPages.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"

AlbumProgress ProgressOfAlbum(const std::string& albumFolder, int32_t pages) {
    AlbumProgress progress;
    const std::string path = albumFolder + CFileManager::NativeName("\\save002\\page00.sav");
    if (!CFileManager::PathExists(path))
        return progress;
    StickersUsed registry;
    registry.SetFileName(path);
    if (registry.ReadStickersUsed() != 1)
        return progress;
    progress.found = true;
    progress.stuck = NUMBEROFSTICKERGRAPHICS - registry.GetStickersLeft();
    // Pages past the 25th are not counted.
    for (int32_t page = 0; page < pages && page < MAX_ALBUM_PAGES; ++page)
        progress.pagesFilled += IsPageFilled(page, registry) ? 1 : 0;
    return progress;
}
