/*
 * Feeds rows of timed mouse and system events to NextCarry and checks the action and the state
 * that come out of each one. NextCarry gets the old state and returns the new one, so the tests
 * need no window, no clock and no waiting: times and positions are plain numbers in the rows. Play
 * runs the sequences that look only at action and mode, while the last test walks a table of its
 * own because it also checks the drag flag, the sprite and the button. The state passes from row
 * to row, so the order within a sequence matters.
 */
#include "page/Carry.h"
#include "render/PageCues.h"
#include "render/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One input with what must come of it: the action is what the caller is told to do, the mode is
// what the state is left in.
struct Step {
    CarryInput input;
    CarryAction action;
    CarryMode mode; // after the input
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// Leaves out the sprite and the double-click rule, which Play fills in for the picks. Time and
// position stay 0 where a row does not depend on them.
CarryInput In(CarryEvent event, uint32_t time = 0, int32_t x = 0, int32_t y = 0) {
    return CarryInput{event, time, x, y};
}

// Tells which inputs Play has to complete. CARRY_NEW_PICK is not among them: it only clears the
// way for a pick and brings no sticker here.
bool IsPick(CarryEvent event) {
    return event == CARRY_PICK_CLICK || event == CARRY_PICK_HELD;
}

// Every pick takes this sticker, under the system's rule given (500 ms, a rectangle of 4 by
// 4 pixels unless told).
void Play(const Sequence& sequence, DoubleClickRule rule = DoubleClickRule{500, 4, 4}) {
    SCOPED_TRACE(sequence.name);
    CSprite sticker;
    // A default state carries nothing, yet a sequence may open with CARRY_MISSED: a drop leaves
    // the mode at CARRY_NONE as well, so a miss is accepted from there.
    CarryState state;
    int n = 0;
    for (const Step& step : sequence.steps) {
        SCOPED_TRACE(testing::Message() << "input " << n++);
        // Works on a copy, since the rows are const and cannot know the address of the local
        // sticker. A pick without a sprite takes nothing, so the expected CARRY_TAKE would not
        // come.
        CarryInput input = step.input;
        if (IsPick(input.event)) {
            input.sprite = &sticker;
            input.doubleClick = rule;
        }
        const CarryStep next = NextCarry(state, input);
        EXPECT_EQ(next.action, step.action);
        EXPECT_EQ(next.state.mode, step.mode);
        // Goes on from the state NextCarry returned, not from the expected mode, so one wrong step
        // can make later rows fail too; look first at the lowest input number in the trace.
        state = next.state;
    }
}

// Added to a pick at 1000 it gives 1600, past the limit of 1500 under the 500 ms rule.
const uint32_t LATE = 600; // after the double-click time
const uint32_t FLIGHT = FLY_BACK_MS;

// A clicked pick waits in CARRY_DOUBLE_CLICK until the time is up, the pointer leaves the
// rectangle or the second press comes. From CARRY_CLICKED the next press drops and a release is
// ignored. A held pick stays in CARRY_HELD whatever the time, and there a release drops, or a
// press if the release never arrived.
TEST(Carry, TheTwoWaysOfCarryingAndTheirDrops) {
    // A side of 4 reaches 2 pixels each way from the pick at 30,300, so a press at 32,298 still
    // belongs to the double-click and one at 33,300 drops. The time limit itself is outside: 1499
    // is 499 ms after the pick and counts, 1500 does not. Elapsed time has to be an unsigned
    // difference for the wrapping row: from 0xFFFFFF00 to 0x40 is 0x140, or 320 ms.
    const Sequence sequences[] = {
        {"click, carry, click",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_MOVE, 1050, 31, 301), CARRY_FOLLOW, CARRY_DOUBLE_CLICK},
          {In(CARRY_MOVE, 1100, 200, 300), CARRY_FOLLOW, CARRY_CLICKED},
          {In(CARRY_TICK, 1000 + LATE), CARRY_DO_NOTHING, CARRY_CLICKED},
          {In(CARRY_MOVE, 1700, 400, 300), CARRY_FOLLOW, CARRY_CLICKED},
          {In(CARRY_RELEASE, 1800, 400, 300), CARRY_DO_NOTHING, CARRY_CLICKED},
          {In(CARRY_PRESS, 2000, 400, 300), CARRY_DROP, CARRY_NONE}}},
        {"the double-click time runs out with the pointer still",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_MOVE, 1499, 30, 300), CARRY_FOLLOW, CARRY_DOUBLE_CLICK},
          {In(CARRY_MOVE, 1500, 30, 300), CARRY_FOLLOW, CARRY_CLICKED},
          {In(CARRY_PRESS, 1510, 30, 300), CARRY_DROP, CARRY_NONE}}},
        {"a quick click far from the pick drops at once",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_PRESS, 1200, 400, 300), CARRY_DROP, CARRY_NONE}}},
        {"press, drag, release",
         {{In(CARRY_PICK_HELD, 1000, 30, 300), CARRY_TAKE, CARRY_HELD},
          {In(CARRY_MOVE, 1050, 300, 200), CARRY_FOLLOW, CARRY_HELD},
          {In(CARRY_TICK, 1000 + LATE), CARRY_DO_NOTHING, CARRY_HELD},
          {In(CARRY_RELEASE, 1900, 300, 200), CARRY_DROP, CARRY_NONE}}},
        {"held, but the release went to the hint: the next press drops",
         {{In(CARRY_PICK_HELD, 1000, 30, 300), CARRY_TAKE, CARRY_HELD},
          {In(CARRY_PRESS, 3000, 300, 200), CARRY_DROP, CARRY_NONE},
          {In(CARRY_RELEASE, 3100, 300, 200), CARRY_DO_NOTHING, CARRY_NONE}}},
        {"double-click takes one sticker, the next click drops it",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_PRESS, 1150, 31, 299), CARRY_DO_NOTHING, CARRY_CLICKED},
          {In(CARRY_RELEASE, 1200, 31, 299), CARRY_DO_NOTHING, CARRY_CLICKED},
          {In(CARRY_PRESS, 1300, 31, 299), CARRY_DROP, CARRY_NONE}}},
        {"a second press at the edge of the rectangle still belongs to the double-click",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_PRESS, 1499, 32, 298), CARRY_DO_NOTHING, CARRY_CLICKED}}},
        {"a press just outside the rectangle is a drop",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_PRESS, 1100, 33, 300), CARRY_DROP, CARRY_NONE}}},
        {"a press at the double-click time is a drop",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_PRESS, 1500, 30, 300), CARRY_DROP, CARRY_NONE}}},
        {"the clock wraps during the double-click time",
         {{In(CARRY_PICK_CLICK, 0xFFFFFF00u, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_PRESS, 0x40, 30, 300), CARRY_DO_NOTHING, CARRY_CLICKED}}},
    };
    // Play starts each sequence with a sticker and a state of its own, so the rows may reuse the
    // same times and the sequences can stand in any order.
    for (const Sequence& s : sequences)
        Play(s);
}

