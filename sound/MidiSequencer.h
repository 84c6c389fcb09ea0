#pragma once
// The sequencer's event logic: steps a loaded song one timer period at a time and sends its
// channel messages to a sink. The device, the timer and the lock live in the player.

#include "album/ParentSettings.h"
#include "sound/MidiFile.h"

#include <cstdint>
#include <vector>

// Where the song's messages go: the MIDI output in the program, a recorder in tests.
class MidiSink {
  public:
    virtual ~MidiSink() = default;
    // A channel message, as MidiShortMessage packs it.
    virtual void SendShortMessage(uint32_t message) = 0;
    // Every track has played its end; called at the end of that same timer period.
    virtual void SongEnded() = 0;
};

// The longest sleep between two wakes, in milliseconds, so a long rest still wakes now and
// then.
constexpr uint32_t MIDI_LONGEST_WAKE = 1000;

// The tune's loudness at each music level, in percent of what its file asks. The level is a
// channel volume: it reaches the notes already sounding, so a change is heard at once, and
// the velocities stay as written, since a synthesiser plays a softer note with another
// timbre, not only quieter. At normal the tune stays under the sound effects, which play at
// their full level.
constexpr int MUSIC_NORMAL_PERCENT = 70;
constexpr int MUSIC_QUIET_PERCENT = 35;

// The level's share of the tune's loudness in percent; 0 when the music is off.
int MusicLevelPercent(MusicLevel level);
// The channel volume the device gets for the tune's own value (0..127) at this level.
uint32_t ChannelVolumeAtLevel(uint32_t tuneVolume, MusicLevel level);
// The message as it goes out at this level: a channel volume scaled, anything else as it
// stands.
uint32_t MessageAtLevel(uint32_t message, MusicLevel level);

// Times are exact integers: a tick falls at a point of the song's clock counted in
// microseconds times the division, so a tick at any tempo is a whole number of these units and
// no rest of a delta is ever rounded, however long the rest or however often the tempo changes.
class MidiEventPlayer {
  public:
    explicit MidiEventPlayer(MidiSink& sink) : m_Sink(sink) {}
    MidiEventPlayer(const MidiEventPlayer&) = delete;
    MidiEventPlayer& operator=(const MidiEventPlayer&) = delete;

    // Replaces the song (releasing the one before) and rewinds it: default tempo, every
    // track at its start; every channel gets its volume at the music level, so each round
    // begins at the level whatever the device held before. The first step plays the events
    // at tick 0.
    void Start(MidiSong&& song, uint32_t timerPeriod);
    // Start for the tune's next round, from within the wake that ended the round before: the
    // new round is timed from when the round before was due to end, so looping keeps the beat
    // instead of losing a wake's delay at every end.
    void Loop(MidiSong&& song);
    // Loop with the song in hand, rewound in memory: nothing is read again.
    void Repeat();
    void Release() { FreeTracks(&m_Song); }

    // Heard at once: a song in play gets every channel's volume at the new level, and the
    // tune's own volume changes go out scaled from now on. Off sends nothing at all; stopping
    // the notes that sound is the player's reset. The level outlasts the song.
    void SetMusicLevel(MusicLevel level);
    MusicLevel Level() const { return m_Level; }

    // One timer period: plays every event that falls due; returns the number of live tracks.
    int OnTimer();
    // Plays, in the song's time order, what falls due once that many milliseconds have
    // passed since the step before (the first step after a start plays tick 0).
    int Step(uint32_t milliseconds);

    // Woken at `now` on a millisecond clock: plays what has fallen due since the last wake
    // and gives the milliseconds to wait for the next event (at least one timer period, at
    // most MIDI_LONGEST_WAKE), or 0 when the song has ended and nothing started it again.
    // The time passed is measured on the clock, so a late wake plays late but never drifts.
    uint32_t Wake(uint32_t now);
    uint32_t NextWakeDelay() const;
    // Plays the track's next event; returns its ended flag.
    int ProcessEvent(int track);

    // The song's clock, in microseconds times the division, and where a tick falls on it at
    // the tempo in force.
    int64_t Clock() const { return m_Clock; }
    int64_t TickTime(int64_t tick) const {
        return m_TempoClock + (tick - m_TempoTick) * static_cast<int64_t>(m_Song.tempo);
    }

    const MidiSong& Song() const { return m_Song; }
    uint32_t TimerPeriod() const { return m_TimerPeriod; }

  private:
    void EndTrack(MidiTrack& track) { track.ended = 1; }
    void SendChannelVolumes();
    // Every track at its start with its first delta read; the clock where it stands.
    void Rewind();
    // Reads the track's next delta onto its due tick; false (the track ended) when none reads.
    bool ReadNextDelta(MidiTrack& track);
    // The live track whose next event comes first (the lower track on a tie), or -1.
    int NextTrack() const;
    int64_t ClockUnitsPerMillisecond() const {
        return 1000 * static_cast<int64_t>(m_Song.division);
    }

    MidiSink& m_Sink;
    MidiSong m_Song;
    uint32_t m_TimerPeriod = 1;
    bool m_Begun = false; // the song's clock runs: it has had its first step
    bool m_Woken = false; // the song has had its first wake
    uint32_t m_LastWake = 0;
    int64_t m_Clock = 0;      // now, in microseconds times the division since tick 0
    int64_t m_TempoTick = 0;  // the tick the tempo in force began at
    int64_t m_TempoClock = 0; // and its place on the clock
    int64_t m_EndClock = 0;   // where the last end of track fell in the round that ended
    MusicLevel m_Level = MUSIC_NORMAL;
    // Each channel's volume as the tune last set it in this round.
    uint8_t m_TuneVolume[MIDI_CHANNEL_COUNT] = {};
};

// The output device to use: the first whose name lacks "401" (a null name is a device whose
// capabilities could not be read, passed over), else -1 for the platform's mapper.
int ChooseOutputDevice(const std::vector<const char*>& deviceNames);
