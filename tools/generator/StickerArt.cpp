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

struct Choice {
    const char* art;
    Support support;
};

// Sticker index to picture, chosen for the scene of the index's home page.
const Choice CHOICES[NUMBEROFSTICKERGRAPHICS] = {
#include "tools/generator/StickerChoices.inc"
};

struct Table {
    std::array<StickerArt, NUMBEROFSTICKERGRAPHICS> art;
    Table() {
        for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
            const StickerArt* found = nullptr;
            for (int f = 0; f < NUMBEROFSHEETS && !found; ++f)
                for (const StickerArt& a : Family(f))
                    if (std::strcmp(a.name, CHOICES[i].art) == 0)
                        found = &a;
            if (!found)
                throw std::runtime_error(std::string("no picture called ") + CHOICES[i].art);
            for (int j = 0; j < i; ++j)
                if (art[j].draw == found->draw)
                    throw std::runtime_error(std::string("picture chosen twice: ") + found->name);
            // The size stays the index's own: the homes were laid out for it.
            const StickerArt& own = Family(i / STICKERSPERSHEET)[i % STICKERSPERSHEET];
            art[i] = StickerArt{found->name, own.size, found->draw};
        }
    }
};

} // namespace

const StickerArt& ArtOfSticker(int index) {
    static const Table table;
    return table.art[index];
}

Support SupportOf(int index) {
    return CHOICES[index].support;
}
