// Sheet 2: the sea: fish and the creatures and things of the shore and the deep.

#include "tools/generator/Paint.h"
#include "tools/generator/StickerArt.h"

#include <cmath>

namespace {

// Callers fill this by position, so reordering the fields would silently change every fish. rx and
// ry are half the body's width and height, and the stripe colour also paints the spots.
struct FishStyle {
    uint32_t body, fin, stripe;
    double rx, ry;
    int stripes;
    bool spots;
};

// Everything is placed from the centre and the two radii, so one routine serves fish of different
// sizes. The tail tips reach cx + rx + 22, the rightmost point: 46 + 32 + 22 = 100 for BlueFish. A
// longer body therefore needs a smaller cx, as in YellowFish, where 44 + 34 + 22 is again 100.
void Fish(cairo_t* cr, const FishStyle& f, double cx = 46, double cy = 52) {
    // Tail, fins, body, stripes, face: facing left.
    PolyPath(cr, {cx + f.rx - 6, cy, cx + f.rx + 22, cy - 20, cx + f.rx + 16, cy, cx + f.rx + 22,
                  cy + 20});
    Fill(cr, f.fin);
    PolyPath(cr, {cx - 8, cy - f.ry + 4, cx + 6, cy - f.ry - 14, cx + 20, cy - f.ry + 6});
    Fill(cr, f.fin);
    Ellipse(cr, cx, cy, f.rx, f.ry, f.body);
    {
        Saved s(cr);
        // The clip is 1.5 smaller than the body all round, so stripes and spots stop short of the
        // body's outline instead of covering it.
        EllipsePath(cr, cx, cy, f.rx - 1.5, f.ry - 1.5);
        cairo_clip(cr);
        for (int k = 0; k < f.stripes; ++k) {
            // Stripes start 0.35 * rx left of centre and step by 0.55 * rx. For Clownfish, with rx
            // = 30, they fall at 35.5, 52 and 68.5; a fourth at 85 would miss the body, which ends
            // at 76.
            const double x = cx - f.rx * 0.35 + k * f.rx * 0.55;
            RoundRectPath(cr, x - 4, cy - f.ry, 8, 2 * f.ry, 3);
            Fill(cr, f.stripe, 1.5);
        }
        if (f.spots)
            for (int k = 0; k < 4; ++k)
                Circle(cr, cx + 2 + (k % 2) * 14, cy - 8 + (k / 2) * 14, 4, f.stripe, 0);
    }
    // The face is drawn after the clip's scope has closed, so it can't be trimmed, and its offsets
    // are fractions of the radii so that it keeps its place on any body shape.
    Eye(cr, cx - f.rx * 0.55, cy - f.ry * 0.2, 4.5);
    Smile(cr, cx - f.rx * 0.78, cy + f.ry * 0.35, 5, 2);
    Cheek(cr, cx - f.rx * 0.35, cy + f.ry * 0.3, 3.5);
}

void Bubbles(cairo_t* cr, double x, double y) {
    Circle(cr, x, y, 4, 0xDDF4FF, 1.5);
    Circle(cr, x + 6, y - 10, 3, 0xDDF4FF, 1.5);
}

void Clownfish(cairo_t* cr) {
    Fish(cr, {0xFF8A2E, 0xFF8A2E, 0xFFFFFF, 30, 22, 3, false});
}
void BlueFish(cairo_t* cr) {
    Fish(cr, {0x4C8DF0, 0xFFD23F, 0x2B5FB8, 32, 24, 0, true});
}
void YellowFish(cairo_t* cr) {
    Fish(cr, {0xFFD23F, 0xFF9E2E, 0xFFB020, 34, 16, 2, false}, 44, 54);
    Bubbles(cr, 16, 24);
}
void Puffer(cairo_t* cr) {
    // Fourteen spines, one every 25.7 degrees, reach from radius 28 to 40. The body, radius 32, is
    // painted later and hides their bases, leaving 8 units showing.
    for (int k = 0; k < 14; ++k) {
        const double a = k * 2 * PI / 14;
        PolyPath(cr, {46 + 28 * std::cos(a - 0.12), 52 + 28 * std::sin(a - 0.12),
                      46 + 40 * std::cos(a), 52 + 40 * std::sin(a), 46 + 28 * std::cos(a + 0.12),
                      52 + 28 * std::sin(a + 0.12)});
        Fill(cr, 0xF7C66A, 2);
    }
    // The tail's point at x = 76 lies inside the body, whose right edge is 46 + 32 = 78, so the
    // body covers the joint.
    PolyPath(cr, {76, 52, 94, 40, 94, 64});
    Fill(cr, 0xF0A848);
    Circle(cr, 46, 52, 32, 0xFFE08A);
    Ellipse(cr, 46, 66, 22, 14, 0xFFF6D6, 0);
    Eye(cr, 34, 44, 5);
    Eye(cr, 56, 44, 5);
    Ellipse(cr, 45, 60, 5, 4, 0xFF8FAE, 2);
}
void Angelfish(cairo_t* cr) {
    PolyPath(cr, {50, 8, 78, 50, 50, 92, 22, 50});
    Fill(cr, 0xB48CFF);
    PolyPath(cr, {74, 50, 94, 34, 94, 66});
    Fill(cr, 0x8F6AE0);
    // There is no clip here, so the stripe ends are chosen to fit the diamond: at x = 42 its edges
    // lie at exactly y = 20 and 80. The second stripe stops at 26 and 74, inside the same limits
    // at x = 58.
    Line(cr, 42, 20, 42, 80, 0xFFE066, 5);
    Line(cr, 58, 26, 58, 74, 0xFFE066, 5);
    Eye(cr, 34, 44, 5);
    Smile(cr, 30, 58, 5, 2);
}
void PinkFish(cairo_t* cr) {
    Fish(cr, {0xFF8FC0, 0xFF5E9E, 0xFFC2DC, 30, 24, 0, true}, 48, 58);
    Bubbles(cr, 14, 30);
}
void Crab(cairo_t* cr) {
    // The sign s mirrors each limb about x = 50. Arms and eye stalks begin inside the shell's
    // ellipse, so the shell must be painted after this loop to hide their roots.
    for (double s : {-1.0, 1.0}) {
        for (int k = 0; k < 3; ++k)
            Line(cr, 50 + s * 24, 62 + k * 8, 50 + s * 42, 70 + k * 10, INK, 3.5);
        Line(cr, 50 + s * 22, 50, 50 + s * 34, 30, INK, 4);
        Circle(cr, 50 + s * 36, 24, 11, 0xFF6B5A);
        // A white wedge from the claw's centre out past its rim, at 50 + 36 + 11 = 97 on the
        // right, cuts the disc open into a pincer.
        PolyPath(cr, {50 + s * 36, 24, 50 + s * 48, 14, 50 + s * 46, 28});
        FillPlain(cr, 0xFFFFFF);
        Line(cr, 50 + s * 8, 44, 50 + s * 10, 30, INK, 3);
        Circle(cr, 50 + s * 10, 28, 6, 0xFFFFFF, 2);
        Eye(cr, 50 + s * 10, 28, 3);
    }
    Ellipse(cr, 50, 62, 30, 20, 0xFF6B5A);
    Smile(cr, 50, 66, 10);
    Cheek(cr, 36, 64, 4);
    Cheek(cr, 64, 64, 4);
}
void Octopus(cairo_t* cr) {
    for (int k = 0; k < 5; ++k) {
        const double x = 22 + k * 14;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 6, 56);
        // One side of the arm runs down to the tip at (x - 4, 94) and the next curve comes back up
        // to x + 6. The arm is thus 12 wide at the root and narrows to a point.
        cairo_curve_to(cr, x - 8, 76, x + 4, 84, x - 4, 94);
        cairo_curve_to(cr, x + 10, 90, x + 8, 74, x + 6, 56);
        cairo_close_path(cr);
        Fill(cr, 0xB07AE8);
    }
    Ellipse(cr, 50, 40, 30, 30, 0xB07AE8);
    Eye(cr, 40, 42, 5);
    Eye(cr, 60, 42, 5);
    Smile(cr, 50, 54, 9);
    Cheek(cr, 30, 52, 5);
    Cheek(cr, 70, 52, 5);
    Circle(cr, 56, 22, 3, 0xD2B2F5, 0);
    Circle(cr, 44, 18, 2, 0xD2B2F5, 0);
}
void Starfish(cairo_t* cr) {
    StarPath(cr, 50, 54, 46, 22, 5);
    Fill(cr, 0xFF9E5E, 3);
    for (int k = 0; k < 5; ++k) {
        // Starting at -PI / 2 puts the first dot straight above the centre, at (50, 28), and the
        // others follow every 72 degrees to match five arms.
        const double a = -PI / 2 + k * 2 * PI / 5;
        Circle(cr, 50 + 26 * std::cos(a), 54 + 26 * std::sin(a), 2.5, 0xFFD2B0, 0);
    }
    Eye(cr, 43, 50, 3.5);
    Eye(cr, 57, 50, 3.5);
    Smile(cr, 50, 60, 7, 2);
}
void Scallop(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 88);
    // Seven points on the upper half of an ellipse, joined by straight lines, form the fan: k = 0
    // is (6, 60), k = 3 is (50, 12) and k = 6 is (94, 60). Closing the path returns to the hinge
    // at (50, 88).
    for (int k = 0; k <= 6; ++k) {
        const double a = PI + k * PI / 6;
        cairo_line_to(cr, 50 + 44 * std::cos(a), 60 + 48 * std::sin(a));
    }
    cairo_close_path(cr);
    Fill(cr, 0xFFB8C8, 3);
    // Ribs use the same angles as the rim but skip k = 0 and 6, which are the fan's own sides.
    // Their radii of 40 and 44 are 4 less than the rim's, so they end before its outline.
    for (int k = 1; k < 6; ++k) {
        const double a = PI + k * PI / 6;
        Line(cr, 50, 86, 50 + 40 * std::cos(a), 60 + 44 * std::sin(a), 0xE98AA6, 2.5);
    }
    // Painted last to cover the spot at (50, 86) where all the ribs run together.
    RoundRectPath(cr, 38, 82, 24, 12, 4);
    Fill(cr, 0xFFB8C8);
}
void Conch(cairo_t* cr) {
    // A spiral shell, wound round from its tip.
    PolyPath(cr, {20, 64, 6, 92, 40, 80});
    Fill(cr, 0xFFCFA0);
    Circle(cr, 54, 50, 40, 0xFFE2B8, 3);
    cairo_new_path(cr);
    for (int k = 0; k <= 80; ++k) {
        // The radius shrinks by the same factor for equal turns, to roughly a third per full turn.
        // From 36, inside the disc's 40, it falls to about 4 at a = 12.8, just over two turns.
        // Steps of 0.16 radians are short enough for the straight pieces to look curved.
        const double a = k * 0.16, r = 36 * std::exp(-a * 0.17);
        const double x = 54 + r * std::cos(a), y = 50 + r * std::sin(a);
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    Stroke(cr, 0xE0A868, 4);
    // Covers the inner end of the spiral, which stops near (58, 51).
    Circle(cr, 58, 52, 4, 0xE0A868, 0);
}
void Jellyfish(cairo_t* cr) {
    for (int k = 0; k < 5; ++k) {
        const double x = 28 + k * 11;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 50);
        // Control points 8 to the left and then 8 to the right give each tentacle its S shape.
        // They start at y = 50, inside the bell painted next, so their upper ends stay hidden.
        cairo_curve_to(cr, x - 8, 64, x + 8, 76, x, 94);
        Stroke(cr, 0xE07AC0, 4);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 50, 48, 34, PI, 2 * PI);
    // The arc ends at (84, 48), and this curve brings the lower edge back to its start at (16,
    // 48), sagging to y = 54 in the middle.
    cairo_curve_to(cr, 84, 56, 16, 56, 16, 48);
    cairo_close_path(cr);
    Fill(cr, 0xFFA8DC);
    Eye(cr, 40, 38, 4);
    Eye(cr, 60, 38, 4);
    Smile(cr, 50, 46, 7, 2);
    Shine(cr, 34, 24, 6, 4);
}
void Whale(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 60);
    cairo_curve_to(cr, 8, 20, 70, 20, 80, 52);
    cairo_curve_to(cr, 86, 44, 92, 30, 96, 34);
    cairo_curve_to(cr, 94, 48, 90, 56, 84, 62);
    cairo_curve_to(cr, 80, 86, 8, 90, 8, 60);
    cairo_close_path(cr);
    Fill(cr, 0x5B9BE8);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 64);
    cairo_curve_to(cr, 20, 86, 66, 86, 78, 66);
    cairo_close_path(cr);
    FillPlain(cr, 0xCFE6FF);
    Eye(cr, 26, 52, 4.5);
    Smile(cr, 22, 68, 8);
    // Three jets leave one point just above the back; their tops are at x = 30, 36 and 42, each
    // 1.2 lower than the last.
    for (double x : {34.0, 40.0, 46.0})
        Line(cr, 38, 26, x - 4, 8 + (x - 34) * 0.2, 0x8CCBFF, 3);
    Cheek(cr, 36, 60, 4);
}
void Dolphin(cairo_t* cr) {
    // Leaping: an arched body with a long beak and a tail flick.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 46);
    cairo_line_to(cr, 22, 40);
    cairo_curve_to(cr, 40, 10, 76, 16, 86, 54);
    // Four straight lines break the smooth outline to form the tail: tips at (98, 62) and (80, 86)
    // with a notch at (84, 70) between them.
    cairo_line_to(cr, 98, 62);
    cairo_line_to(cr, 84, 70);
    cairo_line_to(cr, 80, 86);
    cairo_line_to(cr, 74, 66);
    cairo_curve_to(cr, 66, 40, 44, 36, 26, 50);
    cairo_close_path(cr);
    Fill(cr, 0x7FB2E8);
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 50);
    cairo_curve_to(cr, 44, 38, 64, 42, 72, 60);
    cairo_curve_to(cr, 60, 48, 44, 46, 26, 50);
    cairo_close_path(cr);
    FillPlain(cr, 0xDDEEFF);
    PolyPath(cr, {52, 22, 58, 6, 66, 24});
    Fill(cr, 0x6A9CD6);
    PolyPath(cr, {46, 40, 40, 56, 54, 44});
    Fill(cr, 0x6A9CD6);
    Eye(cr, 32, 36, 3.5);
    Line(cr, 10, 46, 22, 44, INK, 2);
    Cheek(cr, 36, 42, 3);
}
void Seahorse(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 14);
    cairo_curve_to(cr, 70, 6, 76, 36, 62, 48);
    cairo_curve_to(cr, 74, 64, 66, 86, 50, 88);
    cairo_curve_to(cr, 36, 90, 36, 74, 48, 74);
    cairo_curve_to(cr, 54, 70, 44, 60, 44, 50);
    cairo_curve_to(cr, 40, 40, 30, 36, 24, 36);
    // The snout is cut with straight lines to look blunt; closing the path then draws the forehead
    // from (28, 26) back to (40, 14).
    cairo_line_to(cr, 14, 34);
    cairo_line_to(cr, 16, 26);
    cairo_line_to(cr, 28, 26);
    cairo_close_path(cr);
    Fill(cr, 0xFFB347);
    for (int k = 0; k < 4; ++k)
        Line(cr, 62 + (k % 2) * 2, 30 + k * 12, 70, 28 + k * 12, 0xE08A2A, 3);
    Eye(cr, 44, 24, 4);
    Cheek(cr, 50, 32, 3);
}
void Turtle(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        Ellipse(cr, 50 + s * 30, 74, 10, 7, 0x8DD67A);
        Ellipse(cr, 50 + s * 30, 40, 10, 7, 0x8DD67A);
    }
    // The head goes down before the shell, which reaches x = 48 + 34 = 82 and so covers the head's
    // inner edge at 80.
    Circle(cr, 90, 56, 10, 0x8DD67A);
    Eye(cr, 92, 53, 3);
    Ellipse(cr, 48, 58, 34, 26, 0x3FA860);
    for (int k = -1; k <= 1; ++k)
        Circle(cr, 48 + k * 16, 56, 8, 0x6CC97E, 2);
    PolyPath(cr, {14, 58, 6, 62, 14, 64});
    Fill(cr, 0x8DD67A, 2);
}
void Shark(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 58);
    cairo_curve_to(cr, 20, 36, 60, 34, 80, 50);
    cairo_line_to(cr, 96, 36);
    cairo_line_to(cr, 92, 60);
    cairo_line_to(cr, 96, 80);
    cairo_line_to(cr, 80, 66);
    cairo_curve_to(cr, 60, 78, 20, 76, 6, 58);
    cairo_close_path(cr);
    Fill(cr, 0x9BB3CC);
    PolyPath(cr, {42, 40, 52, 14, 62, 42});
    Fill(cr, 0x9BB3CC);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 60);
    cairo_curve_to(cr, 24, 74, 56, 74, 72, 64);
    cairo_close_path(cr);
    // The belly is filled without an outline, so its straight upper edge from (72, 64) to (8, 60)
    // shows as a change of colour and not as an ink line.
    FillPlain(cr, 0xF2F6FA);
    Eye(cr, 24, 50, 4);
    Smile(cr, 18, 62, 8);
    for (int k = 0; k < 3; ++k)
        Line(cr, 36 + k * 5, 50, 36 + k * 5, 58, 0x7890A8, 2);
}
void Squid(cairo_t* cr) {
    for (int k = 0; k < 6; ++k)
        Line(cr, 32 + k * 7, 66, 28 + k * 9, 94, 0xFF9E88, 4.5);
    PolyPath(cr, {50, 6, 74, 30, 70, 68, 30, 68, 26, 30});
    Fill(cr, 0xFF9E88);
    Eye(cr, 41, 48, 4.5);
    Eye(cr, 59, 48, 4.5);
    Smile(cr, 50, 60, 6, 2);
}
void Lobster(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        Line(cr, 50 + s * 10, 40, 50 + s * 26, 26, INK, 4);
        Ellipse(cr, 50 + s * 30, 20, 10, 14, 0xF05A48);
        Line(cr, 50 + s * 6, 24, 50 + s * 16, 4, INK, 2);
        for (int k = 0; k < 3; ++k)
            Line(cr, 50 + s * 10, 52 + k * 8, 50 + s * 26, 56 + k * 10, INK, 3);
    }
    Ellipse(cr, 50, 48, 14, 18, 0xF05A48);
    for (int k = 0; k < 3; ++k)
        Ellipse(cr, 50, 68 + k * 8, 11 - k * 2, 6, 0xF05A48);
    PolyPath(cr, {50, 90, 38, 98, 62, 98});
    Fill(cr, 0xF05A48);
    Eye(cr, 45, 42, 3.5);
    Eye(cr, 55, 42, 3.5);
}
void Coral(cairo_t* cr) {
    const double branches[][4] = {{50, 92, 50, 30}, {50, 70, 26, 40}, {50, 60, 76, 28},
                                  {26, 40, 16, 22}, {26, 40, 34, 16}, {76, 28, 88, 14}};
    // All the ink goes down at width 14 before any pink at width 9, leaving a border of 2.5. In a
    // single loop, the ink of a later branch would cut across the pink of the one it grows from.
    for (const auto& b : branches)
        Line(cr, b[0], b[1], b[2], b[3], INK, 14);
    for (const auto& b : branches)
        Line(cr, b[0], b[1], b[2], b[3], 0xFF7FA8, 9);
    RoundRectPath(cr, 24, 86, 52, 10, 5);
    Fill(cr, 0xF6DFA0, 2);
}
void Anchor(cairo_t* cr) {
    Circle(cr, 50, 14, 8, 0xFFFFFF, 0);
    // The ring is a stroke of 6 around radius 8, so it covers radii 5 to 11, and the white disc
    // beneath shows only as the hole. The anchor uses one colour without ink, so its overlapping
    // parts merge into one shape.
    CirclePath(cr, 50, 14, 8);
    Stroke(cr, 0x4C6A9C, 6);
    Line(cr, 50, 20, 50, 88, 0x4C6A9C, 9);
    Line(cr, 34, 32, 66, 32, 0x4C6A9C, 8);
    cairo_new_path(cr);
    // Stopping 0.15 radians short at both ends leaves the arms at about y = 62.8, where the two
    // triangles are placed as flukes.
    cairo_arc(cr, 50, 58, 32, 0.15, PI - 0.15);
    Stroke(cr, 0x4C6A9C, 9);
    PolyPath(cr, {12, 54, 22, 68, 8, 70});
    Fill(cr, 0x4C6A9C, 0);
    PolyPath(cr, {88, 54, 78, 68, 92, 70});
    Fill(cr, 0x4C6A9C, 0);
}
void Treasure(cairo_t* cr) {
    RoundRectPath(cr, 12, 46, 76, 44, 5);
    Fill(cr, 0xB5733E);
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 48);
    cairo_curve_to(cr, 12, 20, 88, 20, 88, 48);
    cairo_close_path(cr);
    Fill(cr, 0xC98548);
    Line(cr, 24, 30, 24, 90, 0xFFD23F, 5);
    Line(cr, 76, 30, 76, 90, 0xFFD23F, 5);
    // The lock spans y = 42 to 60 and so straddles the lid's lower edge at 48; it must come after
    // both lid and box.
    RoundRectPath(cr, 42, 42, 16, 18, 3);
    Fill(cr, 0xFFD23F, 2);
    Circle(cr, 50, 50, 3, INK, 0);
    StarPath(cr, 84, 24, 9, 4, 4);
    FillPlain(cr, 0xFFE680);
}
void Oyster(cairo_t* cr) {
    Ellipse(cr, 50, 68, 42, 20, 0xC9B6D9);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 60);
    cairo_curve_to(cr, 14, 16, 86, 16, 92, 60);
    // The upper shell's lower edge arches up to y = 49.5 in the middle, opening a gap in which the
    // lining and then the pearl are painted.
    cairo_curve_to(cr, 70, 46, 30, 46, 8, 60);
    cairo_close_path(cr);
    Fill(cr, 0xD9C8E8);
    Ellipse(cr, 50, 66, 34, 12, 0xFFD6E2, 0);
    Circle(cr, 50, 62, 11, 0xFFFFFF, 2.5);
    Shine(cr, 46, 58, 4, 3);
}
void Seal(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 30);
    cairo_curve_to(cr, 10, 50, 20, 90, 60, 88);
    cairo_line_to(cr, 92, 92);
    cairo_line_to(cr, 80, 80);
    cairo_curve_to(cr, 64, 70, 60, 50, 60, 34);
    cairo_close_path(cr);
    Fill(cr, 0xA8B4C4);
    Circle(cr, 46, 28, 18, 0xA8B4C4);
    Eye(cr, 42, 24, 3.5);
    Eye(cr, 54, 24, 3.5);
    Circle(cr, 52, 34, 3, INK, 0);
    Ellipse(cr, 30, 80, 12, 6, 0x8E9CB0);
    // The ball spans y = 0 to 12 and the head's top is 28 - 18 = 10, so they overlap by 2 and the
    // ball seems to rest there.
    Circle(cr, 50, 6, 6, 0xFF6B5A, 2);
}
void Stingray(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 18);
    cairo_curve_to(cr, 70, 20, 90, 40, 96, 52);
    cairo_curve_to(cr, 80, 60, 64, 64, 52, 74);
    cairo_curve_to(cr, 40, 64, 20, 60, 4, 52);
    cairo_curve_to(cr, 10, 40, 30, 20, 50, 18);
    cairo_close_path(cr);
    Fill(cr, 0x6FBCC9);
    cairo_new_path(cr);
    // The tail starts at y = 72, two above the body's lower point at 74, so no gap opens between
    // them.
    cairo_move_to(cr, 50, 72);
    cairo_curve_to(cr, 52, 84, 60, 90, 70, 96);
    Stroke(cr, INK, 3);
    Eye(cr, 42, 40, 3.5);
    Eye(cr, 58, 40, 3.5);
    Smile(cr, 50, 52, 7, 2);
}
void Lighthouse(cairo_t* cr) {
    PolyPath(cr, {36, 88, 40, 30, 60, 30, 64, 88});
    Fill(cr, 0xFFFFFF);
    // The band's corners follow the tower's taper to within one unit; changing the slope of the
    // tower means recomputing both bands.
    PolyPath(cr, {38, 70, 39, 56, 61, 56, 62, 70});
    Fill(cr, 0xF0605A, 2);
    PolyPath(cr, {39, 44, 40, 34, 60, 34, 61, 44});
    Fill(cr, 0xF0605A, 2);
    RoundRectPath(cr, 40, 16, 20, 16, 3);
    Fill(cr, 0xFFE066);
    PolyPath(cr, {36, 18, 50, 4, 64, 18});
    Fill(cr, 0xF0605A);
    PolyPath(cr, {60, 20, 96, 10, 96, 30}, true);
    // The beam is filled directly with cairo, at an opacity of 0.7 and without ink, so it looks
    // like light and not like a solid object. It begins at x = 60, the lamp's right edge.
    SetColour(cr, 0xFFE066, 0.7);
    cairo_fill(cr);
    RoundRectPath(cr, 24, 86, 52, 10, 4);
    Fill(cr, 0x9AA6B8);
    RoundRectPath(cr, 46, 74, 8, 12, 3);
    Fill(cr, 0x7A5A48, 1.5);
}
void SandCastle(cairo_t* cr) {
    RoundRectPath(cr, 14, 50, 72, 42, 4);
    Fill(cr, 0xF7D58A);
    // Towers 20 wide at 14 and 66 end at 34 and 86, flush with the ends of the wall behind them.
    for (double x : {14.0, 66.0}) {
        RoundRectPath(cr, x, 30, 20, 62, 3);
        Fill(cr, 0xF7D58A);
        for (int k = 0; k < 3; ++k) {
            // Battlements start at 24 and are 7 high, so they reach 1 into the tower top at 30.
            // The last one ends at x + 19, inside the tower's 20.
            cairo_rectangle(cr, x + k * 7, 24, 5, 7);
            Fill(cr, 0xF7D58A, 2);
        }
    }
    // A corner radius of 10 is half the door's width, so its top closes in a full round arch.
    RoundRectPath(cr, 40, 68, 20, 24, 10);
    Fill(cr, 0xC99A52);
    Line(cr, 50, 50, 50, 16, INK, 2.5);
    PolyPath(cr, {50, 16, 66, 22, 50, 28});
    Fill(cr, 0xF0605A, 2);
    Circle(cr, 30, 72, 3, 0xFFB8C8, 1.5);
    StarPath(cr, 74, 76, 5, 2.5, 5);
    Fill(cr, 0xFF9E5E, 1.5);
}
void Seagull(cairo_t* cr) {
    // Grey wings with dark tips round a white body: the bird reads on white paper too.
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 34);
    cairo_curve_to(cr, 24, 16, 40, 30, 48, 48);
    cairo_curve_to(cr, 58, 30, 76, 16, 96, 34);
    cairo_curve_to(cr, 76, 32, 62, 44, 56, 60);
    cairo_line_to(cr, 44, 60);
    cairo_curve_to(cr, 38, 44, 24, 32, 4, 34);
    cairo_close_path(cr);
    Fill(cr, 0xB4C2D6);
    // Each dark tip shares its outermost corner with the wing, (4, 34) here and (96, 34) opposite,
    // and the two mirror each other about x = 50.
    PolyPath(cr, {4, 34, 16, 25, 22, 32});
    Fill(cr, 0x4A4A5A, 2);
    PolyPath(cr, {96, 34, 84, 25, 78, 32});
    Fill(cr, 0x4A4A5A, 2);
    Ellipse(cr, 50, 64, 16, 16, 0xFFFFFF);
    PolyPath(cr, {45, 72, 55, 72, 50, 86});
    Fill(cr, 0xFFB020, 2);
    Eye(cr, 44, 61, 3);
    Eye(cr, 56, 61, 3);
}

} // namespace

