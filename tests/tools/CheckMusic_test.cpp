/*
 * Runs the check-music command inside the test process and compares its exit code and exact
 * standard output with what is expected. The table tests build MIDI files from bytes in a
 * temporary folder and pass their paths to the command. The codes are 0 for a tune that passes, 1
 * for one refused and 2 for a wrong number of arguments.
 */
#include "tools/kit/Commands.h"

#include "sound/MidiBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct KitRun {
    int code;
    std::string out;
};

// The command's name goes in first as argv[0]. The pointers lead into the strings of args, so args
// must not change once they are collected.
KitRun CheckMusic(std::vector<std::string> args) {
    args.insert(args.begin(), "check-music");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    testing::internal::CaptureStdout();
    const int code = CheckMusicCommand(static_cast<int>(argv.size()), argv.data());
    return {code, testing::internal::GetCapturedStdout()};
}

TEST(CheckMusicCommand, PrintsOneLineAndExitsWithTheVerdict) {
    TempDir dir;
    const std::string good = dir.File("good.mid"), broken = dir.File("broken.mid");
    WriteBytes(good, MidiFileBytes(0, 96, {SimpleTrack()}));
    // Format 0 holds a single track, so two tracks contradict the header.
    WriteBytes(broken, MidiFileBytes(0, 96, {SimpleTrack(), SimpleTrack()}));
    // What the file format allows besides: a header chunk of 8 bytes, a chunk of its own kind.
    const std::string longHeader = dir.File("long-header.mid"), alien = dir.File("alien.mid");
    Bytes header = HeaderChunk(0, 1, 96);
    // Byte 7 is the low byte of the big-endian chunk length: 8 instead of 6 makes the two zeros
    // added next part of the header.
    header[7] = 8;
    Append(header, {0, 0});
    Append(header, TrackChunk(SimpleTrack()));
    WriteBytes(longHeader, header);
    Bytes withAlien = HeaderChunk(0, 1, 96);
    // Four type letters, the length 3, then three bytes to step over before the track.
    Append(withAlien, {'X', 'S', 'E', 'Q', 0, 0, 0, 3, 1, 2, 3});
    Append(withAlien, TrackChunk(SimpleTrack()));
    WriteBytes(alien, withAlien);
    const struct {
        std::string path;
        int code;
        std::string out;
    } cases[] = {
        {good, 0, "music OK: format 0, 1 tracks, division 96, 0.5 seconds\n"},
        {broken, 1, "Error due to inconsistent information in MIDI header chunk.\n"},
        {dir.File("absent.mid"), 1, "File cannot be loaded for reading.\n"},
        {longHeader, 0, "music OK: format 0, 1 tracks, division 96, 0.5 seconds\n"},
        {alien, 0, "music OK: format 0, 1 tracks, division 96, 0.5 seconds\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const KitRun run = CheckMusic({c.path});
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, c.out);
    }
}

// The forms the album once garbled or silenced, each refused by name; and a long meta length,
// which the check once read as one byte, passes with the playing time the player keeps.
TEST(CheckMusicCommand, RefusesWhatTheAlbumCannotPlayAsChecked) {
    // The length 0x81 0x00 is a variable-length number: 1 * 128 + 0 = 128 bytes of payload.
    Bytes longMeta = {0x00, 0xFF, 0x21, 0x81, 0x00};
    longMeta.resize(longMeta.size() + 128, 0x90);
    Append(longMeta, SimpleTrack());
    // The offsets in the messages count the track bytes read so far: 00 FF 51 02 07 A1 makes 6, 00
    // 3C makes 2. In the last case each delta time is 0, so the song ends at tick 0.
    const struct {
        const char* name;
        Bytes track;
        int code;
        std::string out;
    } cases[] = {
        {"a port meta with a two-byte length", longMeta, 0,
         "music OK: format 0, 1 tracks, division 96, 0.5 seconds\n"},
        {"a tempo two bytes long",
         {0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1, 0x60, 0xFF, 0x2F, 0x00},
         1,
         "Error encountered in file: Track 0 Offset 6: Tempo meta-event is not three bytes "
         "long.\n"},
        {"a data byte before any status",
         {0x00, 0x3C, 0x64, 0x60, 0xFF, 0x2F, 0x00},
         1,
         "Error encountered in file: Track 0 Offset 2: Data byte before any status.\n"},
        {"a song that takes no time",
         {0x00, 0x90, 0x3C, 0x64, 0x00, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00},
         1,
         "The song in this file takes no time to play.\n"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file; WriteBytes truncates it, so no tail of a longer
        // track remains.
        const std::string path = dir.File("tune.mid");
        WriteBytes(path, MidiFileBytes(0, 96, {c.track}));
        const KitRun run = CheckMusic({path});
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, c.out);
    }
}

// No file and two files make argc 1 and 3.
TEST(CheckMusicCommand, WantsExactlyOneFile) {
    EXPECT_EQ(CheckMusic({}).code, 2);
    EXPECT_EQ(CheckMusic({"a.mid", "b.mid"}).code, 2);
}

} // namespace
