#include "sound/SoundEffect.h"

#include "sound/SoundTable.h"

#include <mmsystem.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

// Every sound the table names is a WAVE resource of the program itself.
TEST(CSoundEffect, EverySoundNameFindsItsWaveResource) {
    const std::string program = std::string(PASTELLE_BINARY_DIR) + "/Pastelle2.exe";
    const HMODULE module = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << program;
    for (const SoundEntry& sound : SoundTable) {
        SCOPED_TRACE(sound.resourceName);
        const HRSRC resource = FindResourceA(module, sound.resourceName, "WAVE");
        ASSERT_NE(resource, nullptr);
        // A RIFF header and the samples the table promises.
        EXPECT_GE(SizeofResource(module, resource), static_cast<DWORD>(44 + sound.sampleBytes));
        const HGLOBAL loaded = LoadResource(module, resource);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(std::memcmp(LockResource(loaded), "RIFF", 4), 0);
    }
    FreeLibrary(module);
}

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

// Off stops what plays and keeps every later sound quiet; the switch holds until turned back.
TEST(CSoundEffect, TurnedOffPlaysNothingUntilTurnedOn) {
    HWND window = CreateWindowA("STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    EXPECT_TRUE(CSoundEffect::SoundEffectsOn());
    CSoundEffect playing(window, SOUND_REWARD);
    CSoundEffect::SetSoundEffectsOn(false);
    EXPECT_FALSE(CSoundEffect::SoundEffectsOn());
    for (int sound : {SOUND_CLEAR, SOUND_PEEL, SOUND_STICK, SOUND_SELECT, SOUND_REWARD})
        CSoundEffect quiet(window, sound);
    CSoundEffect::SetSoundEffectsOn(true);
    EXPECT_TRUE(CSoundEffect::SoundEffectsOn());
    PlaySoundA(nullptr, nullptr, 0);
    if (window)
        DestroyWindow(window);
}

} // namespace
