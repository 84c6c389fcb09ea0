/*
 * Builds small files byte by byte in a temporary directory, passes their paths to CheckMusicFile
 * and compares the exit code and text that come back. Accepted files give 0 and a line with
 * format, track count, division and length in seconds; rejected ones give 1 and an error text. Two
 * shared tracks carry the timing: tempo changes sit in one and notes in the other, so the expected
 * length comes out only when both are read together.
 */
#include "sound/MusicCheck.h"

#include "sound/MidiBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Lays chunks end to end in the order given, for cases whose header or chunk sequence is put
// together by hand.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        Append(all, part);
    return all;
}

// Tempo track: 500000 for two quarter notes, then 250000 for two more.
const Bytes TEMPO_TRACK = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x81, 0x40, 0xFF,
                           0x51, 0x03, 0x03, 0xD0, 0x90, 0x81, 0x40, 0xFF, 0x2F, 0x00};
// Notes until tick 576, past the tempo track's end: the last tempo still holds.
const Bytes NOTE_TRACK = {0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x64, 0x84,
                          0x40, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};

TEST(CheckMusicFile, ReportsTheTuneOrTheReadersText) {
    // The 2.0 seconds come from the note track's end at tick 576: the first 192 ticks at 500000
    // last 1.0 s, the other 384 at 250000 another 1.0 s. In "Track 1 Offset 4" the track number
    // counts from 0, and 4 is the length of that track's data, where reading ran out.
    const struct {
        const char* name;
        Bytes bytes;
        int exitCode;
        std::string text;
    } cases[] = {
        {"two tracks with a tempo map", MidiFileBytes(1, 96, {TEMPO_TRACK, NOTE_TRACK}), 0,
         "music OK: format 1, 2 tracks, division 96, 2.0 seconds"},
        {"one quarter note at the default tempo", MidiFileBytes(0, 96, {SimpleTrack()}), 0,
         "music OK: format 0, 1 tracks, division 96, 0.5 seconds"},
        {"not a MIDI file",
         {'h', 'e', 'l', 'l', 'o', ',', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'},
         1,
         "Error encountered when reading the MIDI header chunk."},
        {"SMPTE division", Concat({HeaderChunk(0, 1, 0xE728), TrackChunk(SimpleTrack())}), 1,
         "The SMPTE time codes used in this file are not supported by this program."},
        {"format 2", MidiFileBytes(2, 96, {SimpleTrack()}), 1,
         "The format of this MIDI file is not supported by this program."},
        {"truncated track", Concat({HeaderChunk(0, 1, 96), TrackChunk(END_OF_TRACK, 1000)}), 1,
         "Error encountered when reading track chunk."},
        {"track without its end", MidiFileBytes(1, 96, {TEMPO_TRACK, {0x00, 0x90, 0x3C, 0x64}}), 1,
         "Error encountered in file: Track 1 Offset 4: Track data ends without an end-of-track "
         "event."},
        {"8-byte header",
         Concat({{'M', 'T', 'h', 'd', 0, 0, 0, 8, 0, 1, 0, 2, 0, 96, 0, 0},
                 TrackChunk(TEMPO_TRACK),
                 TrackChunk(NOTE_TRACK)}),
         0, "music OK: format 1, 2 tracks, division 96, 2.0 seconds"},
        {"unknown chunk between the tracks",
         Concat({HeaderChunk(1, 2, 96),
                 TrackChunk(TEMPO_TRACK),
                 {'X', 'Y', 'Z', 'W', 0, 0, 0, 2},
                 {0xFF, 0x2F},
                 TrackChunk(NOTE_TRACK)}),
         0, "music OK: format 1, 2 tracks, division 96, 2.0 seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("tune.mid");
        WriteBytes(path, c.bytes);
        const MusicCheckResult result = CheckMusicFile(path.c_str());
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.text, c.text);
    }
}

// Nothing is written to the directory first, so the path names no file.
TEST(CheckMusicFile, MissingFile) {
    TempDir dir;
    const MusicCheckResult result = CheckMusicFile(dir.File("KRV02.mid").c_str());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.text, "File cannot be loaded for reading.");
}

} // namespace
