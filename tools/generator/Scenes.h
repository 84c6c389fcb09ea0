#pragma once
// The album's pages, each described in one place: its scene, the look its supports take, and
// for each of its homes the sticker's picture and what that picture stands on. Where a home
// lies comes from the catalogue; a sticker's size from its picture.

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

struct PageHome {
    int sticker;     // the sticker's index; its home is the catalogue's row of that index
    const char* art; // the name of its picture
    Support support;
};

struct PageDescription {
    const char* name;
    SceneDraw draw;
    SupportLook look;
    std::vector<PageHome> homes;
};

const PageDescription& DescriptionOf(int page); // page from 0
// The description of sticker `index`'s home. The first call checks every page against the
// catalogue: each sticker described once, on the page its home names.
const PageHome& HomeOf(int index);

const char* SceneName(int page); // page from 0
Raster DrawScene(int page);

// Marks each home of this page (page from 0) with its sticker's shape: every pixel under the
// sticker's opaque pixels changes, nothing outside them does.
void AddSilhouettes(Raster& scene, int page, const std::vector<Sticker>& stickers);
