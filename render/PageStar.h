#pragma once
// The star a filled page's label shows: two pictures of the program's resources, the star
// on black ("PageStar") and its mask ("PageStarMask"), laid over whatever is below.
#include <windows.h>

#include "album/Catalogue.h"

// Where the star sits: the right end of the page label.
constexpr int32_t PAGE_STAR_X = PAGE_LABEL_X + 154, PAGE_STAR_Y = PAGE_LABEL_Y + 6;

// False when the pictures are not among the program's resources (nothing is drawn).
bool DrawPageStar(HDC dc, int x, int y);
