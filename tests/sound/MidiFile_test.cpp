/*
 * Feeds hand-built MIDI bytes to the file reader and to the parts it rests on, and compares the
 * resulting error text or song. Whole files go through a temporary file into ReadMidiFile, while
 * CheckTrack, ReadVarLen and ReadByte are called directly on bytes in memory. Error texts are
 * compared in full, including the track number and the offset, so a change in wording or in how
 * far a read advances shows up here. A refused file must leave the song without tracks.
 */
#include "sound/MidiFile.h"

#include "sound/MidiBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const FILE_HEADER = "Error encountered when reading the MIDI file header.";
const char* const HEADER_CHUNK = "Error encountered when reading the MIDI header chunk.";
const char* const INCONSISTENT = "Error due to inconsistent information in MIDI header chunk.";
const char* const TRACK_CHUNK = "Error encountered when reading track chunk.";
const char* const MEMORY = "Error encountered when allocating memory for this file.";
const char* const NO_TIME = "The song in this file takes no time to play.";
// The tail CheckTrack puts behind the track and offset when the data runs out where an event or
// its delta-time should start.
const std::string NO_END = "Track data ends without an end-of-track event.";

std::string Describe(const char* text) {
    // The reader returns a null pointer on success, which must not be turned into a std::string
    // directly.
    return text ? text : "(none)";
}

// Writes the bytes to a file and reads it; the result's text or "(none)".
std::string ReadBytesAsSong(const Bytes& bytes, MidiSong* song) {
    // The directory lasts only until this function returns, and callers look at the song
    // afterwards, so the song has to hold its own copy of the track data.
    TempDir dir;
    const std::string path = dir.File("tune.mid");
    WriteBytes(path, bytes);
    return Describe(ReadMidiFile(path.c_str(), song));
}

Bytes Prefix(const Bytes& bytes, size_t count) {
    // The count must not be larger than the number of bytes, since nothing here limits it.
    return Bytes(bytes.begin(), bytes.begin() + long(count));
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    // Takes ready pieces in order and adds no lengths of its own, so a case can join chunks whose
    // headers disagree with what follows.
    Bytes all;
    for (const Bytes& part : parts)
        Append(all, part);
    return all;
}

