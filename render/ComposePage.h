#pragma once
// Composes one part of the page: the background without a key, then the sprites from the
// back of the list to the front, each cut to the part of the background being composed.

#include "render/Image24.h"
#include "render/SpriteList.h"

// clip null composes the whole background. Without a background nothing is drawn.
void ComposePage(CImage24* buffer, const CImage24* background, CSpriteList& sprites,
                 const Rect* clip);
