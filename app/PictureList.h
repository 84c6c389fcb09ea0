#pragma once
// The parents' window's list of the children's pictures, drawn by the window: each entry is
// the picture itself, for the child choosing, with its name beside, for the adult.
#include <windows.h>

#include <string>

// The list's entries and its closed box, each as tall as a picture of `side` pixels.
void SizePictureList(HWND list, int side);
// Draws one entry (or the closed box); false when the item is none of the list's.
bool DrawPictureListItem(const DRAWITEMSTRUCT* item, int side);
// The words of a list's entry; empty for none (CB_ERR) or one too long to be a name.
std::wstring ListEntryText(HWND list, WPARAM item);
// A child's picture (by its name) at x, y, `side` pixels square, on `ground`; nothing for a
// name that is no picture.
void DrawChildPicture(HDC dc, const std::string& name, COLORREF ground, int x, int y, int side);
