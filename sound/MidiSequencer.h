#pragma once
// The sequencer's event logic: steps a loaded song one timer period at a time and sends its
// channel messages to a sink. The device, the timer and the lock live in the player.

#include "sound/MidiFile.h"

#include <cstdint>
#include <vector>

// Where the song's messages go: the MIDI output in the program, a recorder in tests.
class MidiSink {
  public:
    virtual ~MidiSink() = default;
    // status + 256 × first data byte + 65536 × second data byte
    virtual void SendShortMessage(uint32_t message) = 0;
    // Every track has played its end; called at the end of that same timer period.
    virtual void SongEnded() = 0;
};

// The longest sleep between two wakes, in milliseconds, so a long rest still wakes now and
// then.
constexpr uint32_t MIDI_LONGEST_WAKE = 1000;
// Ticks this close to zero are due: the float rest of a delta must not make an event that the
// wake was timed for wait one more period.
constexpr float DUE_TOLERANCE = 1e-4f;

class MidiEventPlayer {
  public:
    explicit MidiEventPlayer(MidiSink& sink) : m_Sink(sink) {}
    MidiEventPlayer(const MidiEventPlayer&) = delete;
    MidiEventPlayer& operator=(const MidiEventPlayer&) = delete;

    // Replaces the song (releasing the one before) and rewinds it: default tempo, every
    // track at its start, tempo scale 1.
    void Start(MidiSong&& song, uint32_t timerPeriod);
    // Start for the tune's next round, from within the wake that ended the round before: the
    // new round is timed from that wake, so looping keeps the beat instead of losing a wake's
    // delay at every end.
    void Loop(MidiSong&& song);
    void Release() { FreeTracks(&m_Song); }

    // One timer period: plays every event that falls due; returns the number of live tracks.
    int OnTimer();
    // Plays what falls due once that many milliseconds have passed since the step before.
    int Step(long double milliseconds);

    // Woken at `now` on a millisecond clock: plays what has fallen due since the last wake
    // and gives the milliseconds to wait for the next event (at least one timer period, at
    // most MIDI_LONGEST_WAKE), or 0 when the song has ended and nothing started it again.
    // The time passed is measured on the clock, so a late wake plays late but never drifts.
    uint32_t Wake(uint32_t now);
    // Milliseconds from the last step until the next event falls due; negative when ended.
    long double MillisecondsToNextEvent() const;
    uint32_t NextWakeDelay() const;
    // Plays the track's next event; returns its ended flag.
    int ProcessEvent(int track);

    // Ticks one timer period lasts at the tempo in force now.
    long double TicksPerPeriod() const;
    long double TicksIn(long double milliseconds) const;

    const MidiSong& Song() const { return m_Song; }
    float TempoScale() const { return m_TempoScale; }
    uint32_t TimerPeriod() const { return m_TimerPeriod; }

  private:
    void EndTrack(MidiTrack& track) { track.ended = 1; }

    MidiSink& m_Sink;
    MidiSong m_Song;
    float m_TempoScale = 1.0f;
    uint32_t m_TimerPeriod = 1;
    bool m_Woken = false; // the song has had its first wake
    uint32_t m_LastWake = 0;
    // Milliseconds between the song's end falling due and the wake that played it.
    long double m_EndLate = 0.0L;
};

// The output device to use: the first whose name lacks "401" (a null name is a device whose
// capabilities could not be read, passed over), else -1 for the platform's mapper.
int ChooseOutputDevice(const std::vector<const char*>& deviceNames);