// How a carry ends depends on the mode. A sticker still hanging is put back by a right press, a
// lost capture, a deactivation or a command, and gives way to a new pick; one in flight is landed
// by a deactivation, a command or a new pick. A repeated right press or lost capture finds
// CARRY_NONE and does nothing, so the sticker is not put back twice.
TEST(Carry, AStickerPutBackOrFlyingBack) {
    // A drop does not start a flight by itself: the caller reports CARRY_MISSED, and its time is
    // the start. Missed at 2000, the sticker still flies at 2000 + FLIGHT - 1 and lands at 2000 +
    // FLIGHT. A pick while another sticker hangs is refused and leaves the mode alone, so
    // CARRY_NEW_PICK has to come before the pick that is to succeed.
    const Sequence sequences[] = {
        {"a miss flies back and lands after the flight",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_PRESS, 2000, 400, 300), CARRY_DROP, CARRY_NONE},
          {In(CARRY_MISSED, 2000), CARRY_FLY_BACK, CARRY_FLYING},
          {In(CARRY_TICK, 2030), CARRY_FLY_ON, CARRY_FLYING},
          {In(CARRY_PRESS, 2100, 400, 300), CARRY_DO_NOTHING, CARRY_FLYING},
          {In(CARRY_TICK, 2000 + FLIGHT - 1), CARRY_FLY_ON, CARRY_FLYING},
          {In(CARRY_TICK, 2000 + FLIGHT), CARRY_LAND, CARRY_NONE},
          {In(CARRY_TICK, 2000 + FLIGHT + 30), CARRY_DO_NOTHING, CARRY_NONE}}},
        {"right click puts it back at once",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_RIGHT_PRESS, 1100), CARRY_PUT_BACK, CARRY_NONE},
          {In(CARRY_RIGHT_PRESS, 1200), CARRY_DO_NOTHING, CARRY_NONE}}},
        {"right click while held",
         {{In(CARRY_PICK_HELD, 1000, 30, 300), CARRY_TAKE, CARRY_HELD},
          {In(CARRY_RIGHT_PRESS, 1100), CARRY_PUT_BACK, CARRY_NONE},
          {In(CARRY_RELEASE, 1200), CARRY_DO_NOTHING, CARRY_NONE}}},
        {"capture lost",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_TICK, 2000), CARRY_DO_NOTHING, CARRY_CLICKED},
          {In(CARRY_CAPTURE_LOST, 2100), CARRY_PUT_BACK, CARRY_NONE},
          {In(CARRY_CAPTURE_LOST, 2200), CARRY_DO_NOTHING, CARRY_NONE}}},
        {"deactivation while held",
         {{In(CARRY_PICK_HELD, 1000, 30, 300), CARRY_TAKE, CARRY_HELD},
          {In(CARRY_DEACTIVATE, 1100), CARRY_PUT_BACK, CARRY_NONE}}},
        {"deactivation during the flight",
         {{In(CARRY_MISSED, 1000), CARRY_FLY_BACK, CARRY_FLYING},
          {In(CARRY_DEACTIVATE, 1100), CARRY_LAND, CARRY_NONE}}},
        {"a key command mid-carry",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_MOVE, 1100, 300, 300), CARRY_FOLLOW, CARRY_CLICKED},
          {In(CARRY_COMMAND, 1200), CARRY_PUT_BACK, CARRY_NONE},
          {In(CARRY_PRESS, 1300, 300, 300), CARRY_DO_NOTHING, CARRY_NONE}}},
        {"a key command mid-flight",
         {{In(CARRY_MISSED, 1000), CARRY_FLY_BACK, CARRY_FLYING},
          {In(CARRY_COMMAND, 1100), CARRY_LAND, CARRY_NONE}}},
        {"a new pick while one hangs: it gives way",
         {{In(CARRY_PICK_CLICK, 1000, 30, 300), CARRY_TAKE, CARRY_DOUBLE_CLICK},
          {In(CARRY_PICK_CLICK, 1100, 30, 400), CARRY_DO_NOTHING, CARRY_DOUBLE_CLICK},
          {In(CARRY_NEW_PICK, 1100), CARRY_GIVE_WAY, CARRY_NONE},
          {In(CARRY_PICK_CLICK, 1100, 30, 400), CARRY_TAKE, CARRY_DOUBLE_CLICK}}},
        {"a new pick during a flight lands it first",
         {{In(CARRY_MISSED, 1000), CARRY_FLY_BACK, CARRY_FLYING},
          {In(CARRY_NEW_PICK, 1100), CARRY_LAND, CARRY_NONE},
          {In(CARRY_PICK_HELD, 1100, 30, 400), CARRY_TAKE, CARRY_HELD}}},
        {"with nothing carried, the page's mouse means nothing",
         {{In(CARRY_PRESS, 1000), CARRY_DO_NOTHING, CARRY_NONE},
          {In(CARRY_RELEASE, 1000), CARRY_DO_NOTHING, CARRY_NONE},
          {In(CARRY_MOVE, 1000), CARRY_DO_NOTHING, CARRY_NONE},
          {In(CARRY_CAPTURE_LOST, 1000), CARRY_DO_NOTHING, CARRY_NONE},
          {In(CARRY_COMMAND, 1000), CARRY_DO_NOTHING, CARRY_NONE},
          {In(CARRY_NEW_PICK, 1000), CARRY_DO_NOTHING, CARRY_NONE}}},
    };
    for (const Sequence& s : sequences)
        Play(s);
}

