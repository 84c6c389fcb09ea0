#include "sound/SoundEffect.h"

#include "sound/SoundTable.h"

#include <mmsystem.h>

static_assert((SND_RESOURCE | SND_ASYNC) == 0x40005, "a resource, played asynchronously");

CSoundEffect::CSoundEffect(HWND window, int sound) {
    // Outside the table there is no resource to name; silence, like a missing one.
    if (sound < 0 || sound >= static_cast<int>(SoundTable.size()))
        return;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    PlaySoundA(SoundTable[sound].resourceName, instance, SND_RESOURCE | SND_ASYNC);
}
