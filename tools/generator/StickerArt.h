#pragma once
// The pictures of the 224 stickers: eight themed sheets of 28. Each picture is drawn into a
// 100 by 100 box; the sticker maker scales it, cuts it out and adds the white border.

#include <cairo.h>

#include <array>

#include "album/Catalogue.h"

using ArtDraw = void (*)(cairo_t*);

struct StickerArt {
    const char* name;
    int size; // width and height of the finished sticker in pixels
    ArtDraw draw;
};

using SheetArt = std::array<StickerArt, STICKERSPERSHEET>;

const SheetArt& AnimalArt();
const SheetArt& SeaArt();
const SheetArt& VehicleArt();
const SheetArt& FoodArt();
const SheetArt& GardenArt();
const SheetArt& ToyArt();
const SheetArt& SkyArt();
const SheetArt& PartyArt();

// Sheet 0 to 7, in tab order.
const SheetArt& ArtOfSheet(int sheet);
const char* SheetThemeName(int sheet);
inline const StickerArt& ArtOfSticker(int index) {
    return ArtOfSheet(index / STICKERSPERSHEET)[index % STICKERSPERSHEET];
}
