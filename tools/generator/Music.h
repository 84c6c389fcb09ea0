#pragma once
// The background music: two old nursery tunes arranged as a Standard MIDI File, format 1,
// a tempo track and six instrument tracks.

#include <cstdint>
#include <vector>

std::vector<uint8_t> MakeMusic();
