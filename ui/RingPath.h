#pragma once
// The ring that fills round a picture while it is held: a rounded rectangle a little
// outside the picture, run clockwise from the middle of its top edge. The path is plain
// geometry, so any held picture (an answer, a command button) can draw it.

#include <cstdint>
#include <vector>

#include "base/Rect.h"

struct RingPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct RingShape {
    int32_t margin = 7;  // from the picture's edge to the middle of the ring's line
    int32_t radius = 16; // of its corners, at the middle of the line
    int32_t width = 6;   // of the line
};

// The points of the part of the ring that `fill` (0 to 1) covers; none for 0, the whole
// ring, closed, for 1.
std::vector<RingPoint> RingPath(const Rect& picture, const RingShape& shape, double fill);
// Everything the ring's line can touch, for erasing it.
Rect RingBounds(const Rect& picture, const RingShape& shape);
