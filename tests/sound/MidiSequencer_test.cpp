#include "sound/MidiSequencer.h"

#include "sound/MidiBytes.h"
#include "sound/MidiProtocol.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct SentMessage {
    int callback; // 1 for the first timer period
    uint32_t message;
    bool operator==(const SentMessage& other) const {
        return callback == other.callback && message == other.message;
    }
};

void PrintTo(const SentMessage& sent, std::ostream* out) {
    *out << "{" << sent.callback << ", 0x" << std::hex << sent.message << std::dec << "}";
}

bool IsChannelVolume(uint32_t message) {
    return (message & 0xF0) == MIDI_CONTROL_CHANGE &&
           ((message >> 8) & 0xFF) == MIDI_CONTROLLER_CHANNEL_VOLUME;
}

// Records what goes out in which timer period, the channel volumes apart from the rest; the
// song's end can restart it.
class RecordingSink : public MidiSink {
  public:
    void SendShortMessage(uint32_t message) override {
        (IsChannelVolume(message) ? volumes : sent).push_back({callback, message});
    }
    void SongEnded() override {
        endings.push_back(callback);
        if (onEnd)
            onEnd();
    }
    int callback = 0;
    std::vector<SentMessage> sent, volumes;
    std::vector<int> endings;
    std::function<void()> onEnd;
};

// A song checked as the reader checks it, built straight from track data.
MidiSong Song(int division, std::initializer_list<Bytes> tracks) {
    MidiSong song;
    song.format = tracks.size() == 1 ? 0 : 1;
    song.trackCount = int16_t(tracks.size());
    song.division = int16_t(division);
    int index = 0;
    for (const Bytes& data : tracks) {
        MidiTrack track;
        track.data = data;
        track.length = int32_t(data.size());
        const MidiReadResult check = CheckTrack(&song, &track, index++);
        EXPECT_TRUE(check) << check.Problem();
        song.tracks.push_back(std::move(track));
    }
    return song;
}

class Sequencer : public testing::Test {
  protected:
    // Runs timer periods until the count is reached or, unless told to go on, the song ends.
    void Run(int periods, bool pastTheEnd = false) {
        for (int i = 0; i < periods; ++i) {
            ++sink.callback;
            if (player.OnTimer() == 0 && !pastTheEnd)
                return;
        }
    }
    RecordingSink sink;
    MidiEventPlayer player{sink};
};

const uint32_t NOTE_ON = 0x643C90, NOTE_OFF = 0x003C80;

TEST_F(Sequencer, QuarterNoteAtDivision96LastsFiveHundredPeriods) {
    player.Start(
        Song(96, {{0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00}}), 1);
    Run(1000);
    const std::vector<SentMessage> expected = {{1, NOTE_ON}, {501, NOTE_OFF}};
    EXPECT_EQ(sink.sent, expected);
    EXPECT_EQ(sink.endings, std::vector<int>{501});
}

TEST_F(Sequencer, TempoAtHalfTheDefaultDoublesTheSpeed) {
    // 250000 microseconds per quarter note, then the same quarter note.
    player.Start(Song(96, {{0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, 0x00, 0x90, 0x3C, 0x64, 0x60,
                            0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00}}),
                 1);
    Run(1000);
    EXPECT_EQ(player.Song().tempo, 250000);
    const std::vector<SentMessage> expected = {{1, NOTE_ON}, {251, NOTE_OFF}};
    EXPECT_EQ(sink.sent, expected);
}

TEST_F(Sequencer, SendsChannelMessagesInFileOrder) {
    // Two notes at delta 0, a meta event between a status and its running-status data, a
    // program change with its single data byte, a SysEx that is not sent, a meta event
    // outside the text family whose length is a two-byte quantity.
    Bytes track = {0x00, 0x90, 0x3C, 0x64, 0x00, 0x90, 0x40, 0x64, 0x00, 0xFF, 0x01, 0x02, 'h', 'i',
                   0x00, 0x3C, 0x00, 0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xFF, 0x21, 0x81, 0x00};
    track.resize(track.size() + 128, 0x90); // data bytes that look like statuses
    Append(track, {0x00, 0xC1, 0x05, 0x01, 0x40, 0x00, 0xFF, 0x2F, 0x00});
    player.Start(Song(96, {track}), 1);
    Run(20);
    const std::vector<SentMessage> expected = {
        {1, NOTE_ON}, {1, 0x644090}, {1, 0x003C90}, {1, 0x05C1}, {7, 0x40C1}};
    EXPECT_EQ(sink.sent, expected);
    EXPECT_EQ(player.Song().tempo, 500000);
}

