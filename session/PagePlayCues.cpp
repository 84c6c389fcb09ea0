// The page's cues, beside the carry they follow: a lit home, a sticker flying back to its
// button, and the sparkles and star of a filled page. They move on the time the face feeds
// while its cue timer runs.
#include "session/PagePlay.h"

#include "album/Catalogue.h"
#include "album/FilledPages.h"
#include "page/AnimDoc.h"
#include "page/StickerOverPosition.h"
#include "render/Sprite.h"
#include "sound/SoundTable.h"

#include <algorithm>

namespace {

// The largest side of a sticker as its button shows it.
constexpr int32_t FLY_BACK_LANDING_SIDE = 50;
// The chime waits for the stick sound's pop to end, so both are heard.
constexpr int32_t REWARD_SOUND_DELAY_MS = 60;

Rect SizedAt(CuePoint at, CuePoint size) {
    return MakeRect(at.x, at.y, at.x + size.x, at.y + size.y);
}

// SESSION_PAGE_DRAW's id for the whole page.
constexpr int32_t WHOLE_PAGE = 1;

// A page point in the album's coordinates, where the flights are placed.
CuePoint OnAlbum(int32_t x, int32_t y) {
    return CuePoint{x + PAGE_LEFT, y + PAGE_TOP};
}

} // namespace

void CPagePlay::ShowHomeCue(SessionEffects& out) {
    const CSprite* sprite = Carry().sprite;
    const bool nearHome =
        Carry().dragging && sprite != nullptr && m_Document != nullptr &&
        StickerOverPosition::IsNearHome(sprite->GetGraphicIndex(), sprite->GetX(), sprite->GetY(),
                                        m_Document->Pages().Current());
    if (nearHome && m_GlowIndex != sprite->GetGraphicIndex()) {
        m_HomeGlow = std::make_unique<CImage24>();
        if (!MakeHomeGlow(*sprite, sprite->GetColourKey(), m_HomeGlow.get()))
            m_HomeGlow.reset();
        m_GlowIndex = sprite->GetGraphicIndex();
        const StickerHome& home = StickerHomes[static_cast<size_t>(m_GlowIndex)];
        const int32_t w = m_HomeGlow != nullptr ? m_HomeGlow->GetWidth() : 0;
        const int32_t h = m_HomeGlow != nullptr ? m_HomeGlow->GetHeight() : 0;
        m_GlowRect = MakeRect(home.x - HOME_GLOW_REACH, home.y - HOME_GLOW_REACH,
                              home.x - HOME_GLOW_REACH + w, home.y - HOME_GLOW_REACH + h);
    }
    if (nearHome == m_HomeLit)
        return;
    m_HomeLit = nearHome;
    Add(out, SESSION_PAGE_DRAW, 0, 0, m_GlowRect);
}

void CPagePlay::HideHomeCue(SessionEffects& out) {
    if (m_HomeLit)
        Add(out, SESSION_PAGE_DRAW, 0, 0, m_GlowRect);
    m_HomeLit = false;
}

void CPagePlay::FlyBack(uint32_t time, SessionEffects& out) {
    CSprite* sprite = Carry().sprite;
    const int32_t index = PickedSticker();
    // Off the page at once, so nothing can save it there; the play owns it in flight.
    if (!Carry().dragging || sprite == nullptr || m_Document == nullptr || index < 0 ||
        m_Document->GetSprites().Remove(sprite) == nullptr) {
        FeedCarry(CarryInput{CARRY_CANNOT_FLY, time}, out);
        return;
    }
    Rect r;
    sprite->GetRect(&r);
    Add(out, SESSION_PAGE_DRAW, 0, 0, r);
    FeedCarry(CarryInput{CARRY_LET_GO}, out);
    Add(out, SESSION_POINTER_ARROW);
    m_Flying.reset(sprite);
    const ButtonPlace& place = StickerButtonPlaces[static_cast<size_t>(index % STICKERSPERSHEET)];
    const int32_t w = sprite->GetWidth(), h = sprite->GetHeight();
    // It lands the size of the sticker on its button's face.
    const int32_t side = std::max(w, h), inside = FLY_BACK_LANDING_SIDE;
    m_FlySize = CuePoint{w, h};
    m_LandSize = side > inside
                     ? CuePoint{std::max(1, w * inside / side), std::max(1, h * inside / side)}
                     : m_FlySize;
    m_FlyFrom = OnAlbum(sprite->GetX(), sprite->GetY());
    m_FlyTo = CuePoint{place.x + place.width / 2 - m_LandSize.x / 2,
                       place.y + place.height / 2 - m_LandSize.y / 2};
    Add(out, SESSION_FLIGHT_SHOW, 0, 0, SizedAt(m_FlyFrom, m_FlySize));
    Add(out, SESSION_PAGE_UPDATE);
    m_Way.StickerFlewBack(index, m_Document->Pages().Current(), m_Document->Pages().Count());
    Add(out, SESSION_WAY_REDRAW);
    StartCueTimer(out);
}

void CPagePlay::MoveFlight(uint32_t now, SessionEffects& out) {
    const int32_t elapsed = static_cast<int32_t>(now - Carry().since);
    const CuePoint at = FlyBackPosition(m_FlyFrom, m_FlyTo, elapsed);
    const double p = FlightProgress(elapsed, FLY_BACK_MS);
    const CuePoint size{Between(m_FlySize.x, m_LandSize.x, p),
                        Between(m_FlySize.y, m_LandSize.y, p)};
    Add(out, SESSION_FLIGHT_MOVE, 0, 0, SizedAt(at, size));
}

