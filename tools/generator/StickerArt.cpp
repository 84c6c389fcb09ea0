#include "tools/generator/StickerArt.h"

const SheetArt& ArtOfSheet(int sheet) {
    switch (sheet) {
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

const char* SheetThemeName(int sheet) {
    static const char* const names[NUMBEROFSHEETS] = {
        "animals", "sea", "vehicles", "food", "garden", "toys", "sky and space", "music and party"};
    return names[sheet];
}
