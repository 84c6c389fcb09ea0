/*
 * Cuts the background's rectangle to the clip, copies that part at its own coordinates, then draws
 * the sprites over it within the same rectangle.
 */
#include "render/ComposePage.h"

Rect ComposePage(CImage24* buffer, const CImage24* background, CSpriteList& sprites,
                 const Rect* clip) {
    if (buffer == nullptr || background == nullptr)
        return Rect();
    Rect r;
    background->GetRect(&r);
    if (clip != nullptr && !RectIntersect(&r, r, *clip))
        return Rect();
    background->Blit(buffer, r.left, r.top, r.Width(), r.Height(), r.left, r.top, NoColourKey);
    // Previous takes no argument: the list keeps the place, so Draw must not start another walk of
    // it.
    for (CSprite* s = sprites.Last(); s != nullptr; s = sprites.Previous())
        s->Draw(buffer, &r);
    return r;
}
