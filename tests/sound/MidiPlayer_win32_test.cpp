#include "sound/MidiPlayer.h"

#include "sound/MidiBytes.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

// One quarter note at the given tempo: it lasts tempo / 1000 milliseconds.
Bytes SongAtTempo(uint32_t microsecondsPerQuarter) {
    Bytes track = {0x00, 0xFF, 0x51, 0x03};
    Append(track, BigEndian(microsecondsPerQuarter, 3));
    Append(track, {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00});
    return MidiFileBytes(0, 96, {track});
}

// About five milliseconds.
Bytes ShortSong() {
    return SongAtTempo(5000);
}

// Two milliseconds: nearly every wake ends the song and reloads it.
Bytes InstantSong() {
    return SongAtTempo(2000);
}

// Waits up to two seconds for the condition, which a running timer meets in a few.
template <class Condition> bool Eventually(Condition condition) {
    for (int i = 0; i < 200 && !condition(); ++i)
        Sleep(10);
    return condition();
}

// The real sequencer, timer and all, on an output that is not there: this machine may have
// no MIDI device, so a handle no driver knows stands in and every send fails quietly.
class DeviceSequencer : public MIDI_SEQUENCER {
  protected:
    HMIDIOUT ChooseAndOpen() override { return reinterpret_cast<HMIDIOUT>(uintptr_t(0xBAD0)); }
};

// Stops the timer from inside the wake at the song's end, as a stop from the timer thread
// itself would: the stop must not wait for the wake it runs in.
class StopAtTheEndSequencer : public DeviceSequencer {
  public:
    std::atomic<unsigned> endings{0};

  private:
    void SongEnded() override {
        ++endings;
        StopTimer();
    }
};

// The timer has stopped: nothing wakes over a while.
void ExpectSilentTimer(const MIDI_SEQUENCER& sequencer) {
    EXPECT_FALSE(sequencer.IsTimerRunning());
    const unsigned before = sequencer.WakesPlayed();
    Sleep(30);
    EXPECT_EQ(sequencer.WakesPlayed(), before);
}

class MidiPlayer : public testing::Test {
  protected:
    void TearDown() override {
        MidiManager.SetMusicLevel(MUSIC_NORMAL, nullptr);
        MidiManager.StopMIDI();
        sequencer.CloseDevice();
    }
    TempDir dir{true}; // the tune is looked for in the current directory
    DeviceSequencer sequencer;
    // The album's music, as an album holds it.
    MIDI_MANAGER MidiManager;
    MIDI_SEQUENCER& MidiSequencer = MidiManager.Sequencer();
};

TEST_F(MidiPlayer, WithoutADeviceNoTimerIsEverSet) {
    if (midiOutGetNumDevs() != 0)
        GTEST_SKIP() << "this machine has MIDI outputs";
    WriteBytes(dir.File("KRV02.mid"), ShortSong());
    LogCapture log;
    const unsigned timers = MidiSequencer.TimersSet();
    MidiManager.ActivateApp(1, nullptr);
    MidiManager.StartMIDI(MidiTuneNames, nullptr);
    MidiManager.InitializedMIDI();
    for (int cycle = 0; cycle < 3; ++cycle) {
        MidiManager.ActivateApp(0, nullptr);
        MidiManager.ActivateApp(1, nullptr);
    }
    MidiSequencer.LoadMidiFile(dir.File("KRV02.mid").c_str());
    EXPECT_FALSE(MidiSequencer.HasDevice());
    EXPECT_FALSE(MidiSequencer.IsTimerRunning());
    EXPECT_EQ(MidiSequencer.TimersSet(), timers);
    EXPECT_EQ(MidiSequencer.SongsStarted(), 0u);
    EXPECT_TRUE(log.Contains("MIDI_SEQUENCER::OpenDevice: no MIDI output device"));
    EXPECT_TRUE(log.Contains("MIDI_SEQUENCER::LoadMidiFile: no device, no music"));
}

