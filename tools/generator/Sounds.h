#pragma once
// The four sound effects, synthesised: RIFF WAVE, PCM, mono, 22050 Hz, 8 bits.

#include <cstdint>
#include <vector>

// Sound index as the sound table: 0 clear, 1 peel, 2 stick, 3 select.
std::vector<uint8_t> MakeSoundWave(int sound);
const char* SoundFileName(int sound); // "clear.wav" ...
