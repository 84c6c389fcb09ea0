#pragma once
// Faces of the start button, the six command buttons and the eight sheet tabs: two looks
// each, up above down.

#include "album/Catalogue.h"
#include "tools/generator/Raster.h"
#include "tools/generator/Stickers.h"

Raster MakeStartButton();                              // 124 x 100
Raster MakeCommandButton(int command);                 // command 0 to 5 as the command button table
// Each sheet's own colour, on its tab and wherever the sheets are shown together.
extern const uint32_t SHEET_COLOURS[NUMBEROFSHEETS];
Raster MakeSheetTab(int sheet, const Sticker& emblem); // 60 x 130

// Shared by the dialog buttons: a rounded, raised (or pushed) button of the given size
// on a ground colour, with its icon drawn by the callback in the button's own coordinates.
using IconDraw = void (*)(cairo_t*, double w, double h);
// Pictures only: a child's buttons carry no words.
Raster MakeTwoLookButton(int w, int h, uint32_t ground, uint32_t colour, IconDraw icon);
Raster MakeOneLook(int w, int h, uint32_t ground, uint32_t colour, bool down, IconDraw icon);

// Icons, drawn white on the button's colour inside w x h.
void IconTick(cairo_t* cr, double w, double h);
void IconCross(cairo_t* cr, double w, double h);
void IconDoor(cairo_t* cr, double w, double h);
void IconSweep(cairo_t* cr, double w, double h); // a page wiped clean: clear all
