/*
 * Packs the page view's calls into SessionInput records and turns the play's answers into calls on
 * the face. Both ways share Feed, which has the play fill a list of effects and hands them one by
 * one to CarryOutPageEffect. Showing the star loops back: the face's answer becomes a new input,
 * fed while the outer list is still being worked through. The port keeps no state of its own
 * beyond its references to the play and the face.
 */
#include "session/PagePort.h"

#include "render/Sprite.h"

namespace {

SessionInput At(SessionInputKind kind, int32_t x, int32_t y, uint32_t time) {
    SessionInput input;
    input.kind = kind;
    input.x = x;
    input.y = y;
    input.time = time;
    return input;
}

// The open flag travels in repeat, as the input has no field of its own for it.
SessionInput Question(bool open) {
    SessionInput input;
    input.kind = SESSION_QUESTION_SHOWN;
    input.repeat = open;
    return input;
}

SessionInput Clock(uint32_t now) {
    SessionInput input;
    input.kind = SESSION_CLOCK;
    input.time = now;
    return input;
}

} // namespace

// The list is local because Feed can run inside itself: a SESSION_STAR_SHOW feeds
// SESSION_STAR_READY, and the effects of that are carried out before the rest of the outer list. A
// shared list would change under the loop. So when a page is filled, the star is placed before the
// cue timer that follows it in the list is started.
void CPagePort::Feed(const SessionInput& input) {
    SessionEffects effects;
    m_Play.Feed(input, effects);
    for (const SessionEffect& effect : effects)
        CarryOutPageEffect(effect, m_Play, m_Face, *this);
}

// The question's state and the clock go in before the press, so the play already holds both when
// it handles it. The press keeps its own time, apart from now.
void CPagePort::PointerDown(int32_t x, int32_t y, uint32_t time, uint32_t now, bool questionOpen) {
    Feed(Question(questionOpen));
    Feed(Clock(now));
    Feed(At(SESSION_POINTER_DOWN, x, y, time));
}

void CPagePort::PointerUp(int32_t x, int32_t y, uint32_t time, uint32_t now, bool questionOpen) {
    Feed(Question(questionOpen));
    Feed(Clock(now));
    Feed(At(SESSION_POINTER_UP, x, y, time));
}

void CPagePort::PointerMove(int32_t x, int32_t y, uint32_t time) {
    Feed(At(SESSION_POINTER_MOVE, x, y, time));
}

void CPagePort::RightDown(int32_t x, int32_t y, uint32_t time) {
    Feed(At(SESSION_RIGHT_DOWN, x, y, time));
}

void CPagePort::PointerLost(uint32_t time) {
    Feed(At(SESSION_POINTER_LOST, 0, 0, time));
}

void CPagePort::Tick(uint32_t time) {
    Feed(At(SESSION_TIME, 0, 0, time));
}

void CPagePort::Interrupt(CarryEvent event, uint32_t time) {
    SessionInput input = At(SESSION_PAGE_INTERRUPT, 0, 0, time);
    input.id = event;
    Feed(input);
}

void CPagePort::Picked(int32_t button) {
    SessionInput input = At(SESSION_PAGE_PICKED, 0, 0, 0);
    input.id = button;
    Feed(input);
}

void CPagePort::Released() {
    Feed(At(SESSION_PAGE_RELEASED, 0, 0, 0));
}

// The click rule goes first, so it is known before the sticker is taken. It is packed as width in
// x, height in y and timeMs in id; held travels in repeat.
void CPagePort::Take(int32_t x, int32_t y, CSprite* sprite, bool held, uint32_t time,
                     const DoubleClickRule& rule) {
    SessionInput clickRule = At(SESSION_CLICK_RULE, rule.width, rule.height, time);
    clickRule.id = static_cast<int32_t>(rule.timeMs);
    Feed(clickRule);
    SessionInput take = At(SESSION_PAGE_TAKE, x, y, time);
    take.sprite = sprite;
    take.repeat = held;
    Feed(take);
}

void CPagePort::CuesEnd(uint32_t time) {
    Feed(At(SESSION_CUES_END, 0, 0, time));
}

void CPagePort::PageTurned(int32_t page, uint32_t time) {
    SessionInput input = At(SESSION_PAGE_TURN, 0, 0, time);
    input.id = page;
    Feed(input);
}

void CPagePort::Cleared(uint32_t time) {
    Feed(At(SESSION_PAGE_CLEARED, 0, 0, time));
}

void CarryOutPageEffect(const SessionEffect& effect, const CPagePlay& play, CPageFace& face,
                        CPagePort& port) {
    const Rect& r = effect.rect;
    switch (effect.kind) {
    case SESSION_PAGE_DRAW:
        // A non-zero id means the whole page, and the play then sends no rectangle; with id 0 only
        // r is redrawn.
        if (effect.id != 0)
            face.RedrawAll();
        else
            face.Redraw(r);
        break;
    case SESSION_PAGE_UPDATE:
        face.UpdateNow();
        break;
    case SESSION_PAGE_CAPTURE:
        face.Capture();
        break;
    case SESSION_PAGE_LET_GO:
        face.LetGo();
        break;
    case SESSION_POINTER_ARROW:
        face.ShowArrow();
        break;
    case SESSION_POINTER_KEEP:
        face.KeepPointer();
        break;
    case SESSION_POINTER_TO:
        face.PointerTo(r.left, r.top);
        break;
    case SESSION_SOUND:
        face.Sound(effect.id);
        break;
    case SESSION_FLIGHT_SHOW:
        // The effect carries only the place, so the sprite is asked of the play now. The flight is
        // placed only if the face could show it.
        if (play.Flying() != nullptr &&
            face.ShowFlight(*play.Flying(), play.Flying()->GetColourKey()))
            face.PlaceFlight(r);
        break;
    case SESSION_FLIGHT_MOVE:
        face.PlaceFlight(r);
        break;
    case SESSION_FLIGHT_HIDE:
        face.HideFlight();
        break;
    case SESSION_STAR_SHOW: {
        CuePoint size{0, 0};
        const bool shown = face.ShowStar(&size);
        // Fed even when no star was shown: repeat false makes the play count the star as landed,
        // so it sends no moves for it. A shown star of 40 by 30 arrives as x 40, y 30, and the
        // play adds half of each, 20 and 15, to the label star's corner to get the flight's end.
        SessionInput ready = At(SESSION_STAR_READY, size.x, size.y, 0);
        ready.repeat = shown;
        port.Feed(ready);
        break;
    }
    case SESSION_STAR_MOVE:
        face.PlaceStar(r);
        break;
    case SESSION_STAR_HIDE:
        face.HideStar();
        break;
    case SESSION_CUE_TIMER:
        if (effect.value != 0)
            face.StartCueTimer();
        else
            face.StopCueTimer();
        break;
    case SESSION_BUTTON_POP_UP:
        face.PopUpButton(effect.id);
        break;
    case SESSION_STICKER_STUCK:
        face.StickerStuck();
        break;
    case SESSION_WAY_REDRAW:
        face.RedrawWay();
        break;
    case SESSION_MARKS_REDRAW:
        face.RedrawMarks();
        break;
    case SESSION_LABEL_REDRAW:
        face.RedrawPageLabel();
        break;
    case SESSION_TELL_NOT_SAVED:
        face.AlbumNotSaved();
        break;
    default:
        break;
    }
}