TEST_F(MidiPlayer, LogsActivationAndPlaying) {
    WriteBytes(dir.File("KRV02.mid"), ShortSong());
    MidiManager.InitializedMIDI();
    MidiManager.ActivateApp(0, nullptr);
    LogCapture log;
    MidiManager.ActivateApp(1, nullptr);
    MidiManager.ActivateApp(0, nullptr);
    std::vector<std::string> lines;
    for (const std::string& line : log.Lines())
        if (line.rfind("MIDI_SEQUENCER::", 0) != 0) // the device's own lines vary by machine
            lines.push_back(line);
    const std::vector<std::string> expected = {"WM_ACTIVATEAPP 0", "MIDI_MANAGER::ActivateApp 1",
                                               "PlayMIDI BattleMode 0", "WM_ACTIVATEAPP 1"};
    EXPECT_EQ(lines, expected);
}

// The manager's lines without the device's own, which vary by machine.
std::vector<std::string> ManagerLines(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const std::string& line : log.Lines())
        if (line.rfind("MIDI_SEQUENCER::", 0) != 0)
            lines.push_back(line);
    return lines;
}

TEST_F(MidiPlayer, MusicOffNeverOpensTheDeviceAndOnAgainStartsTheTune) {
    WriteBytes(dir.File("KRV02.mid"), ShortSong());
    MidiManager.InitializedMIDI(); // as after an earlier start
    MidiManager.ActivateApp(0, nullptr);
    LogCapture log;
    // Off before the start, as the settings come: neither the start nor the front plays.
    MidiManager.SetMusicLevel(MUSIC_OFF, nullptr);
    MidiManager.ActivateApp(1, nullptr);
    MidiManager.StartMIDI(MidiTuneNames, nullptr);
    MidiManager.InitializedMIDI();
    MidiManager.ActivateApp(0, nullptr);
    MidiManager.ActivateApp(1, nullptr);
    EXPECT_FALSE(MidiSequencer.HasDevice());
    EXPECT_FALSE(MidiSequencer.IsTimerRunning());
    // Quiet while in front: the tune starts; normal then changes only its volume.
    MidiManager.SetMusicLevel(MUSIC_QUIET, nullptr);
    MidiManager.SetMusicLevel(MUSIC_NORMAL, nullptr);
    EXPECT_EQ(MidiManager.GetMusicLevel(), MUSIC_NORMAL);
    EXPECT_EQ(MidiSequencer.GetMusicLevel(), MUSIC_NORMAL);
    // Off at the back, on again at the back: nothing starts until the front.
    MidiManager.ActivateApp(0, nullptr);
    MidiManager.SetMusicLevel(MUSIC_OFF, nullptr);
    MidiManager.SetMusicLevel(MUSIC_QUIET, nullptr);
    const std::vector<std::string> expected = {"MIDI_MANAGER::SetMusicLevel off",
                                               "WM_ACTIVATEAPP 0",
                                               "MIDI_MANAGER::ActivateApp 1",
                                               "MIDI_MANAGER::StartMIDI: music off",
                                               "MIDI_MANAGER::StartMIDI: music off",
                                               "WM_ACTIVATEAPP 1",
                                               "WM_ACTIVATEAPP 0",
                                               "MIDI_MANAGER::ActivateApp 1",
                                               "MIDI_MANAGER::StartMIDI: music off",
                                               "MIDI_MANAGER::SetMusicLevel quiet",
                                               "PlayMIDI BattleMode 0",
                                               "MIDI_MANAGER::SetMusicLevel normal",
                                               "WM_ACTIVATEAPP 1",
                                               "MIDI_MANAGER::SetMusicLevel off",
                                               "MIDI_MANAGER::SetMusicLevel quiet"};
    EXPECT_EQ(ManagerLines(log), expected);
    EXPECT_EQ(MidiSequencer.GetMusicLevel(), MUSIC_QUIET);
}

