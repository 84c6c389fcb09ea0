/*
 * Resolves each sticker's picture name to its drawing by searching the families, once, when
 * ArtOfSticker is first called. SupportOf reads the sticker table directly and needs no search.
 */
#include "tools/generator/StickerArt.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

const SheetArt& Family(int f) {
    switch (f) {
    case 0:
        return AnimalArt();
    case 1:
        return SeaArt();
    case 2:
        return VehicleArt();
    case 3:
        return FoodArt();
    case 4:
        return GardenArt();
    case 5:
        return ToyArt();
    case 6:
        return SkyArt();
    default:
        return PartyArt();
    }
}

// Sticker index to picture, as its row names it; the size is the picture's own. The table itself
// holds each picture to one sticker.
struct Table {
    std::array<StickerArt, NUMBEROFSTICKERGRAPHICS> art;
    Table() {
        for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
            const char* name = StickerTable[i].picture;
            const StickerArt* found = nullptr;
            // The search ends with the first family that has a match.
            for (int f = 0; f < NUMBEROFSHEETS && !found; ++f)
                for (const StickerArt& a : Family(f))
                    if (std::strcmp(a.name, name) == 0)
                        found = &a;
            // An exception here leaves the static table unbuilt, so the next ArtOfSticker call
            // tries again.
            if (!found)
                throw std::runtime_error(std::string("no picture called ") + name);
            art[i] = *found;
        }
    }
};

} // namespace

const StickerArt& ArtOfSticker(int index) {
    static const Table table;
    // The index is not checked; it must be from 0 to NUMBEROFSTICKERGRAPHICS - 1.
    return table.art[index];
}

Support SupportOf(int index) {
    return StickerTable[index].support;
}
