#include "sound/SoundEffect.h"

#include "sound/SoundTable.h"

#include <mmsystem.h>

static_assert((SND_RESOURCE | SND_ASYNC) == 0x40005, "a resource, played asynchronously");

bool CSoundEffect::ms_On = true;

CSoundEffect::CSoundEffect(HWND window, int sound) {
    // Off, or outside the table where there is no resource to name: silence, like a missing
    // one.
    if (!ms_On || sound < 0 || sound >= static_cast<int>(SoundTable.size()))
        return;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    PlaySoundA(SoundTable[sound].resourceName, instance, SND_RESOURCE | SND_ASYNC);
}

void CSoundEffect::SetSoundEffectsOn(bool on) {
    ms_On = on;
    // No name stops what this program plays; the music is not the sound player's.
    if (!on)
        PlaySoundA(nullptr, nullptr, 0);
}
