#pragma once
// Draws the ring that fills round a held picture (ui/RingPath.h gives its shape) on the
// window that holds the picture, in that window's album coordinates. The window should
// clip its children (WS_CLIPCHILDREN), so that the ring never covers the picture itself.
#include <windows.h>

#include "ui/RingPath.h"

// The whole ring pale, and over it the part `fill` (0 to 1) covers in its strong colour.
void DrawHoldRing(HWND window, const Rect& picture, double fill,
                  const RingShape& shape = RingShape());
// The ring goes: the window paints what lies under it again, at once.
void EraseHoldRing(HWND window, const Rect& picture, const RingShape& shape = RingShape());
// A child window's rectangle in its parent's album coordinates.
Rect AlbumRectInParent(HWND child);
