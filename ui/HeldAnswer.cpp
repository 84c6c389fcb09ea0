#include "ui/HeldAnswer.h"

namespace {
// The yes acts once held long enough and never on a release; the safe picture is a plain
// button, whose release on it is a click.
const HoldRule YES_RULE{false, HELD_ANSWER_MS, 0};
} // namespace

HeldAnswer CHeldAnswer::Answer(HeldAnswer answer) {
    if (answer != HELD_ANSWER_NONE) {
        m_Answer = answer;
        Leave();
    }
    return answer;
}

void CHeldAnswer::Press(HeldPicture picture, uint32_t now) {
    Leave();
    if (m_Answer != HELD_ANSWER_NONE || picture == HELD_PICTURE_NONE || Deaf(now))
        return;
    m_Picture = picture;
    m_Down = now;
    m_Hold.Press(picture == HELD_PICTURE_YES ? YES_RULE : PLAIN_PRESS, now);
}

HeldAnswer CHeldAnswer::Tick(uint32_t now) {
    if (m_Picture != HELD_PICTURE_YES || m_Hold.Tick(now) != PRESS_HELD)
        return HELD_ANSWER_NONE;
    return Answer(HELD_ANSWER_YES);
}

HeldAnswer CHeldAnswer::Release(HeldPicture picture, uint32_t now) {
    if (m_Picture == HELD_PICTURE_NONE)
        return HELD_ANSWER_NONE;
    // Let go over another place than the one pressed: the press is given up.
    if (picture != m_Picture) {
        Leave();
        return HELD_ANSWER_NONE;
    }
    const PressOutcome outcome = m_Hold.Release(now);
    const HeldPicture pressed = m_Picture;
    Leave();
    if (pressed == HELD_PICTURE_YES && outcome == PRESS_HELD)
        return Answer(HELD_ANSWER_YES);
    if (pressed == HELD_PICTURE_SAFE && outcome == PRESS_CLICK)
        return Answer(HELD_ANSWER_SAFE);
    return HELD_ANSWER_NONE;
}

void CHeldAnswer::Leave() {
    m_Hold.Cancel();
    m_Picture = HELD_PICTURE_NONE;
}

HeldAnswer CHeldAnswer::Key(unsigned virtualKey, uint32_t now) {
    if (m_Answer != HELD_ANSWER_NONE || Deaf(now))
        return HELD_ANSWER_NONE;
    switch (virtualKey) {
    case HELD_KEY_RETURN:
    case HELD_KEY_ESCAPE:
    case HELD_KEY_SPACE:
        return Answer(HELD_ANSWER_SAFE);
    default:
        return HELD_ANSWER_NONE;
    }
}

HeldPicture CHeldAnswer::Pressed() const {
    return m_Picture;
}

double CHeldAnswer::RingFill(uint32_t now) const {
    if (m_Picture != HELD_PICTURE_YES)
        return 0;
    const uint32_t held = now - m_Down;
    return held >= HELD_ANSWER_MS ? 1.0 : static_cast<double>(held) / HELD_ANSWER_MS;
}
