#pragma once
// Where the framed page lands on the paper: three quarters of the printable width, centred,
// keeping the picture's proportions.

#include <cstdint>

struct PrintRect {
    int32_t x, y, width, height;
};

// rect holds the framed picture's size (x and y are ignored) and becomes the printed
// rectangle for a printable area of printableWidth by printableHeight device pixels.
void ScalePrintRect(PrintRect& rect, int32_t printableWidth, int32_t printableHeight);
