#pragma once
// The MIDI player's life as one state. The timer's wake and the user-interface thread both
// read and change it under the player's lock, and every change goes through the one table
// here, which also says what the change asks of the platform: raise or give back the timer
// resolution, cancel the set timer.

#include <cstdint>

enum class PlayerState : uint8_t {
    // No wake is set and the timer resolution is as the machine had it. A wake that still
    // comes plays nothing.
    STOPPED,
    // A song was just taken, at a start or for the next round inside the wake that ended the
    // round before, and its next wake is being set. The taker holds the lock throughout.
    LOADING,
    // A one-shot wake is set for the song's next event.
    PLAYING,
    // A wake runs on the timer thread, holding the lock for its whole run.
    WAKING,
    // No wake is set again: the user-interface thread cancels the timer outside the lock, or
    // the wake that was told to stop ends without setting one. A wake that comes now returns.
    STOPPING,
};

enum class PlayerEvent : uint8_t {
    SONG_TAKEN,      // a song starts: at a load, or its next round at the end of the last
    WAKE_SET,        // the one-shot timer is set for the next wake
    NO_WAKE_SET,     // none is to be set (the song needs none, or none could be set)
    TIMER_FIRED,     // the timer that is set woke
    SONG_UNREADABLE, // at the song's end its file no longer reads: the music ends
    STOP_ASKED,      // StopTimer
    TIMER_CANCELLED, // the cancel returned: no wake runs or comes any more
};

constexpr int PLAYER_STATE_COUNT = 5;
constexpr int PLAYER_EVENT_COUNT = 7;

struct PlayerTransition {
    PlayerState next;
    // False for an event the state never meets; the state then stays as it was.
    bool allowed;
    // The music begins: the timer resolution is raised for the wakes.
    bool raisesResolution;
    // The music ends: the raised resolution goes back.
    bool lowersResolution;
    // The set timer is to be cancelled, outside the lock: the cancel waits for a running
    // wake, which may be waiting for the lock.
    bool cancelsTimer;
};

PlayerTransition NextPlayerState(PlayerState state, PlayerEvent event);

// Whoever takes the lock and finds the state WAKING or LOADING is the wake itself, since the
// wake and a start hold the lock through those states, and a start calls nothing that could
// come back: a load or a stop from there must not wait for the timer it runs in.
bool IsInsideWake(PlayerState state);

// The timer runs: a wake is set, runs, or is being set for the song just taken.
bool IsTimerRunning(PlayerState state);

// For log lines and test output.
const char* PlayerStateName(PlayerState state);
const char* PlayerEventName(PlayerEvent event);
