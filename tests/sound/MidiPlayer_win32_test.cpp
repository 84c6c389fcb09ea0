#include "sound/MidiPlayer.h"

#include "sound/MidiBytes.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One quarter note at the given tempo; at 1 ms periods it lasts tempo / 1000 periods.
Bytes SongAtTempo(uint32_t microsecondsPerQuarter) {
    Bytes track = {0x00, 0xFF, 0x51, 0x03};
    Append(track, BigEndian(microsecondsPerQuarter, 3));
    Append(track, {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00});
    return MidiFileBytes(0, 96, {track});
}

// About six periods.
Bytes ShortSong() {
    return SongAtTempo(5000);
}

// The whole song passes in one period: every period reloads it.
Bytes InstantSong() {
    return SongAtTempo(1);
}

// The timer has stopped: no period is played over a while.
void ExpectSilentTimer() {
    EXPECT_FALSE(MidiSequencer.IsTimerRunning());
    const unsigned before = MidiSequencer.PeriodsPlayed();
    Sleep(30);
    EXPECT_EQ(MidiSequencer.PeriodsPlayed(), before);
}

// Waits up to two seconds for the condition, which a running 1 ms timer meets in a few.
template <class Condition> bool Eventually(Condition condition) {
    for (int i = 0; i < 200 && !condition(); ++i)
        Sleep(10);
    return condition();
}

class MidiPlayer : public testing::Test {
  protected:
    void TearDown() override { MidiManager.StopMIDI(); }
    TempDir dir{true}; // the tune is looked for in the current directory
};

TEST_F(MidiPlayer, FollowsActivationAndStopsTheTimerEveryTime) {
    WriteBytes(dir.File("KRV02.mid"), ShortSong());
    MidiManager.ActivateApp(1, nullptr); // before start-up has finished: nothing plays yet
    EXPECT_FALSE(MidiSequencer.IsTimerRunning());
    MidiManager.StartMIDI(MidiTuneNames, nullptr);
    MidiManager.InitializedMIDI();
    ASSERT_TRUE(MidiSequencer.IsTimerRunning());
    const unsigned started = MidiSequencer.SongsStarted();
    EXPECT_TRUE(Eventually([&] { return MidiSequencer.SongsStarted() >= started + 3; }))
        << "the song should loop";
    for (int cycle = 0; cycle < 5; ++cycle) {
        SCOPED_TRACE(cycle);
        MidiManager.ActivateApp(0, nullptr);
        ExpectSilentTimer();
        EXPECT_FALSE(MidiSequencer.HasDevice());
        MidiManager.ActivateApp(1, nullptr);
        EXPECT_TRUE(MidiSequencer.IsTimerRunning());
        const unsigned periods = MidiSequencer.PeriodsPlayed();
        EXPECT_TRUE(Eventually([&] { return MidiSequencer.PeriodsPlayed() > periods; }));
    }
    MidiManager.StopMIDI();
    ExpectSilentTimer();
}

TEST_F(MidiPlayer, LogsActivationAndPlaying) {
    WriteBytes(dir.File("KRV02.mid"), ShortSong());
    MidiManager.InitializedMIDI();
    MidiManager.ActivateApp(0, nullptr);
    LogCapture log;
    MidiManager.ActivateApp(1, nullptr);
    EXPECT_TRUE(MidiSequencer.IsTimerRunning());
    MidiManager.ActivateApp(0, nullptr);
    const std::vector<std::string> expected = {"WM_ACTIVATEAPP 0", "MIDI_MANAGER::ActivateApp 1",
                                               "PlayMIDI BattleMode 0", "WM_ACTIVATEAPP 1"};
    EXPECT_EQ(log.Lines(), expected);
}

TEST_F(MidiPlayer, WithoutDevicesTheMapperIsTriedAndTheMusicStaysSilent) {
    if (midiOutGetNumDevs() != 0)
        GTEST_SKIP() << "this machine has MIDI outputs";
    WriteBytes(dir.File("KRV02.mid"), ShortSong());
    MidiManager.ActivateApp(1, nullptr);
    MidiManager.StartMIDI(MidiTuneNames, nullptr);
    EXPECT_EQ(MidiSequencer.DeviceId(), -1);
    EXPECT_TRUE(MidiSequencer.IsTimerRunning());
    // No device, yet stopping ends the timer.
    MidiManager.StopMIDI();
    ExpectSilentTimer();
}

TEST_F(MidiPlayer, MissingOrBrokenTuneGivesNoMusic) {
    MidiManager.ActivateApp(1, nullptr);
    MidiManager.StartMIDI(MidiTuneNames, nullptr);
    EXPECT_FALSE(MidiSequencer.IsTimerRunning());
    WriteBytes(dir.File("KRV02.mid"), {'M', 'T', 'h', 'd'});
    MidiManager.StartMIDI(MidiTuneNames, nullptr);
    EXPECT_FALSE(MidiSequencer.IsTimerRunning());
}

TEST_F(MidiPlayer, BrokenTuneLeavesThePlayingSongPlaying) {
    const std::string good = dir.File("good.mid"), broken = dir.File("broken.mid");
    WriteBytes(good, ShortSong());
    WriteBytes(broken, {'M', 'T', 'h', 'd'});
    MidiSequencer.LoadMidiFile(good.c_str());
    const unsigned started = MidiSequencer.SongsStarted();
    MidiSequencer.LoadMidiFile(broken.c_str());
    EXPECT_EQ(MidiSequencer.SongsStarted(), started);
    EXPECT_TRUE(Eventually([&] { return MidiSequencer.SongsStarted() > started + 1; }));
}

TEST_F(MidiPlayer, SongThatNoLongerReadsAtItsEndStopsTheMusic) {
    const std::string path = dir.File("tune.mid");
    WriteBytes(path, SongAtTempo(50000));
    const unsigned periods = MidiSequencer.PeriodsPlayed();
    MidiSequencer.LoadMidiFile(path.c_str());
    const unsigned started = MidiSequencer.SongsStarted();
    std::filesystem::remove(path);
    // The song ends in its 51st or 52nd period and finds no file to start again from.
    ASSERT_TRUE(Eventually([&] { return MidiSequencer.PeriodsPlayed() >= periods + 51; }));
    Sleep(30);
    const unsigned played = MidiSequencer.PeriodsPlayed();
    Sleep(30);
    EXPECT_EQ(MidiSequencer.PeriodsPlayed(), played);
    EXPECT_EQ(MidiSequencer.SongsStarted(), started);
    MidiSequencer.CloseDevice();
    ExpectSilentTimer();
}

TEST_F(MidiPlayer, StoppingWhileEveryPeriodReloadsNeitherHangsNorCrashes) {
    // Every period ends the song and reloads it inside the timer, so the stops below meet a
    // running reload again and again.
    const std::string path = dir.File("tune.mid");
    WriteBytes(path, InstantSong());
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        MidiSequencer.LoadMidiFile(path.c_str());
        const unsigned started = MidiSequencer.SongsStarted();
        ASSERT_TRUE(Eventually([&] { return MidiSequencer.SongsStarted() > started; }));
        if (round % 2)
            MidiSequencer.LoadMidiFile(nullptr); // replaced while playing
        MidiSequencer.CloseDevice();
        ExpectSilentTimer();
    }
}

} // namespace