// The rule comes from the system: a longer time and a larger rectangle are honoured.
TEST(Carry, TheSystemsDoubleClickRuleIsUsed) {
    // Unequal sides on purpose: they reach 10 pixels across and 5 down, so a mix-up of width and
    // height would fail both sequences below.
    const DoubleClickRule rule{900, 20, 10};
    // The tick at 1600 would end a wait of 500 ms but not one of 900. The press at 110,95 comes
    // after 800 ms and lies exactly on both limits, so it still counts.
    Play({"a slow, loose double-click",
          {{In(CARRY_PICK_CLICK, 1000, 100, 100), CARRY_TAKE, CARRY_DOUBLE_CLICK},
           {In(CARRY_TICK, 1600), CARRY_DO_NOTHING, CARRY_DOUBLE_CLICK},
           {In(CARRY_PRESS, 1800, 110, 95), CARRY_DO_NOTHING, CARRY_CLICKED}}},
         rule);
    // Six pixels down is past the reach of 5, though it would be within the reach across.
    Play({"outside the taller side",
          {{In(CARRY_PICK_CLICK, 1000, 100, 100), CARRY_TAKE, CARRY_DOUBLE_CLICK},
           {In(CARRY_PRESS, 1100, 100, 106), CARRY_DROP, CARRY_NONE}}},
         rule);
}

