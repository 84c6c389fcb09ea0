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

// nullptr on success; otherwise an error text, with the song's tracks released. A song that
// takes no time to play is refused too: it would end, and be read again, at every wake.
const char* ReadMidiFile(const char* path, MidiSong* song);

// Releases every track's data, then the track array; safe to call again.
void FreeTracks(MidiSong* song);

// nullptr if the track is playable, else a text naming the track and the offset. Sets the
// track's total ticks. The text stays valid until this thread's next call.
const char* CheckTrack(MidiSong* song, MidiTrack* track, int index);

// One event as the check, the player and the kit all read it.
struct MidiEvent {
    enum Kind { CHANNEL, META, SYSEX };
    Kind kind = CHANNEL;
    uint32_t message = 0; // a channel message: status + 256 × first + 65536 × second data byte
    int metaType = -1;    // a meta event's type
    int32_t tempo = 0;    // a tempo event's microseconds per quarter note
    bool IsEndOfTrack() const { return kind == META && metaType == 47; }
};

// Reads the event behind a delta time, moving past it and keeping the running status. nullptr
// when it reads; else the problem as a format "Track %i Offset %i: ..." for the track index
// and the offset, with the position just behind the byte whose reading failed. An end of track
// is complete at its type byte.
const char* ReadMidiEvent(const uint8_t*& position, const uint8_t* end, uint8_t& runningStatus,
                          MidiEvent* event);

// Playing time in seconds from the first event to the last track's end, following every
// tempo change of every track (they all act on the one song tempo). 0 for a song that does
// not walk to its ends.
double MidiSongSeconds(const MidiSong& song);

// The next byte 0..255, advancing; -1 at the end.
int ReadByte(const uint8_t*& position, const uint8_t* end);

// A variable-length quantity, advancing; -1 at the end or when it grows too long.
int32_t ReadVarLen(const uint8_t*& position, const uint8_t* end);
