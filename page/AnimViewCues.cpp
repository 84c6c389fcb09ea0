// The page's cues as the face shows them: a sticker flying back to its button and the star
// of a filled page, each a picture above the whole screen, and the page window's own timer
// that moves them on whatever the main loop does between messages.
#include "page/AnimView.h"

#include "render/AlbumScreen.h"
#include "render/PageStar.h"

namespace {
constexpr UINT CUE_TICK_MS = 20;

// A rect of the album's coordinates as the pictures over the screen are placed.
POINT OnScreen(HWND pageWindow, const Rect& album) {
    return ClientToAlbumScreen(GetParent(pageWindow), POINT{album.left, album.top});
}
} // namespace

void CAnimView::RedrawAll() {
    Rect whole;
    GetRect(&whole);
    AddUpdateRect(whole);
}

bool CAnimView::ShowFlight(const CImage24& picture, ColourValue key) {
    return m_FlightPicture.SetPicture(GetParent(m_MessageWindow), picture, key);
}

void CAnimView::PlaceFlight(const Rect& album) {
    const POINT at = OnScreen(m_MessageWindow, album);
    m_FlightPicture.Place(at.x, at.y, album.Width(), album.Height());
}

bool CAnimView::ShowStar(CuePoint* size) {
    if (!m_StarMade)
        m_StarMade = MakePageStarPicture(&m_Star);
    *size = CuePoint{m_Star.GetWidth(), m_Star.GetHeight()};
    return m_StarMade &&
           m_StarPicture.SetPicture(GetParent(m_MessageWindow), m_Star, MAGENTA_COLOUR_KEY);
}

void CAnimView::PlaceStar(const Rect& album) {
    const POINT at = OnScreen(m_MessageWindow, album);
    m_StarPicture.Place(at.x, at.y, album.Width(), album.Height());
}

void CAnimView::StartCueTimer() {
    if (m_MessageWindow == nullptr)
        return;
    m_PageWindow = m_MessageWindow;
    SetTimer(m_MessageWindow, CUE_TIMER, CUE_TICK_MS, nullptr);
}

void CAnimView::StopCueTimer() {
    if (const HWND window = PageWindow())
        KillTimer(window, CUE_TIMER);
}

void CAnimView::OnTimer(HWND window, UINT_PTR timer) {
    if (timer != CUE_TIMER)
        return;
    From(window);
    m_Player->Tick(GetTickCount());
}

void CAnimView::StopCues() {
    From(PageWindow());
    m_Player->CuesEnd(GetTickCount());
}

void CAnimView::PageTurned(int page) {
    From(PageWindow());
    m_Player->PageTurned(page, GetTickCount());
}
