#pragma once
// What each sticker stands on at its home, drawn into its page's scene: roads under cars,
// shelves under cups, branches under birds, so a child sees where every sticker belongs.

#include <cairo.h>

#include <cstdint>

// The colours and levels of one scene that its supports take on.
struct SupportLook {
    double ground;  // where the scene's own ground (or room floor) starts
    uint32_t land;  // grass, sand or floor: the little hills under things that stand
    uint32_t rock;  // rocks and quay stones
    uint32_t wood;  // shelves, tables and branches
    uint32_t water; // the patch under things that float
};

// Draws the supports of every home on page `page` (from 0).
void DrawSupports(cairo_t* cr, int page, const SupportLook& look);

// A home's box on its page: the sticker's picture at its home.
struct HomeBox {
    double x, y, w, h;
    double Cx() const { return x + w / 2; }
    double Bottom() const { return y + h; }
};
HomeBox HomeBoxOf(int index);

// No home of page `page` (from 0) overlaps the box: scenery drawn there hides no silhouette.
bool ClearOfHomes(int page, double x0, double y0, double x1, double y1);
// No road or rails across page `page` (from 0) runs between y0 and y1: a house drawn there
// is not cut by one.
bool ClearOfRoads(int page, double y0, double y1);
