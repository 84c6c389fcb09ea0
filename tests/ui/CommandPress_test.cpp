/*
 * Feeds button events to FeedCommandButton and checks both its return value and the exact list of
 * calls it makes on the button's window. A recording window stands in for the real one, and a
 * CButtonHold carries the press from one event to the next. Each scenario is a list of steps
 * handed to Play, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "ui/CommandPress.h"

#include <string>
#include <vector>

namespace {

// The button's window as a list of what it was asked; every answer is its own mark.
class CRecordedCommandButton : public CCommandButtonWindow {
  public:
    // The three answers differ so that a step's result shows which call's answer was handed back;
    // the calls that return nothing leave only their mark in the list.
    intptr_t PassOn() override { return Ask("pass", 1); }
    intptr_t PassOnAsPress() override { return Ask("pass as press", 2); }
    intptr_t LetGoWithoutClick() override { return Ask("let go", 3); }
    void WatchHold() override { Ask("watch", 0); }
    void StopWatching() override { Ask("stop", 0); }
    void Invalidate() override { Ask("repaint", 0); }
    void TellHeld() override { Ask("held", 0); }
    void GiveBackKeys() override { Ask("keys", 0); }
    void DrawRing(int) override { Ask("ring", 0); }
    // Leaves no mark, so a step that expects 0 with an empty list means the message was swallowed
    // without touching the window.
    intptr_t Handled() override { return 0; }
    std::vector<std::string> asked;

  private:
    intptr_t Ask(const char* what, intptr_t answer) {
        asked.push_back(what);
        return answer;
    }
};

// timer and toOther default to values that suit presses and releases; timer steps pass an id, and
// capture steps say whether another window took the mouse.
CommandButtonSeen Seen(CommandButtonEvent event, uint32_t now, uint32_t timer = 0,
                       bool toOther = false) {
    CommandButtonSeen seen;
    seen.event = event;
    seen.now = now;
    seen.timer = timer;
    seen.toOther = toOther;
    return seen;
}

using Asked = std::vector<std::string>;

struct Step {
    const char* what;
    CommandButtonSeen seen;
    intptr_t result;
    Asked asked;
};

// One hold and one window last for the whole scenario, so a step sees the press left by earlier
// steps. Only the recorded calls are cleared between steps, and they are compared in order.
void Play(const HoldRule& rule, const std::vector<Step>& steps) {
    CButtonHold hold;
    CRecordedCommandButton button;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        button.asked.clear();
        EXPECT_EQ(FeedCommandButton(hold, rule, step.seen, button), step.result);
        EXPECT_EQ(button.asked, step.asked);
    }
}

TEST(CommandPress, APlainButtonClicksOnItsRelease) {
    // A plain press starts no watch, since it has no hold to wait for, yet its release still stops
    // the timer.
    Play(PLAIN_PRESS, {
                          {"down", Seen(COMMAND_BUTTON_DOWN, 100), 2, {"pass as press"}},
                          {"up", Seen(COMMAND_BUTTON_UP, 150), 1, {"stop", "pass"}},
                          // A release without its press only lets the button go.
                          {"stray up", Seen(COMMAND_BUTTON_UP, 200), 3, {"stop", "let go"}},
                          {"another message", Seen(COMMAND_BUTTON_OTHER, 200), 1, {"pass"}},
                      });
}

TEST(CommandPress, AHeldButtonActsOnceItsHoldHasLasted) {
    // With a click limit of 0 a short press does nothing. Pressed at 100, the hold is due at 3100:
    // the tick at 1000 only draws the ring, and the one at 3100 stops the timer before it tells of
    // the hold.
    const HoldRule rule{false, 3000, 0};
    Play(rule, {
                   {"down", Seen(COMMAND_BUTTON_DOWN, 100), 2, {"watch", "pass as press"}},
                   {"another timer", Seen(COMMAND_BUTTON_TIMER, 150, 7), 1, {"pass"}},
                   {"tick", Seen(COMMAND_BUTTON_TIMER, 1000, HOLD_TIMER_ID), 0, {"ring"}},
                   {"held",
                    Seen(COMMAND_BUTTON_TIMER, 3100, HOLD_TIMER_ID),
                    0,
                    {"stop", "let go", "repaint", "held"}},
                   // Let go after the hold: no click, the keys go back to the album.
                   {"up", Seen(COMMAND_BUTTON_UP, 3200), 0, {"stop", "let go", "repaint", "keys"}},
               });
    // Let go too soon: no click either.
    Play(rule, {
                   {"down", Seen(COMMAND_BUTTON_DOWN, 100), 2, {"watch", "pass as press"}},
                   {"up", Seen(COMMAND_BUTTON_UP, 600), 0, {"stop", "let go", "repaint", "keys"}},
               });
    // Another window took the mouse: the press is over.
    Play(rule, {
                   {"down", Seen(COMMAND_BUTTON_DOWN, 100), 2, {"watch", "pass as press"}},
                   {"own capture", Seen(COMMAND_BUTTON_CAPTURE_GONE, 200, 0, false), 1, {"pass"}},
                   {"taken", Seen(COMMAND_BUTTON_CAPTURE_GONE, 300, 0, true), 1, {"stop", "pass"}},
                   {"up", Seen(COMMAND_BUTTON_UP, 400), 3, {"stop", "let go"}},
               });
}

// The press is swallowed with 0 and never recorded, so the release is treated like a stray one:
// the button is let go, without a repaint or giving back the keys.
TEST(CommandPress, AButtonThatRestsTakesNoPress) {
    const HoldRule rests{true, 0, 0};
    Play(rests, {
                    {"down", Seen(COMMAND_BUTTON_DOWN, 100), 0, {}},
                    {"up", Seen(COMMAND_BUTTON_UP, 150), 3, {"stop", "let go"}},
                });
}

} // namespace
