#include "sound/MidiPlayer.h"

#include "base/Log.h"
#include "base/WideText_win32.h"
#include "sound/MidiProtocol.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

const char* const MidiTuneNames[1] = {"KRV02.mid"};

void CMidiOut::Close() {
    if (m_Handle) {
        midiOutReset(m_Handle);
        midiOutClose(m_Handle);
        m_Handle = nullptr;
    }
}

MIDI_SEQUENCER::~MIDI_SEQUENCER() {
    CloseDevice();
}

void MIDI_SEQUENCER::OpenDevice() {
    if (HasDevice())
        return;
    // The lock is not held while the device opens.
    HMIDIOUT device = ChooseAndOpen();
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Device.Reset(device);
}

HMIDIOUT MIDI_SEQUENCER::ChooseAndOpen() {
    // With no output at all even the mapper has nothing to play on, and a timer would only
    // wake the machine for nothing.
    if (midiOutGetNumDevs() == 0) {
        WriteLog("MIDI_SEQUENCER::OpenDevice: no MIDI output device");
        return nullptr;
    }
    SelectDevice();
    HMIDIOUT device = OpenAndReset(m_DeviceId);
    if (device == nullptr)
        WriteLog("MIDI_SEQUENCER::OpenDevice: midiOutOpen failed for device %i", m_DeviceId);
    return device;
}

void MIDI_SEQUENCER::SelectDevice() {
    const UINT count = midiOutGetNumDevs();
    std::vector<std::string> names(count);
    std::vector<const char*> readable(count, nullptr);
    for (UINT i = 0; i < count; ++i) {
        MIDIOUTCAPSA caps = {};
        if (midiOutGetDevCapsA(i, &caps, sizeof caps) == MMSYSERR_NOERROR) {
            names[i] = caps.szPname;
            readable[i] = names[i].c_str();
        }
    }
    m_DeviceId = ChooseOutputDevice(readable);
}

