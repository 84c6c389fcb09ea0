#pragma once
// How a picture's key runs are laid out in memory: written by the run cache, read by the
// block copies.

#include "render/Image24.h"

#include <cstdint>
#include <cstring>
#include <vector>

// Every row from the top, in the order a copy reads them, one after the other in one block
// of memory: the number of runs of the row (16 bits), then for each run its start in the row
// and its length (16 bits each, in bytes: 3 * IMAGE_MAX_SIDE fits), then the pixels of all
// its runs, in order. Row y begins at rowStart[y]. A sticker's runs table and pixels stay
// as small as its opaque pixels and are read front to back, which the processor's caches
// handle best.
struct CImage24::KeyRuns {
    ColourValue key = NoColourKey;
    std::vector<uint8_t> rows;
    std::vector<uint32_t> rowStart;
};
static_assert(3 * IMAGE_MAX_SIDE <= 0xFFFF, "a run's start and length fit in 16 bits");

// One 16-bit field of the runs.
inline unsigned ReadRunField(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
