#pragma once
// The numbers of the MIDI protocol and of the Standard MIDI File that the reader, the
// sequencer and the player speak: status bytes, meta-event types and the file's layout.

#include <cstdint>

// A byte with this bit set is a status byte; without it, a data byte.
constexpr int MIDI_STATUS_BIT = 0x80;
// The status's upper nibble is the message kind, the lower one the channel.
constexpr int MIDI_KIND_MASK = 0xF0;
constexpr int MIDI_CHANNEL_MASK = 0x0F;
constexpr int MIDI_CHANNEL_COUNT = 16;

// The channel message kind (the status's upper nibble) that the music level looks into.
constexpr int MIDI_CONTROL_CHANGE = 0xB0;
// Controllers (a control change's first data byte): the channel's volume, and the value a
// General MIDI device gives it until a tune sets one.
constexpr int MIDI_CONTROLLER_CHANNEL_VOLUME = 7;
constexpr int MIDI_DEFAULT_CHANNEL_VOLUME = 100;
constexpr int MIDI_DATA_MAX = 0x7F;

// Channel message kinds (the status's upper nibble) that carry one data byte; the others
// carry two.
constexpr int MIDI_PROGRAM_CHANGE = 0xC0;
constexpr int MIDI_CHANNEL_PRESSURE = 0xD0;
// From here on the status bytes are system messages, which no running status carries.
constexpr int MIDI_SYSTEM = 0xF0;

// System exclusive, and the escape that continues one or sends any bytes as they stand.
constexpr int MIDI_SYSEX = 0xF0;
constexpr int MIDI_SYSEX_ESCAPE = 0xF7;
// In a file: the meta event's first byte (on the wire the same byte is a System Reset).
constexpr int MIDI_META = 0xFF;

// Meta-event types. The sequence number (0x00) and the text events up to the marker are one
// family of lengths, the sequencer-specific event goes with them.
constexpr int MIDI_META_MARKER = 0x06;
constexpr int MIDI_META_END_OF_TRACK = 0x2F;
constexpr int MIDI_META_SET_TEMPO = 0x51;
constexpr int MIDI_META_SEQUENCER_SPECIFIC = 0x7F;
// A set-tempo event's data: microseconds per quarter note in three big-endian bytes.
constexpr int MIDI_TEMPO_BYTES = 3;

// A track's running status before it has met any status byte.
constexpr uint8_t MIDI_NO_STATUS = 0xFF;

// A variable-length quantity: seven bits a byte, most significant first, the top bit set on
// every byte but the last.
constexpr int MIDI_VARLEN_MORE = 0x80;
constexpr int MIDI_VARLEN_BITS = 0x7F;
constexpr int MIDI_VARLEN_BASE = 0x80;

// The file's layout: chunks of a four-letter id and a four-byte length, the header chunk's
// data six bytes (format, track count, division). Format 0 is one track and 1 tracks played
// together, both read; format 2, independent songs, is known but not played.
constexpr int MIDI_CHUNK_ID_BYTES = 4;
constexpr int MIDI_CHUNK_HEAD_BYTES = 8;
constexpr int MIDI_HEADER_DATA_BYTES = 6;
constexpr int MIDI_FORMAT_SINGLE_TRACK = 0;
constexpr int MIDI_FORMAT_SEQUENTIAL = 2;
// "RIFF", its size, the form type, the data chunk's id and size: then the bare file.
constexpr int MIDI_RIFF_WRAPPER_BYTES = 20;

// The short message the output takes: status + 256 × first + 65536 × second data byte.
constexpr uint32_t MidiShortMessage(uint32_t status, uint32_t first, uint32_t second) {
    return status + 256u * first + 65536u * second;
}
constexpr uint32_t MidiStatusOf(uint32_t message) {
    return message & 0xFFu;
}
constexpr uint32_t MidiFirstDataOf(uint32_t message) {
    return (message >> 8) & 0xFFu;
}
constexpr uint32_t MidiSecondDataOf(uint32_t message) {
    return (message >> 16) & 0xFFu;
}
