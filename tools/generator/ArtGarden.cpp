// Sheet 5: the garden: flowers, little creatures and the gardener's things.

#include "tools/generator/Paint.h"
#include "tools/generator/StickerArt.h"

#include <cmath>

namespace {

// Draws 28 garden stickers with cairo and offers them through GardenArt as a table of drawing
// functions. Coordinates follow a square of about 100 by 100 units with y downward, and shapes are
// painted from back to front, so joins are hidden by whatever comes next. The flowers on a single
// stalk call Stem first and then put the head over its upper end, with Petals supplying the ring
// for some of them. Symmetric creatures are drawn by a loop over s = -1 and 1 that mirrors every x
// offset about the line x = 50.
void Stem(cairo_t* cr, double top) {
    InkedLine(cr, 50, top, 50, 96, 0x5CB84A, 3.5, 6.5);
    Leaf(cr, 50, 80, -0.6, 1.0);
    Leaf(cr, 50, 72, PI + 0.6, 1.0);
}

// Each petal is an ellipse drawn above the origin and then turned into place, with the first
// pointing straight up. Its centre and its vertical radius are both len * 0.6, so it starts at the
// flower's centre and reaches 1.2 * len: a len of 30 gives 36 units. width is a radius too, half
// the petal's breadth. Callers cover the crowded middle with a disc afterwards.
void Petals(cairo_t* cr, double x, double y, int n, double len, double width, uint32_t c) {
    for (int k = 0; k < n; ++k) {
        // Opened anew for each petal, so that every turn starts from the caller's axes. Otherwise
        // the shifts and turns would add up from petal to petal.
        Saved s(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, k * 2 * PI / n);
        Ellipse(cr, 0, -len * 0.6, width, len * 0.6, c, 2);
    }
}

void Tulip(cairo_t* cr) {
    // The stalk starts at y = 40, above the flower's lower edge at 50, so that the head painted
    // next hides where it begins.
    Stem(cr, 40);
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 16);
    cairo_line_to(cr, 39, 26);
    cairo_line_to(cr, 50, 10);
    cairo_line_to(cr, 61, 26);
    cairo_line_to(cr, 72, 16);
    cairo_curve_to(cr, 76, 40, 66, 50, 50, 50);
    cairo_curve_to(cr, 34, 50, 24, 40, 28, 16);
    cairo_close_path(cr);
    Fill(cr, 0xF0504A);
}
void Daisy(cairo_t* cr) {
    Stem(cr, 50);
    Petals(cr, 50, 36, 12, 30, 6, 0xFFFFFF);
    Circle(cr, 50, 36, 10, 0xFFD23F);
}
void Sunflower(cairo_t* cr) {
    Stem(cr, 56);
    Petals(cr, 50, 38, 14, 34, 7, 0xFFD23F);
    Circle(cr, 50, 38, 15, 0x8A5530);
    Eye(cr, 45, 36, 2.5);
    Eye(cr, 55, 36, 2.5);
    Smile(cr, 50, 42, 5, 2);
}
void Rose(cairo_t* cr) {
    Stem(cr, 50);
    Circle(cr, 50, 34, 24, 0xFF5E8A);
    cairo_new_path(cr);
    // The spiral runs about 2.8 turns, from radius 2 out to 2 + 50 * 0.38 = 21. With half of its
    // 2.5 stroke added it still stays inside the flower's radius of 24.
    for (int k = 0; k <= 50; ++k) {
        const double a = k * 0.35, r = 2 + k * 0.38;
        if (k == 0)
            cairo_move_to(cr, 50 + r * std::cos(a), 34 + r * std::sin(a));
        else
            cairo_line_to(cr, 50 + r * std::cos(a), 34 + r * std::sin(a));
    }
    Stroke(cr, 0xC8385E, 2.5);
}
void BlueFlower(cairo_t* cr) {
    Stem(cr, 50);
    // Five round petals 72 degrees apart, the first at the top. Each has radius 13 but sits 16
    // from the middle, which leaves a small opening that the centre disc of radius 8 closes.
    for (int k = 0; k < 5; ++k) {
        const double a = -PI / 2 + k * 2 * PI / 5;
        Circle(cr, 50 + 16 * std::cos(a), 36 + 16 * std::sin(a), 13, 0x6E9CF0);
    }
    Circle(cr, 50, 36, 8, 0xFFE680);
}
void FlowerPot(cairo_t* cr) {
    // The three stalks fan out from one point at (50, 60). The pot and its rim are painted last
    // and hide that point, so the flowers seem to grow from inside.
    for (double x : {30.0, 50.0, 70.0}) {
        Line(cr, 50, 60, x, 30, 0x5CB84A, 4);
    }
    Petals(cr, 30, 24, 6, 16, 5, 0xFF8FC0);
    Circle(cr, 30, 24, 5, 0xFFE066, 2);
    Petals(cr, 50, 16, 6, 16, 5, 0xFFE066);
    Circle(cr, 50, 16, 5, 0xFF9E2E, 2);
    Petals(cr, 70, 24, 6, 16, 5, 0xB07AE8);
    Circle(cr, 70, 24, 5, 0xFFE066, 2);
    PolyPath(cr, {22, 56, 78, 56, 70, 96, 30, 96});
    Fill(cr, 0xE07A4A);
    RoundRectPath(cr, 18, 52, 64, 12, 3);
    Fill(cr, 0xF08A5A);
}
// The wings are mirrored about x = 50. The upper pair just touch there, while the lower pair stop
// 2 units short on either side; the body, 6 units to each side, is painted afterwards and closes
// the gap.
void Butterfly(cairo_t* cr, uint32_t wing, uint32_t spot) {
    for (double s : {-1.0, 1.0}) {
        Ellipse(cr, 50 + s * 22, 34, 22, 20, wing);
        Ellipse(cr, 50 + s * 18, 68, 16, 16, wing);
        Circle(cr, 50 + s * 24, 32, 7, spot, 2);
        Circle(cr, 50 + s * 18, 70, 5, spot, 2);
    }
    Ellipse(cr, 50, 52, 6, 28, 0x5A4A58);
    Line(cr, 48, 26, 40, 8, INK, 2);
    Line(cr, 52, 26, 60, 8, INK, 2);
    Circle(cr, 40, 8, 3, INK, 0);
    Circle(cr, 60, 8, 3, INK, 0);
}
// Fixes the colours, because the functions listed in the GardenArt table are called with the
// context alone.
void RedButterfly(cairo_t* cr) {
    Butterfly(cr, 0xFF7F7F, 0xFFE066);
}
void BlueButterfly(cairo_t* cr) {
    Butterfly(cr, 0x6EC6FF, 0xFFFFFF);
}
void Ladybird(cairo_t* cr) {
    // The legs come first so that the body covers their inner ends. These lie 26 units from the
    // middle line, where the body is still about 27.7 wide on each side at the front and back
    // legs.
    for (double s : {-1.0, 1.0})
        for (int k = 0; k < 3; ++k)
            Line(cr, 50 + s * 26, 44 + k * 16, 50 + s * 44, 40 + k * 18, INK, 3);
    Circle(cr, 50, 24, 16, 0x3A2E3F);
    Eye(cr, 44, 22, 3);
    Eye(cr, 56, 22, 3);
    // White discs with ink pupils are laid over the eyes so that they stand out from the dark
    // head.
    Circle(cr, 44, 21, 2.5, 0xFFFFFF, 0);
    Circle(cr, 56, 21, 2.5, 0xFFFFFF, 0);
    Circle(cr, 44, 22, 1.3, INK, 0);
    Circle(cr, 56, 22, 1.3, INK, 0);
    Circle(cr, 50, 60, 32, 0xF0404E);
    Line(cr, 50, 30, 50, 92, INK, 2.5);
    const double spots[][2] = {{34, 50}, {66, 50}, {38, 72}, {62, 72}, {50, 84}};
    for (const auto& p : spots)
        Circle(cr, p[0], p[1], 6, 0x3A2E3F, 0);
    Shine(cr, 36, 40, 5, 3);
}
void Bee(cairo_t* cr) {
    Ellipse(cr, 38, 26, 14, 18, 0xE6F6FF);
    Ellipse(cr, 62, 26, 14, 18, 0xE6F6FF);
    Ellipse(cr, 50, 60, 36, 28, 0xFFD23F);
    {
        Saved s(cr);
        EllipsePath(cr, 50, 60, 35, 27);
        cairo_clip(cr);
        // Both stripes are collected in one path and filled together. They run from y = 30 to 90,
        // past the body's 32 to 88, and the clip one unit inside the body cuts them to its curve.
        for (double x : {46.0, 64.0})
            cairo_rectangle(cr, x, 30, 8, 60);
        FillPlain(cr, 0x3A2E3F);
    }
    // The outline is stroked again at the body's full size after the clip has ended, so that it
    // lies over the ends of the stripes.
    EllipsePath(cr, 50, 60, 36, 28);
    Stroke(cr, INK, 2.5);
    Eye(cr, 26, 56, 3.5);
    Smile(cr, 24, 66, 6, 2);
    Cheek(cr, 32, 66, 3.5);
    PolyPath(cr, {86, 58, 96, 62, 86, 66});
    Fill(cr, 0x3A2E3F, 1.5);
}
void Snail(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 86);
    cairo_curve_to(cr, 10, 60, 20, 50, 26, 40);
    cairo_line_to(cr, 34, 40);
    cairo_curve_to(cr, 34, 60, 40, 76, 94, 78);
    cairo_line_to(cr, 94, 86);
    cairo_close_path(cr);
    Fill(cr, 0xFFC2A0);
    Line(cr, 26, 40, 20, 20, INK, 2.5);
    Line(cr, 32, 40, 36, 20, INK, 2.5);
    Circle(cr, 20, 20, 3.5, INK, 0);
    Circle(cr, 36, 20, 3.5, INK, 0);
    Circle(cr, 62, 54, 28, 0xB07AE8);
    cairo_new_path(cr);
    // The shell's coil tightens towards the middle because the radius shrinks by a constant factor
    // per step, unlike the evenly spaced spiral of the rose. It begins at 24, inside the shell's
    // 28, and after 12 radians is down to about 4.5.
    for (int k = 0; k <= 60; ++k) {
        const double a = k * 0.2, r = 24 * std::exp(-a * 0.14);
        const double x = 62 + r * std::cos(a), y = 54 + r * std::sin(a);
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    Stroke(cr, 0x7A4AC0, 3);
    Eye(cr, 26, 56, 3);
    Smile(cr, 20, 64, 5, 2);
}
void Caterpillar(cairo_t* cr) {
    const uint32_t colours[] = {0x8FD36A, 0x6CC24A};
    // Counts down so that the tail is painted first and each segment overlaps the one behind it,
    // with the head last over them all. The sine makes the back wave: k = 4 sits at about y = 72
    // and k = 1 at about 56.5.
    for (int k = 4; k >= 1; --k) {
        const double x = 24 + k * 16, y = 64 - std::sin(k * 1.2) * 8;
        Circle(cr, x, y, 13, colours[k % 2]);
        Line(cr, x, y + 12, x, y + 18, INK, 3);
    }
    Circle(cr, 22, 50, 17, 0xFFB347);
    Line(cr, 16, 36, 10, 20, INK, 2.5);
    Line(cr, 28, 36, 32, 20, INK, 2.5);
    Circle(cr, 10, 20, 3, INK, 0);
    Circle(cr, 32, 20, 3, INK, 0);
    Eye(cr, 16, 48, 3);
    Eye(cr, 28, 48, 3);
    Smile(cr, 22, 56, 6, 2);
}
void Dragonfly(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        Saved sv(cr);
        cairo_translate(cr, 50, 36);
        // The angle changes sign with the side, so both pairs of wings droop alike. With one fixed
        // angle the left wings would rise while the right ones fell.
        cairo_rotate(cr, s * 0.25);
        Ellipse(cr, s * 24, -4, 24, 8, 0xDDF4FF, 2);
        Ellipse(cr, s * 22, 14, 20, 7, 0xDDF4FF, 2);
    }
    RoundRectPath(cr, 46, 36, 8, 58, 4);
    Fill(cr, 0x4CB8D8);
    Circle(cr, 50, 28, 11, 0x4CB8D8);
    Eye(cr, 45, 26, 3);
    Eye(cr, 55, 26, 3);
}
void Worm(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 80);
    cairo_curve_to(cr, 24, 50, 40, 90, 56, 66);
    cairo_curve_to(cr, 66, 50, 70, 36, 78, 30);
    // The body is a single open curve that gets its thickness from the stroke, so its shape is
    // changed by moving the curve and not an outline. The head covers its upper end at (78, 30).
    InkedStroke(cr, 0xFF9EB5, 13, 18);
    Circle(cr, 80, 28, 12, 0xFF9EB5);
    Eye(cr, 76, 25, 2.8);
    Eye(cr, 86, 25, 2.8);
    Smile(cr, 81, 32, 5, 2);
}
void Beetle(cairo_t* cr) {
    for (double s : {-1.0, 1.0})
        for (int k = 0; k < 3; ++k)
            Line(cr, 50 + s * 20, 46 + k * 14, 50 + s * 38, 40 + k * 18, INK, 3);
    Circle(cr, 50, 26, 13, 0x3A2E3F);
    Line(cr, 46, 16, 38, 4, INK, 2);
    Line(cr, 54, 16, 62, 4, INK, 2);
    Ellipse(cr, 50, 62, 26, 30, 0x3FA8C0);
    Line(cr, 50, 34, 50, 92, INK, 2.5);
    Shine(cr, 38, 50, 5, 8);
    Shine(cr, 62, 50, 5, 8);
}
void WateringCan(cairo_t* cr) {
    Line(cr, 70, 58, 92, 30, 0x4CB8D8, 9);
    RoundRectPath(cr, 86, 22, 12, 10, 2);
    Fill(cr, 0x4CB8D8, 2);
    cairo_new_path(cr);
    // Angles from PI to 2 * PI pass through the top, giving an arch. It is centred on the can's
    // upper edge at y = 40, and the can painted next covers its feet.
    cairo_arc(cr, 40, 40, 18, PI, 2 * PI);
    InkedStroke(cr, 0x4CB8D8, 4, 7);
    RoundRectPath(cr, 16, 40, 56, 50, 8);
    Fill(cr, 0x6EC6E6);
    // The drops lengthen as they fall: 8 units for the first, then 10 and 12.
    for (int k = 0; k < 3; ++k)
        Line(cr, 96, 36 + k * 6, 98, 44 + k * 8, 0x8FD3FF, 2.5);
    HeartPath(cr, 44, 64, 9);
    Fill(cr, 0xFF8FB0, 2);
}
void Mushroom(cairo_t* cr) {
    RoundRectPath(cr, 36, 50, 28, 44, 10);
    Fill(cr, 0xFFF3DE);
    cairo_new_path(cr);
    // Closing the upper half circle makes the flat underside at y = 56. The stalk starts at y = 50
    // and was painted before, so the cap hides its top.
    cairo_arc(cr, 50, 56, 44, PI, 2 * PI);
    cairo_close_path(cr);
    Fill(cr, 0xF0443E);
    for (const auto& p : {std::pair<double, double>{30, 36}, {52, 24}, {72, 38}, {48, 46}})
        Circle(cr, p.first, p.second, 6, 0xFFFFFF, 0);
    Eye(cr, 44, 70, 3);
    Eye(cr, 56, 70, 3);
    Smile(cr, 50, 77, 5, 2);
}
// A fir tree with snow on its branches: the tree that belongs in a winter scene.
void SnowyFir(cairo_t* cr) {
    RoundRectPath(cr, 43, 78, 14, 18, 3);
    Fill(cr, 0x9A6238);
    // Three tiers, each wider than the one above: the tops are at y = 4, 26 and 48, the half
    // widths 20, 29 and 38. A tier is 34 high but the next starts only 22 lower, so they overlap
    // by 12 and no gap opens between them.
    for (int k = 0; k < 3; ++k) {
        const double top = 4 + k * 22, half = 20 + k * 9, bottom = top + 34;
        PolyPath(cr, {50 - half, bottom, 50, top, 50 + half, bottom});
        Fill(cr, 0x3F9A64);
        // Snow lying along the tier's lower edge and on its tip.
        cairo_new_path(cr);
        cairo_move_to(cr, 50 - half + 2, bottom - 1);
        // Four equal humps from corner to corner. In the top tier the snow spans 36 units, so each
        // hump is 9 wide and starts at x = 32, 41, 50 or 59. half is a double, which keeps the
        // 13.5 of the next tier from being cut to a whole number.
        for (int b = 0; b < 4; ++b) {
            const double x0 = 50 - half + 2 + b * (2 * half - 4) / 4;
            cairo_curve_to(cr, x0 + 2, bottom - 8, x0 + (2 * half - 4) / 4 - 2, bottom - 8,
                           x0 + (2 * half - 4) / 4, bottom - 1);
        }
        cairo_close_path(cr);
        Fill(cr, 0xFFFFFF, 1.5);
    }
    // The cap follows the slope of the top tier: 12 units below the tip that tier is about 7 wide
    // on each side, which gives the corners at x = 43 and 57.
    PolyPath(cr, {43, 16, 50, 4, 57, 16, 50, 13});
    Fill(cr, 0xFFFFFF, 1.5);
}
void OakLeaf(cairo_t* cr) {
    Saved s(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 44);
    // Climbs the right edge from y = 40 to -44. The sine narrows the leaf to nothing at both ends,
    // and odd steps are cut to 0.7 to make the lobes: step 4 is about 26.6 wide, step 5 only 19.6.
    for (int k = 0; k <= 10; ++k) {
        const double t = k / 10.0, y = 40 - t * 84, w = std::sin(t * PI) * 28 * (k % 2 ? 0.7 : 1.0);
        cairo_line_to(cr, w, y);
    }
    // Comes back down the left edge with the same formula and the width negated. The two loops
    // must change together or the halves no longer match.
    for (int k = 10; k >= 0; --k) {
        const double t = k / 10.0, y = 40 - t * 84, w = std::sin(t * PI) * 28 * (k % 2 ? 0.7 : 1.0);
        cairo_line_to(cr, -w, y);
    }
    cairo_close_path(cr);
    Fill(cr, 0xF09A3A);
    Line(cr, 0, 46, 0, -36, 0xB86A2A, 2.5);
    for (int k = 0; k < 3; ++k) {
        Line(cr, 0, 20 - k * 20, 12, 10 - k * 20, 0xB86A2A, 2);
        Line(cr, 0, 20 - k * 20, -12, 10 - k * 20, 0xB86A2A, 2);
    }
}
void Acorn(cairo_t* cr) {
    Ellipse(cr, 50, 62, 24, 30, 0xD98A45);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 44, 30, PI, 2 * PI);
    cairo_close_path(cr);
    Fill(cr, 0x8A5A30);
    // The ridges start lower away from the middle, at y = 26, 29 and 32, to follow the roundness
    // of the cup.
    for (int k = -2; k <= 2; ++k)
        Line(cr, 50 + k * 10, 26 + std::abs(k) * 3, 50 + k * 10, 42, 0x6A4020, 2);
    Line(cr, 50, 16, 54, 6, 0x6A4020, 4);
    Eye(cr, 44, 62, 3);
    Eye(cr, 56, 62, 3);
    Smile(cr, 50, 70, 5, 2);
}
void Robin(cairo_t* cr) {
    Ellipse(cr, 50, 56, 34, 30, 0xA8764A);
    Ellipse(cr, 40, 62, 20, 18, 0xFF7A4A, 0);
    PolyPath(cr, {80, 46, 98, 34, 94, 54});
    Fill(cr, 0xA8764A);
    Ellipse(cr, 62, 56, 14, 10, 0x8A5A30, 2);
    Eye(cr, 34, 44, 4);
    PolyPath(cr, {18, 46, 6, 50, 18, 54});
    Fill(cr, 0xFFB020, 2);
    Line(cr, 44, 84, 42, 96, INK, 3);
    Line(cr, 56, 84, 58, 96, INK, 3);
}
void Birdhouse(cairo_t* cr) {
    RoundRectPath(cr, 44, 70, 12, 26, 2);
    Fill(cr, 0x9A6238);
    RoundRectPath(cr, 20, 36, 60, 40, 4);
    Fill(cr, 0x6EC6E6);
    // The roof's base at y = 40 lies below the box's top at 36, so it must come after the box to
    // cover that edge.
    PolyPath(cr, {12, 40, 50, 8, 88, 40});
    Fill(cr, 0xF0605A);
    Circle(cr, 50, 54, 9, 0x4A4458);
    Line(cr, 42, 68, 58, 68, INK, 3);
    HeartPath(cr, 50, 26, 5);
    Fill(cr, 0xFFFFFF, 1.5);
}
void Spade(cairo_t* cr) {
    Line(cr, 50, 6, 50, 56, 0xB5733E, 7);
    RoundRectPath(cr, 36, 2, 28, 10, 5);
    Fill(cr, 0xB5733E);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 54);
    cairo_line_to(cr, 70, 54);
    cairo_line_to(cr, 70, 78);
    cairo_curve_to(cr, 70, 90, 56, 96, 50, 98);
    cairo_curve_to(cr, 44, 96, 30, 90, 30, 78);
    cairo_close_path(cr);
    Fill(cr, 0xB8C2D0);
    Shine(cr, 40, 68, 3, 8);
}
void Wheelbarrow(cairo_t* cr) {
    Line(cr, 58, 62, 96, 80, INK, 4);
    Line(cr, 30, 70, 26, 90, INK, 4);
    PolyPath(cr, {4, 36, 76, 36, 64, 70, 16, 70});
    Fill(cr, 0x4CC26B);
    Circle(cr, 20, 30, 8, 0x8A5A30, 2);
    Circle(cr, 36, 28, 9, 0x8A5A30, 2);
    Circle(cr, 54, 30, 8, 0x8A5A30, 2);
    // The wheel is painted after the tray and overlaps its lower edge, which puts it on the near
    // side.
    Circle(cr, 54, 80, 12, 0x4A4458);
    Circle(cr, 54, 80, 4, 0xDADDE6, 2);
}
void Gnome(cairo_t* cr) {
    PolyPath(cr, {28, 40, 50, 2, 72, 40});
    Fill(cr, 0xF0443E);
    Circle(cr, 50, 46, 14, 0xFFD2B0);
    // This beard reaches y = 82, but the coat painted next covers it from y = 66 down.
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 50);
    cairo_curve_to(cr, 34, 74, 44, 80, 50, 82);
    cairo_curve_to(cr, 56, 80, 66, 74, 66, 50);
    cairo_curve_to(cr, 60, 56, 40, 56, 34, 50);
    cairo_close_path(cr);
    Fill(cr, 0xFFFFFF);
    RoundRectPath(cr, 30, 66, 40, 26, 8);
    Fill(cr, 0x4C8DF0);
    // A second beard goes over the coat so that the hair hangs in front of it. The eyes and nose
    // wait until after this to stay on top.
    cairo_new_path(cr);
    cairo_move_to(cr, 36, 56);
    cairo_curve_to(cr, 36, 78, 46, 84, 50, 86);
    cairo_curve_to(cr, 54, 84, 64, 78, 64, 56);
    cairo_close_path(cr);
    Fill(cr, 0xFFFFFF);
    Eye(cr, 44, 44, 2.8);
    Eye(cr, 56, 44, 2.8);
    Circle(cr, 50, 50, 4, 0xFF9E88, 1.5);
    Ellipse(cr, 40, 94, 9, 4, 0x8A5A30, 2);
    Ellipse(cr, 60, 94, 9, 4, 0x8A5A30, 2);
}
void Pumpkin(cairo_t* cr) {
    Line(cr, 50, 24, 54, 8, 0x5A8A30, 6);
    // The side lobes meet at x = 50, and the middle lobe covers that seam from x = 28 to 72.
    Ellipse(cr, 30, 58, 20, 32, 0xFF9E2E);
    Ellipse(cr, 70, 58, 20, 32, 0xFF9E2E);
    Ellipse(cr, 50, 58, 22, 34, 0xFFB347);
    Leaf(cr, 54, 18, -0.3, 0.9);
    Eye(cr, 42, 54, 3.5);
    Eye(cr, 58, 54, 3.5);
    Smile(cr, 50, 64, 8, 2.5);
}
void Cactus(cairo_t* cr) {
    RoundRectPath(cr, 38, 10, 24, 70, 12);
    Fill(cr, 0x5CB84A);
    RoundRectPath(cr, 14, 30, 14, 30, 7);
    Fill(cr, 0x5CB84A);
    RoundRectPath(cr, 72, 22, 14, 30, 7);
    Fill(cr, 0x5CB84A);
    // These two bars join the arms to the trunk. They use the same green and come after both, so
    // they paint over the outlines that would otherwise separate them.
    Line(cr, 24, 56, 40, 56, 0x5CB84A, 10);
    Line(cr, 76, 48, 60, 48, 0x5CB84A, 10);
    Circle(cr, 50, 10, 6, 0xFF8FC0, 2);
    PolyPath(cr, {26, 74, 74, 74, 68, 96, 32, 96});
    Fill(cr, 0xE07A4A);
    Eye(cr, 45, 40, 2.8);
    Eye(cr, 55, 40, 2.8);
    Smile(cr, 50, 47, 5, 2);
}
void Spider(cairo_t* cr) {
    Line(cr, 50, 0, 50, 30, 0x9AA6B8, 2);
    for (double s : {-1.0, 1.0})
        for (int k = 0; k < 4; ++k) {
            cairo_new_path(cr);
            cairo_move_to(cr, 50, 56);
            // The end points step down by 10 for each leg, from y = 58 to 88, while both control
            // points lie higher than the end, which bends the leg like a knee. All legs start at
            // (50, 56), which the body then covers.
            cairo_curve_to(cr, 50 + s * 24, 34 + k * 8, 50 + s * 34, 40 + k * 10, 50 + s * 42,
                           58 + k * 10);
            Stroke(cr, INK, 3.5);
        }
    Circle(cr, 50, 58, 22, 0x6A5A78);
    Eye(cr, 42, 54, 4);
    Eye(cr, 58, 54, 4);
    Smile(cr, 50, 64, 7, 2);
    Cheek(cr, 36, 64, 4);
    Cheek(cr, 64, 64, 4);
}

} // namespace