// A child's double-click: its second press may shake up to half the square's side away in
// either direction, wherever the system's rectangle is smaller; the system's time holds.
TEST(Carry, APicksDoubleClickAllowsASmallHandsShake) {
    // Each side is widened on its own to the larger of the system's side and the constant. The
    // rows hold only while CHILD_DOUBLE_CLICK_SIDE lies from 10 to 16: the second expects it to
    // replace a height of 10, the third expects a width of 16 to stand.
    const struct {
        DoubleClickRule system;
        int32_t width, height;
    } widened[] = {
        {{500, 4, 4}, CHILD_DOUBLE_CLICK_SIDE, CHILD_DOUBLE_CLICK_SIDE},
        {{700, 20, 10}, 20, CHILD_DOUBLE_CLICK_SIDE},
        {{300, 16, 40}, 16, 40},
    };
    for (const auto& w : widened) {
        const DoubleClickRule rule = ChildDoubleClick(w.system);
        EXPECT_EQ(rule.timeMs, w.system.timeMs);
        EXPECT_EQ(rule.width, w.width);
        EXPECT_EQ(rule.height, w.height);
    }
    const DoubleClickRule rule = ChildDoubleClick(DoubleClickRule{500, 4, 4});
    // The square is centred on the pick, so half its side is the furthest a press may lie in each
    // direction. It must be at least 5 for the rows with 5 pixels to hold.
    const int32_t reach = CHILD_DOUBLE_CLICK_SIDE / 2;
    const struct {
        const char* name;
        uint32_t time;
        int32_t dx, dy;
        CarryAction action;
        CarryMode mode;
    } presses[] = {
        {"5 px apart", 1150, 5, 0, CARRY_DO_NOTHING, CARRY_CLICKED},
        {"5 px apart on both axes", 1150, -5, 5, CARRY_DO_NOTHING, CARRY_CLICKED},
        {"at the square's edge", 1150, reach, -reach, CARRY_DO_NOTHING, CARRY_CLICKED},
        {"beyond the square", 1150, reach + 1, 0, CARRY_DROP, CARRY_NONE},
        {"after the system's time", 1000 + LATE, 2, 0, CARRY_DROP, CARRY_NONE},
    };
    // The pointer moves to the spot before it presses there, so leaving the square ends the wait
    // already at the move. Comparing p.dx alone is enough because no row has a dx below -reach or
    // a dy outside the square; a row that does needs a fuller condition. In the last row the move
    // stays inside, and only the 600 ms make the press a drop.
    for (const auto& p : presses)
        Play({p.name,
              {{In(CARRY_PICK_CLICK, 1000, 300, 200), CARRY_TAKE, CARRY_DOUBLE_CLICK},
               {In(CARRY_MOVE, 1100, 300 + p.dx, 200 + p.dy), CARRY_FOLLOW,
                p.dx <= reach ? CARRY_DOUBLE_CLICK : CARRY_CLICKED},
               {In(CARRY_PRESS, p.time, 300 + p.dx, 200 + p.dy), p.action, p.mode}}},
             rule);
    // Dropped where it is: the single click that follows the double-click.
    Play({"a click after the double-click",
          {{In(CARRY_PICK_CLICK, 1000, 300, 200), CARRY_TAKE, CARRY_DOUBLE_CLICK},
           {In(CARRY_PRESS, 1150, 305, 200), CARRY_DO_NOTHING, CARRY_CLICKED},
           {In(CARRY_PRESS, 1300, 305, 200), CARRY_DROP, CARRY_NONE}}},
         rule);
}

