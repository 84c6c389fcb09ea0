#pragma once
// The playing screen around the page (bands, corners, page labels, the stickers-left
// counter) and the title screen (picture and pattern).

#include <vector>

#include "tools/generator/Raster.h"
#include "tools/generator/Stickers.h"

constexpr uint32_t FRAME_RIM = 0xE58DB0; // the rim right around the page, also in the corners

struct FramePictures {
    Raster horizontalBands; // 1024 x 180: top, bottom
    Raster verticalBands;   // 180 x 588: left, right
    Raster corners;         // 32 x 8: four corner frames
    Raster pageLabels;      // 196 x 1040
    Raster counterNumbers;  // 30 wide, one 24-pixel row a number
    Raster counterCaptions; // 190 x 120
};

FramePictures MakeFrame(const std::vector<Raster>& scenes);

constexpr uint32_t TITLE_PANEL = 0xFFF8EC; // behind the start button
Raster MakeTitlePattern();                 // 460 x 468; its top-left 8 x 8 cell repeats
Raster MakeTitlePicture(const std::vector<Sticker>& stickers);