TEST_F(Sequencer, KeepsTheFractionalRestAcrossEvents) {
    // Ten events a tick apart: at 0.192 ticks a period each waits 5 or 6 periods, and all ten
    // take as long as ten ticks, 52.1 periods, not ten times six.
    Bytes track = {0x00, 0xC0, 0x00};
    for (int i = 0; i < 10; ++i)
        Append(track, {0x01, 0x00});
    Append(track, END_OF_TRACK);
    player.Start(Song(96, {track}), 1);
    Run(100);
    ASSERT_EQ(sink.sent.size(), 11u);
    EXPECT_EQ(sink.sent.back().callback - sink.sent.front().callback, 53);
}

TEST_F(Sequencer, SongEndsInThePeriodOfTheLastEndAndStartsAgain) {
    const Bytes shortTrack = {0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x00};
    const Bytes longTrack = {0x00, 0x91, 0x40, 0x64, 0x0A, 0x81,
                             0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    player.Start(Song(96, {shortTrack, longTrack}), 1);
    sink.onEnd = [&] { player.Start(Song(96, {shortTrack, longTrack}), 1); };
    Run(200, true);
    // 10 ticks at 0.192 a period: the long track ends 53 periods after its first event.
    EXPECT_EQ(sink.endings, (std::vector<int>{54, 108, 162}));
    const std::vector<SentMessage> firstRound = {
        {1, NOTE_ON}, {1, 0x644091}, {54, 0x004081}, {55, NOTE_ON}, {55, 0x644091}};
    EXPECT_EQ(std::vector<SentMessage>(sink.sent.begin(), sink.sent.begin() + 5), firstRound);
}

TEST_F(Sequencer, EndOfTrackAtTheVeryEndOfTheDataStopsCleanly) {
    // The checker accepts an end-of-track without its length byte; playing reads no further.
    player.Start(Song(96, {{0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x2F}}), 1);
    Run(1);
    EXPECT_EQ(sink.endings, std::vector<int>{1});
    EXPECT_EQ(player.Song().tracks[0].ended, 1);
}

// Wakes the player as the one-shot timer does, on a fake millisecond clock: each wake comes
// the asked delay later, plus `late` milliseconds when told. `sink.callback` is the clock.
class ClockedSequencer : public Sequencer {
  protected:
    void RunOnClock(uint32_t until, uint32_t late = 0) {
        uint32_t now = 0;
        while (now <= until) {
            sink.callback = int(now);
            wakes.push_back(now);
            const uint32_t delay = player.Wake(now);
            if (delay == 0)
                return;
            delays.push_back(delay);
            now += delay + late;
        }
    }
    std::vector<uint32_t> wakes, delays;
};

TEST_F(ClockedSequencer, WakesOnlyWhenAnEventFallsDue) {
    // Note on at 0, off a quarter note (500 ms) later, the next on an eighth (250 ms) after.
    player.Start(Song(96, {{0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x30, 0x90,
                            0x3C, 0x64, 0x30, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00}}),
                 1);
    RunOnClock(5000);
    const std::vector<SentMessage> expected = {
        {0, NOTE_ON}, {500, NOTE_OFF}, {750, NOTE_ON}, {1000, NOTE_OFF}};
    EXPECT_EQ(sink.sent, expected);
    EXPECT_EQ(sink.endings, std::vector<int>{1000});
    // Four wakes for a second of music, where a 1 ms period would have woken a thousand times.
    EXPECT_EQ(wakes, (std::vector<uint32_t>{0, 500, 750, 1000}));
}

TEST_F(ClockedSequencer, TempoChangeOfAnotherTrackRetimesTheWake) {
    // Track 0 halves the tempo after a quarter note; track 1's note two quarters in comes at
    // 500 ms + 250 ms.
    player.Start(Song(96, {{0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, 0x00, 0xFF, 0x2F, 0x00},
                           {0x81, 0x40, 0x91, 0x40, 0x64, 0x00, 0xFF, 0x2F, 0x00}}),
                 1);
    RunOnClock(5000);
    EXPECT_EQ(sink.sent, (std::vector<SentMessage>{{750, 0x644091}}));
    EXPECT_EQ(wakes, (std::vector<uint32_t>{0, 500, 750}));
}

TEST_F(ClockedSequencer, LateWakesPlayLateButNeverDrift) {
    // Every wake 3 ms late: each event is 3 ms behind its time, not 3 ms more per event.
    Bytes track = {0x00, 0xC0, 0x00};
    for (int i = 0; i < 8; ++i)
        Append(track, {0x30, 0xC0, uint8_t(i)});
    Append(track, END_OF_TRACK);
    player.Start(Song(96, {track}), 1);
    RunOnClock(10000, 3);
    ASSERT_EQ(sink.sent.size(), 9u);
    for (size_t i = 1; i < sink.sent.size(); ++i)
        EXPECT_LE(sink.sent[i].callback - int(250 * i), 3) << i;
}

TEST_F(ClockedSequencer, LongRestWakesOncePerSecondAndFractionsNeverWaitAnExtraPeriod) {
    // Ten seconds of rest (1920 ticks), then ten events a tick apart: a tick is 5.21 ms, so
    // each wake waits the rounded-up time and finds its event due, never one more period.
    Bytes track = {0x00, 0xC0, 0x00, 0x8F, 0x00, 0xC0, 0x01};
    for (int i = 0; i < 10; ++i)
        Append(track, {0x01, 0xC0, uint8_t(i)});
    Append(track, END_OF_TRACK);
    player.Start(Song(96, {track}), 1);
    RunOnClock(20000);
    for (uint32_t delay : delays)
        EXPECT_LE(delay, MIDI_LONGEST_WAKE);
    ASSERT_EQ(sink.sent.size(), 12u);
    EXPECT_EQ(sink.sent[1].callback, 10000);
    for (size_t i = 2; i < sink.sent.size(); ++i) {
        const double due = 10000 + (i - 1) * 500.0 / 96;
        EXPECT_GE(sink.sent[i].callback, due - 0.01) << i;
        EXPECT_LT(sink.sent[i].callback, due + 1) << i;
    }
    // One wake at the start, nine in the rest, then one for each event.
    EXPECT_EQ(wakes.size(), 21u);
}

TEST_F(ClockedSequencer, RestartedSongWakesAtOnceAndEndedSongStopsTheTimer) {
    const Bytes track = {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    player.Start(Song(96, {track}), 1);
    int restarts = 2;
    sink.onEnd = [&] {
        if (restarts-- > 0)
            player.Start(Song(96, {track}), 1);
    };
    RunOnClock(10000);
    // Each round: its first note a period after the end before, its end 500 ms later; after
    // the last end nothing asks for another wake.
    EXPECT_EQ(sink.endings, (std::vector<int>{500, 1001, 1502}));
    EXPECT_EQ(wakes.back(), 1502u);
}

TEST_F(ClockedSequencer, LoopedSongKeepsTheBeatAcrossItsEnds) {
    // The same song looped from within the wake that ends it: every round is timed from its
    // end before, so the third round still ends on the beat, even with every wake late.
    const Bytes track = {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    for (const uint32_t late : {0u, 2u}) {
        SCOPED_TRACE(late);
        sink = RecordingSink();
        wakes.clear();
        player.Start(Song(96, {track}), 1);
        int rounds = 2;
        sink.onEnd = [&] {
            if (rounds-- > 0)
                player.Loop(Song(96, {track}));
        };
        RunOnClock(10000, late);
        ASSERT_EQ(sink.endings.size(), 3u);
        ASSERT_EQ(sink.sent.size(), 6u);
        for (int round = 0; round < 3; ++round) {
            // The note on at the first wake of the round (a period and the lateness after the
            // late wake that ended the round before), the note off and the end on the beat
            // plus the lateness and a millisecond where a delay is rounded up: never more,
            // round after round.
            const int start = 500 * round, end = 500 * (round + 1), slack = int(late) + 1;
            EXPECT_LE(sink.sent[2 * round].callback - start, slack + 1 + int(late)) << round;
            EXPECT_LE(sink.sent[2 * round + 1].callback - end, slack) << round;
            EXPECT_LE(sink.endings[size_t(round)] - end, slack) << round;
        }
    }
}

// A variable-length quantity as a track writes it.
Bytes VarLen(uint32_t value) {
    Bytes bytes = {uint8_t(value & 0x7F)};
    while (value >>= 7)
        bytes.insert(bytes.begin(), uint8_t(0x80 | (value & 0x7F)));
    return bytes;
}

Bytes Tempo(uint32_t microseconds) {
    Bytes bytes = {0xFF, 0x51, 0x03};
    Append(bytes, BigEndian(microseconds, 3));
    return bytes;
}

// Division 480. Track 0 changes the tempo three times over four and a half minutes of rest
// (96000 ticks at 400000, 650000 and 333333 microseconds a quarter: 80 s, 130 s, 66.6666 s),
// sets 700001 at tick 288000 and plays a note on channel 0 at 288002; track 1 rests the whole
// time and plays its note on channel 1 at 288001. Exactly: 276668.058 ms and 276669.517 ms.
MidiSong TempoChangesOverALongRest() {
    Bytes conductor;
    Append(conductor, {0x00});
    Append(conductor, Tempo(400000));
    for (const uint32_t tempo : {650000u, 333333u, 700001u}) {
        Append(conductor, VarLen(96000));
        Append(conductor, Tempo(tempo));
    }
    Append(conductor, {0x02, 0x90, 0x3C, 0x64});
    Append(conductor, END_OF_TRACK);
    Bytes resting = VarLen(288001);
    Append(resting, {0x91, 0x40, 0x64});
    Append(resting, END_OF_TRACK);
    return Song(480, {conductor, resting});
}

const uint32_t CHANNEL_1_ON = 0x644091;

TEST_F(ClockedSequencer, TempoChangesOverALongRestKeepTheExactTimeAndOrder) {
    player.Start(TempoChangesOverALongRest(), 1);
    RunOnClock(400000);
    for (uint32_t delay : delays)
        EXPECT_LE(delay, MIDI_LONGEST_WAKE);
    // Each note at the first millisecond at or after its exact time, the later track's note
    // first because it falls first; not a millisecond late, however long the rest.
    EXPECT_EQ(sink.sent, (std::vector<SentMessage>{{276669, CHANNEL_1_ON}, {276670, NOTE_ON}}));
    EXPECT_EQ(sink.endings, std::vector<int>{276670});
    EXPECT_EQ(player.Song().tempo, 700001);
}

TEST_F(Sequencer, EventsOfTwoTracksInOnePeriodGoOutInTheirTimeOrder) {
    // A 5 ms period: both notes fall due in the period that ends at 276670 ms (the 55335th),
    // track 1's before track 0's, as they fall.
    player.Start(TempoChangesOverALongRest(), 5);
    Run(60000);
    EXPECT_EQ(sink.sent, (std::vector<SentMessage>{{55335, CHANNEL_1_ON}, {55335, NOTE_ON}}));
    // The clock stands exactly where 55334 periods put it, in microseconds times the division.
    EXPECT_EQ(player.Clock(), int64_t(55334) * 5 * 1000 * 480);
}

TEST_F(ClockedSequencer, RepeatedSongLoopsFromMemoryOnTheBeat) {
    // The song in hand, rewound: the same messages every round, each round 500 ms on.
    player.Start(
        Song(96, {{0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00}}), 1);
    int rounds = 3;
    sink.onEnd = [&] {
        if (rounds-- > 0)
            player.Repeat();
    };
    RunOnClock(10000);
    EXPECT_EQ(sink.endings, (std::vector<int>{500, 1000, 1500, 2000}));
    const std::vector<SentMessage> expected = {{0, NOTE_ON},     {500, NOTE_OFF}, {501, NOTE_ON},
                                               {1000, NOTE_OFF}, {1001, NOTE_ON}, {1500, NOTE_OFF},
                                               {1501, NOTE_ON},  {2000, NOTE_OFF}};
    EXPECT_EQ(sink.sent, expected);
}

// Channel volume (controller 7) on a channel.
uint32_t Volume(int channel, uint32_t value) {
    return MidiShortMessage(uint32_t(MIDI_CONTROL_CHANGE + channel), MIDI_CONTROLLER_CHANNEL_VOLUME,
                            value);
}

// Every channel's volume at one value, sent in that period, but the channels given apart.
std::vector<SentMessage> VolumesAt(int callback, uint32_t value,
                                   std::initializer_list<std::pair<int, uint32_t>> apart = {}) {
    std::vector<SentMessage> volumes;
    for (int channel = 0; channel < MIDI_CHANNEL_COUNT; ++channel) {
        uint32_t v = value;
        for (const auto& [which, other] : apart)
            if (which == channel)
                v = other;
        volumes.push_back({callback, Volume(channel, v)});
    }
    return volumes;
}

std::vector<SentMessage> Joined(std::vector<SentMessage> a, const std::vector<SentMessage>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(MusicLevel, ScalesTheChannelVolumeAndNothingElse) {
    const struct {
        uint32_t message;
        MusicLevel level;
        uint32_t expected;
    } cases[] = {
        // The tune's channel volume, on any channel, rounded to the nearest step.
        {Volume(0, 100), MUSIC_NORMAL, Volume(0, 70)},
        {Volume(0, 100), MUSIC_QUIET, Volume(0, 35)},
        {Volume(0, 100), MUSIC_OFF, Volume(0, 0)},
        {Volume(9, 127), MUSIC_NORMAL, Volume(9, 89)},
        {Volume(15, 127), MUSIC_QUIET, Volume(15, 44)},
        {Volume(3, 1), MUSIC_NORMAL, Volume(3, 1)},
        {Volume(3, 0), MUSIC_QUIET, Volume(3, 0)},
        // Notes keep their velocity: a note on of velocity 0 stays a note off.
        {0x643C90, MUSIC_NORMAL, 0x643C90},
        {0x7F3C95, MUSIC_QUIET, 0x7F3C95},
        {0x003C90, MUSIC_QUIET, 0x003C90},
        {0x403C80, MUSIC_QUIET, 0x403C80},
        // Other controllers, and a 7 that is no controller number.
        {0x400AB0, MUSIC_QUIET, 0x400AB0},
        {0x640BB2, MUSIC_NORMAL, 0x640BB2},
        {0x0007C0, MUSIC_QUIET, 0x0007C0},
        {0x6407A0, MUSIC_QUIET, 0x6407A0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageAtLevel(c.message, c.level), c.expected)
            << std::hex << c.message << " at level " << c.level;
    // Normal is noticeably under the tune's own volume, quiet clearly under normal.
    EXPECT_LT(MusicLevelPercent(MUSIC_NORMAL), 80);
    EXPECT_LE(MusicLevelPercent(MUSIC_QUIET) * 2, MusicLevelPercent(MUSIC_NORMAL));
    EXPECT_GT(MusicLevelPercent(MUSIC_QUIET), 0);
    EXPECT_EQ(MusicLevelPercent(MUSIC_OFF), 0);
}

TEST_F(Sequencer, EveryRoundBeginsWithEveryChannelsVolumeAtTheLevelSetBefore) {
    // The tune sets channel 1 to 90, then plays a quarter note; looped once.
    const Bytes track = {0x00, 0xB1, 0x07, 0x5A, 0x00, 0x90, 0x3C, 0x64,
                         0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    const struct {
        MusicLevel level;
        uint32_t all, channel1;
    } cases[] = {{MUSIC_NORMAL, 70, 63}, {MUSIC_QUIET, 35, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        sink = RecordingSink();
        player.SetMusicLevel(c.level);
        player.Start(Song(96, {track}), 1);
        int rounds = 1;
        sink.onEnd = [&] {
            if (rounds-- > 0)
                player.Loop(Song(96, {track}));
        };
        Run(1200, true);
        // Each round from the tune's default volume: the level of one round's own volume
        // change does not carry into the next.
        const std::vector<SentMessage> volumes =
            Joined(Joined(VolumesAt(0, c.all), {{1, Volume(1, c.channel1)}}),
                   Joined(VolumesAt(501, c.all), {{502, Volume(1, c.channel1)}}));
        EXPECT_EQ(sink.volumes, volumes);
        const std::vector<SentMessage> notes = {
            {1, NOTE_ON}, {501, NOTE_OFF}, {502, NOTE_ON}, {1001, NOTE_OFF}};
        EXPECT_EQ(sink.sent, notes);
    }
}

TEST_F(Sequencer, MusicOffSendsNothingAndTheSongKeepsItsTime) {
    player.SetMusicLevel(MUSIC_OFF);
    player.Start(Song(96, {{0x00, 0xB0, 0x07, 0x64, 0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00,
                            0x00, 0xFF, 0x2F, 0x00}}),
                 1);
    Run(1000);
    EXPECT_TRUE(sink.sent.empty());
    EXPECT_TRUE(sink.volumes.empty());
    EXPECT_EQ(sink.endings, std::vector<int>{501});
}

TEST_F(Sequencer, ALevelChangedMidSongIsHeardAtOnce) {
    // Channel 0 at 80, a note from 0 to 96 ticks, another from 192 to 288.
    player.Start(
        Song(96, {{0x00, 0xB0, 0x07, 0x50, 0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00,
                   0x60, 0x90, 0x3E, 0x64, 0x60, 0x80, 0x3E, 0x00, 0x00, 0xFF, 0x2F, 0x00}}),
        1);
    Run(200);
    // Quiet while the first note sounds: its channel at once, from the tune's 80.
    player.SetMusicLevel(MUSIC_QUIET);
    Run(600);
    // Off: the second note is never sent.
    player.SetMusicLevel(MUSIC_OFF);
    Run(400);
    // Normal again: the volumes first, then the song goes on where it is.
    player.SetMusicLevel(MUSIC_NORMAL);
    Run(1000);
    const std::vector<SentMessage> volumes = Joined(
        Joined(Joined(VolumesAt(0, 70), {{1, Volume(0, 56)}}), VolumesAt(200, 35, {{0, 28}})),
        VolumesAt(1200, 70, {{0, 56}}));
    EXPECT_EQ(sink.volumes, volumes);
    const std::vector<SentMessage> notes = {{1, NOTE_ON}, {501, NOTE_OFF}, {1501, 0x003E80}};
    EXPECT_EQ(sink.sent, notes);
    EXPECT_EQ(player.Level(), MUSIC_NORMAL);
}

TEST_F(Sequencer, ALevelSetWithoutASongInPlaySendsNothing) {
    player.SetMusicLevel(MUSIC_QUIET);
    player.Start(Song(96, {SimpleTrack()}), 1);
    Run(1000);
    sink.volumes.clear();
    player.SetMusicLevel(MUSIC_NORMAL); // ended
    player.Release();
    player.SetMusicLevel(MUSIC_QUIET); // released
    EXPECT_TRUE(sink.volumes.empty());
}

TEST(ChooseOutputDevice, PassesOverDevicesNamed401) {
    const struct {
        std::vector<const char*> names;
        int chosen;
    } cases[] = {
        {{}, -1},
        {{"MPU-401 Port"}, -1},
        {{"MPU-401 Port", "Wavetable Synth"}, 1},
        {{nullptr, "Wavetable Synth"}, 1},
        {{"Synth A", "Synth B"}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseOutputDevice(c.names), c.chosen);
}

} // namespace