// As in PartyArt, the table is made once, on first use, and handed out by reference. Clownfish and
// the other wrappers exist because an entry takes a function of cr alone, whereas Fish needs a
// style as well.
const SheetArt& SeaArt() {
    static const SheetArt art = {{
        {"clownfish", 84, Clownfish},
        {"blue fish", 86, BlueFish},
        {"yellow fish", 82, YellowFish},
        {"puffer fish", 86, Puffer},
        {"angelfish", 86, Angelfish},
        {"pink fish", 80, PinkFish},
        {"crab", 86, Crab},
        {"octopus", 90, Octopus},
        {"starfish", 80, Starfish},
        {"scallop", 76, Scallop},
        {"sea shell", 74, Conch},
        {"jellyfish", 84, Jellyfish},
        {"whale", 96, Whale},
        {"dolphin", 92, Dolphin},
        {"seahorse", 84, Seahorse},
        {"turtle", 90, Turtle},
        {"shark", 96, Shark},
        {"squid", 84, Squid},
        {"lobster", 86, Lobster},
        {"coral", 84, Coral},
        {"anchor", 80, Anchor},
        {"treasure chest", 88, Treasure},
        {"oyster and pearl", 80, Oyster},
        {"seal", 88, Seal},
        {"stingray", 90, Stingray},
        {"lighthouse", 96, Lighthouse},
        {"sand castle", 90, SandCastle},
        {"seagull", 84, Seagull},
    }};
    return art;
}