HMIDIOUT MIDI_SEQUENCER::OpenAndReset(int deviceId) {
    HMIDIOUT device = nullptr;
    if (midiOutOpen(&device, static_cast<UINT>(deviceId), 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        return nullptr;
    midiOutReset(device);
    // Back to back: the window that comes back to the front waits for this, and a device
    // that needs a pause between messages queues them itself.
    for (DWORD channel = 0; channel < MIDI_CHANNEL_COUNT; ++channel)
        midiOutShortMsg(device,
                        MidiShortMessage(MIDI_PROGRAM_CHANGE + channel, MIDI_INSTRUMENT_PIANO, 0));
    return device;
}

PlayerTransition MIDI_SEQUENCER::Change(PlayerEvent event) {
    const PlayerState state = m_State.load();
    const PlayerTransition change = NextPlayerState(state, event);
    if (!change.allowed)
        WriteLog("MIDI_SEQUENCER::Change: %s in %s", PlayerEventName(event),
                 PlayerStateName(state));
    if (change.raisesResolution)
        timeBeginPeriod(m_TimerPeriod);
    if (change.lowersResolution)
        timeEndPeriod(m_TimerPeriod);
    m_State = change.next;
    return change;
}

void MIDI_SEQUENCER::TakeSong(MidiSong&& song) {
    m_Events.Start(std::move(song), static_cast<uint32_t>(m_TimerPeriod));
    ++m_SongsStarted;
    Change(PlayerEvent::SONG_TAKEN);
}

void MIDI_SEQUENCER::PlayNextRound() {
    // The song in memory, rewound: no file is read inside the wake, so the round begins on
    // the beat, and a file changed or gone meanwhile counts from the next load.
    if (HasDevice())
        midiOutReset(m_Device.Get());
    m_Events.Repeat();
    ++m_SongsStarted;
    Change(PlayerEvent::SONG_TAKEN);
}

void MIDI_SEQUENCER::LoadMidiFile(const char* path) {
    {
        // Only the wake holds the lock through a wake: whoever finds one here is that wake,
        // at the song's end. It sets the next timer for the song's start, or none when the
        // file no longer reads; a wake told to stop takes no next round.
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        const PlayerState state = m_State.load();
        if (state == PlayerState::STOPPING)
            return;
        if (IsInsideWake(state)) {
            PlayNextRound();
            return;
        }
    }
    std::string source;
    if (path) {
        source = path;
    } else {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        source = m_SongPath;
    }
    if (source.empty())
        return;
    MidiSong song;
    // Said once a load: a parent who put another tune in place learns why it stays silent.
    const MidiReadResult read = ReadMidiFile(source.c_str(), &song);
    if (!read) {
        WriteLog("MIDI_SEQUENCER::LoadMidiFile: %s: %s", source.c_str(), read.Problem());
        return;
    }
    // Only a tune that plays opens the device: a refused one sends not even the opening.
    OpenDevice();
    if (!HasDevice()) {
        WriteLog("MIDI_SEQUENCER::LoadMidiFile: no device, no music");
        return;
    }
    StopTimer();
    // Held from the song's taking until the first timer's id is known: a first wake that
    // comes early waits and then finds it.
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_SongPath = source;
    TIMECAPS caps = {};
    m_TimerPeriod = timeGetDevCaps(&caps, sizeof caps) == MMSYSERR_NOERROR && caps.wPeriodMin > 0
                        ? caps.wPeriodMin
                        : 1;
    TakeSong(std::move(song)); // the resolution is raised with it
    // The song's first events are due at once: the first wake comes one period from now.
    Change(SetWake(m_TimerPeriod) ? PlayerEvent::WAKE_SET : PlayerEvent::NO_WAKE_SET);
}

bool MIDI_SEQUENCER::SetWake(UINT delay) {
    m_TimerId = timeSetEvent(delay, 0, &MIDI_SEQUENCER::OnTimer, reinterpret_cast<DWORD_PTR>(this),
                             TIME_ONESHOT | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS);
    ++m_TimersSet;
    return m_TimerId != 0;
}

void MIDI_SEQUENCER::StopTimer() {
    UINT timerId;
    {
        // A running wake on the timer thread ends first. Taken inside a wake, the stop only
        // tells the wake to set no further timer: a cancel would wait for this very wake.
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (!Change(PlayerEvent::STOP_ASKED).cancelsTimer)
            return;
        timerId = m_TimerId;
        m_TimerId = 0;
    }
    // Outside the lock, which no caller holds (it is this class's own, and none of its
    // functions holds it around a stop): the cancel waits for a running wake, which may be
    // waiting for the lock. A wake that starts from now on finds the player stopping and returns at
    // once; the synchronous cancel returns when none runs any more. A one-shot that has already
    // fired is simply no longer known.
    if (timerId != 0)
        timeKillEvent(timerId);
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    Change(PlayerEvent::TIMER_CANCELLED); // the resolution goes back
    if (HasDevice())
        midiOutReset(m_Device.Get());
    Sleep(10);
}

void MIDI_SEQUENCER::CloseDevice() {
    // Also without a device: a silent timer would go on playing a song that is released.
    StopTimer();
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Events.Release();
    m_Device.Close();
}

void MIDI_SEQUENCER::SetMusicLevel(MusicLevel level) {
    // Not inside a wake: the new volumes go out between two of them.
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Events.SetMusicLevel(level);
}

MusicLevel MIDI_SEQUENCER::GetMusicLevel() {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return m_Events.Level();
}

void CALLBACK MIDI_SEQUENCER::OnTimer(UINT timerId, UINT, DWORD_PTR sequencer, DWORD_PTR,
                                      DWORD_PTR) {
    reinterpret_cast<MIDI_SEQUENCER*>(sequencer)->PlayWake(timerId);
}

void MIDI_SEQUENCER::RaiseTimerThread() {
    // The multimedia timer's thread runs at the priority of any other; on a busy machine a
    // wake then waits its turn behind every busy process, and the notes stumble. Raised once
    // for each thread the timer calls on, from inside its callback: no other way reaches it.
    const DWORD thread = GetCurrentThreadId();
    if (m_RaisedThread.load() == thread)
        return;
    if (!SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL))
        WriteLog("MIDI_SEQUENCER::OnTimer: the priority could not be raised (%lu)",
                 static_cast<unsigned long>(GetLastError()));
    m_RaisedThread = thread;
}

void MIDI_SEQUENCER::PlayWake(UINT timerId) {
    RaiseTimerThread();
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    // A wake of a timer that was cancelled or replaced plays nothing.
    if (timerId != m_TimerId || Change(PlayerEvent::TIMER_FIRED).next != PlayerState::WAKING)
        return;
    ++m_WakesPlayed;
    // At the song's end this takes its next round (LOADING), or stops (STOPPING) when the
    // file no longer reads.
    const UINT delay = m_Events.Wake(timeGetTime());
    // The song ended and did not read again: no further timer, and the resolution goes back.
    if (m_State.load() != PlayerState::STOPPING && delay != 0 && SetWake(delay)) {
        Change(PlayerEvent::WAKE_SET);
    } else {
        m_TimerId = 0;
        Change(PlayerEvent::NO_WAKE_SET);
    }
}

int MIDI_SEQUENCER::ProcessEvent(int track) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return m_Events.ProcessEvent(track);
}

