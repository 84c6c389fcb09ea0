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
    WriteLog("CParentsCorner::Load: music %d sounds %d keys %d print %d gap %d quit %d front %d "
             "mute %d",
             static_cast<int>(m_Settings.music), m_Settings.sounds ? 1 : 0, m_Settings.keys ? 1 : 0,
             m_Settings.print ? 1 : 0, static_cast<int>(m_Settings.printGap),
             static_cast<int>(m_Settings.quit), m_Settings.keepInFront ? 1 : 0,
             m_Settings.mute ? 1 : 0);
}

SettingsFileWrite CParentsCorner::Change(const ParentSettings& settings) {
    m_Settings = settings;
    Apply();
    return SaveParentSettings(m_Path, m_Settings);
}

void CParentsCorner::ToggleMute() {
    ParentSettings settings = m_Settings;
    settings.mute = !settings.mute;
    WriteLog("CParentsCorner::ToggleMute: %s", settings.mute ? "muted" : "unmuted");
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
    FollowLock();
}

bool CParentsCorner::PrintButtonDimmed(int id) const {
    return id == IDM_PRINT && !m_Settings.print;
}
