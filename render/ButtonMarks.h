#pragma once
// The marks drawn over the playing screen's buttons, pictures of the program's resources each
// with its mask: a sticker that belongs on the page shown, a sheet that holds one, and the
// glow of the page button and the page label on the way to a sticker's page.
#include <windows.h>

enum ButtonMark {
    MARK_STICKER,   // over a sticker button, at its origin
    MARK_SHEET,     // over a sheet tab, in its top right corner
    MARK_PAGE_WAY,  // over a page button, at its origin
    MARK_LABEL_WAY, // over the page label, at its origin
};

// Draws the mark with the top left corner of the button or label it goes over at (x, y);
// false when its pictures are not among the program's resources (nothing is drawn).
bool DrawButtonMark(HDC dc, ButtonMark mark, int x = 0, int y = 0);
// Lays a dimmed look over a button's face in `rect`: every other pixel white, so that the
// face still shows through, paler, as a button that rests.
void DimButtonFace(HDC dc, const RECT& rect);
