#pragma once
// The pictures of the 224 stickers. They are drawn in eight families of 28 (animals, sea,
// vehicles, ...), each into a 100 by 100 box; the sticker maker scales it to the picture's own
// size, cuts it out and adds the white border. Which picture a sticker shows is chosen by its
// row of the sticker table, beside its home: a sticker belongs to its page's scene, so the
// sheets mix the families.

#include <cairo.h>

#include <array>

#include "album/Catalogue.h"
#include "album/StickerTable.h"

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

// The picture of sticker `index` (its row names it), and what it stands on at its home.
const StickerArt& ArtOfSticker(int index);
Support SupportOf(int index);
