#pragma once
// Reads a Standard MIDI File (format 0 or 1, ticks per quarter note, optionally inside a
// RIFF wrapper) into memory and checks every track event by event before anything plays.
// Every failure comes back as a text; nothing is thrown, logged or shown here.

#include <cstdint>
#include <vector>

// One track chunk with the play state the sequencer keeps for it.
struct MidiTrack {
    int32_t length = 0;
    std::vector<uint8_t> data;         // the chunk's data, unchanged
    const uint8_t* position = nullptr; // next byte to play
    uint8_t runningStatus = 255;       // last status byte met; 255 = none yet
    int waiting = 0;                   // the delta time before the next event has been read
    int ended = 0;                     // the end-of-track event has been played
    float remaining = 0.0f;            // ticks still to wait before the next event
    int32_t totalTicks = 0;            // sum of all delta times, from CheckTrack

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

// nullptr on success; otherwise an error text, with the song's tracks released.
const char* ReadMidiFile(const char* path, MidiSong* song);

// Releases every track's data, then the track array; safe to call again.
void FreeTracks(MidiSong* song);

// nullptr if the track is playable, else a text naming the track and the offset. Sets the
// track's total ticks. The text stays valid until this thread's next call.
const char* CheckTrack(MidiSong* song, MidiTrack* track, int index);

// The next byte 0..255, advancing; -1 at the end.
int ReadByte(const uint8_t*& position, const uint8_t* end);

// A variable-length quantity, advancing; -1 at the end or when it grows too long.
int32_t ReadVarLen(const uint8_t*& position, const uint8_t* end);