const SheetArt& GardenArt() {
    // Made once, on the first call, and never destroyed before the program ends, so callers may
    // keep the reference. A new drawing shows up only when it has a row here, and a row needs a
    // function that takes just the context, as the two butterfly wrappers do.
    static const SheetArt art = {{
        {"tulip", 84, Tulip},
        {"daisy", 84, Daisy},
        {"sunflower", 92, Sunflower},
        {"rose", 84, Rose},
        {"blue flower", 82, BlueFlower},
        {"flower pot", 88, FlowerPot},
        {"red butterfly", 84, RedButterfly},
        {"blue butterfly", 84, BlueButterfly},
        {"ladybird", 80, Ladybird},
        {"bee", 80, Bee},
        {"snail", 84, Snail},
        {"caterpillar", 88, Caterpillar},
        {"dragonfly", 84, Dragonfly},
        {"worm", 78, Worm},
        {"beetle", 78, Beetle},
        {"watering can", 88, WateringCan},
        {"mushroom", 80, Mushroom},
        {"snowy fir", 96, SnowyFir},
        {"leaf", 78, OakLeaf},
        {"acorn", 74, Acorn},
        {"robin", 80, Robin},
        {"bird house", 88, Birdhouse},
        {"spade", 84, Spade},
        {"wheelbarrow", 90, Wheelbarrow},
        {"gnome", 88, Gnome},
        {"pumpkin", 86, Pumpkin},
        {"cactus", 86, Cactus},
        {"spider", 80, Spider},
    }};
    return art;
}
