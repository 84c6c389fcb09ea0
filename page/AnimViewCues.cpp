// The page's cues, beside the drag they follow: a lit home, a sticker flying back to its
// button, and the sparkles and star of a filled page. Each runs on the page window's own
// timer, so it moves on whatever the main loop does between messages; the flights leave the
// page, so they are drawn by pictures above the whole screen.
#include "page/AnimView.h"

#include "album/Catalogue.h"
#include "album/FilledPages.h"
#include "page/AnimDoc.h"
#include "page/PageViewHost.h"
#include "page/StickerOverPosition.h"
#include "render/AlbumScreen.h"
#include "render/PageStar.h"
#include "sound/SoundEffect.h"
#include "sound/SoundTable.h"
#include "ui/CursorState.h"

#include <algorithm>

namespace {
constexpr UINT CUE_TICK_MS = 20;
// The largest side of a sticker as its button shows it.
constexpr int32_t FLY_BACK_LANDING_SIDE = 50;
// The chime waits for the stick sound's pop to end, so both are heard.
constexpr int32_t REWARD_SOUND_DELAY_MS = 60;

Rect WholeBuffer(COffScreenBufferView& view) {
    Rect whole;
    view.GetRect(&whole);
    return whole;
}
} // namespace

void CAnimView::ShowHomeCue() {
    CSprite* sprite = m_Carry.sprite;
    const bool nearHome =
        m_Carry.dragging && sprite != nullptr && m_Document != nullptr &&
        StickerOverPosition::IsNearHome(sprite->GetGraphicIndex(), sprite->GetX(), sprite->GetY(),
                                        m_Document->Pages().Current());
    if (nearHome && m_GlowIndex != sprite->GetGraphicIndex()) {
        m_HomeGlow = std::make_unique<CImage24>();
        if (!MakeHomeGlow(*sprite, sprite->GetColourKey(), m_HomeGlow.get()))
            m_HomeGlow.reset();
        m_GlowIndex = sprite->GetGraphicIndex();
        const StickerHome& home = StickerHomes[m_GlowIndex];
        const int32_t w = m_HomeGlow != nullptr ? m_HomeGlow->GetWidth() : 0;
        const int32_t h = m_HomeGlow != nullptr ? m_HomeGlow->GetHeight() : 0;
        m_GlowRect = MakeRect(home.x - HOME_GLOW_REACH, home.y - HOME_GLOW_REACH,
                              home.x - HOME_GLOW_REACH + w, home.y - HOME_GLOW_REACH + h);
    }
    if (nearHome == m_HomeLit)
        return;
    m_HomeLit = nearHome;
    AddUpdateRect(m_GlowRect);
}

void CAnimView::HideHomeCue() {
    if (m_HomeLit)
        AddUpdateRect(m_GlowRect);
    m_HomeLit = false;
}

void CAnimView::FlyBack(HWND window) {
    CSprite* sprite = m_Carry.sprite;
    const int index = PickedSticker();
    // Off the page at once, so nothing can save it there; the view owns it in flight.
    if (!m_Carry.dragging || sprite == nullptr || m_Document == nullptr || index < 0 ||
        m_Document->GetSprites().Remove(sprite) == nullptr) {
        Feed(window, CarryInput{CARRY_CANNOT_FLY});
        return;
    }
    Rect r;
    sprite->GetRect(&r);
    AddUpdateRect(r);
    Feed(window, CarryInput{CARRY_LET_GO});
    m_Cursor->SetCursorMode(CURSOR_MODE_ARROW, true);
    m_Flying.reset(sprite);
    // Screen coordinates: the flight crosses the frame, outside the page window.
    POINT from = ClientToAlbumScreen(window, POINT{sprite->GetX(), sprite->GetY()});
    const ButtonPlace& place = StickerButtonPlaces[static_cast<size_t>(index % STICKERSPERSHEET)];
    const POINT to = ClientToAlbumScreen(
        GetParent(window), POINT{place.x + place.width / 2, place.y + place.height / 2});
    const int32_t w = sprite->GetWidth(), h = sprite->GetHeight();
    // It lands the size of the sticker on its button's face.
    const int32_t side = std::max(w, h), inside = FLY_BACK_LANDING_SIDE;
    m_FlySize = CuePoint{w, h};
    m_LandSize = side > inside
                     ? CuePoint{std::max(1, w * inside / side), std::max(1, h * inside / side)}
                     : m_FlySize;
    m_FlyFrom = CuePoint{from.x, from.y};
    m_FlyTo = CuePoint{to.x - m_LandSize.x / 2, to.y - m_LandSize.y / 2};
    if (m_FlightPicture.SetPicture(GetParent(window), *sprite, sprite->GetColourKey()))
        m_FlightPicture.Place(from.x, from.y, w, h);
    Update(window);
    if (m_Host != nullptr)
        m_Host->StickerFlewBack(index);
    StartCueTimer(window);
}

void CAnimView::MoveFlight(uint32_t now) {
    const int32_t elapsed = static_cast<int32_t>(now - m_Carry.since);
    const CuePoint at = FlyBackPosition(m_FlyFrom, m_FlyTo, elapsed);
    const double p = FlightProgress(elapsed, FLY_BACK_MS);
    m_FlightPicture.Place(at.x, at.y, Between(m_FlySize.x, m_LandSize.x, p),
                          Between(m_FlySize.y, m_LandSize.y, p));
}

