#pragma once
// A sound effect: constructing one plays a WAVE resource of the program asynchronously,
// cutting off the one playing before; the music goes on meanwhile.

#include <windows.h>

class CSoundEffect {
  public:
    // sound: SOUND_CLEAR, SOUND_PEEL, SOUND_STICK, SOUND_SELECT or SOUND_REWARD
    // (sound/SoundTable.h)
    CSoundEffect(HWND window, int sound);
    virtual ~CSoundEffect() = default;
    CSoundEffect(const CSoundEffect&) = delete;
    CSoundEffect& operator=(const CSoundEffect&) = delete;
};
