#include "sound/MidiPlayer.h"

#include "base/Log.h"
#include "base/WideText_win32.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

const char* const MidiTuneNames[1] = {"KRV02.mid"};

MIDI_SEQUENCER MidiSequencer;
MIDI_MANAGER MidiManager;

namespace {
// Set while this thread plays a wake, so that the song's end can tell it is running inside
// the timer it would otherwise cancel.
thread_local bool t_InWake = false;
} // namespace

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
    // Opening takes 160 ms; the lock is not held meanwhile.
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
    for (DWORD channel = 0; channel < 16; ++channel) {
        midiOutShortMsg(device, 192 + channel);
        Sleep(10);
    }
    return device;
}

void MIDI_SEQUENCER::TakeSong(MidiSong&& song, bool loop) {
    if (loop)
        m_Events.Loop(std::move(song));
    else
        m_Events.Start(std::move(song), static_cast<uint32_t>(m_TimerPeriod));
    m_Playing = true;
    ++m_SongsStarted;
}

void MIDI_SEQUENCER::LoadMidiFile(const char* path) {
    if (t_InWake) {
        // The song's end, inside a wake with the lock held: the wake sets the next timer for
        // the song's start, or none when the file no longer reads.
        MidiSong song;
        if (const char* problem = ReadMidiFile(m_SongPath.c_str(), &song)) {
            WriteLog("MIDI_SEQUENCER::LoadMidiFile: %s: %s", m_SongPath.c_str(), problem);
            m_Playing = false; // the music stops until the next load
            return;
        }
        if (HasDevice())
            midiOutReset(m_Device.Get());
        TakeSong(std::move(song), true);
        return;
    }
    if (!HasDevice()) {
        WriteLog("MIDI_SEQUENCER::LoadMidiFile: no device, no music");
        return;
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
    if (const char* problem = ReadMidiFile(source.c_str(), &song)) {
        WriteLog("MIDI_SEQUENCER::LoadMidiFile: %s: %s", source.c_str(), problem);
        return;
    }
    StopTimer();
    {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        m_SongPath = source;
        TIMECAPS caps = {};
        m_TimerPeriod =
            timeGetDevCaps(&caps, sizeof caps) == MMSYSERR_NOERROR && caps.wPeriodMin > 0
                ? caps.wPeriodMin
                : 1;
        TakeSong(std::move(song), false);
    }
    StartTimer();
}

void MIDI_SEQUENCER::StartTimer() {
    // Held until the id is known: a first wake that comes early waits and then finds it.
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    timeBeginPeriod(m_TimerPeriod);
    m_PeriodBegun = true;
    // The song's first events are due at once: the first wake comes one period from now.
    m_TimerRunning = SetWake(m_TimerPeriod);
    if (!m_TimerRunning)
        EndPeriod();
}

bool MIDI_SEQUENCER::SetWake(UINT delay) {
    m_TimerId = timeSetEvent(delay, 0, &MIDI_SEQUENCER::OnTimer, reinterpret_cast<DWORD_PTR>(this),
                             TIME_ONESHOT | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS);
    ++m_TimersSet;
    return m_TimerId != 0;
}

// Also from a wake: the resolution is a plain setting, and a song that stopped must not keep
// the whole machine's timer fine.
void MIDI_SEQUENCER::EndPeriod() {
    if (m_PeriodBegun) {
        timeEndPeriod(m_TimerPeriod);
        m_PeriodBegun = false;
    }
}

// Never called from a wake (see LoadMidiFile), nor with the lock held: the cancel waits for
// a running wake, which may be waiting for the lock.
void MIDI_SEQUENCER::StopTimer() {
    UINT timerId;
    {
        std::lock_guard<std::recursive_mutex> lock(m_Lock); // a running wake ends first
        if (!m_TimerRunning && !m_PeriodBegun)
            return;
        m_TimerRunning = false;
        timerId = m_TimerId;
        m_TimerId = 0;
    }
    // A wake that starts from now on finds the timer stopped and returns at once; the
    // synchronous cancel returns when none runs any more. A one-shot that has already
    // fired is simply no longer known.
    if (timerId != 0)
        timeKillEvent(timerId);
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    EndPeriod();
    if (HasDevice())
        midiOutReset(m_Device.Get());
    Sleep(10);
}

void MIDI_SEQUENCER::CloseDevice() {
    // Also without a device: a silent timer would go on playing a song that is released.
    StopTimer();
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Playing = false;
    m_Events.Release();
    m_Device.Close();
}

void CALLBACK MIDI_SEQUENCER::OnTimer(UINT timerId, UINT, DWORD_PTR sequencer, DWORD_PTR,
                                      DWORD_PTR) {
    reinterpret_cast<MIDI_SEQUENCER*>(sequencer)->PlayWake(timerId);
}

void MIDI_SEQUENCER::PlayWake(UINT timerId) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (!m_TimerRunning || timerId != m_TimerId)
        return;
    ++m_WakesPlayed;
    UINT delay = 0;
    if (m_Playing) {
        t_InWake = true;
        delay = m_Events.Wake(timeGetTime());
        t_InWake = false;
    }
    // The song ended and did not read again: no further timer, and the resolution goes back.
    if (!m_Playing || delay == 0 || !SetWake(delay)) {
        m_TimerRunning = false;
        m_TimerId = 0;
        EndPeriod();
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
    MidiSequencer.OpenDevice();
    PlayMIDI();
}

void MIDI_MANAGER::PlayMIDI() {
    WriteLog("PlayMIDI BattleMode %i", BattleMode);
    if (m_Active)
        MidiSequencer.LoadMidiFile(m_Tunes[BattleMode].fullPath.c_str());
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
    MidiSequencer.CloseDevice();
}