TEST_F(MidiPlayer, WithADeviceTheSongLoopsAndStopsEveryTime) {
    const std::string path = dir.File("tune.mid");
    WriteBytes(path, ShortSong());
    sequencer.OpenDevice();
    ASSERT_TRUE(sequencer.HasDevice());
    for (int cycle = 0; cycle < 5; ++cycle) {
        SCOPED_TRACE(cycle);
        sequencer.LoadMidiFile(path.c_str());
        ASSERT_TRUE(sequencer.IsTimerRunning());
        const unsigned started = sequencer.SongsStarted();
        EXPECT_TRUE(Eventually([&] { return sequencer.SongsStarted() >= started + 3; }))
            << "the song should loop";
        sequencer.CloseDevice();
        ExpectSilentTimer(sequencer);
        EXPECT_FALSE(sequencer.HasDevice());
        sequencer.OpenDevice();
    }
}

TEST_F(MidiPlayer, WakesOnlyForTheSongsEvents) {
    // A note on, a second later its note off: a handful of wakes, not a thousand.
    const std::string path = dir.File("tune.mid");
    WriteBytes(path, SongAtTempo(1000000));
    sequencer.OpenDevice();
    sequencer.LoadMidiFile(path.c_str());
    const unsigned wakes = sequencer.WakesPlayed();
    Sleep(600);
    EXPECT_TRUE(sequencer.IsTimerRunning());
    EXPECT_LE(sequencer.WakesPlayed() - wakes, 4u);
}

// With a device there, a tune that does not read is said in the log, with the reader's text.
TEST_F(MidiPlayer, MissingOrBrokenTuneGivesNoMusicAndALogLine) {
    const std::string path = dir.File("KRV02.mid");
    LogCapture log;
    sequencer.OpenDevice();
    sequencer.LoadMidiFile(path.c_str());
    EXPECT_FALSE(sequencer.IsTimerRunning());
    WriteBytes(path, MidiFileBytes(0, 96, {{0x00, 0x90, 0x3C, 0x64}}));
    sequencer.LoadMidiFile(path.c_str());
    EXPECT_FALSE(sequencer.IsTimerRunning());
    EXPECT_EQ(sequencer.TimersSet(), 0u);
    const std::vector<std::string> expected = {
        "MIDI_SEQUENCER::LoadMidiFile: " + path + ": File cannot be loaded for reading.",
        "MIDI_SEQUENCER::LoadMidiFile: " + path +
            ": Error encountered in file: Track 0 Offset 4: Track data ends without an "
            "end-of-track event."};
    EXPECT_EQ(log.Lines(), expected);
}

TEST_F(MidiPlayer, BrokenTuneLeavesThePlayingSongPlaying) {
    const std::string good = dir.File("good.mid"), broken = dir.File("broken.mid");
    WriteBytes(good, ShortSong());
    WriteBytes(broken, {'M', 'T', 'h', 'd'});
    sequencer.OpenDevice();
    sequencer.LoadMidiFile(good.c_str());
    const unsigned started = sequencer.SongsStarted();
    sequencer.LoadMidiFile(broken.c_str());
    EXPECT_EQ(sequencer.SongsStarted(), started);
    EXPECT_TRUE(Eventually([&] { return sequencer.SongsStarted() > started + 1; }));
}

TEST_F(MidiPlayer, TheTuneIsReadOnceAndLoopsFromMemory) {
    const std::string path = dir.File("tune.mid");
    WriteBytes(path, SongAtTempo(50000));
    LogCapture log;
    sequencer.OpenDevice();
    sequencer.LoadMidiFile(path.c_str());
    const unsigned started = sequencer.SongsStarted();
    std::filesystem::remove(path);
    // The song ends 50 ms in and goes round again from what was read, file or no file.
    EXPECT_TRUE(Eventually([&] { return sequencer.SongsStarted() >= started + 3; }));
    EXPECT_TRUE(sequencer.IsTimerRunning());
    EXPECT_FALSE(log.Contains("MIDI_SEQUENCER::LoadMidiFile: " + path +
                              ": File cannot be loaded for reading."));
}

