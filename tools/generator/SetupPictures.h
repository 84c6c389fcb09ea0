#pragma once
// The pictures of the Windows setup program: the banner beside the page titles and the tall
// picture of its welcome and closing pages, in the album's own look.

#include <string>
#include <vector>

#include "tools/generator/Stickers.h"

// Writes res/SetupHeader.bmp (150 x 57) and res/SetupWelcome.bmp (164 x 314).
void WriteSetupPictures(const std::string& folder, const std::vector<Sticker>& stickers);
