#pragma once
// The printed picture of the page: the composed buffer inside a black frame of 2 pixels
// whose outer corners are cut round in white and whose inner corners are filled round in
// black.

#include "render/Image24.h"

#include <memory>

constexpr int32_t PRINT_FRAME_WIDTH = 2;

// Paints profile[i] pixels of colour in each corner of rows i and height - 1 - i, from
// column 0 rightwards and from column width - 1 leftwards.
void PaintCorners(CImage24* image, const int* profile, int rows, ColourValue colour);
// The inner rounding, painted black into the buffer itself.
void PaintInnerCorners(CImage24* buffer);
// The outer rounding, painted white into the print image.
void PaintOuterCorners(CImage24* image);
// A (width + 4) by (height + 4) picture of the buffer with its frame; null when it cannot be
// allocated. Paints the buffer's own corners first, so the buffer must be composed again
// before it is shown.
std::unique_ptr<CImage24> BuildPrintImage(CImage24* buffer);
