#pragma once
// Cut-out stickers: the picture with its white die-cut border, magenta all around, and the
// five looks of the sticker's button.

#include <cstdint>
#include <vector>

#include <cairo.h>

#include "tools/generator/Raster.h"

struct Sticker {
    Raster picture; // magenta outside the border
    bool Opaque(int x, int y) const { return picture.At(x, y) != KEY_MAGENTA; }
};

Sticker MakeSticker(int index);

// The colour behind every button of the frame, seen in the rounded corners of a face.
constexpr uint32_t BUTTON_GROUND = 0xFFD9E6;

// One row of five 60 by 60 tiles: normal, mouse over, pressed, chosen (peeled off), used.
Raster MakeStickerFace(const Sticker& sticker);

// The sticker as a cairo surface with alpha (transparent where magenta). With silhouette
// set, every opaque pixel takes that colour instead.
cairo_surface_t* StickerSurface(const Sticker& sticker, const uint32_t* silhouette = nullptr);
