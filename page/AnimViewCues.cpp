// The page's cues, beside the drag they follow: a lit home, a sticker flying back to its
// button, and the sparkles of a filled page. Each runs on the page window's own timer, so
// it moves on whatever the main loop does between messages.
#include "page/AnimView.h"

#include "album/Catalogue.h"
#include "album/CurrentPage.h"
#include "album/FilledPages.h"
#include "page/AnimDoc.h"
#include "page/PageViewHost.h"
#include "page/StickerOverPosition.h"
#include "sound/SoundEffect.h"
#include "sound/SoundTable.h"

namespace {
constexpr UINT CUE_TICK_MS = 30;
// The chime waits for the stick sound's pop to end, so both are heard.
constexpr int32_t REWARD_SOUND_DELAY_MS = 60;

Rect WholeBuffer(COffScreenBufferView& view) {
    Rect whole;
    view.GetRect(&whole);
    return whole;
}
} // namespace

void CAnimView::ShowHomeCue() {
    CSprite* sprite = m_CapturedSprite;
    const bool nearHome = m_Dragging && sprite != nullptr &&
                      StickerOverPosition::IsNearHome(sprite->GetGraphicIndex(), sprite->GetX(),
                                                      sprite->GetY());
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
    CSprite* sprite = m_CapturedSprite;
    const int index = m_Host != nullptr ? m_Host->PickedSticker() : -1;
    if (!m_Dragging || sprite == nullptr || m_Document == nullptr || index < 0)
        return;
    // Off the page at once, so nothing can save it there; the view owns it in flight.
    if (m_Document->GetSprites().Remove(sprite) == nullptr)
        return;
    Rect r;
    sprite->GetRect(&r);
    AddUpdateRect(r);
    if (m_Flying != nullptr) {
        m_Flying->GetRect(&r);
        AddUpdateRect(r);
    }
    m_Flying.reset(sprite);
    const ButtonPlace& place = StickerButtonPlaces[static_cast<size_t>(index % STICKERSPERSHEET)];
    m_FlyFrom = CuePoint{sprite->GetX(), sprite->GetY()};
    m_FlyTo = CuePoint{place.x + place.width / 2 - PAGE_LEFT - sprite->GetWidth() / 2,
                       place.y + place.height / 2 - PAGE_TOP - sprite->GetHeight() / 2};
    m_FlyStart = GetTickCount();
    StartCueTimer(window);
}

void CAnimView::CelebrateIfFilled(HWND window, int index) {
    if (index < 0 || index >= NUMBEROFSTICKERGRAPHICS)
        return;
    const int page = StickerHomes[static_cast<size_t>(index)].page - 1;
    if (page != GetCurrentPage() || !IsPageFilled(page))
        return;
    m_Sparkling = true;
    m_RewardSoundDue = true;
    m_SparkleStart = GetTickCount();
    m_SparkleElapsed = 0;
    AddUpdateRect(WholeBuffer(*this));
    StartCueTimer(window);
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
    if (m_Flying != nullptr) {
        const int32_t elapsed = static_cast<int32_t>(now - m_FlyStart);
        Rect before, after;
        m_Flying->GetRect(&before);
        const CuePoint at = FlyBackPosition(m_FlyFrom, m_FlyTo, elapsed);
        m_Flying->SetPosition(at.x, at.y);
        m_Flying->GetRect(&after);
        AddUpdateRect(before);
        AddUpdateRect(after);
        if (elapsed >= FLY_BACK_MS)
            m_Flying.reset();
    }
    if (m_Sparkling) {
        m_SparkleElapsed = static_cast<int32_t>(now - m_SparkleStart);
        if (m_RewardSoundDue && m_SparkleElapsed >= REWARD_SOUND_DELAY_MS) {
            m_RewardSoundDue = false;
            CSoundEffect rewardSound(window, SOUND_REWARD);
        }
        AddUpdateRect(WholeBuffer(*this));
        if (m_SparkleElapsed >= SPARKLES_MS) {
            m_Sparkling = false;
            if (m_Host != nullptr)
                m_Host->RedrawPageLabel(window);
        }
    }
    if (m_Flying == nullptr && !m_Sparkling) {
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
    if (m_Flying != nullptr) {
        Rect r;
        m_Flying->GetRect(&r);
        AddUpdateRect(r);
        m_Flying.reset();
    }
    if (m_Sparkling)
        AddUpdateRect(WholeBuffer(*this));
    m_Sparkling = false;
    m_RewardSoundDue = false;
    HideHomeCue();
}

void CAnimView::DrawCues(CImage24* buffer, const Rect& clip) {
    Rect r;
    if (m_HomeLit && m_HomeGlow != nullptr && RectIntersect(&r, m_GlowRect, clip))
        m_HomeGlow->Blit(buffer, r.left, r.top, r.Width(), r.Height(), r.left - m_GlowRect.left,
                         r.top - m_GlowRect.top, MAGENTA_COLOUR_KEY);
    if (m_Flying != nullptr)
        m_Flying->Draw(buffer, &clip);
    if (m_Sparkling)
        DrawSparkles(buffer, clip, m_SparkleElapsed);
}
