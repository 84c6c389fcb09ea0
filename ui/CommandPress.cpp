/*
 * Turns a command button's messages into calls on its window, while the CButtonHold carries the
 * press from one message to the next. A press whose rule has a hold starts the timer, and its
 * ticks draw the ring until the hold is due. Whichever of tick or release finds the hold due first
 * tells it, so it is told once.
 */
#include "ui/CommandPress.h"

namespace {

intptr_t Press(CButtonHold& hold, const HoldRule& rule, uint32_t now,
               CCommandButtonWindow& window) {
    if (!hold.Press(rule, now))
        return window.Handled();
    if (hold.IsWatching())
        window.WatchHold();
    return window.PassOnAsPress();
}

intptr_t Tick(CButtonHold& hold, const CommandButtonSeen& seen, CCommandButtonWindow& window) {
    if (seen.timer != HOLD_TIMER_ID)
        return window.PassOn();
    if (hold.Tick(seen.now) == PRESS_HELD) {
        window.StopWatching();
        window.LetGoWithoutClick();
        window.Invalidate();
        window.TellHeld();
    } else {
        window.DrawRing(hold.RingFilled(seen.now));
    }
    return window.Handled();
}

intptr_t Release(CButtonHold& hold, uint32_t now, CCommandButtonWindow& window) {
    window.StopWatching();
    // A resting or cancelled press ends here. One whose hold a tick already told is still pressed,
    // so it goes on: Release gives PRESS_NOTHING and the keys are given back.
    if (!hold.IsPressed())
        return window.LetGoWithoutClick();
    const PressOutcome outcome = hold.Release(now);
    if (outcome == PRESS_CLICK)
        return window.PassOn();
    window.LetGoWithoutClick();
    window.Invalidate();
    // Without a command to give it back, the album's keys would go to the button.
    window.GiveBackKeys();
    if (outcome == PRESS_HELD)
        window.TellHeld();
    return window.Handled();
}

} // namespace

intptr_t FeedCommandButton(CButtonHold& hold, const HoldRule& rule, const CommandButtonSeen& seen,
                           CCommandButtonWindow& window) {
    switch (seen.event) {
    case COMMAND_BUTTON_DOWN:
        return Press(hold, rule, seen.now, window);
    case COMMAND_BUTTON_TIMER:
        return Tick(hold, seen, window);
    case COMMAND_BUTTON_UP:
        return Release(hold, seen.now, window);
    case COMMAND_BUTTON_CAPTURE_GONE:
        // Capture lost to no window leaves the press counting, so a later release can still click.
        if (seen.toOther) {
            window.StopWatching();
            hold.Cancel();
        }
        return window.PassOn();
    case COMMAND_BUTTON_OTHER:
        break;
    }
    return window.PassOn();
}
