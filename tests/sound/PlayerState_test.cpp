#include "sound/PlayerState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

void PrintTo(PlayerState state, std::ostream* out) {
    *out << PlayerStateName(state);
}

namespace {

using S = PlayerState;
using E = PlayerEvent;

const S ALL_STATES[] = {S::STOPPED, S::LOADING, S::PLAYING, S::WAKING, S::STOPPING};
const E ALL_EVENTS[] = {E::SONG_TAKEN,      E::WAKE_SET,   E::NO_WAKE_SET,    E::TIMER_FIRED,
                        E::SONG_UNREADABLE, E::STOP_ASKED, E::TIMER_CANCELLED};

TEST(PlayerState, EveryEventInEveryState) {
    // Every pair not listed is refused and leaves the state as it was.
    const struct {
        S state;
        E event;
        S next;
        bool raises, lowers, cancels;
    } allowed[] = {
        // A load takes the song and raises the resolution; a late wake or a second stop
        // finds nothing to do.
        {S::STOPPED, E::SONG_TAKEN, S::LOADING, true, false, false},
        {S::STOPPED, E::TIMER_FIRED, S::STOPPED, false, false, false},
        {S::STOPPED, E::STOP_ASKED, S::STOPPED, false, false, false},
        // The first wake is set, or none could be and the resolution goes back.
        {S::LOADING, E::WAKE_SET, S::PLAYING, false, false, false},
        {S::LOADING, E::NO_WAKE_SET, S::STOPPED, false, true, false},
        {S::LOADING, E::STOP_ASKED, S::STOPPING, false, false, false},
        // Only a set timer that no wake runs in is cancelled.
        {S::PLAYING, E::TIMER_FIRED, S::WAKING, false, false, false},
        {S::PLAYING, E::STOP_ASKED, S::STOPPING, false, false, true},
        // Inside a wake: the next round, the next wake, the end, a file gone, a stop.
        {S::WAKING, E::SONG_TAKEN, S::LOADING, false, false, false},
        {S::WAKING, E::WAKE_SET, S::PLAYING, false, false, false},
        {S::WAKING, E::NO_WAKE_SET, S::STOPPED, false, true, false},
        {S::WAKING, E::SONG_UNREADABLE, S::STOPPING, false, false, false},
        {S::WAKING, E::STOP_ASKED, S::STOPPING, false, false, false},
        // The wake told to stop ends, or the cancel returns; a wake meanwhile returns.
        {S::STOPPING, E::NO_WAKE_SET, S::STOPPED, false, true, false},
        {S::STOPPING, E::TIMER_FIRED, S::STOPPING, false, false, false},
        {S::STOPPING, E::STOP_ASKED, S::STOPPING, false, false, false},
        {S::STOPPING, E::TIMER_CANCELLED, S::STOPPED, false, true, false},
    };
    for (S state : ALL_STATES) {
        for (E event : ALL_EVENTS) {
            SCOPED_TRACE(std::string(PlayerStateName(state)) + " " + PlayerEventName(event));
            const PlayerTransition change = NextPlayerState(state, event);
            const auto* row = std::find_if(std::begin(allowed), std::end(allowed), [&](auto& r) {
                return r.state == state && r.event == event;
            });
            if (row == std::end(allowed)) {
                EXPECT_FALSE(change.allowed);
                EXPECT_EQ(change.next, state);
                EXPECT_FALSE(change.raisesResolution || change.lowersResolution ||
                             change.cancelsTimer);
                continue;
            }
            EXPECT_TRUE(change.allowed);
            EXPECT_EQ(change.next, row->next);
            EXPECT_EQ(change.raisesResolution, row->raises);
            EXPECT_EQ(change.lowersResolution, row->lowers);
            EXPECT_EQ(change.cancelsTimer, row->cancels);
        }
    }
}

// Plays a run of events as the player meets them, counting the resolution raised and the
// cancels asked, and refusing nothing.
struct Walk {
    S state = S::STOPPED;
    int raised = 0;
    int cancels = 0;
    std::vector<S> states;

