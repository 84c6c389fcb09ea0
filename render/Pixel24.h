#pragma once
// A 24-bit pixel as the block copies and the runs read it from memory: blue, green, red, in
// the low three bytes of a little-endian word.

#include "render/Image24.h"

#include <cstdint>
#include <cstring>

// The key as the three bytes blue, green, red would read in a little-endian word.
inline uint32_t KeyInMemoryOrder(ColourValue key) {
    return (key & 0xFFu) << 16 | (key & 0xFF00u) | (key >> 16 & 0xFFu);
}

inline uint32_t Load24(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16;
}

// Reads 4 bytes where the pixel is known not to be the last of the memory.
inline uint32_t Load24Wide(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v & 0x00FFFFFFu;
}
