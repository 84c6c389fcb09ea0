#pragma once
// Reads a Standard MIDI File (format 0 or 1, ticks per quarter note, optionally inside a
// RIFF wrapper) into memory and checks every track event by event before anything plays.
// Every failure comes back as a text; nothing is thrown, logged or shown here.

#include "sound/MidiProtocol.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One track chunk with the play state the sequencer keeps for it.
struct MidiTrack {
    int32_t length = 0;
    std::vector<uint8_t> data;              // the chunk's data, unchanged
    const uint8_t* position = nullptr;      // next byte to play
    uint8_t runningStatus = MIDI_NO_STATUS; // last status byte met
    int waiting = 0;                        // the delta time before the next event has been read
    int ended = 0;                          // the end-of-track event has been played
    int64_t dueTick = 0;                    // the song's tick the next event falls on
    int32_t totalTicks = 0;                 // sum of all delta times, from CheckTrack

    MidiTrack() = default;
    MidiTrack(MidiTrack&&) = default;
    MidiTrack& operator=(MidiTrack&&) = default;
    // A copy would keep a play position into the other track's data.
    MidiTrack(const MidiTrack&) = delete;
    MidiTrack& operator=(const MidiTrack&) = delete;

    const uint8_t* Begin() const { return data.data(); }
    const uint8_t* End() const { return data.data() + data.size(); }
};

struct MidiSong {
    int16_t format = 0;
    int16_t trackCount = 0;
    int16_t division = 0;   // ticks per quarter note
    int32_t tempo = 500000; // microseconds per quarter note; tempo events change it
    std::vector<MidiTrack> tracks;

    MidiSong() = default;
    MidiSong(MidiSong&&) = default;
    MidiSong& operator=(MidiSong&&) = default;
    MidiSong(const MidiSong&) = delete;
    MidiSong& operator=(const MidiSong&) = delete;
};

constexpr int32_t MIDI_DEFAULT_TEMPO = 500000;

// What a read or a check came to: true when it read; false with the problem's text, which
// the result holds itself.
class [[nodiscard]] MidiReadResult {
  public:
    static MidiReadResult Read() { return MidiReadResult(); }
    // The text must be there: a refusal always says why.
    static MidiReadResult Refused(std::string problem) {
        MidiReadResult refused;
        refused.m_Read = false;
        refused.m_Problem = std::move(problem);
        return refused;
    }

    explicit operator bool() const { return m_Read; }
    // nullptr when it read; the text lives as long as the result.
    const char* Problem() const { return m_Read ? nullptr : m_Problem.c_str(); }

  private:
    MidiReadResult() = default;
    bool m_Read = true;
    std::string m_Problem;
};

// Read, or refused with an error text and the song's tracks released. A song that takes no
// time to play is refused too: it would end, and be read again, at every wake.
MidiReadResult ReadMidiFile(const char* path, MidiSong* song);

// Releases every track's data, then the track array; safe to call again.
void FreeTracks(MidiSong* song);

// Read when the track is playable, else refused with a text naming the track and the offset.
// Sets the track's total ticks. The text stays valid until this thread's next call.
MidiReadResult CheckTrack(MidiSong* song, MidiTrack* track, int index);

// One event as the check, the player and the kit all read it.
struct MidiEvent {
    enum Kind { CHANNEL, META, SYSEX };
    Kind kind = CHANNEL;
    uint32_t message = 0; // a channel message, as MidiShortMessage packs it
    int metaType = -1;    // a meta event's type
    int32_t tempo = 0;    // a tempo event's microseconds per quarter note
    bool IsEndOfTrack() const { return kind == META && metaType == MIDI_META_END_OF_TRACK; }
};

// Reads the event behind a delta time, moving past it and keeping the running status. When
// refused, the problem is a format "Track %i Offset %i: ..." for the track index and the
// offset, with the position just behind the byte whose reading failed. An end of track is
// complete at its type byte.
MidiReadResult ReadMidiEvent(const uint8_t*& position, const uint8_t* end, uint8_t& runningStatus,
                             MidiEvent* event);

// Playing time in seconds from the first event to the last track's end, following every
// tempo change of every track (they all act on the one song tempo). 0 for a song that does
// not walk to its ends.
double MidiSongSeconds(const MidiSong& song);

// The next byte 0..255, advancing; -1 at the end.
int ReadByte(const uint8_t*& position, const uint8_t* end);

// A variable-length quantity, advancing; -1 at the end or when it grows too long.
int32_t ReadVarLen(const uint8_t*& position, const uint8_t* end);
