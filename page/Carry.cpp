#include "page/Carry.h"

#include "render/PageCues.h"

namespace {

CarryStep Stay(const CarryState& state, CarryAction action = CARRY_DO_NOTHING) {
    return CarryStep{state, action};
}

CarryStep Become(const CarryState& state, CarryMode mode, CarryAction action,
                 const CarryInput& input) {
    CarryState next = state;
    next.mode = mode;
    next.since = input.time;
    next.x = input.x;
    next.y = input.y;
    return CarryStep{next, action};
}

CarryState WithMode(const CarryState& state, CarryMode mode) {
    CarryState next = state;
    next.mode = mode;
    return next;
}

CarryStep End(const CarryState& state, CarryAction action) {
    return CarryStep{WithMode(state, CARRY_NONE), action};
}

CarryStep Pick(const CarryState& state, CarryMode mode, const CarryInput& input) {
    if (input.sprite == nullptr)
        return Stay(state);
    CarryStep step = Become(state, mode, CARRY_TAKE, input);
    step.state.doubleClick = input.doubleClick;
    step.state.dragging = true;
    step.state.sprite = input.sprite;
    return step;
}

// The inputs that mean the same in every mode: the button, the end of the drag, the sprite.
bool AnyMode(const CarryState& state, const CarryInput& input, CarryStep* step) {
    CarryState next = state;
    switch (input.event) {
    case CARRY_BUTTON_PICKED:
        next.button = input.button;
        *step = CarryStep{next, CARRY_DO_NOTHING};
        return true;
    case CARRY_BUTTON_RELEASED:
        next.button = CARRY_NO_BUTTON;
        *step = CarryStep{next, CARRY_POP_UP};
        return true;
    case CARRY_LET_GO:
        if (!state.dragging) {
            *step = Stay(state);
            return true;
        }
        next.dragging = false;
        next.sprite = nullptr;
        if (IsCarried(next.mode))
            next.mode = CARRY_NONE;
        *step = CarryStep{next, CARRY_END_DRAG};
        return true;
    case CARRY_CANNOT_FLY:
        *step = End(state, CARRY_PUT_BACK);
        return true;
    case CARRY_SPRITE_DELETED:
        if (input.sprite != nullptr && input.sprite == state.sprite)
            next.sprite = nullptr;
        *step = CarryStep{next, CARRY_DO_NOTHING};
        return true;
    default:
        return false;
    }
}

// The clock may wrap between the two times; the difference is right all the same.
uint32_t Since(const CarryState& state, const CarryInput& input) {
    return input.time - state.since;
}

int32_t Distance(int32_t a, int32_t b) {
    return a > b ? a - b : b - a;
}

// The second press of a double-click: soon enough after the pick and close enough to it.
bool CompletesDoubleClick(const CarryState& state, const CarryInput& input) {
    const DoubleClickRule& rule = state.doubleClick;
    return Since(state, input) < rule.timeMs && Distance(input.x, state.x) <= rule.width / 2 &&
           Distance(input.y, state.y) <= rule.height / 2;
}

CarryStep WhileCarried(const CarryState& state, const CarryInput& input) {
    switch (input.event) {
    case CARRY_MOVE:
        // Away from the pick or after the time, no second press can belong to the click.
        if (state.mode == CARRY_DOUBLE_CLICK && !CompletesDoubleClick(state, input))
            return CarryStep{WithMode(state, CARRY_CLICKED), CARRY_FOLLOW};
        return Stay(state, CARRY_FOLLOW);
    case CARRY_PRESS:
        // A press while held means its release was never seen (the hint took it): a drop too.
        if (state.mode == CARRY_DOUBLE_CLICK && CompletesDoubleClick(state, input))
            return Become(state, CARRY_CLICKED, CARRY_DO_NOTHING, input);
        return End(state, CARRY_DROP);
    case CARRY_RELEASE:
        return state.mode == CARRY_HELD ? End(state, CARRY_DROP) : Stay(state);
    case CARRY_RIGHT_PRESS:
    case CARRY_CAPTURE_LOST:
    case CARRY_DEACTIVATE:
    case CARRY_COMMAND:
        return End(state, CARRY_PUT_BACK);
    case CARRY_NEW_PICK:
        return End(state, CARRY_GIVE_WAY);
    case CARRY_TICK:
        if (state.mode == CARRY_DOUBLE_CLICK && Since(state, input) >= state.doubleClick.timeMs)
            return CarryStep{WithMode(state, CARRY_CLICKED), CARRY_DO_NOTHING};
        return Stay(state);
    default:
        // A pick comes only after CARRY_NEW_PICK has made way for it.
        return Stay(state);
    }
}

CarryStep WhileFlying(const CarryState& state, const CarryInput& input) {
    switch (input.event) {
    case CARRY_TICK:
        if (Since(state, input) >= static_cast<uint32_t>(FLY_BACK_MS))
            return End(state, CARRY_LAND);
        return Stay(state, CARRY_FLY_ON);
    // The page changes, the album goes to the back or another sticker is taken: the flight
    // ends where it is going at once.
    case CARRY_DEACTIVATE:
    case CARRY_COMMAND:
    case CARRY_NEW_PICK:
        return End(state, CARRY_LAND);
    default:
        return Stay(state);
    }
}

} // namespace

DoubleClickRule ChildDoubleClick(const DoubleClickRule& system) {
    DoubleClickRule rule = system;
    rule.width = system.width > CHILD_DOUBLE_CLICK_SIDE ? system.width : CHILD_DOUBLE_CLICK_SIDE;
    rule.height = system.height > CHILD_DOUBLE_CLICK_SIDE ? system.height : CHILD_DOUBLE_CLICK_SIDE;
    return rule;
}

bool IsCarried(CarryMode mode) {
    return mode == CARRY_CLICKED || mode == CARRY_HELD || mode == CARRY_DOUBLE_CLICK;
}

CarryStep NextCarry(const CarryState& state, const CarryInput& input) {
    CarryStep step{state, CARRY_DO_NOTHING};
    if (AnyMode(state, input, &step))
        return step;
    if (IsCarried(state.mode))
        return WhileCarried(state, input);
    if (state.mode == CARRY_FLYING)
        return WhileFlying(state, input);
    switch (input.event) {
    case CARRY_PICK_CLICK:
        return Pick(state, CARRY_DOUBLE_CLICK, input);
    case CARRY_PICK_HELD:
        return Pick(state, CARRY_HELD, input);
    case CARRY_MISSED:
        return Become(state, CARRY_FLYING, CARRY_FLY_BACK, input);
    default:
        return Stay(state);
    }
}