void CPagePlay::Land(SessionEffects& out) {
    Add(out, SESSION_FLIGHT_HIDE);
    m_Flying.reset();
    FeedCarry(CarryInput{CARRY_BUTTON_RELEASED}, out);
}

void CPagePlay::CelebrateIfFilled(int32_t index, const CSprite* stuck, uint32_t time,
                                  SessionEffects& out) {
    if (index < 0 || index >= NUMBEROFSTICKERGRAPHICS)
        return;
    const int page = StickerHomes[static_cast<size_t>(index)].page - 1;
    if (m_Document == nullptr || page != m_Document->Pages().Current() || m_Registry == nullptr ||
        !IsPageFilled(page, *m_Registry))
        return;
    m_Sparkling = true;
    m_RewardSoundDue = true;
    m_SparkleStart = time;
    m_SparkleElapsed = 0;
    Add(out, SESSION_PAGE_DRAW, WHOLE_PAGE);
    // Album coordinates: the star shines beside the last sticker, which stays in sight.
    Rect sticker = MakeRect(PAGE_WIDTH / 2, PAGE_HEIGHT / 2, PAGE_WIDTH / 2, PAGE_HEIGHT / 2);
    if (stuck != nullptr)
        stuck->GetRect(&sticker);
    m_StarBeside = MakeRect(sticker.left + PAGE_LEFT, sticker.top + PAGE_TOP,
                            sticker.right + PAGE_LEFT, sticker.bottom + PAGE_TOP);
    // The face makes the star's picture and tells its size (SESSION_STAR_READY).
    Add(out, SESSION_STAR_SHOW);
    StartCueTimer(out);
}

void CPagePlay::StarReady(const SessionInput& input, SessionEffects& out) {
    m_StarSize = CuePoint{input.x, input.y};
    m_StarTo = CuePoint{PAGE_STAR_X + m_StarSize.x / 2, PAGE_STAR_Y + m_StarSize.y / 2};
    m_StarFrom = StarStartBeside(m_StarBeside, m_StarSize, m_StarTo,
                                 MakeRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT));
    m_StarLanded = !input.repeat;
    MoveStar(out);
}

void CPagePlay::MoveStar(SessionEffects& out) {
    if (m_StarLanded)
        return;
    if (m_SparkleElapsed >= STAR_SHINE_MS + STAR_FLIGHT_MS) {
        // The label's own star takes the picture's place.
        m_StarLanded = true;
        Add(out, SESSION_LABEL_REDRAW);
        Add(out, SESSION_STAR_HIDE);
        return;
    }
    Add(out, SESSION_STAR_MOVE, 0, 0,
        StarRectAt(m_StarFrom, m_StarTo, m_StarSize, m_SparkleElapsed));
}

void CPagePlay::StartCueTimer(SessionEffects& out) {
    m_CueTimer = true;
    Add(out, SESSION_CUE_TIMER, 0, 1);
}

void CPagePlay::Tick(uint32_t now, SessionEffects& out) {
    // Time moves the cues only while they run.
    if (!m_CueTimer)
        return;
    if (Carry().mode == CARRY_FLYING)
        FeedCarry(CarryInput{CARRY_TICK, now}, out);
    if (m_Sparkling) {
        m_SparkleElapsed = static_cast<int32_t>(now - m_SparkleStart);
        if (m_RewardSoundDue && m_SparkleElapsed >= REWARD_SOUND_DELAY_MS) {
            m_RewardSoundDue = false;
            Add(out, SESSION_SOUND, SOUND_REWARD);
        }
        MoveStar(out);
        Add(out, SESSION_PAGE_DRAW, WHOLE_PAGE);
        if (m_SparkleElapsed >= SPARKLES_MS)
            m_Sparkling = false;
    }
    if (Carry().mode != CARRY_FLYING && !m_Sparkling) {
        m_CueTimer = false;
        Add(out, SESSION_CUE_TIMER, 0, 0);
    }
    Add(out, SESSION_PAGE_UPDATE);
}

void CPagePlay::StopCues(uint32_t time, SessionEffects& out) {
    if (m_CueTimer) {
        m_CueTimer = false;
        Add(out, SESSION_CUE_TIMER, 0, 0);
    }
    if (Carry().mode == CARRY_FLYING)
        FeedCarry(CarryInput{CARRY_COMMAND, time}, out);
    if (m_Sparkling)
        Add(out, SESSION_PAGE_DRAW, WHOLE_PAGE);
    m_Sparkling = false;
    m_RewardSoundDue = false;
    m_StarLanded = true;
    Add(out, SESSION_STAR_HIDE);
    HideHomeCue(out);
}

void CPagePlay::DrawCues(CImage24* buffer, const Rect& clip) const {
    Rect r;
    // Under the hanging sticker, which is drawn again over it: the glow shows around it.
    if (m_HomeLit && m_HomeGlow != nullptr && RectIntersect(&r, m_GlowRect, clip)) {
        m_HomeGlow->Blit(buffer, r.left, r.top, r.Width(), r.Height(), r.left - m_GlowRect.left,
                         r.top - m_GlowRect.top, MAGENTA_COLOUR_KEY);
        if (Carry().sprite != nullptr)
            Carry().sprite->Draw(buffer, &clip);
    }
    if (m_Sparkling)
        DrawSparkles(buffer, clip, m_SparkleElapsed);
}
