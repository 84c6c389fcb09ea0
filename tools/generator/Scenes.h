#pragma once
// The album's pages, each described in one place: its scene and the look its supports take.
// What lies on a page comes from the sticker table (album/StickerTable.h): each sticker's home,
// picture and support; a sticker's size from its picture.

#include <cairo.h>

#include <vector>

#include "album/Catalogue.h"
#include "tools/generator/Paint.h"
#include "tools/generator/Raster.h"
#include "tools/generator/SceneSupports.h"
#include "tools/generator/StickerArt.h"
#include "tools/generator/Stickers.h"

constexpr int SCENE_COUNT = MAX_ALBUM_PAGES;

using SceneDraw = void (*)(cairo_t*, Random&, int page);

struct PageDescription {
    const char* name;
    SceneDraw draw;
    SupportLook look;
};

const char* SceneName(int page); // page from 0
Raster DrawScene(int page);

// Marks each home of this page (page from 0) with a faint print of its sticker inside an
// outline of its shape: every pixel under the sticker's opaque pixels changes, nothing
// outside them does.
void AddSilhouettes(Raster& scene, int page, const std::vector<Sticker>& stickers);
