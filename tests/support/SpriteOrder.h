#pragma once
// The sprites of a list front first, read through the list's own back-to-front walk.
#include "render/SpriteList.h"

#include <algorithm>
#include <vector>

inline std::vector<CSprite*> FrontToBack(CSpriteList& list) {
    std::vector<CSprite*> sprites;
    for (CSprite* s = list.Last(); s != nullptr; s = list.Previous())
        sprites.push_back(s);
    std::reverse(sprites.begin(), sprites.end());
    return sprites;
}
