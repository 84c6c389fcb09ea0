/*
 * Holds the one copy of the settings and pushes it out to the music, the sound effects and the
 * keyboard lock. Load only reads, so loaded levels are not heard until Apply runs; Change stores,
 * applies and then saves.
 */
#include "app/ParentsCorner.h"

#include "album/Catalogue.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "sound/MidiPlayer.h"
#include "sound/SoundEffect.h"

void CParentsCorner::Load(const std::string& startPath, HWND window) {
    m_Window = window;
    m_Path = startPath + CFileManager::NativeName(ParentSettings::FILE_NAME);
    m_Settings = LoadParentSettings(m_Path);
    WriteLog("%s", SettingsLoadedLine(m_Settings).c_str());
}

SettingsFileWrite CParentsCorner::Change(const ParentSettings& settings) {
    m_Settings = settings;
    Apply();
    return SaveParentSettings(m_Path, m_Settings);
}

void CParentsCorner::ToggleMute() {
    // Works on a copy in which only the flag turns, so the other settings are still there when the
    // sound comes back.
    ParentSettings settings = m_Settings;
    settings.mute = !settings.mute;
    WriteLog("%s", MuteToggledLine(settings).c_str());
    Change(settings);
}

void CParentsCorner::Apply() {
    m_Music.SetMusicLevel(m_Settings.HeardMusic(), m_Window);
    CSoundEffect::SetSoundEffectsOn(m_Settings.HeardSounds());
    FollowLock();
}

void CParentsCorner::ActivateApp(bool inFront) {
    m_InFront = inFront;
    FollowLock();
}

void CParentsCorner::ParentsWindowOpen(bool open) {
    m_ParentsAtKeyboard = open;
    // Closing the window brings the lock back only if keepInFront is set and the album is in
    // front.
    FollowLock();
}

bool CParentsCorner::PrintButtonDimmed(int id) const {
    return CommandButtonDimmed(id, m_Settings);
}
