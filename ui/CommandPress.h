#pragma once
// What a mouse message means for a command button whose press counts by its rule (a click,
// a hold, or nothing for a button that rests), without the platform. The button's window
// reports each message and carries out what the press asks of it.

#include "ui/ButtonHold.h"

#include <cstdint>

// The timer that watches a held command button, and how often it ticks.
constexpr uint32_t HOLD_TIMER_ID = 0x484C;
constexpr uint32_t HOLD_TICK_MS = 50;

enum CommandButtonEvent {
    COMMAND_BUTTON_DOWN,         // the left button went down (a double-click's second too)
    COMMAND_BUTTON_TIMER,        // a timer of the button ticked (its id alongside)
    COMMAND_BUTTON_UP,           // the left button came up
    COMMAND_BUTTON_CAPTURE_GONE, // the button's capture went (to another window or none)
    COMMAND_BUTTON_OTHER,        // any other message
};

struct CommandButtonSeen {
    CommandButtonEvent event = COMMAND_BUTTON_OTHER;
    uint32_t now = 0;
    // The timer's id (COMMAND_BUTTON_TIMER); whether another window took the capture.
    uint32_t timer = 0;
    bool toOther = false;
};

// What the press asks of the button's window; the answers are the message's results.
class CCommandButtonWindow {
  public:
    // The message goes on to the standard button (through the held buttons' look).
    virtual intptr_t PassOn() = 0;
    // ... as a plain press: the standard button would give a double-click's command at once.
    virtual intptr_t PassOnAsPress() = 0;
    // The standard button lets go without a click (a release far outside it).
    virtual intptr_t LetGoWithoutClick() = 0;
    virtual void WatchHold() = 0;
    virtual void StopWatching() = 0;
    virtual void Invalidate() = 0;
    // The command is sent as held (COMMAND_BUTTON_HELD).
    virtual void TellHeld() = 0;
    // The keyboard goes back to the album's window, which the press took it from.
    virtual void GiveBackKeys() = 0;
    // The ring that shows the hold filling, in thousandths.
    virtual void DrawRing(int filled) = 0;
    // A message the button answers itself.
    virtual intptr_t Handled() = 0;

  protected:
    ~CCommandButtonWindow() = default;
};

// One message's meaning for hold (rule is the screen's for the button, read at a press).
intptr_t FeedCommandButton(CButtonHold& hold, const HoldRule& rule, const CommandButtonSeen& seen,
                           CCommandButtonWindow& window);
