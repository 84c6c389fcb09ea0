#include "sound/SoundEffect.h"

#include "sound/SoundTable.h"

#include <mmsystem.h>

#include <gtest/gtest.h>

namespace {

// Playing returns at once, also where the resource or the sound device is missing.
TEST(CSoundEffect, EverySoundReturnsQuietly) {
    HWND window = CreateWindowA("STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    for (int sound : {SOUND_CLEAR, SOUND_PEEL, SOUND_STICK, SOUND_SELECT}) {
        CSoundEffect effect(window, sound);
        CSoundEffect cutsItOff(window, sound);
    }
    CSoundEffect withoutWindow(nullptr, SOUND_PEEL);
    PlaySoundA(nullptr, nullptr, 0);
    if (window)
        DestroyWindow(window);
}

} // namespace