void MIDI_SEQUENCER::SendShortMessage(uint32_t message) {
    if (HasDevice())
        midiOutShortMsg(m_Device.Get(), message); // a failure to send is not worth a word
}

void MIDI_SEQUENCER::SongEnded() {
    LoadMidiFile(nullptr);
}

void MIDI_MANAGER::StartMIDI(const char* const* tuneNames, HWND) {
    m_TuneNames = tuneNames;
    // The wide name, so that a folder's letters outside the ANSI code page survive.
    std::vector<wchar_t> directory(GetCurrentDirectoryW(0, nullptr) + 1, L'\0');
    const DWORD length =
        GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data());
    MIDI_TUNE& tune = m_Tunes[0];
    tune.fileName = tuneNames[0];
    tune.fullPath = length == 0 || length >= directory.size()
                        ? std::string()
                        : Utf8FromWide(directory.data(), length);
    tune.fullPath += '\\';
    tune.fullPath += tune.fileName;
    // With the music off the device stays closed: not a note, not even the opening's.
    if (m_Level == MUSIC_OFF) {
        WriteLog("MIDI_MANAGER::StartMIDI: music off");
        return;
    }
    // The device opens with the tune's load, and only for a tune that reads.
    PlayMIDI();
}

void MIDI_MANAGER::PlayMIDI() {
    WriteLog("PlayMIDI BattleMode %i", BattleMode);
    // One tune: any other number plays it rather than read past the table.
    const int tune =
        BattleMode >= 0 && BattleMode < static_cast<int>(sizeof m_Tunes / sizeof m_Tunes[0])
            ? BattleMode
            : 0;
    if (m_Active && m_Level != MUSIC_OFF)
        m_Sequencer.LoadMidiFile(m_Tunes[tune].fullPath.c_str());
}

void MIDI_MANAGER::SetMusicLevel(MusicLevel level, HWND window) {
    static const char* const names[] = {"normal", "quiet", "off"};
    if (level < MUSIC_NORMAL || level > MUSIC_OFF)
        level = MUSIC_NORMAL;
    const MusicLevel before = m_Level;
    // Said when it changes: the defaults at every start are no news.
    if (level != before)
        WriteLog("MIDI_MANAGER::SetMusicLevel %s", names[level]);
    m_Level = level;
    m_Sequencer.SetMusicLevel(level);
    if (level == MUSIC_OFF && before != MUSIC_OFF)
        StopMIDI(); // all notes off at once, and the device closes
    else if (level != MUSIC_OFF && before == MUSIC_OFF && m_Active && m_Initialised == 1)
        StartMIDI(m_TuneNames, window);
}

void MIDI_MANAGER::ActivateApp(int flag, HWND window) {
    WriteLog("WM_ACTIVATEAPP %i", m_Active);
    m_Active = flag;
    if (flag) {
        WriteLog("MIDI_MANAGER::ActivateApp %i", flag);
        if (m_Initialised == 1)
            StartMIDI(m_TuneNames, window);
    } else {
        StopMIDI();
    }
}

void MIDI_MANAGER::StopMIDI() {
    m_Sequencer.CloseDevice();
}
