#pragma once
// How a press on a command button counts, from when it went down and came up: a click as
// usual, a hold that acts once it has lasted long enough (for the adults' ways in and out,
// which a child's quick clicks never reach), or nothing at all for a button that rests.

#include <cstdint>

struct HoldRule {
    // The press does nothing: the button rests under it.
    bool rests = false;
    // After this long held down the press acts, while still held; 0: no hold.
    uint32_t holdMs = 0;
    // A release within this long is a click; 0: a release is never one. A plain button has
    // no limit.
    uint32_t clickMs = UINT32_MAX;
};

// The plain button: every release on it is a click.
constexpr HoldRule PLAIN_PRESS{};

// A press shorter than this is a click and shows no ring.
constexpr uint32_t HOLD_RING_AFTER_MS = 200;

enum PressOutcome { PRESS_NOTHING = 0, PRESS_CLICK = 1, PRESS_HELD = 2 };

class CButtonHold {
  public:
    // False when the rule lets the button rest: the press is not taken.
    bool Press(const HoldRule& rule, uint32_t now);
    // While held: PRESS_HELD once, when the hold time has passed.
    PressOutcome Tick(uint32_t now);
    // The release: PRESS_CLICK when it counts as a click; nothing after a hold or when it came
    // too late for a click.
    PressOutcome Release(uint32_t now);
    // The press ends without a release (the button lost the mouse).
    void Cancel() { m_Pressed = false; }
    bool IsPressed() const { return m_Pressed; }
    bool IsWatching() const { return m_Pressed && !m_Held && m_Rule.holdMs > 0; }
    // How much of the hold has passed, in thousandths, for the ring that shows it filling:
    // 0 while no hold is watched and in the first moments of a press, which a click takes.
    int RingFilled(uint32_t now) const;

  private:
    HoldRule m_Rule;
    uint32_t m_Down = 0;
    bool m_Pressed = false;
    bool m_Held = false;
};
