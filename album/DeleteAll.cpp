#include "album/DeleteAll.h"

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/KeptAlbums.h"
#include "album/PageFile.h"
#include "album/Reconcile.h"
#include "album/StickersUsed.h"
#include "base/Assert.h"
#include "base/Log.h"
#include "files/FileManager.h"

DeleteAll::DeleteAll() : m_Alive(true) {}

DeleteAll::~DeleteAll() {
    m_Alive = false;
}

bool DeleteAll::IsValid() const {
    return m_Alive;
}

bool DeleteAll::ClearAllPages(int32_t pages) {
    bool cleared = true;
    for (int32_t page = 0; page < MAX_ALBUM_PAGES; ++page) {
        const char* name = PageFileNames[static_cast<size_t>(page)];
        // A page file beyond this run's pages still holds stickers the registry counts.
        if (page >= pages && !CFileManager::PathExists(CFileManager::MakeFullPath(name)))
            continue;
        cleared = ClearPage(name) && cleared;
    }
    return cleared;
}

bool DeleteAll::ClearPage(const char* relativeName) {
    CFileManager fileManager(true);
    const std::string fullPath = fileManager.MakeFullPath(relativeName);
    const bool nFM_Closed = fileManager.Close();
    if (!nFM_Closed)
        PASTELLE_ASSERT(nFM_Closed, "DeleteAll", 57);
    return WriteEmptyPage(fullPath);
}

bool DeleteAll::WriteEmptyPage(const std::string& fullPath) {
    // A page that cannot be cleared keeps its old content; clear all goes on.
    return WritePageFile(fullPath, {});
}

bool ClearAlbum(DeleteAll& deleteAll, StickersUsed& registry, CAlbumPages& pages) {
    // A child's album is never emptied without a way back; an empty one has nothing to keep.
    if (AlbumHoldsStickers() && KeepAlbumAside(CLEARED_FOLDER).empty()) {
        WriteLog("ClearAlbum: the album could not be kept aside, nothing cleared");
        return false;
    }
    // Every page, a damaged one too, now has its copy in the set.
    pages.Held().Release();
    if (deleteAll.ClearAllPages(pages.Count()))
        return registry.ResetAll() == 1;
    ReconcileAlbum(registry, pages);
    return false;
}
