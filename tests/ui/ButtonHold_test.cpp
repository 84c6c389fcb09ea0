/*
 * Drives CButtonHold through Press, Tick and Release with invented clock readings in milliseconds,
 * so no test has to wait. A HoldRule decides whether a press counts as a click, as a hold or as
 * nothing, and the same readings decide how full the ring is. Elapsed time must survive the wrap
 * of the 32-bit clock, which both tables cover.
 */
#include "ui/ButtonHold.h"

#include <gtest/gtest.h>

namespace {

// The information button: a click opens its screen, a 3 s hold the adults' window.
const HoldRule INFO_RULE{false, 3000, 1000};
// The quit button when only a hold quits.
const HoldRule QUIT_HOLD_RULE{false, 2000, 0};
// A resting rule makes Press return false, and the release that follows yields nothing.
const HoldRule RESTING{true, 0, 0};

// The limits show in the info cases: 100 to 1100 lasts exactly 1000 ms and is no longer a click,
// while 100 to 3099 lasts 2999 ms and is not yet a hold. Across the wrap, 0xFFFFFF00 to 1800 is
// 256 + 1800 = 2056 ms, enough for the 2000 ms hold.
TEST(ButtonHold, APressCountsByHowLongItLasts) {
    const struct {
        const char* what;
        HoldRule rule;
        uint32_t down, tick, up; // tick 0: none while held
        PressOutcome atTick, atRelease;
    } cases[] = {
        {"plain click", PLAIN_PRESS, 100, 0, 180, PRESS_NOTHING, PRESS_CLICK},
        {"plain long press", PLAIN_PRESS, 100, 5000, 9000, PRESS_NOTHING, PRESS_CLICK},
        {"info click", INFO_RULE, 100, 0, 300, PRESS_NOTHING, PRESS_CLICK},
        {"info let go at 1 s", INFO_RULE, 100, 0, 1100, PRESS_NOTHING, PRESS_NOTHING},
        {"info let go at 2.9 s", INFO_RULE, 100, 2900, 3099, PRESS_NOTHING, PRESS_NOTHING},
        {"info held 3 s", INFO_RULE, 100, 3100, 3500, PRESS_HELD, PRESS_NOTHING},
        {"info tick late, release due", INFO_RULE, 100, 0, 3200, PRESS_NOTHING, PRESS_HELD},
        {"quit click", QUIT_HOLD_RULE, 100, 0, 200, PRESS_NOTHING, PRESS_NOTHING},
        {"quit held 2 s", QUIT_HOLD_RULE, 100, 2100, 2200, PRESS_HELD, PRESS_NOTHING},
        {"quit across the clock's wrap", QUIT_HOLD_RULE, 0xFFFFFF00u, 1800, 1900, PRESS_HELD,
         PRESS_NOTHING},
        {"resting button", RESTING, 100, 0, 150, PRESS_NOTHING, PRESS_NOTHING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CButtonHold hold;
        EXPECT_EQ(hold.Press(c.rule, c.down), !c.rule.rests);
        if (c.tick != 0) {
            EXPECT_EQ(hold.Tick(c.tick), c.atTick);
        }
        EXPECT_EQ(hold.Release(c.up), c.atRelease);
        EXPECT_FALSE(hold.IsPressed());
    }
}

TEST(ButtonHold, AHoldActsOnceAndACancelledPressNever) {
    CButtonHold hold;
    hold.Press(INFO_RULE, 0);
    EXPECT_EQ(hold.Tick(1000), PRESS_NOTHING);
    // The first tick at the limit reports the hold; after it the later tick and the release must
    // stay silent, or the action would run twice.
    EXPECT_EQ(hold.Tick(3000), PRESS_HELD);
    EXPECT_EQ(hold.Tick(3050), PRESS_NOTHING);
    EXPECT_FALSE(hold.IsWatching());
    EXPECT_EQ(hold.Release(3100), PRESS_NOTHING);

    hold.Press(INFO_RULE, 0);
    // Without the cancel, 5000 ms would be well past the 3000 ms hold and the tick would report
    // it.
    hold.Cancel();
    EXPECT_EQ(hold.Tick(5000), PRESS_NOTHING);
    EXPECT_EQ(hold.Release(5000), PRESS_NOTHING);
}

TEST(ButtonHold, TheRingFillsOverTheHoldAndNeverForAClick) {
    const struct {
        const char* what;
        HoldRule rule;
        uint32_t down, now;
        // Thousandths of the whole hold, rounded down: 1000 of 3000 ms gives 333. The wrap case
        // has run 500 + 1000 = 1500 ms, so 500.
        int filled;
    } cases[] = {
        {"a click's moment", INFO_RULE, 1000, 1000 + HOLD_RING_AFTER_MS - 1, 0},
        {"just after", INFO_RULE, 1000, 1000 + HOLD_RING_AFTER_MS,
         HOLD_RING_AFTER_MS * 1000 / 3000},
        {"the first second", INFO_RULE, 1000, 2000, 333},
        {"half", INFO_RULE, 1000, 2500, 500},
        {"over the clock's wrap", INFO_RULE, 0xFFFFFFFFu - 499, 1000, 500},
        {"a plain button has no hold", PLAIN_PRESS, 1000, 2500, 0},
        {"the quit button's hold", QUIT_HOLD_RULE, 1000, 2000, 500},
    };
    for (const auto& c : cases) {
        CButtonHold hold;
        hold.Press(c.rule, c.down);
        EXPECT_EQ(hold.RingFilled(c.now), c.filled) << c.what;
    }
    // Once held, or let go, no ring.
    CButtonHold hold;
    hold.Press(INFO_RULE, 0);
    EXPECT_EQ(hold.Tick(3000), PRESS_HELD);
    EXPECT_EQ(hold.RingFilled(3100), 0);
    // The same object takes a new press after a finished one; the release must empty the ring
    // although 1600 ms would otherwise fill over half of it.
    hold.Press(INFO_RULE, 0);
    hold.Release(1500);
    EXPECT_EQ(hold.RingFilled(1600), 0);
}

} // namespace