// The one state holds the picked button and the hanging sticker as well: they change with
// the inputs as the mode does.
TEST(Carry, ThePickedButtonAndTheHangingStickerAreTheCarrysOwn) {
    CSprite sticker, other;
    // The button comes in an input of its own before the pick and does not follow the mode: 1007
    // outlasts the take, the flight and the landing, until CARRY_BUTTON_RELEASED.
    CarryInput pickButton{CARRY_BUTTON_PICKED};
    pickButton.button = 1007;
    CarryInput pick{CARRY_PICK_CLICK, 1000, 30, 300, &sticker};
    pick.doubleClick = DoubleClickRule{900, 20, 10};
    // The rows build on each other, so moving or removing one changes what the later ones start
    // from. CARRY_LET_GO lets a flight go on but takes a sticker still carried to CARRY_NONE.
    const struct {
        const char* name;
        CarryInput input;
        CarryAction action;
        CarryMode mode;
        // Stays true through the drop and the miss until CARRY_LET_GO clears it. Only the first
        // CARRY_LET_GO answers CARRY_END_DRAG, so a drag is ended once.
        bool dragging;
        // Becomes null when this very sprite is deleted, while the mode and the drag flag stay as
        // they were. Whoever uses the state must expect a carry without a sprite until
        // CARRY_LET_GO ends it.
        CSprite* sprite;
        int32_t button;
    } steps[] = {
        {"a pick without its sticker takes nothing", CarryInput{CARRY_PICK_CLICK, 900, 1, 1},
         CARRY_DO_NOTHING, CARRY_NONE, false, nullptr, CARRY_NO_BUTTON},
        {"the button is picked", pickButton, CARRY_DO_NOTHING, CARRY_NONE, false, nullptr, 1007},
        {"its sticker is taken", pick, CARRY_TAKE, CARRY_DOUBLE_CLICK, true, &sticker, 1007},
        {"another sprite deleted", CarryInput{CARRY_SPRITE_DELETED, 0, 0, 0, &other},
         CARRY_DO_NOTHING, CARRY_DOUBLE_CLICK, true, &sticker, 1007},
        // The drop still finds the sticker where it hangs: it is stuck or flies from there.
        {"dropped far away", CarryInput{CARRY_PRESS, 2000, 400, 300}, CARRY_DROP, CARRY_NONE, true,
         &sticker, 1007},
        {"missed", CarryInput{CARRY_MISSED, 2000}, CARRY_FLY_BACK, CARRY_FLYING, true, &sticker,
         1007},
        {"let go of for the flight", CarryInput{CARRY_LET_GO}, CARRY_END_DRAG, CARRY_FLYING, false,
         nullptr, 1007},
        {"let go of once more", CarryInput{CARRY_LET_GO}, CARRY_DO_NOTHING, CARRY_FLYING, false,
         nullptr, 1007},
        {"landed", CarryInput{CARRY_TICK, 2000 + FLIGHT}, CARRY_LAND, CARRY_NONE, false, nullptr,
         1007},
        {"the button given up", CarryInput{CARRY_BUTTON_RELEASED}, CARRY_POP_UP, CARRY_NONE, false,
         nullptr, CARRY_NO_BUTTON},
        {"taken again", pick, CARRY_TAKE, CARRY_DOUBLE_CLICK, true, &sticker, CARRY_NO_BUTTON},
        {"its sprite deleted under it", CarryInput{CARRY_SPRITE_DELETED, 0, 0, 0, &sticker},
         CARRY_DO_NOTHING, CARRY_DOUBLE_CLICK, true, nullptr, CARRY_NO_BUTTON},
        {"let go of while carried", CarryInput{CARRY_LET_GO}, CARRY_END_DRAG, CARRY_NONE, false,
         nullptr, CARRY_NO_BUTTON},
        {"a miss", CarryInput{CARRY_MISSED, 3000}, CARRY_FLY_BACK, CARRY_FLYING, false, nullptr,
         CARRY_NO_BUTTON},
        {"a miss that cannot fly goes back at once", CarryInput{CARRY_CANNOT_FLY}, CARRY_PUT_BACK,
         CARRY_NONE, false, nullptr, CARRY_NO_BUTTON},
    };
    CarryState state;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const CarryStep next = NextCarry(state, step.input);
        EXPECT_EQ(next.action, step.action);
        EXPECT_EQ(next.state.mode, step.mode);
        EXPECT_EQ(next.state.dragging, step.dragging);
        EXPECT_EQ(next.state.sprite, step.sprite);
        EXPECT_EQ(next.state.button, step.button);
        state = next.state;
    }
    // The pick brings the system's rule of the moment with it.
    EXPECT_EQ(NextCarry(CarryState{}, pick).state.doubleClick.timeMs, 900u);
}

} // namespace
