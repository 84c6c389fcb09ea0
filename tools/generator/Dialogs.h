#pragma once
// The dialog pictures (backgrounds and button pictures, by resource name), the arrow cursor
// and the program's icon.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/generator/Raster.h"
#include "tools/generator/Stickers.h"

// The picture of a dialog bitmap resource, sized as its table entry.
Raster MakeDialogBitmap(const std::string& name, const std::vector<Sticker>& stickers,
                        const std::vector<Raster>& scenes);

std::vector<uint8_t> MakeArrowCursor(); // .cur, 32 x 32, hot spot at the tip
std::vector<uint8_t> MakeIcon();        // .ico with 16, 32 and 48 pixel images
