#pragma once
// The numbers of the MIDI protocol and of the Standard MIDI File that the reader, the
// sequencer, the player and the generator's tune speak: status bytes, notes, controllers,
// General MIDI instruments and drums, meta-event types and the file's layout.

#include <cstdint>

// A byte with this bit set is a status byte; without it, a data byte.
constexpr int MIDI_STATUS_BIT = 0x80;
// The status's upper nibble is the message kind, the lower one the channel.
constexpr int MIDI_KIND_MASK = 0xF0;
constexpr int MIDI_CHANNEL_MASK = 0x0F;
constexpr int MIDI_CHANNEL_COUNT = 16;

// Channel message kinds (the status's upper nibble) with two data bytes: a note's end and
// start (note number, velocity), and the control change the music level looks into.
constexpr int MIDI_NOTE_OFF = 0x80;
constexpr int MIDI_NOTE_ON = 0x90;
constexpr int MIDI_CONTROL_CHANGE = 0xB0;
// Controllers (a control change's first data byte): the channel's volume, and the value a
// General MIDI device gives it until a tune sets one; the pan, from left (0) over the
// middle to right (127).
constexpr int MIDI_CONTROLLER_CHANNEL_VOLUME = 7;
constexpr int MIDI_DEFAULT_CHANNEL_VOLUME = 100;
constexpr int MIDI_CONTROLLER_PAN = 10;
constexpr int MIDI_PAN_CENTRE = 64;
constexpr int MIDI_DATA_MAX = 0x7F;
// The velocity a note's end carries when its release has no speed of its own.
constexpr int MIDI_NOTE_OFF_VELOCITY = 64;

// Note numbers (a note message's first data byte), a semitone a step, middle C 60: the
// white keys of the two octaves from the C below middle C, and the octave that moves any
// of them.
constexpr int MIDI_OCTAVE = 12;
constexpr int MIDI_NOTE_C3 = 48;
constexpr int MIDI_NOTE_D3 = 50;
constexpr int MIDI_NOTE_E3 = 52;
constexpr int MIDI_NOTE_F3 = 53;
constexpr int MIDI_NOTE_G3 = 55;
constexpr int MIDI_NOTE_A3 = 57;
constexpr int MIDI_NOTE_B3 = 59;
constexpr int MIDI_NOTE_C4 = 60;
constexpr int MIDI_NOTE_D4 = 62;
constexpr int MIDI_NOTE_E4 = 64;
constexpr int MIDI_NOTE_F4 = 65;
constexpr int MIDI_NOTE_G4 = 67;
constexpr int MIDI_NOTE_A4 = 69;
constexpr int MIDI_NOTE_B4 = 71;

// General MIDI: the instruments (a program change's data byte, counted from 0) the tune
// plays, and on the percussion channel (the tenth, 9 counted from 0) each note number is a
// drum.
constexpr int MIDI_INSTRUMENT_PIANO = 0;
constexpr int MIDI_INSTRUMENT_MUSIC_BOX = 10;
constexpr int MIDI_INSTRUMENT_MARIMBA = 12;
constexpr int MIDI_INSTRUMENT_ACOUSTIC_BASS = 32;
constexpr int MIDI_INSTRUMENT_CLARINET = 71;
constexpr int MIDI_PERCUSSION_CHANNEL = 9;
constexpr int MIDI_DRUM_KIT_STANDARD = 0; // the percussion channel's program
constexpr int MIDI_DRUM_BASS_DRUM = 36;
constexpr int MIDI_DRUM_CLOSED_HI_HAT = 42;
constexpr int MIDI_DRUM_MARACAS = 70;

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
constexpr int MIDI_META_TRACK_NAME = 0x03;
constexpr int MIDI_META_MARKER = 0x06;
constexpr int MIDI_META_END_OF_TRACK = 0x2F;
constexpr int MIDI_META_SET_TEMPO = 0x51;
constexpr int MIDI_META_TIME_SIGNATURE = 0x58;
constexpr int MIDI_META_SEQUENCER_SPECIFIC = 0x7F;
// A set-tempo event's data: microseconds per quarter note in three big-endian bytes.
constexpr int MIDI_TEMPO_BYTES = 3;
// A time signature's data: beats a bar, the beat's note as a power of two (2: a quarter),
// MIDI clocks a metronome click (a quarter note is 24) and thirty-second notes a quarter.
constexpr int MIDI_CLOCKS_PER_QUARTER = 24;
constexpr int MIDI_THIRTY_SECONDS_PER_QUARTER = 8;

// A track's running status before it has met any status byte.
constexpr uint8_t MIDI_NO_STATUS = 0xFF;

// A variable-length quantity: seven bits a byte, most significant first, the top bit set on
// every byte but the last.
constexpr int MIDI_VARLEN_MORE = 0x80;
constexpr int MIDI_VARLEN_BITS = 0x7F;
constexpr int MIDI_VARLEN_BASE = 0x80;

// The file's layout: chunks of a four-letter id and a four-byte length, big-endian like
// every number of the file, the header chunk's data six bytes (format, track count,
// division). Format 0 is one track and 1 tracks played together, both read; format 2,
// independent songs, is known but not played.
constexpr int MIDI_CHUNK_ID_BYTES = 4;
constexpr int MIDI_CHUNK_HEAD_BYTES = 8;
constexpr int MIDI_HEADER_DATA_BYTES = 6;
constexpr char MIDI_HEADER_CHUNK_ID[] = "MThd";
constexpr char MIDI_TRACK_CHUNK_ID[] = "MTrk";
constexpr int MIDI_FORMAT_SINGLE_TRACK = 0;
constexpr int MIDI_FORMAT_SIMULTANEOUS = 1;
constexpr int MIDI_FORMAT_SEQUENTIAL = 2;
// "RIFF", its size, the form type, the data chunk's id and size: then the bare file.
constexpr char MIDI_RIFF_ID[] = "RIFF";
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