    void Run(std::initializer_list<E> events) {
        for (E event : events) {
            const PlayerTransition change = NextPlayerState(state, event);
            ASSERT_TRUE(change.allowed)
                << PlayerEventName(event) << " in " << PlayerStateName(state);
            raised += change.raisesResolution ? 1 : 0;
            raised -= change.lowersResolution ? 1 : 0;
            // Raised exactly while the music is not stopped: never twice, never given back
            // twice.
            ASSERT_EQ(raised, change.next == S::STOPPED ? 0 : 1) << PlayerEventName(event);
            cancels += change.cancelsTimer ? 1 : 0;
            state = change.next;
            states.push_back(state);
        }
    }
};

TEST(PlayerState, TheLivesThePlayerGoesThrough) {
    const struct {
        const char* name;
        std::initializer_list<E> events;
        int cancels;
    } lives[] = {
        {"a start, two loops, a stop from the user-interface thread with a wake racing it",
         {E::SONG_TAKEN, E::WAKE_SET, E::TIMER_FIRED, E::WAKE_SET, E::TIMER_FIRED, E::SONG_TAKEN,
          E::WAKE_SET, E::TIMER_FIRED, E::SONG_TAKEN, E::WAKE_SET, E::STOP_ASKED, E::TIMER_FIRED,
          E::TIMER_CANCELLED},
         1},
        {"the file no longer reads at the song's end",
         {E::SONG_TAKEN, E::WAKE_SET, E::TIMER_FIRED, E::SONG_UNREADABLE, E::NO_WAKE_SET,
          E::STOP_ASKED},
         0},
        {"a stop asked from the wake itself, at the song's end and later",
         {E::SONG_TAKEN, E::WAKE_SET, E::TIMER_FIRED, E::STOP_ASKED, E::NO_WAKE_SET, E::SONG_TAKEN,
          E::WAKE_SET, E::TIMER_FIRED, E::SONG_TAKEN, E::STOP_ASKED, E::NO_WAKE_SET},
         0},
        {"no timer could be set, at the start and in a wake",
         {E::SONG_TAKEN, E::NO_WAKE_SET, E::SONG_TAKEN, E::WAKE_SET, E::TIMER_FIRED,
          E::NO_WAKE_SET},
         0},
        {"stops with nothing playing", {E::STOP_ASKED, E::STOP_ASKED, E::TIMER_FIRED}, 0},
    };
    for (const auto& life : lives) {
        SCOPED_TRACE(life.name);
        Walk walk;
        walk.Run(life.events);
        EXPECT_EQ(walk.state, S::STOPPED);
        EXPECT_EQ(walk.raised, 0);
        EXPECT_EQ(walk.cancels, life.cancels);
    }
}

// From wherever the player is, a stop brings it back to STOPPED with the resolution given
// back: no state is a dead end.
TEST(PlayerState, EveryStateStopsFromTheThreadThatHoldsIt) {
    const struct {
        S state;
        std::initializer_list<E> toReach, toStop;
    } cases[] = {
        {S::LOADING, {E::SONG_TAKEN}, {E::STOP_ASKED, E::NO_WAKE_SET}},
        {S::PLAYING, {E::SONG_TAKEN, E::WAKE_SET}, {E::STOP_ASKED, E::TIMER_CANCELLED}},
        {S::WAKING, {E::SONG_TAKEN, E::WAKE_SET, E::TIMER_FIRED}, {E::STOP_ASKED, E::NO_WAKE_SET}},
        {S::LOADING,
         {E::SONG_TAKEN, E::WAKE_SET, E::TIMER_FIRED, E::SONG_TAKEN},
         {E::STOP_ASKED, E::NO_WAKE_SET}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PlayerStateName(c.state));
        Walk walk;
        walk.Run(c.toReach);
        ASSERT_EQ(walk.state, c.state);
        walk.Run(c.toStop);
        EXPECT_EQ(walk.state, S::STOPPED);
        EXPECT_EQ(walk.raised, 0);
    }
}

TEST(PlayerState, WhatALockHolderLearnsFromTheState) {
    const struct {
        S state;
        bool insideWake, timerRunning;
    } cases[] = {
        {S::STOPPED, false, false}, {S::LOADING, true, true},    {S::PLAYING, false, true},
        {S::WAKING, true, true},    {S::STOPPING, false, false},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(PlayerStateName(c.state));
        EXPECT_EQ(IsInsideWake(c.state), c.insideWake);
        EXPECT_EQ(IsTimerRunning(c.state), c.timerRunning);
        names.insert(PlayerStateName(c.state));
    }
    EXPECT_EQ(names.size(), std::size(ALL_STATES));
}

} // namespace
