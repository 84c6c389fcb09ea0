#pragma once
// The rings that fill while a picture is held, so that the one holding it sees the hold
// counting and a child sees that something is happening. An answer's picture (the held yes)
// wears its ring round it (ui/RingPath.h gives the shape), on the window that holds the
// picture, in that window's album coordinates; that window should clip its children
// (WS_CLIPCHILDREN), so that the ring never covers the picture itself. A command button
// (the parents' hold on the information button) wears its ring on its own face.
#include <windows.h>

#include "ui/RingPath.h"

// The whole ring pale, and over it the part `fill` (0 to 1) covers in its strong colour.
void DrawHoldRing(HWND window, const Rect& picture, double fill,
                  const RingShape& shape = RingShape());
// The ring goes: the window paints what lies under it again, at once.
void EraseHoldRing(HWND window, const Rect& picture, const RingShape& shape = RingShape());
// A child window's rectangle in its parent's album coordinates.
Rect AlbumRectInParent(HWND child);

// Draws the ring over a button's face, filled by `filled` thousandths, clockwise from the
// top; nothing for 0.
void DrawHoldRing(HWND button, int filled);
