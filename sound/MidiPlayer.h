#pragma once
// Background music: the manager follows the application's activation and starts and stops
// the tune; its sequencer owns the MIDI output, the song and the multimedia timer that plays
// it (the timer's callback finds the sequencer by its user value).

#include "sound/MidiSequencer.h"
#include "sound/PlayerState.h"

#include <windows.h>

#include <mmsystem.h>

#include <atomic>
#include <mutex>
#include <string>

// The tune table handed to StartMIDI: the music file in the current directory.
extern const char* const MidiTuneNames[1];

// Resets and closes the output device when it goes.
class CMidiOut {
  public:
    CMidiOut() = default;
    ~CMidiOut() { Close(); }
    CMidiOut(const CMidiOut&) = delete;
    CMidiOut& operator=(const CMidiOut&) = delete;

    void Reset(HMIDIOUT handle) {
        Close();
        m_Handle = handle;
    }
    void Close();
    HMIDIOUT Get() const { return m_Handle; }

  private:
    HMIDIOUT m_Handle = nullptr;
};

// Plays the song on the MIDI output with a one-shot multimedia timer set again at every wake
// for the next event's time: between events nothing wakes, and without an output device no
// timer is set at all.
class MIDI_SEQUENCER : private MidiSink {
  public:
    MIDI_SEQUENCER() = default;
    ~MIDI_SEQUENCER() override;
    MIDI_SEQUENCER(const MIDI_SEQUENCER&) = delete;
    MIDI_SEQUENCER& operator=(const MIDI_SEQUENCER&) = delete;

    // Chooses and opens a device unless one is open; none may open.
    void OpenDevice();
    void SelectDevice();
    HMIDIOUT OpenAndReset(int deviceId);

    // Reads the song (nullptr: the one loaded last) and plays it from its start, opening the
    // device first when none is open. A song that does not read changes nothing and opens
    // no device; without a device nothing plays. The song loops from memory.
    void LoadMidiFile(const char* path);
    // Stops the timer and resets the device. Inside a wake (from the song's end) it only
    // tells that wake to set no further timer.
    void StopTimer();
    // Stops the timer and releases the song, whether a device is open or not.
    void CloseDevice();
    // The level the tune goes out at, heard at once (MidiEventPlayer::SetMusicLevel); it
    // holds for every song loaded after it.
    void SetMusicLevel(MusicLevel level);
    MusicLevel GetMusicLevel();

    static void CALLBACK OnTimer(UINT timerId, UINT message, DWORD_PTR sequencer, DWORD_PTR,
                                 DWORD_PTR);
    int ProcessEvent(int track);

    bool IsTimerRunning() const { return ::IsTimerRunning(m_State.load()); }
    bool HasDevice() const { return m_Device.Get() != nullptr; }
    int DeviceId() const { return m_DeviceId; }
    // Wakes played, songs started and timers set so far.
    unsigned WakesPlayed() const { return m_WakesPlayed.load(); }
    unsigned SongsStarted() const { return m_SongsStarted.load(); }
    unsigned TimersSet() const { return m_TimersSet.load(); }

  protected:
    // The output to play on: the chosen device opened and reset, or none when the machine
    // has no MIDI output or it does not open. Tests stand in a device of their own here.
    virtual HMIDIOUT ChooseAndOpen();

  private:
    void SendShortMessage(uint32_t message) override;
    void SongEnded() override;
    void PlayWake(UINT timerId);
    // The calling timer thread at time-critical priority, once for each such thread.
    void RaiseTimerThread();
    // Sets the one-shot timer for the next wake; false when none could be set. Lock held.
    bool SetWake(UINT delay);
    // The one place the state changes, raising or giving back the timer resolution as the
    // change asks. Lock held.
    PlayerTransition Change(PlayerEvent event);
    // A fresh start of the song. Lock held.
    void TakeSong(MidiSong&& song);
    // The song's end, inside its wake: its next round from memory. Lock held.
    void PlayNextRound();

    // Held by every wake for its whole run and by whoever changes the song or the state;
    // reentrant because a wake that ends the song loads it again.
    std::recursive_mutex m_Lock;
    CMidiOut m_Device;
    MidiEventPlayer m_Events{*this};
    UINT m_TimerPeriod = 1;
    // Changed only by Change, under the lock; atomic so that IsTimerRunning can look without it.
    std::atomic<PlayerState> m_State{PlayerState::STOPPED};
    UINT m_TimerId = 0;
    int m_DeviceId = -1;
    // A copy of the path, so that the timer thread's reload never reads a text the user
    // interface thread is rewriting.
    std::string m_SongPath;
    std::atomic<unsigned> m_WakesPlayed{0};
    std::atomic<unsigned> m_SongsStarted{0};
    std::atomic<unsigned> m_TimersSet{0};
    std::atomic<DWORD> m_RaisedThread{0};
};

// A tune's file name and full path.
class MIDI_TUNE {
  public:
    virtual ~MIDI_TUNE() = default;
    const char* fileName = nullptr;
    // UTF-8: a folder's name in any language.
    std::string fullPath;
};

class MIDI_MANAGER {
  public:
    virtual ~MIDI_MANAGER() = default;

    void StartMIDI(const char* const* tuneNames, HWND window);
    void PlayMIDI();
    void InitializedMIDI() { m_Initialised = 1; }
    void ActivateApp(int flag, HWND window);
    void StopMIDI();
    // Heard at once. Normal and quiet set the volume of the tune in play; off stops it and
    // keeps the device closed, also when the album comes back to the front; from off back
    // on, the tune starts from its start if the album is in front and the music was started
    // once. Set before StartMIDI, the level holds from the first note.
    void SetMusicLevel(MusicLevel level, HWND window);
    MusicLevel GetMusicLevel() const { return m_Level; }
    MIDI_SEQUENCER& Sequencer() { return m_Sequencer; }

    int BattleMode = 0;

  private:
    MIDI_SEQUENCER m_Sequencer;
    MIDI_TUNE m_Tunes[1];
    const char* const* m_TuneNames = MidiTuneNames;
    int m_Active = 0;
    int m_Initialised = 0;
    MusicLevel m_Level = MUSIC_NORMAL;
};
