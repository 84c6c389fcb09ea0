#pragma once
// The album's one owner of the parents' settings while it runs: read from the settings file
// at start, applied at once when the parents' window or the mute key changes them, and kept
// in the file. The commands ask it what a child may do.
#include <windows.h>

#include "album/ParentSettings.h"
#include "app/KeyboardLock.h"
#include "ui/ButtonHold.h"
#include "ui/CommandRules.h"

#include <string>

class MIDI_MANAGER;

class CParentsCorner {
  public:
    // music: the album's, whose level the settings set.
    explicit CParentsCorner(MIDI_MANAGER& music) : m_Music(music) {}
    CParentsCorner(const CParentsCorner&) = delete;
    CParentsCorner& operator=(const CParentsCorner&) = delete;

    // Reads the settings file in the start directory (`startPath`, no trailing separator);
    // window is the album's main window (null when the parents' window runs alone).
    void Load(const std::string& startPath, HWND window);
    const ParentSettings& Get() const { return m_Settings; }
    // Applies the settings at once and keeps them in the file; false when the file could not
    // be written (they hold for this run all the same), and where a file that was no text was
    // kept before it was written over.
    SettingsFileWrite Change(const ParentSettings& settings);
    // The mute key: music and sounds off together, or back as they were.
    void ToggleMute();
    // The music, the sounds and the keyboard lock follow the settings and the front.
    void Apply();
    void ActivateApp(bool inFront);
    // The adults are at the keyboard while their window is open: nothing is held back.
    void ParentsWindowOpen(bool open);

    // The print button rests dimmed while printing is off.
    bool PrintButtonDimmed(int id) const;
    // A print found no printer: the parent is told once, in the parents' window, and the
    // child sees nothing. True once per time it happened.
    void FoundNoPrinter() { m_NoPrinterToTell = true; }
    bool TakeNoPrinterNote() {
        const bool tell = m_NoPrinterToTell;
        m_NoPrinterToTell = false;
        return tell;
    }

    const std::string& FilePath() const { return m_Path; }

  private:
    void FollowLock() { m_Lock.Follow(m_Settings.keepInFront, m_InFront && !m_ParentsAtKeyboard); }

    MIDI_MANAGER& m_Music;
    ParentSettings m_Settings;
    std::string m_Path;
    HWND m_Window = nullptr;
    bool m_InFront = true;
    bool m_ParentsAtKeyboard = false;
    bool m_NoPrinterToTell = false;
    CKeyboardLock m_Lock;
};
