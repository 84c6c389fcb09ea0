/*
 * Times one press using only the clock values its caller passes in. Press starts the count, Tick
 * reports a due hold once, and Release or Cancel ends it.
 */
#include "ui/ButtonHold.h"

bool CButtonHold::Press(const HoldRule& rule, uint32_t now) {
    m_Pressed = !rule.rests;
    m_Held = false;
    m_Rule = rule;
    m_Down = now;
    return m_Pressed;
}

PressOutcome CButtonHold::Tick(uint32_t now) {
    // Unsigned differences: the millisecond clock wraps after 49 days.
    if (!IsWatching() || now - m_Down < m_Rule.holdMs)
        return PRESS_NOTHING;
    m_Held = true;
    return PRESS_HELD;
}

PressOutcome CButtonHold::Release(uint32_t now) {
    if (!m_Pressed)
        return PRESS_NOTHING;
    // A hold that is due acts even when its tick came late.
    const PressOutcome held = Tick(now);
    // Cleared only after Tick, which reports no hold once m_Pressed is false.
    m_Pressed = false;
    if (held == PRESS_HELD)
        return PRESS_HELD;
    // With holdMs 3000 and clickMs 1000, a release at 999 ms clicks, while one at 1000 to 2999
    // does nothing.
    if (m_Held || m_Rule.clickMs == 0 || now - m_Down >= m_Rule.clickMs)
        return PRESS_NOTHING;
    return PRESS_CLICK;
}

int CButtonHold::RingFilled(uint32_t now) const {
    const uint32_t held = now - m_Down;
    if (!IsWatching() || held < HOLD_RING_AFTER_MS)
        return 0;
    if (held >= m_Rule.holdMs)
        return 1000;
    return static_cast<int>(static_cast<uint64_t>(held) * 1000u / m_Rule.holdMs);
}