void CAnimView::Land() {
    m_FlightPicture.Hide();
    m_Flying.reset();
    ReleaseStickerButton();
}

void CAnimView::CelebrateIfFilled(HWND window, int index, const CSprite* stuck) {
    if (index < 0 || index >= NUMBEROFSTICKERGRAPHICS)
        return;
    const int page = StickerHomes[static_cast<size_t>(index)].page - 1;
    if (m_Document == nullptr || page != m_Document->Pages().Current() || m_Registry == nullptr ||
        !IsPageFilled(page, *m_Registry))
        return;
    m_Sparkling = true;
    m_RewardSoundDue = true;
    m_SparkleStart = GetTickCount();
    m_SparkleElapsed = 0;
    AddUpdateRect(WholeBuffer(*this));
    if (!m_StarMade)
        m_StarMade = MakePageStarPicture(&m_Star);
    // Album coordinates: the star shines beside the last sticker, which stays in sight.
    const CuePoint size{m_Star.GetWidth(), m_Star.GetHeight()};
    m_StarTo = CuePoint{PAGE_STAR_X + size.x / 2, PAGE_STAR_Y + size.y / 2};
    Rect sticker = MakeRect(PAGE_WIDTH / 2, PAGE_HEIGHT / 2, PAGE_WIDTH / 2, PAGE_HEIGHT / 2);
    if (stuck != nullptr)
        stuck->GetRect(&sticker);
    sticker = MakeRect(sticker.left + PAGE_LEFT, sticker.top + PAGE_TOP, sticker.right + PAGE_LEFT,
                       sticker.bottom + PAGE_TOP);
    m_StarFrom =
        StarStartBeside(sticker, size, m_StarTo, MakeRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT));
    m_StarLanded =
        !m_StarMade || !m_StarPicture.SetPicture(GetParent(window), m_Star, MAGENTA_COLOUR_KEY);
    MoveStar(window);
    StartCueTimer(window);
}

void CAnimView::MoveStar(HWND window) {
    if (m_StarLanded)
        return;
    const int32_t elapsed = m_SparkleElapsed;
    const int32_t w = m_Star.GetWidth(), h = m_Star.GetHeight();
    if (elapsed >= STAR_SHINE_MS + STAR_FLIGHT_MS) {
        // The label's own star takes the picture's place.
        m_StarLanded = true;
        if (m_Host != nullptr)
            m_Host->RedrawPageLabel(window);
        m_StarPicture.Hide();
        return;
    }
    const Rect r = StarRectAt(m_StarFrom, m_StarTo, CuePoint{w, h}, elapsed);
    // From the album's coordinates to the screen's: the picture lies over the whole screen.
    const POINT at = ClientToAlbumScreen(GetParent(window), POINT{r.left, r.top});
    m_StarPicture.Place(at.x, at.y, r.Width(), r.Height());
}

void CAnimView::StartCueTimer(HWND window) {
    if (window == nullptr)
        return;
    m_PageWindow = window;
    if (SetTimer(window, CUE_TIMER, CUE_TICK_MS, nullptr) != 0)
        m_CueTimer = true;
}

void CAnimView::OnTimer(HWND window, UINT_PTR timer) {
    if (timer != CUE_TIMER)
        return;
    const DWORD now = GetTickCount();
    if (m_Carry.mode == CARRY_FLYING)
        Feed(window, CarryInput{CARRY_TICK, now});
    if (m_Sparkling) {
        m_SparkleElapsed = static_cast<int32_t>(now - m_SparkleStart);
        if (m_RewardSoundDue && m_SparkleElapsed >= REWARD_SOUND_DELAY_MS) {
            m_RewardSoundDue = false;
            CSoundEffect rewardSound(window, SOUND_REWARD);
        }
        MoveStar(window);
        AddUpdateRect(WholeBuffer(*this));
        if (m_SparkleElapsed >= SPARKLES_MS)
            m_Sparkling = false;
    }
    if (m_Carry.mode != CARRY_FLYING && !m_Sparkling) {
        KillTimer(window, CUE_TIMER);
        m_CueTimer = false;
    }
    Update(window);
}

void CAnimView::StopCues() {
    if (m_CueTimer) {
        if (const HWND window = PageWindow())
            KillTimer(window, CUE_TIMER);
        m_CueTimer = false;
    }
    if (m_Carry.mode == CARRY_FLYING)
        Feed(PageWindow(), CarryInput{CARRY_COMMAND, GetTickCount()});
    if (m_Sparkling)
        AddUpdateRect(WholeBuffer(*this));
    m_Sparkling = false;
    m_RewardSoundDue = false;
    m_StarLanded = true;
    m_StarPicture.Hide();
    HideHomeCue();
}

void CAnimView::DrawCues(CImage24* buffer, const Rect& clip) {
    Rect r;
    // Under the hanging sticker, which is drawn again over it: the glow shows around it.
    if (m_HomeLit && m_HomeGlow != nullptr && RectIntersect(&r, m_GlowRect, clip)) {
        m_HomeGlow->Blit(buffer, r.left, r.top, r.Width(), r.Height(), r.left - m_GlowRect.left,
                         r.top - m_GlowRect.top, MAGENTA_COLOUR_KEY);
        if (m_Carry.sprite != nullptr)
            m_Carry.sprite->Draw(buffer, &clip);
    }
    if (m_Sparkling)
        DrawSparkles(buffer, clip, m_SparkleElapsed);
}
