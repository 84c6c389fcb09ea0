#pragma once
// The pieces the page scenes are built from: skies, hills, trees, houses, rooms and the small
// scattered things, all in the scenery's soft outline.

#include <cairo.h>

#include <cstdint>

#include "album/Catalogue.h"
#include "tools/generator/Paint.h"

constexpr uint32_t SOFT_INK = 0x6A5A6E; // scenery is outlined more gently than stickers

// Sky or water shading from top to bottom between y0 and y1, the page's full width.
void Gradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom);
// Fills the current path, outlined in a darker shade of its colour (no outline for 0).
void Soft(cairo_t* cr, uint32_t c, double outline = 2);
// A rolling line across the page, filled down to the bottom edge.
void Hill(cairo_t* cr, double base, double amp, double waves, double phase, uint32_t c);
void SunAt(cairo_t* cr, double x, double y, double r);
void CloudAt(cairo_t* cr, double x, double y, double s, uint32_t c = 0xFFFFFF);
void TreeAt(cairo_t* cr, double x, double y, double s, uint32_t leaves = 0x6CC26B);
void PineAt(cairo_t* cr, double x, double y, double s, uint32_t c = 0x4FA86A, bool snow = false);
void HouseAt(cairo_t* cr, double x, double y, double w, double h, uint32_t wall, uint32_t roof);
void Flowers(cairo_t* cr, Random& rnd, double y0, double y1, int n);
void FlowersIn(cairo_t* cr, Random& rnd, double x0, double x1, double y0, double y1, int n);
void Grass(cairo_t* cr, Random& rnd, double y0, double y1, int n, uint32_t c);
void Stars(cairo_t* cr, Random& rnd, double y1, int n);
void Waves(cairo_t* cr, double y, double amp, uint32_t c, double phase = 0);
// A room: striped wall, skirting and floor boards from floorY down.
void Room(cairo_t* cr, uint32_t wall, uint32_t floor, double floorY);
void WindowAt(cairo_t* cr, double x, double y, double w, double h, uint32_t sky);
