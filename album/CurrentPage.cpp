/*
 * Keeps the current page index and wraps it at both ends of the album.
 */
#include "album/CurrentPage.h"

#include "album/AlbumPages.h"

namespace {
int g_CurrentPage = 0;
}

int GetCurrentPage() {
    return g_CurrentPage;
}

void SetCurrentPage(int page) {
    g_CurrentPage = (page >= 0 && page < GetAlbumPageCount()) ? page : 0;
}

void NextPage() {
    ++g_CurrentPage;
    if (g_CurrentPage >= GetAlbumPageCount())
        g_CurrentPage = 0;
}

void PreviousPage() {
    --g_CurrentPage;
    // The upper test matters when the page count has shrunk below the current page.
    if (g_CurrentPage < 0 || g_CurrentPage >= GetAlbumPageCount())
        g_CurrentPage = GetAlbumPageCount() - 1;
}
