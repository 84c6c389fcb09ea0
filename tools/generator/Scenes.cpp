#include "tools/generator/Scenes.h"

#include "tools/generator/SceneOutdoors.h"
#include "tools/generator/SceneRooms.h"

namespace {

constexpr uint32_t GRASS = 0x9CDB7A, STONE = 0xB8B0C0, WOOD = 0xC8945E, POND = 0x8FD3F0;

// Every page once: its scene and the look its supports take. Its homes are the sticker table's
// rows of this page (album/StickerTable.cpp).
const PageDescription PAGES[SCENE_COUNT] = {
    {"meadow", Meadow, {360, GRASS, STONE, 0xA87A50, POND}},
    {"beach", Beach, {360, 0xF6DFA0, 0xA8A0B0, WOOD, POND}},
    {"under the sea", UnderSea, {520, 0xE9D39A, 0x8A8CA8, WOOD, POND}},
    {"night sky", NightSky, {480, 0x36557A, 0x4A5A7A, WOOD, POND}},
    {"farm", Farm, {380, 0xA9D77E, STONE, 0xA87A50, POND}},
    {"town", Town, {420, 0xD9D9DE, STONE, WOOD, POND}},
    {"forest", Forest, {440, 0x8FCB72, STONE, 0x9A6A44, POND}},
    {"snow", Snow, {380, 0xF8FBFF, STONE, 0x9A6A44, POND}},
    {"jungle", Jungle, {340, 0x9AD07A, STONE, 0x8A6A44, POND}},
    {"kitchen", Kitchen, {ROOM_FLOOR, 0xD9B58E, STONE, 0xB8845A, POND}},
    {"bedroom", Bedroom, {ROOM_FLOOR, 0xC9A88E, STONE, 0xE0A070, POND}},
    {"music room", MusicRoom, {ROOM_FLOOR, 0xC9966A, STONE, 0xA87A50, POND}},
    {"playroom", Playroom, {ROOM_FLOOR, 0xE0BC90, STONE, 0xF0A050, POND}},
    {"harbour", Harbour, {262, 0x6FBCE8, 0xC9B49A, WOOD, 0x6FBCE8}},
    {"mountains", Mountains, {430, 0x9FCF88, STONE, WOOD, POND}},
    {"garden",
     Garden,
     // Hills rise from 24 below this: on the lawn in front of the fence, whose foot is at 370,
     // so no hill fades out across the fence.
     {352, 0x8ED36E, STONE, 0xA87A50, POND}},
    {"park", Park, {380, 0x9AD67C, STONE, 0xE0A070, POND}},
    {"castle hall", CastleHall, {ROOM_FLOOR, 0xB89A7A, STONE, 0x9A6A44, POND}},
    {"savanna", Savanna, {320, 0xE0BC60, 0xB8A088, WOOD, 0x8FC8E0}},
    {"greengrocer", Greengrocer, {ROOM_FLOOR, 0xC9A88E, STONE, 0xB8845A, POND}},
    {"coral reef", CoralReef, {550, 0xE9D39A, 0x9A8CB0, WOOD, POND}},
    {"busy street", BusyStreet, {430, 0xD8B878, STONE, WOOD, POND}},
    {"autumn wood", AutumnWood, {400, 0xE8B070, STONE, 0x9A6A44, POND}},
    {"moon", Moon, {470, 0xB8B8C8, 0x9898AC, WOOD, POND}},
    {"party room", PartyRoom, {ROOM_FLOOR, 0xE8B98F, STONE, 0xE0A070, POND}},
};

} // namespace

const char* SceneName(int page) {
    return PAGES[page].name;
}

Raster DrawScene(int page) {
    Canvas canvas(PAGE_WIDTH, PAGE_HEIGHT, CAIRO_FORMAT_RGB24);
    cairo_t* cr = canvas.Cr();
    SetColour(cr, 0xFFFFFF);
    cairo_paint(cr);
    Random rnd(0x9A6E0000u + static_cast<uint32_t>(page));
    PAGES[page].draw(cr, rnd, page);
    DrawSupports(cr, page, PAGES[page].look);
    return canvas.ToRaster();
}
