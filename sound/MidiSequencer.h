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
// Ticks this close to zero are due: the float rest of a delta must not make an event that the
// wake was timed for wait one more period.
constexpr float DUE_TOLERANCE = 1e-4f;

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

class MidiEventPlayer {
  public:
    explicit MidiEventPlayer(MidiSink& sink) : m_Sink(sink) {}
    MidiEventPlayer(const MidiEventPlayer&) = delete;
    MidiEventPlayer& operator=(const MidiEventPlayer&) = delete;

    // Replaces the song (releasing the one before) and rewinds it: default tempo, every
    // track at its start, tempo scale 1; every channel gets its volume at the music level, so
    // each round begins at the level whatever the device held before.
    void Start(MidiSong&& song, uint32_t timerPeriod);
    // Start for the tune's next round, from within the wake that ended the round before: the
    // new round is timed from that wake, so looping keeps the beat instead of losing a wake's
    // delay at every end.
    void Loop(MidiSong&& song);
    void Release() { FreeTracks(&m_Song); }

    // Heard at once: a song in play gets every channel's volume at the new level, and the
    // tune's own volume changes go out scaled from now on. Off sends nothing at all; stopping
    // the notes that sound is the player's reset. The level outlasts the song.
    void SetMusicLevel(MusicLevel level);
    MusicLevel Level() const { return m_Level; }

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
    void SendChannelVolumes();

    MidiSink& m_Sink;
    MidiSong m_Song;
    float m_TempoScale = 1.0f;
    uint32_t m_TimerPeriod = 1;
    bool m_Woken = false; // the song has had its first wake
    uint32_t m_LastWake = 0;
    // Milliseconds between the song's end falling due and the wake that played it.
    long double m_EndLate = 0.0L;
    MusicLevel m_Level = MUSIC_NORMAL;
    // Each channel's volume as the tune last set it in this round.
    uint8_t m_TuneVolume[MIDI_CHANNEL_COUNT] = {};
};

// The output device to use: the first whose name lacks "401" (a null name is a device whose
// capabilities could not be read, passed over), else -1 for the platform's mapper.
int ChooseOutputDevice(const std::vector<const char*>& deviceNames);
