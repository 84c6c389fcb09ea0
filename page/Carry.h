#pragma once
// The carry of a sticker, without the platform: which sticker button is picked, whether its
// sticker hangs on the pointer and how it was taken, whether a missed one is flying back to
// its button, and what each input (a press, a release, a lost mouse, a command) means for it.
// The page view owns the one state, feeds it the window's messages and carries out what it
// answers; nothing else changes the state.

#include <cstdint>

class CSprite;

// No sticker button picked (the phases' PHASE_NO_BUTTON).
constexpr int32_t CARRY_NO_BUTTON = 0xFFFF;

enum CarryMode {
    CARRY_NONE,
    // Taken by a click on its button: the next press drops it.
    CARRY_CLICKED,
    // Taken by a press on its button and a move out of it: the release drops it.
    CARRY_HELD,
    // Dropped off its home: on its way back to its button.
    CARRY_FLYING,
    // Taken by a click a moment ago: a second press close by is the rest of a double-click,
    // not a drop.
    CARRY_DOUBLE_CLICK,
};

enum CarryEvent {
    CARRY_PICK_CLICK,      // a click on a sticker button took its sticker
    CARRY_PICK_HELD,       // a sticker button was left with the left button held
    CARRY_PRESS,           // the left button went down
    CARRY_RELEASE,         // the left button went up
    CARRY_MOVE,            // the pointer moved
    CARRY_RIGHT_PRESS,     // the right button went down
    CARRY_CAPTURE_LOST,    // another window took the mouse
    CARRY_DEACTIVATE,      // another program came to the front
    CARRY_COMMAND,         // a command that saves, changes or leaves the page
    CARRY_NEW_PICK,        // another sticker is about to be taken
    CARRY_MISSED,          // the dropped sticker was not stuck
    CARRY_TICK,            // time went by
    CARRY_BUTTON_PICKED,   // a sticker button (input.button) was picked, its sticker to follow
    CARRY_BUTTON_RELEASED, // the picked sticker button is given up
    CARRY_LET_GO,          // the drag is over: the sticker no longer hangs on the pointer
    CARRY_CANNOT_FLY,      // the missed sticker cannot fly (it is not on the page)
    CARRY_SPRITE_DELETED,  // the page's sprite input.sprite was deleted
};

enum CarryAction {
    CARRY_DO_NOTHING,
    CARRY_TAKE,     // the sticker hangs on the pointer from now on
    CARRY_FOLLOW,   // the hanging sticker follows the pointer
    CARRY_DROP,     // stick it when it is near its home, else report CARRY_MISSED
    CARRY_PUT_BACK, // back to its sheet at once, its button popped up
    CARRY_GIVE_WAY, // back to its sheet at once; the next pick pops its button
    CARRY_FLY_BACK, // start the flight back to its button
    CARRY_FLY_ON,   // the flight moves on
    CARRY_LAND,     // the flight is over: the button shows its sticker again
    CARRY_END_DRAG, // the pointer and the mouse are the page's own again
    CARRY_POP_UP,   // the button that was picked pops up again
};

// The system's double-click rule: the second press within this time of the first, and
// within this rectangle around it.
struct DoubleClickRule {
    uint32_t timeMs = 500;
    int32_t width = 4, height = 4;
};

// Times are milliseconds of a clock that may wrap; points are in any one coordinate system.
struct CarryInput {
    CarryEvent event;
    uint32_t time = 0;
    int32_t x = 0, y = 0;
    // The sticker of a pick (it is on the page already), or the sprite deleted.
    CSprite* sprite = nullptr;
    // A pick's double-click rule, read from the system at the pick.
    DoubleClickRule doubleClick = DoubleClickRule{};
    // The sticker button picked.
    int32_t button = CARRY_NO_BUTTON;
};

// A small hand shakes more than the system's rectangle allows: a pick's double-click takes
// its second press within a square of this side, or the system's rectangle where larger,
// and within the system's time.
constexpr int32_t CHILD_DOUBLE_CLICK_SIDE = 16;
DoubleClickRule ChildDoubleClick(const DoubleClickRule& system);

struct CarryState {
    CarryMode mode = CARRY_NONE;
    // When and where the sticker was taken (CARRY_DOUBLE_CLICK), or the flight started.
    uint32_t since = 0;
    int32_t x = 0, y = 0;
    DoubleClickRule doubleClick = DoubleClickRule{};
    // From the pick until the drag is let go of, a drop's stick or flight included.
    bool dragging = false;
    // The sticker hanging on the pointer, or null.
    CSprite* sprite = nullptr;
    // The picked sticker button, from its pick until it is given up (a flight back included).
    int32_t button = CARRY_NO_BUTTON;
};

struct CarryStep {
    CarryState state;
    CarryAction action;
};

// A sticker hangs on the pointer (it is in the page's sprite list) in these modes.
bool IsCarried(CarryMode mode);

// What input means in state, and the state after it.
CarryStep NextCarry(const CarryState& state, const CarryInput& input);
