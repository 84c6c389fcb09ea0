#pragma once
// The star a filled page's label shows: two pictures of the program's resources, the star
// on black ("PageStar") and its mask ("PageStarMask"), laid over whatever is below.
#include <windows.h>

#include "album/Catalogue.h"
#include "render/Image24.h"
#include "render/PageCues.h"

// False when the pictures are not among the program's resources (nothing is drawn).
bool DrawPageStar(HDC dc, int x, int y);
// The star as a picture of its own, magenta (the sprites' key) around it, for drawing it
// elsewhere than on the label. False when the pictures are not there.
bool MakePageStarPicture(CImage24* out);
