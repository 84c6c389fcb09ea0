#pragma once
// The pictures of the 224 stickers. They are drawn in eight families of 28 (animals, sea,
// vehicles, ...), each into a 100 by 100 box; the sticker maker scales it to the picture's own
// size, cuts it out and adds the white border. Which picture a sticker shows is chosen by the
// description of its home's page: a sticker belongs to that scene, so the sheets mix the
// families.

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

// What a sticker stands on at its home, so the scene can draw it there: nothing (it flies or
// floats in the sky), water around it, the ground, a rock, a tree's branch, a road, rails,
// the water's surface, the quay, a shelf, a table, the room's floor, a string from the
// ceiling, or its own thread from a branch above it.
enum class Support {
    Sky,
    Water,
    Ground,
    Rock,
    Branch,
    Road,
    Rail,
    Float,
    Quay,
    Shelf,
    Table,
    Floor,
    Hang,
    Thread
};

// The picture of sticker `index` (its page names it), and what it stands on at its home.
const StickerArt& ArtOfSticker(int index);
Support SupportOf(int index);
