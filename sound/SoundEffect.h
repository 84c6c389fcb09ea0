#pragma once
// A sound effect: constructing one plays a WAVE resource of the program asynchronously,
// cutting off the one playing before; the music goes on meanwhile.

#include <windows.h>

class CSoundEffect {
  public:
    // sound: SOUND_CLEAR, SOUND_PEEL, SOUND_STICK, SOUND_SELECT or SOUND_REWARD
    // (sound/SoundTable.h). Nothing plays while the effects are off.
    CSoundEffect(HWND window, int sound);
    virtual ~CSoundEffect() = default;
    CSoundEffect(const CSoundEffect&) = delete;
    CSoundEffect& operator=(const CSoundEffect&) = delete;

    // Heard at once: turned off, the sound that plays stops and no effect plays until they
    // are turned on again. On from the start. User-interface thread only.
    static void SetSoundEffectsOn(bool on);
    static bool SoundEffectsOn() { return ms_On; }

  private:
    static bool ms_On;
};
