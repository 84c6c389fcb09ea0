#pragma once
// Builds Standard MIDI File bytes for the sound tests.

#include <cstdint>
#include <initializer_list>
#include <vector>

using Bytes = std::vector<unsigned char>;

inline void Append(Bytes& to, const Bytes& from) {
    to.insert(to.end(), from.begin(), from.end());
}

inline Bytes BigEndian(uint32_t value, int count) {
    Bytes bytes;
    for (int i = count - 1; i >= 0; --i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    return bytes;
}

inline Bytes HeaderChunk(int format, int trackCount, int division) {
    Bytes bytes = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
    Append(bytes, BigEndian(uint32_t(format), 2));
    Append(bytes, BigEndian(uint32_t(trackCount), 2));
    Append(bytes, BigEndian(uint32_t(division), 2));
    return bytes;
}

// A track chunk whose declared length is the data's, unless told otherwise.
inline Bytes TrackChunk(const Bytes& data, int64_t declaredLength = -1) {
    Bytes bytes = {'M', 'T', 'r', 'k'};
    Append(bytes, BigEndian(uint32_t(declaredLength < 0 ? data.size() : declaredLength), 4));
    Append(bytes, data);
    return bytes;
}

inline Bytes MidiFileBytes(int format, int division, std::initializer_list<Bytes> tracks) {
    Bytes bytes = HeaderChunk(format, int(tracks.size()), division);
    for (const Bytes& track : tracks)
        Append(bytes, TrackChunk(track));
    return bytes;
}

// The standard RIFF form: "RIFF", size, "RMID", "data", size, then the bare file.
inline Bytes RiffWrapped(const Bytes& midi) {
    Bytes bytes = {'R', 'I', 'F', 'F'};
    Append(bytes, BigEndian(uint32_t(midi.size() + 12), 4)); // endianness is not looked at
    Append(bytes, {'R', 'M', 'I', 'D', 'd', 'a', 't', 'a'});
    Append(bytes, BigEndian(uint32_t(midi.size()), 4));
    Append(bytes, midi);
    return bytes;
}

inline const Bytes END_OF_TRACK = {0x00, 0xFF, 0x2F, 0x00};

// One track: a note on, a quarter note later its note off (running status), the end.
inline Bytes SimpleTrack() {
    return {0x00, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
}