// Counts the opens of its stand-in device.
class CountingSequencer : public DeviceSequencer {
  public:
    int opens = 0;

  protected:
    HMIDIOUT ChooseAndOpen() override {
        ++opens;
        return DeviceSequencer::ChooseAndOpen();
    }
};

TEST_F(MidiPlayer, OnlyATuneThatPlaysOpensTheDevice) {
    const std::string broken = dir.File("broken.mid"), good = dir.File("good.mid");
    WriteBytes(broken, {'M', 'T', 'h', 'd', 0, 0});
    WriteBytes(good, ShortSong());
    CountingSequencer counting;
    counting.LoadMidiFile(broken.c_str());
    counting.LoadMidiFile(dir.File("missing.mid").c_str());
    EXPECT_EQ(counting.opens, 0);
    EXPECT_FALSE(counting.HasDevice());
    counting.LoadMidiFile(good.c_str());
    EXPECT_EQ(counting.opens, 1);
    EXPECT_TRUE(counting.IsTimerRunning());
    counting.LoadMidiFile(good.c_str()); // open already
    EXPECT_EQ(counting.opens, 1);
    counting.CloseDevice();
}

TEST_F(MidiPlayer, AStopFromTheWakeItselfEndsTheMusicAndALoadStartsItAgain) {
    const std::string path = dir.File("tune.mid");
    WriteBytes(path, ShortSong());
    StopAtTheEndSequencer stopping;
    stopping.OpenDevice();
    for (unsigned round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        stopping.LoadMidiFile(path.c_str());
        ASSERT_TRUE(Eventually([&] { return stopping.endings == round; }));
        EXPECT_TRUE(Eventually([&] { return !stopping.IsTimerRunning(); }));
        ExpectSilentTimer(stopping);
        EXPECT_EQ(stopping.SongsStarted(), round) << "the song's end took no next round";
    }
    stopping.CloseDevice();
    EXPECT_FALSE(stopping.HasDevice());
}

TEST_F(MidiPlayer, LevelChangesWhileEveryWakeReloadsKeepTheLevelAndTheMusic) {
    const std::string path = dir.File("tune.mid");
    WriteBytes(path, InstantSong());
    sequencer.OpenDevice();
    sequencer.LoadMidiFile(path.c_str());
    for (int round = 0; round < 60; ++round) {
        const MusicLevel level = round % 2 ? MUSIC_QUIET : MUSIC_NORMAL;
        sequencer.SetMusicLevel(level);
        const unsigned started = sequencer.SongsStarted();
        ASSERT_TRUE(Eventually([&] { return sequencer.SongsStarted() > started; })) << round;
        EXPECT_EQ(sequencer.GetMusicLevel(), level) << "a new round keeps the level";
    }
    EXPECT_TRUE(sequencer.IsTimerRunning());
    sequencer.CloseDevice();
    ExpectSilentTimer(sequencer);
}

TEST_F(MidiPlayer, StoppingWhileEveryWakeReloadsNeitherHangsNorCrashes) {
    // Nearly every wake ends the song and reloads it inside the timer, so the stops below
    // meet a running reload again and again.
    const std::string path = dir.File("tune.mid");
    WriteBytes(path, InstantSong());
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        sequencer.OpenDevice();
        sequencer.LoadMidiFile(path.c_str());
        const unsigned started = sequencer.SongsStarted();
        ASSERT_TRUE(Eventually([&] { return sequencer.SongsStarted() > started; }));
        if (round % 2)
            sequencer.LoadMidiFile(nullptr); // replaced while playing
        sequencer.CloseDevice();
        ExpectSilentTimer(sequencer);
    }
}

} // namespace
