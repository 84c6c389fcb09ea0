#pragma once
// The parents' window's list of the children's pictures, drawn by the window: each entry is
// the picture itself, for the child choosing, with its name beside, for the adult.
#include <windows.h>

// The list's entries and its closed box, each as tall as a picture of `side` pixels.
void SizePictureList(HWND list, int side);
// Draws one entry (or the closed box); false when the item is none of the list's.
bool DrawPictureListItem(const DRAWITEMSTRUCT* item, int side);
