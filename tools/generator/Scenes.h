#pragma once
// The 25 page scenes, and the faint outline of every sticker at its home on its page.

#include <vector>

#include "tools/generator/Raster.h"
#include "tools/generator/Stickers.h"

constexpr int SCENE_COUNT = 25;

const char* SceneName(int page); // page from 0
Raster DrawScene(int page);

// Marks each home of this page (page from 0) with its sticker's shape: every pixel under the
// sticker's opaque pixels changes, nothing outside them does.
void AddSilhouettes(Raster& scene, int page, const std::vector<Sticker>& stickers);
