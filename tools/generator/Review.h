#pragma once
// Pictures for people, not for the program: the contact sheet of every sticker, face and
// scene, and the two screens composed as the program composes them.

#include <string>
#include <vector>

#include "tools/generator/Frame.h"
#include "tools/generator/Raster.h"
#include "tools/generator/Stickers.h"

struct ReviewInput {
    const std::vector<Sticker>& stickers;
    const std::vector<Raster>& faces;
    const std::vector<Raster>& plainScenes;
    const std::vector<Raster>& pages;
    const FramePictures& frame;
    const Raster& titlePicture;
    const Raster& titlePattern;
    const Raster& startButton;
    const std::vector<Raster>& commands;
    const std::vector<Raster>& tabs;
    const std::vector<Raster>& dialogs;
};

void WriteReview(const std::string& folder, const ReviewInput& in);
