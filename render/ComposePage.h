#pragma once
// Composes one part of the page: the background without a key, then the sprites from the
// back of the list to the front, each cut to the part of the background being composed.
// The page view's Render is this; it lives here, without the window, so that it can be
// measured and tested natively.

#include "render/Image24.h"
#include "render/SpriteList.h"

// clip null composes the whole background. Without a background nothing is drawn. Returns
// the part composed (empty when nothing was), for whatever is drawn over it.
Rect ComposePage(CImage24* buffer, const CImage24* background, CSpriteList& sprites,
                 const Rect* clip);
