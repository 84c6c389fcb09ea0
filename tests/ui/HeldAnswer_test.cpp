/*
 * Plays scripted presses, releases, keys and ticks into CHeldAnswer and checks what each one
 * answers. Times are passed in as numbers, so the tests need neither a clock nor waiting. A table
 * of step lists covers the pointer, with Feed turning each step into one call on the same object,
 * so the order of steps matters. Two more tests cover keys around the end of the deaf time and the
 * fill of the ring.
 */
#include "ui/HeldAnswer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum Kind { PRESS, RELEASE, LEAVE, KEY, TICK };
// One event and the answer expected from it. The meaning of `value` depends on the kind; for LEAVE
// and TICK it is not read and stands as 0.
struct Step {
    Kind kind;
    unsigned value; // the picture, or the key
    uint32_t at;    // milliseconds after the question opened
    HeldAnswer gives;
};

constexpr unsigned YES = HELD_PICTURE_YES;
constexpr unsigned SAFE = HELD_PICTURE_SAFE;
constexpr unsigned OFF = HELD_PICTURE_NONE;
// Step times count from the opening of the question, so the length of the deaf time is also the
// moment it ends.
constexpr uint32_t DEAF_END = DIALOG_DEAF_MS;
constexpr uint32_t HOLD = HELD_ANSWER_MS;

// Press and Leave have no answer to hand back, so their steps yield HELD_ANSWER_NONE here, and the
// table expects the same.
HeldAnswer Feed(CHeldAnswer& answer, const Step& s, uint32_t opened) {
    // Unsigned addition wraps on purpose: opened at 0xFFFFFE00, a step at 600 happens at clock
    // value 88. A comparison of raw times instead of differences would fail in that case.
    const uint32_t now = opened + s.at;
    switch (s.kind) {
    case PRESS:
        answer.Press(static_cast<HeldPicture>(s.value), now);
        return HELD_ANSWER_NONE;
    case RELEASE:
        return answer.Release(static_cast<HeldPicture>(s.value), now);
    case LEAVE:
        answer.Leave();
        return HELD_ANSWER_NONE;
    case KEY:
        return answer.Key(s.value, now);
    case TICK:
        return answer.Tick(now);
    }
    return HELD_ANSWER_NONE;
}

