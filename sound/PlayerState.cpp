#include "sound/PlayerState.h"

namespace {

using S = PlayerState;
using E = PlayerEvent;

struct Transition {
    PlayerState from;
    PlayerEvent event;
    PlayerState to;
};

// Every change the player makes; any other event is one its state never meets.
constexpr Transition TRANSITIONS[] = {
    // A load takes the song; a wake of a cancelled timer, or a stop, finds nothing to do.
    {S::STOPPED, E::SONG_TAKEN, S::LOADING},
    {S::STOPPED, E::TIMER_FIRED, S::STOPPED},
    {S::STOPPED, E::STOP_ASKED, S::STOPPED},
    // The song's next wake is set, or none could be.
    {S::LOADING, E::WAKE_SET, S::PLAYING},
    {S::LOADING, E::NO_WAKE_SET, S::STOPPED},
    {S::LOADING, E::STOP_ASKED, S::STOPPING},
    {S::PLAYING, E::TIMER_FIRED, S::WAKING},
    {S::PLAYING, E::STOP_ASKED, S::STOPPING},
    // Inside a wake: the next round, the next wake, the song's end, its file gone, a stop.
    {S::WAKING, E::SONG_TAKEN, S::LOADING},
    {S::WAKING, E::WAKE_SET, S::PLAYING},
    {S::WAKING, E::NO_WAKE_SET, S::STOPPED},
    {S::WAKING, E::SONG_UNREADABLE, S::STOPPING},
    {S::WAKING, E::STOP_ASKED, S::STOPPING},
    // The wake told to stop ends, or the cancel returns; a wake that comes meanwhile returns.
    {S::STOPPING, E::NO_WAKE_SET, S::STOPPED},
    {S::STOPPING, E::TIMER_FIRED, S::STOPPING},
    {S::STOPPING, E::STOP_ASKED, S::STOPPING},
    {S::STOPPING, E::TIMER_CANCELLED, S::STOPPED},
};

} // namespace

PlayerTransition NextPlayerState(PlayerState state, PlayerEvent event) {
    const Transition* found = nullptr;
    for (const Transition& transition : TRANSITIONS) {
        if (transition.from == state && transition.event == event)
            found = &transition;
    }
    if (found == nullptr)
        return {state, false, false, false, false};
    const PlayerState to = found->to;
    // The resolution is raised exactly while the player is not stopped.
    return {to, true, state == S::STOPPED && to != S::STOPPED,
            state != S::STOPPED && to == S::STOPPED,
            // Only a set timer that no wake runs in is cancelled: a wake that stops itself
            // would wait for its own end.
            state == S::PLAYING && event == E::STOP_ASKED};
}

bool IsInsideWake(PlayerState state) {
    return state == S::WAKING || state == S::LOADING;
}

bool IsTimerRunning(PlayerState state) {
    return state == S::LOADING || state == S::PLAYING || state == S::WAKING;
}

const char* PlayerStateName(PlayerState state) {
    static const char* const names[PLAYER_STATE_COUNT] = {"STOPPED", "LOADING", "PLAYING", "WAKING",
                                                          "STOPPING"};
    return names[static_cast<int>(state)];
}

const char* PlayerEventName(PlayerEvent event) {
    static const char* const names[PLAYER_EVENT_COUNT] = {
        "SONG_TAKEN",      "WAKE_SET",   "NO_WAKE_SET",    "TIMER_FIRED",
        "SONG_UNREADABLE", "STOP_ASKED", "TIMER_CANCELLED"};
    return names[static_cast<int>(event)];
}
