#pragma once
// The sound effects: WAVE resources of the program (PCM, mono, 22050 Hz, 8 bits).

#include <array>
#include <cstdint>

constexpr int SOUND_CLEAR = 0;
constexpr int SOUND_PEEL = 1;
constexpr int SOUND_STICK = 2;
constexpr int SOUND_SELECT = 3;
// A page filled: every sticker of the page is at home.
constexpr int SOUND_REWARD = 4;

struct SoundEntry {
    const char* resourceName;
    int32_t sampleBytes;
};

constexpr std::array<SoundEntry, 5> SoundTable = {{
    {"ClearWAVE", 9279},
    {"PeelWAVE", 2891},
    {"StickWAVE", 935},
    {"SelectWAVE", 980},
    {"RewardWAVE", 28665},
}};

constexpr int32_t SOUND_SAMPLE_RATE = 22050;