TEST(HeldAnswer, OnlyAHeldPressGivesYes) {
    const uint32_t t = DEAF_END + 500; // a press well after the deaf time
    // The rows fall into groups: holds that last long enough, holds broken off by release or by
    // leaving, presses begun in the deaf time, the safe picture, and input after an answer. Ticks
    // placed well after a broken hold make sure that it does not ripen later.
    const struct {
        const char* what;
        uint32_t opened;
        std::vector<Step> steps;
    } cases[] = {
        {"held until the ring is full",
         0,
         {{PRESS, YES, t, HELD_ANSWER_NONE},
          {TICK, 0, t + HOLD / 2, HELD_ANSWER_NONE},
          {TICK, 0, t + HOLD - 1, HELD_ANSWER_NONE},
          {TICK, 0, t + HOLD, HELD_ANSWER_YES}}},
        {"held, its tick late: the release finds it due",
         0,
         {{PRESS, YES, t, HELD_ANSWER_NONE}, {RELEASE, YES, t + HOLD + 100, HELD_ANSWER_YES}}},
        {"held across the clock's wrap",
         0xFFFFFE00u,
         {{PRESS, YES, t, HELD_ANSWER_NONE}, {TICK, 0, t + HOLD, HELD_ANSWER_YES}}},
        {"let go before the ring is full",
         0,
         {{PRESS, YES, t, HELD_ANSWER_NONE},
          {TICK, 0, t + HOLD / 2, HELD_ANSWER_NONE},
          {RELEASE, YES, t + HOLD - 50, HELD_ANSWER_NONE},
          {TICK, 0, t + 3 * HOLD, HELD_ANSWER_NONE}}},
        {"clicked",
         0,
         {{PRESS, YES, t, HELD_ANSWER_NONE},
          {RELEASE, YES, t + 90, HELD_ANSWER_NONE},
          {TICK, 0, t + 2 * HOLD, HELD_ANSWER_NONE}}},
        {"double-clicked",
         0,
         {{PRESS, YES, t, HELD_ANSWER_NONE},
          {RELEASE, YES, t + 80, HELD_ANSWER_NONE},
          {PRESS, YES, t + 160, HELD_ANSWER_NONE},
          {RELEASE, YES, t + 240, HELD_ANSWER_NONE},
          {TICK, 0, t + 2 * HOLD, HELD_ANSWER_NONE}}},
        {"held, pulled off the picture",
         0,
         {{PRESS, YES, t, HELD_ANSWER_NONE},
          {LEAVE, 0, t + HOLD / 2, HELD_ANSWER_NONE},
          {TICK, 0, t + HOLD, HELD_ANSWER_NONE},
          {RELEASE, YES, t + HOLD + 10, HELD_ANSWER_NONE}}},
        {"held, let go elsewhere",
         0,
         {{PRESS, YES, t, HELD_ANSWER_NONE}, {RELEASE, OFF, t + HOLD + 100, HELD_ANSWER_NONE}}},
        {"held, let go over the safe picture",
         0,
         {{PRESS, YES, t, HELD_ANSWER_NONE}, {RELEASE, SAFE, t + HOLD + 100, HELD_ANSWER_NONE}}},
        {"pressed before the deaf second ends, held past it",
         0,
         {{PRESS, YES, DEAF_END - 100, HELD_ANSWER_NONE},
          {TICK, 0, DEAF_END + HOLD, HELD_ANSWER_NONE},
          {TICK, 0, DEAF_END + 3 * HOLD, HELD_ANSWER_NONE},
          {RELEASE, YES, DEAF_END + 3 * HOLD, HELD_ANSWER_NONE}}},
        {"pressed in the deaf second, then pressed again and held",
         0,
         {{PRESS, YES, 10, HELD_ANSWER_NONE},
          {RELEASE, YES, DEAF_END + 10, HELD_ANSWER_NONE},
          {PRESS, YES, DEAF_END + 20, HELD_ANSWER_NONE},
          {TICK, 0, DEAF_END + 20 + HOLD, HELD_ANSWER_YES}}},
        {"safe picture clicked",
         0,
         {{PRESS, SAFE, t, HELD_ANSWER_NONE}, {RELEASE, SAFE, t + 100, HELD_ANSWER_SAFE}}},
        {"safe picture held long",
         0,
         {{PRESS, SAFE, t, HELD_ANSWER_NONE},
          {TICK, 0, t + 2 * HOLD, HELD_ANSWER_NONE},
          {RELEASE, SAFE, t + 2 * HOLD, HELD_ANSWER_SAFE}}},
        {"safe picture clicked in the deaf second",
         0,
         {{PRESS, SAFE, 100, HELD_ANSWER_NONE}, {RELEASE, SAFE, 200, HELD_ANSWER_NONE}}},
        {"safe picture pressed, let go over yes",
         0,
         {{PRESS, SAFE, t, HELD_ANSWER_NONE}, {RELEASE, YES, t + 100, HELD_ANSWER_NONE}}},
        {"a key while yes is held gives the safe answer",
         0,
         {{PRESS, YES, t, HELD_ANSWER_NONE},
          {KEY, HELD_KEY_RETURN, t + HOLD / 2, HELD_ANSWER_SAFE},
          {TICK, 0, t + HOLD, HELD_ANSWER_NONE}}},
        {"answered once",
         0,
         {{KEY, HELD_KEY_ESCAPE, t, HELD_ANSWER_SAFE},
          {PRESS, YES, t + 10, HELD_ANSWER_NONE},
          {TICK, 0, t + 10 + HOLD, HELD_ANSWER_NONE}}},
        {"a press on neither picture",
         0,
         {{PRESS, OFF, t, HELD_ANSWER_NONE},
          {TICK, 0, t + HOLD, HELD_ANSWER_NONE},
          {RELEASE, OFF, t + HOLD, HELD_ANSWER_NONE}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh object for each row, since an answer or a press left standing would carry over
        // into the next one.
        CHeldAnswer answer(c.opened);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // Adds the step's index to a failure, because several steps of a row can look alike.
            SCOPED_TRACE(i);
            EXPECT_EQ(Feed(answer, c.steps[i], c.opened), c.steps[i].gives);
        }
    }
}

TEST(HeldAnswer, ReturnSpaceAndEscapeGiveTheSafeAnswerAndNoKeyGivesYes) {
    const struct {
        const char* what;
        unsigned key;
        HeldAnswer afterDeaf;
    } cases[] = {
        {"Return and keypad Enter", HELD_KEY_RETURN, HELD_ANSWER_SAFE},
        {"Space", HELD_KEY_SPACE, HELD_ANSWER_SAFE},
        {"Escape", HELD_KEY_ESCAPE, HELD_ANSWER_SAFE},
        {"Y", 'Y', HELD_ANSWER_NONE},
        {"C, which opened the question", 'C', HELD_ANSWER_NONE},
        {"Q, which opened the ending screen", 'Q', HELD_ANSWER_NONE},
        {"Tab", 0x09, HELD_ANSWER_NONE},
        {"F4", 0x73, HELD_ANSWER_NONE},
        {"a letter of the button text, O", 'O', HELD_ANSWER_NONE},
        {"Down", 0x28, HELD_ANSWER_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CHeldAnswer bashed(0);
        // The last deaf millisecond and the first one after it, on the same object. The ignored
        // key must leave nothing behind that blocks the answer to the next.
        EXPECT_EQ(bashed.Key(c.key, DEAF_END - 1), HELD_ANSWER_NONE);
        EXPECT_EQ(bashed.Key(c.key, DEAF_END), c.afterDeaf);
        // Nor does any key while yes is held give it.
        CHeldAnswer holding(0);
        // Uses a second object, as the first may already have given its one answer.
        holding.Press(HELD_PICTURE_YES, DEAF_END);
        // Only yes is ruled out, because Return, Space and Escape do answer here, with the safe
        // answer.
        EXPECT_NE(holding.Key(c.key, DEAF_END + 10), HELD_ANSWER_YES);
    }
}

TEST(HeldAnswer, TheRingFillsOnlyWhileYesIsHeld) {
    CHeldAnswer answer(0);
    const uint32_t t = DEAF_END + 200;
    EXPECT_EQ(answer.RingFill(t), 0.0);
    answer.Press(HELD_PICTURE_YES, 100); // deaf: not taken
    EXPECT_EQ(answer.Pressed(), HELD_PICTURE_NONE);
    // A press refused in the deaf time does not start counting once that time is over, even if the
    // button is still down.
    EXPECT_EQ(answer.RingFill(t), 0.0);
    answer.Press(HELD_PICTURE_YES, t);
    EXPECT_EQ(answer.Pressed(), HELD_PICTURE_YES);
    // A fill in step with time gives exactly 0.25 here only if HOLD is divisible by four, as HOLD
    // / 4 is an integer division. Keep that in mind when changing the hold time.
    EXPECT_DOUBLE_EQ(answer.RingFill(t + HOLD / 4), 0.25);
    // The fill stops at 1: twice the hold time would otherwise give 2.
    EXPECT_DOUBLE_EQ(answer.RingFill(t + HOLD * 2), 1.0);
    answer.Leave();
    EXPECT_EQ(answer.Pressed(), HELD_PICTURE_NONE);
    // Leaving drops the press altogether, so the ring goes back to empty and does not freeze at
    // what it had reached.
    EXPECT_EQ(answer.RingFill(t + HOLD / 2), 0.0);
    // Leaving gave no answer, so a new press is still taken. The safe picture counts as pressed
    // but does not fill the ring, which belongs to yes alone.
    answer.Press(HELD_PICTURE_SAFE, t);
    EXPECT_EQ(answer.Pressed(), HELD_PICTURE_SAFE);
    EXPECT_EQ(answer.RingFill(t + HOLD / 2), 0.0);
}

} // namespace
