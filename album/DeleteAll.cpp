#include "album/DeleteAll.h"

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "base/Assert.h"
#include "files/FileManager.h"
#include "files/Serializer.h"

int DeleteAll::ms_Alive = 0;

DeleteAll::DeleteAll() {
    ++ms_Alive;
}

DeleteAll::~DeleteAll() {
    --ms_Alive;
}

bool DeleteAll::IsValid() const {
    return ms_Alive > 0;
}

void DeleteAll::ClearAllPages() {
    const int32_t pages = GetAlbumPageCount();
    for (int32_t page = 0; page < pages; ++page)
        ClearPage(PageFileNames[static_cast<size_t>(page)]);
}

void DeleteAll::ClearPage(const char* relativeName) {
    CFileManager fileManager(true);
    const std::string fullPath = fileManager.MakeFullPath(relativeName);
    const bool nFM_Closed = fileManager.Close();
    if (!nFM_Closed)
        PASTELLE_ASSERT(nFM_Closed, "DeleteAll", 57);
    WriteEmptyPage(fullPath);
}

void DeleteAll::WriteEmptyPage(const std::string& fullPath) {
    try {
        Serializer out(fullPath);
        out.PutString("MOXTAB02");
        out.PutLong(512);
        out.Commit();
    } catch (...) {
        // A page that cannot be cleared keeps its old content; clear all goes on.
    }
}
