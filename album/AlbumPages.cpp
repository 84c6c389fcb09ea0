/*
 * Keeps the page count within its limits, turns pages in a ring, and counts the page backgrounds a
 * data folder holds.
 */
#include "album/AlbumPages.h"

#include "album/Catalogue.h"
#include "files/FileManager.h"
#include "files/FolderNames.h"

void CAlbumPages::SetCount(int32_t pages) {
    if (pages < MIN_ALBUM_PAGES)
        pages = MIN_ALBUM_PAGES;
    if (pages > MAX_ALBUM_PAGES)
        pages = MAX_ALBUM_PAGES;
    m_Count = pages;
}

void CAlbumPages::SetCurrent(int page) {
    m_Current = (page >= 0 && page < m_Count) ? page : 0;
}

void CAlbumPages::Next() {
    ++m_Current;
    if (m_Current >= m_Count)
        m_Current = 0;
}

void CAlbumPages::Previous() {
    --m_Current;
    // SetCount leaves the current page alone, so a page beyond a lowered count also goes to the
    // last one.
    if (m_Current < 0 || m_Current >= m_Count)
        m_Current = m_Count - 1;
}

int32_t CountAlbumPages(const std::string& folder, CFolderNames* shared) {
    // One listing of the data folder, not an open per page: this runs at every start.
    CFolderNames own;
    CFolderNames& listing = shared != nullptr ? *shared : own;
    int32_t pages = MIN_ALBUM_PAGES;
    // Stops at the first missing background; later ones are not counted.
    while (pages < MAX_ALBUM_PAGES &&
           listing.Contains(folder + CFileManager::NativeName(PageBackgroundFileNames[pages])))
        ++pages;
    return pages;
}