TEST(ReadMidiFile, RefusesBrokenFilesWithTheirTexts) {
    // This is 33 bytes: 14 of header chunk, 8 of track chunk header and 11 of track data. A prefix
    // of 13 therefore cuts the header by one byte, and 24 bytes of the RIFF form leave just the
    // four of "MThd" behind the 20-byte wrapper.
    const Bytes good = MidiFileBytes(0, 96, {SimpleTrack()});
    // The 16-bit and 32-bit fields count as signed: 0xFFFF stands for format or track count -1,
    // and 0xFFFFFFF0 for track length -16. The helper's length parameter has 64 bits, so
    // 0xFFFFFFF0 is still positive there and is written as given. In the tempo case 0x60 is 96
    // ticks, one quarter at division 96, so the song lasts a single microsecond and counts as
    // taking no time.
    const struct {
        const char* name;
        Bytes bytes;
        std::string text;
    } cases[] = {
        {"empty", {}, FILE_HEADER},
        {"short header", Prefix(good, 13), FILE_HEADER},
        {"RIFF with nothing behind", Prefix(RiffWrapped(good), 24), FILE_HEADER},
        {"wrong tag", Concat({{'M', 'T', 'h', 'x'}, Bytes(good.begin() + 4, good.end())}),
         HEADER_CHUNK},
        {"header length 5",
         Concat({{'M', 'T', 'h', 'd', 0, 0, 0, 5}, Bytes(good.begin() + 8, good.end())}),
         HEADER_CHUNK},
        {"header longer than the file",
         Concat({{'M', 'T', 'h', 'd', 0, 0, 0, 0xFF}, Bytes(good.begin() + 8, good.end())}),
         HEADER_CHUNK},
        {"header length 0xFFFFFFFF",
         Concat(
             {{'M', 'T', 'h', 'd', 0xFF, 0xFF, 0xFF, 0xFF}, Bytes(good.begin() + 8, good.end())}),
         HEADER_CHUNK},
        {"RIFF inside RIFF", RiffWrapped(RiffWrapped(good)), HEADER_CHUNK},
        {"SMPTE division", Concat({HeaderChunk(0, 1, 0xE728), TrackChunk(SimpleTrack())}),
         "The SMPTE time codes used in this file are not supported by this program."},
        {"format 0 with two tracks", MidiFileBytes(0, 96, {SimpleTrack(), SimpleTrack()}),
         INCONSISTENT},
        {"format 3", Concat({HeaderChunk(3, 1, 96), TrackChunk(SimpleTrack())}), INCONSISTENT},
        {"negative format", Concat({HeaderChunk(0xFFFF, 1, 96), TrackChunk(SimpleTrack())}),
         INCONSISTENT},
        {"format 2", MidiFileBytes(2, 96, {SimpleTrack()}),
         "The format of this MIDI file is not supported by this program."},
        {"negative track count", Concat({HeaderChunk(1, 0xFFFF, 96), TrackChunk(SimpleTrack())}),
         MEMORY},
        {"fewer tracks than announced", Concat({HeaderChunk(1, 3, 96), TrackChunk(SimpleTrack())}),
         TRACK_CHUNK},
        {"wrong track tag",
         Concat({HeaderChunk(0, 1, 96), {'M', 'T', 'r', 'x', 0, 0, 0, 4}, END_OF_TRACK}),
         TRACK_CHUNK},
        {"short track chunk header", Concat({HeaderChunk(0, 1, 96), {'M', 'T', 'r', 'k', 0}}),
         TRACK_CHUNK},
        {"track one byte short", Concat({HeaderChunk(0, 1, 96), TrackChunk(END_OF_TRACK, 5)}),
         TRACK_CHUNK},
        {"huge track length", Concat({HeaderChunk(0, 1, 96), TrackChunk(END_OF_TRACK, 0x7FFFFFFF)}),
         TRACK_CHUNK},
        {"negative track length",
         Concat({HeaderChunk(0, 1, 96), TrackChunk(END_OF_TRACK, 0xFFFFFFF0)}), TRACK_CHUNK},
        {"note on without end of track", MidiFileBytes(0, 96, {{0x00, 0x90, 0x3C, 0x64}}),
         "Error encountered in file: Track 0 Offset 4: Track data ends without an end-of-track "
         "event."},
        {"unknown chunk running past the end",
         Concat(
             {HeaderChunk(0, 1, 96), {'X', 'F', 'I', 'H', 0, 0, 0, 9}, TrackChunk(END_OF_TRACK)}),
         TRACK_CHUNK},
        {"only unknown chunks", Concat({HeaderChunk(0, 1, 96), {'X', 'F', 'I', 'H', 0, 0, 0, 0}}),
         TRACK_CHUNK},
        {"second track broken", MidiFileBytes(1, 96, {SimpleTrack(), {0x00, 0xF4}}),
         "Error encountered in file: Track 1 Offset 2: Incorrect first byte."},
        {"division 0", MidiFileBytes(0, 0, {SimpleTrack()}), INCONSISTENT},
        {"every event at tick 0",
         MidiFileBytes(0, 96, {{0x00, 0x90, 0x3C, 0x64, 0x00, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00}}),
         NO_TIME},
        {"two empty tracks", MidiFileBytes(1, 96, {END_OF_TRACK, END_OF_TRACK}), NO_TIME},
        {"a quarter note at a tempo of 1 microsecond",
         MidiFileBytes(0, 96, {{0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x01, 0x60, 0xFF, 0x2F, 0x00}}),
         NO_TIME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new song for each case, so that the empty track list comes from this read. In the case
        // with a broken second track, the first one was good and must not be left behind either.
        MidiSong song;
        EXPECT_EQ(ReadBytesAsSong(c.bytes, &song), c.text);
        EXPECT_TRUE(song.tracks.empty());
    }
}

TEST(ReadMidiFile, MissingFileCannotBeLoaded) {
    TempDir dir;
    MidiSong song;
    // No file was written, and the text differs from that of an empty file, which opens but has no
    // header.
    EXPECT_STREQ(ReadMidiFile(dir.File("absent.mid").c_str(), &song),
                 "File cannot be loaded for reading.");
}

TEST(ReadMidiFile, FillsTheSongFromTheFile) {
    // The delta 0x83 0x00 is 3 * 128 + 0 = 384 ticks, the total expected for this track. It comes
    // after a program change, which has a single data byte.
    const Bytes second = {0x00, 0xC1, 0x05, 0x83, 0x00, 0x91, 0x40, 0x50, 0x00, 0xFF, 0x2F, 0x00};
    MidiSong song;
    ASSERT_EQ(ReadBytesAsSong(MidiFileBytes(1, 480, {SimpleTrack(), second}), &song), "(none)");
    EXPECT_EQ(song.format, 1);
    EXPECT_EQ(song.trackCount, 2);
    EXPECT_EQ(song.division, 480);
    // Neither track sets a tempo, so this is the MIDI default of 500000 microseconds per quarter
    // note, or 120 beats per minute.
    EXPECT_EQ(song.tempo, 500000);
    ASSERT_EQ(song.tracks.size(), 2u);
    EXPECT_EQ(song.tracks[0].length, int32_t(SimpleTrack().size()));
    EXPECT_EQ(song.tracks[0].data, SimpleTrack());
    // The one delta that is not zero in this track is 0x60, which is 96 ticks.
    EXPECT_EQ(song.tracks[0].totalTicks, 96);
    EXPECT_EQ(song.tracks[1].data, second);
    EXPECT_EQ(song.tracks[1].totalTicks, 384);
}

TEST(ReadMidiFile, RiffWrappedFileReadsLikeTheBareOne) {
    const Bytes bare = MidiFileBytes(0, 96, {SimpleTrack()});
    MidiSong plain, wrapped;
    ASSERT_EQ(ReadBytesAsSong(bare, &plain), "(none)");
    // The wrapper puts 20 bytes in front of the file. The bytes behind them are the same, so the
    // fields compared below must match the plain read.
    ASSERT_EQ(ReadBytesAsSong(RiffWrapped(bare), &wrapped), "(none)");
    EXPECT_EQ(wrapped.format, plain.format);
    EXPECT_EQ(wrapped.division, plain.division);
    ASSERT_EQ(wrapped.tracks.size(), 1u);
    EXPECT_EQ(wrapped.tracks[0].data, plain.tracks[0].data);
}

TEST(ReadMidiFile, ReadsOnlyTheAnnouncedTracks) {
    // The header announces one track. The second chunk holds 0xF4, which would be refused if it
    // were checked, and the last four bytes are no chunk at all, so success shows that reading
    // stopped after the first track.
    const Bytes bytes = Concat({HeaderChunk(1, 1, 96),
                                TrackChunk(SimpleTrack()),
                                TrackChunk({0x00, 0xF4}),
                                {'j', 'u', 'n', 'k'}});
    MidiSong song;
    ASSERT_EQ(ReadBytesAsSong(bytes, &song), "(none)");
    EXPECT_EQ(song.tracks.size(), 1u);
}

// What the file format allows beyond the plain layout: a longer header chunk and chunks of
// unknown kinds, before, between and after the tracks, all passed over.
TEST(ReadMidiFile, SkipsTheExtraHeaderBytesAndUnknownChunks) {
    const Bytes second = {0x00, 0xC1, 0x05, 0x83, 0x00, 0x91, 0x40, 0x50, 0x00, 0xFF, 0x2F, 0x00};
    Bytes longHeader = HeaderChunk(1, 2, 480);
    // Index 7 is the lowest byte of the big-endian header length, raised here from 6 to 8 to cover
    // the two bytes added next.
    longHeader[7] = 8;
    Append(longHeader, {'M', 'T'}); // two bytes more, which a reader of six must pass over
    // The three data bytes look like the start of a track tag, so the reader has to go by the
    // declared length and not search for the next tag. The length is odd, and no padding byte
    // follows.
    const Bytes alien = {'X', 'F', 'I', 'H', 0, 0, 0, 3, 'M', 'T', 'r'};
    // With a length of zero, passing over this chunk means passing over its eight header bytes
    // alone.
    const Bytes empty = {'X', 'F', 'K', 'M', 0, 0, 0, 0};
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"8-byte header", Concat({longHeader, TrackChunk(SimpleTrack()), TrackChunk(second)})},
        {"unknown chunk between the tracks",
         Concat({HeaderChunk(1, 2, 480), TrackChunk(SimpleTrack()), alien, TrackChunk(second)})},
        {"unknown chunks before the first track",
         Concat({HeaderChunk(1, 2, 480), empty, alien, TrackChunk(SimpleTrack()),
                 TrackChunk(second)})},
        {"both, and an unknown chunk at the end",
         Concat({longHeader, TrackChunk(SimpleTrack()), alien, TrackChunk(second), alien})},
        {"both inside RIFF",
         RiffWrapped(Concat({longHeader, alien, TrackChunk(SimpleTrack()), TrackChunk(second)}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MidiSong song;
        ASSERT_EQ(ReadBytesAsSong(c.bytes, &song), "(none)");
        // Each layout carries the same two tracks, so one set of expected values serves all the
        // rows.
        EXPECT_EQ(song.format, 1);
        EXPECT_EQ(song.division, 480);
        ASSERT_EQ(song.tracks.size(), 2u);
        EXPECT_EQ(song.tracks[0].data, SimpleTrack());
        EXPECT_EQ(song.tracks[1].data, second);
    }
}

TEST(FreeTracks, ReleasesEverythingAndCanRunTwice) {
    MidiSong song;
    ASSERT_EQ(ReadBytesAsSong(MidiFileBytes(1, 96, {SimpleTrack(), SimpleTrack()}), &song),
              "(none)");
    FreeTracks(&song);
    EXPECT_TRUE(song.tracks.empty());
    // The second call meets a song whose tracks are already gone and must leave it empty.
    FreeTracks(&song);
    EXPECT_TRUE(song.tracks.empty());
}

// Checks raw track data as the reader would; the check's text or "(none)".
std::string Check(const Bytes& data, int index = 0) {
    MidiSong song;
    MidiTrack track;
    track.data = data;
    // The length is a field of its own beside the data and has to be set with it; here it equals
    // the size, as it does after a file is read.
    track.length = int32_t(data.size());
    return Describe(CheckTrack(&song, &track, index));
}

TEST(CheckTrack, NamesTheTrackTheOffsetAndTheProblem) {
    // 0x81 0x48 is the length 1 * 128 + 72 = 200, matching the 200 letters added next.
    Bytes longName = {0x00, 0xFF, 0x03, 0x81, 0x48};
    longName.resize(longName.size() + 200, 'a');
    Append(longName, END_OF_TRACK);
    // A meta event outside the text family whose length needs two bytes: 128 bytes of data.
    Bytes portMeta = {0x00, 0xFF, 0x21, 0x81, 0x00};
    portMeta.resize(portMeta.size() + 128, 0x01);
    // The check has to pass over exactly the 128 data bytes to find this note on at its delta.
    Append(portMeta, {0x00, 0x90, 0x3C, 0x64});
    Append(portMeta, END_OF_TRACK);
    // Nine deltas of 0x0FFFFFFF each followed by an empty text event: the ninth overflows.
    Bytes overflow;
    // Eight deltas sum to 2147483640, seven below the largest 32-bit signed value. Each round
    // takes 7 bytes, so the failure comes at 8 * 7 + 4 = 60, right after the ninth delta is read
    // and before its event.
    for (int i = 0; i < 9; ++i)
        Append(overflow, {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x01, 0x00});
    // The offset is the number of bytes read when the problem is found, so an offending byte
    // counts: a status in place of the velocity at index 3 gives offset 4. Where the data runs
    // out, the offset is the track's size. A tempo event of the wrong length is reported after its
    // data, at 4 + 2 = 6 or 4 + 4 = 8. The check ends at FF 2F without needing the length byte
    // behind it, as the SysEx row shows.
    const struct {
        const char* name;
        Bytes data;
        std::string text;
    } cases[] = {
        {"tempo meta with length byte 3",
         {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00},
         "(none)"},
        {"200-byte track name", longName, "(none)"},
        {"running status across a meta event",
         {0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x01, 0x00, 0x10, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00},
         "(none)"},
        {"program change and pressure take one data byte",
         {0x00, 0xC0, 0x05, 0x00, 0xD0, 0x40, 0x00, 0xFF, 0x2F, 0x00},
         "(none)"},
        {"SysEx both kinds",
         {0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xF7, 0x01, 0x7F, 0x00, 0xFF, 0x2F},
         "(none)"},
        {"padded delta, small value", {0x80, 0x80, 0x80, 0x80, 0x7F, 0xFF, 0x2F, 0x00}, "(none)"},
        {"bytes after the end are ignored", {0x00, 0xFF, 0x2F, 0x00, 0xF4, 0xF4}, "(none)"},
        {"empty track", {}, "Track 0 Offset 0: " + NO_END},
        {"note off as the last event",
         {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00},
         "Track 0 Offset 8: " + NO_END},
        {"a delta after the last event", {0x00, 0xC0, 0x05, 0x10}, "Track 0 Offset 4: " + NO_END},
        {"a delta cut short", {0x00, 0xC0, 0x05, 0x81}, "Track 0 Offset 4: Delta-time problem."},
        {"five-byte delta",
         {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00},
         "Track 0 Offset 5: Delta-time problem."},
        {"total ticks overflow", overflow, "Track 0 Offset 60: Total ticks can't fit in integer."},
        {"no event after the delta", {0x00}, "Track 0 Offset 1: " + NO_END},
        {"meta without type", {0x00, 0xFF}, "Track 0 Offset 2: Second byte problem on meta-event."},
        {"text meta without length",
         {0x00, 0xFF, 0x01},
         "Track 0 Offset 3: Variable-length problem on meta-event."},
        {"text meta cut short",
         {0x00, 0xFF, 0x01, 0x05, 0x41},
         "Track 0 Offset 5: Variable-length data on meta-event."},
        {"tempo meta without length",
         {0x00, 0xFF, 0x51},
         "Track 0 Offset 3: Length problem on meta-event."},
        {"tempo meta cut short",
         {0x00, 0xFF, 0x51, 0x03, 0x07},
         "Track 0 Offset 5: Data problem on meta-event."},
        {"SysEx without length",
         {0x00, 0xF0},
         "Track 0 Offset 2: Variable-length problem on SysEx message."},
        {"SysEx cut short",
         {0x00, 0xF0, 0x05, 0x01},
         "Track 0 Offset 4 Variable-Length data on SysEx message."},
        {"system common byte", {0x00, 0xF1, 0x00}, "Track 0 Offset 2: Incorrect first byte."},
        {"status at the end", {0x00, 0x90}, "Track 0 Offset 2: Message first data byte problem."},
        {"status followed by status",
         {0x00, 0x90, 0x80},
         "Track 0 Offset 3: Message first data byte problem."},
        {"note without velocity",
         {0x00, 0x90, 0x3C},
         "Track 0 Offset 3: Message second data byte problem."},
        {"velocity is a status",
         {0x00, 0x90, 0x3C, 0x90},
         "Track 0 Offset 4: Message second data byte problem."},
        {"data byte before any status",
         {0x00, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x00},
         "Track 0 Offset 2: Data byte before any status."},
        {"data byte after only a SysEx",
         {0x00, 0xF0, 0x00, 0x00, 0x3C, 0x64},
         "Track 0 Offset 5: Data byte before any status."},
        {"port meta with a two-byte length", portMeta, "(none)"},
        {"tempo meta two bytes long",
         {0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1, 0x00, 0xFF, 0x2F, 0x00},
         "Track 0 Offset 6: Tempo meta-event is not three bytes long."},
        {"tempo meta four bytes long",
         {0x00, 0xFF, 0x51, 0x04, 0x00, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00},
         "Track 0 Offset 8: Tempo meta-event is not three bytes long."},
        {"tempo of zero",
         {0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x2F, 0x00},
         "Track 0 Offset 7: Tempo of zero on meta-event."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.data), c.text);
    }
    // The index goes into the text as passed, whatever the position of the track in a song.
    EXPECT_EQ(Check({0x00, 0xF1}, 7), "Track 7 Offset 2: Incorrect first byte.");
}

TEST(ReadVarLen, ReadsQuantitiesAndRefusesOverlongOnes) {
    // Each byte adds seven bits, and a set top bit means another byte follows: 0x81 0x00 is 1 *
    // 128 + 0 = 128. Five bytes are accepted if the value stays small enough: 0x3FFFFFFF passes,
    // while the last row would be 0x40000000 and gives -1.
    const struct {
        Bytes bytes;
        int32_t value;
        long consumed;
    } cases[] = {
        {{}, -1, 0},
        {{0x00}, 0, 1},
        {{0x7F, 0x12}, 127, 1},
        {{0x81, 0x00}, 128, 2},
        {{0xFF, 0x7F}, 16383, 2},
        {{0xFF, 0xFF, 0xFF, 0x7F}, 0x0FFFFFFF, 4},
        {{0x81}, -1, 1},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, -1, 5},
        {{0x80, 0x80, 0x80, 0x80, 0x7F}, 127, 5},
        {{0x83, 0xFF, 0xFF, 0xFF, 0x7F}, 0x3FFFFFFF, 5},
        {{0x84, 0x80, 0x80, 0x80, 0x00}, -1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const uint8_t* position = c.bytes.data();
        EXPECT_EQ(ReadVarLen(position, c.bytes.data() + c.bytes.size()), c.value);
        // The position moves past the bytes read even when the result is -1, by 1 for a lone 0x81
        // and by 5 for an overlong value. The offsets CheckTrack reports for bad deltas depend on
        // this.
        EXPECT_EQ(position - c.bytes.data(), c.consumed);
    }
}

TEST(ReadByte, StopsAtTheEnd) {
    const Bytes bytes = {0xFE};
    const uint8_t* position = bytes.data();
    const uint8_t* end = bytes.data() + 1;
    // The byte comes back as a non-negative int, so even high values such as 0xFE stay distinct
    // from the -1 that means the end.
    EXPECT_EQ(ReadByte(position, end), 0xFE);
    EXPECT_EQ(ReadByte(position, end), -1);
    // A read at the end leaves the position where it is, so repeated calls never step past the
    // data.
    EXPECT_EQ(position, end);
}

} // namespace
