// Sheet 6: toys from the toy box.

#include "tools/generator/Paint.h"
#include "tools/generator/StickerArt.h"

#include <cmath>

namespace {

// Paints toy pictures on a cairo context in a space of about 100 by 100 units, one function per
// toy, with ToyArt handing out the table that ties each to a label and a number. Later calls cover
// earlier ones, so each toy is built from back to front. Colour, clip and dash settings live on
// the shared context; a painter that moves, clips or dashes has to undo it, mostly through a
// scoped Saved. Segments cuts a disc into n equal sectors for BeachBall, and reads n entries from
// colours, so the array must hold that many.
void Segments(cairo_t* cr, double x, double y, double r, const uint32_t* colours, int n,
              double turn = 0) {
    for (int k = 0; k < n; ++k) {
        cairo_new_path(cr);
        // Starting at the centre makes cairo_arc add the first radius as a straight line, and
        // closing the path adds the second. With n = 6 each sector spans 60 degrees.
        cairo_move_to(cr, x, y);
        cairo_arc(cr, x, y, r, turn + k * 2 * PI / n, turn + (k + 1) * 2 * PI / n);
        cairo_close_path(cr);
        Fill(cr, colours[k], 2);
    }
    // The rim is stroked once more over the finished sectors, so it is one even line all the way
    // round.
    CirclePath(cr, x, y, r);
    Stroke(cr, INK, 2.5);
}

void BeachBall(cairo_t* cr) {
    const uint32_t c[] = {0xF0504A, 0xFFFFFF, 0x4C8DF0, 0xFFFFFF, 0xFFD23F, 0xFFFFFF};
    Segments(cr, 50, 50, 44, c, 6, 0.3);
    // The cap hides the point where the six sectors and their outlines meet.
    Circle(cr, 50, 50, 8, 0xFFFFFF, 2);
    Shine(cr, 32, 30, 8, 5);
}
void Football(cairo_t* cr) {
    Circle(cr, 50, 50, 44, 0xFFFFFF);
    // With radii as close as 16 and 14 the star is nearly a pentagon with slightly bulging sides;
    // a true one would have its sides at 16 * cos(36 degrees), about 12.9.
    StarPath(cr, 50, 50, 16, 14, 5);
    FillPlain(cr, 0x3A2E3F);
    for (int k = 0; k < 5; ++k) {
        // The first seam points straight up and the others follow every 72 degrees, from radius 16
        // at the middle patch out to 30. The outer patches sit half a step, PI / 5, further round,
        // between the seams.
        const double a = -PI / 2 + k * 2 * PI / 5;
        Line(cr, 50 + 16 * std::cos(a), 50 + 16 * std::sin(a), 50 + 30 * std::cos(a),
             50 + 30 * std::sin(a), INK, 2);
        Saved s(cr);
        // An outer patch reaches 42 + 11 = 53 from the centre, beyond the ball, so the clip cuts
        // it at 43. Saved ends with each pass and takes the clip with it.
        CirclePath(cr, 50, 50, 43);
        cairo_clip(cr);
        Circle(cr, 50 + 42 * std::cos(a + PI / 5), 50 + 42 * std::sin(a + PI / 5), 11, 0x3A2E3F, 0);
    }
}
void Teddy(cairo_t* cr) {
    Circle(cr, 24, 20, 11, 0xC98A55);
    Circle(cr, 76, 20, 11, 0xC98A55);
    Ellipse(cr, 50, 72, 26, 24, 0xC98A55);
    Circle(cr, 22, 64, 10, 0xC98A55);
    Circle(cr, 78, 64, 10, 0xC98A55);
    Circle(cr, 34, 92, 10, 0xC98A55);
    Circle(cr, 66, 92, 10, 0xC98A55);
    Ellipse(cr, 50, 76, 14, 14, 0xF2D2A8, 0);
    // The head follows the ears and the body to cover where they join it; the muzzle and the face
    // then go on top.
    Circle(cr, 50, 36, 24, 0xC98A55);
    Ellipse(cr, 50, 44, 11, 8, 0xF2D2A8, 0);
    Eye(cr, 41, 32, 3.5);
    Eye(cr, 59, 32, 3.5);
    Ellipse(cr, 50, 41, 4, 3, INK, 0);
    Smile(cr, 50, 47, 5, 2);
    // A bow from a single path: its upper and lower edges cross on both sides of x = 50, which
    // pinches the middle into a knot. It comes last to lie over the chin.
    PolyPath(cr, {36, 58, 50, 64, 64, 58, 64, 68, 50, 62, 36, 68});
    Fill(cr, 0xF0504A, 2);
}
void Blocks(cairo_t* cr) {
    const struct {
        double x, y;
        uint32_t c;
        int shape; // a heart, a star or a ball on the block's face: pictures, no letters
    } b[] = {{8, 52, 0xF0504A, 0}, {52, 52, 0x4C8DF0, 1}, {30, 10, 0xFFD23F, 2}};
    for (const auto& k : b) {
        RoundRectPath(cr, k.x, k.y, 40, 40, 5);
        Fill(cr, k.c);
        RoundRectPath(cr, k.x + 6, k.y + 6, 28, 28, 3);
        Fill(cr, 0xFFFFFF, 1.5);
        // Half of 40, so the picture is centred on the block. Each branch below only builds a
        // path; the one Fill after them paints whichever it was, in a darker shade of the block's
        // own colour.
        const double cx = k.x + 20, cy = k.y + 20;
        if (k.shape == 0)
            HeartPath(cr, cx, cy + 1, 16);
        else if (k.shape == 1)
            StarPath(cr, cx, cy + 1, 11, 5, 5);
        else
            CirclePath(cr, cx, cy, 8);
        Fill(cr, Darker(k.c, 0.2), 1.5);
    }
}
void Kite(cairo_t* cr) {
    // The tail starts at y = 64, inside the kite, whose lowest corner is at 66, and is drawn first
    // so that the kite covers its end.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 64);
    cairo_curve_to(cr, 40, 76, 60, 82, 46, 96);
    Stroke(cr, INK, 2);
    for (int k = 0; k < 3; ++k) {
        Saved s(cr);
        cairo_translate(cr, 48 - k * 1, 74 + k * 8);
        PolyPath(cr, {0, 0, -6, -4, -6, 4});
        Fill(cr, k % 2 ? 0x4C8DF0 : 0xF0504A, 1.5);
    }
    // The whole diamond is painted pink, then two opposite quarters are painted over it. The other
    // two keep the pink, so their edges need no paths of their own.
    PolyPath(cr, {50, 4, 80, 34, 50, 66, 20, 34});
    Fill(cr, 0xFF8FC0);
    PolyPath(cr, {50, 4, 80, 34, 50, 34});
    Fill(cr, 0xFFE066, 2);
    PolyPath(cr, {50, 34, 20, 34, 50, 66});
    Fill(cr, 0x8FE0C9, 2);
    Eye(cr, 42, 30, 2.8);
    Eye(cr, 58, 30, 2.8);
    Smile(cr, 50, 38, 5, 2);
}
void RubberDuck(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 60);
    cairo_curve_to(cr, 10, 96, 90, 96, 92, 56);
    cairo_curve_to(cr, 80, 62, 70, 56, 62, 50);
    cairo_line_to(cr, 30, 56);
    cairo_close_path(cr);
    Fill(cr, 0xFFD93D);
    Circle(cr, 40, 34, 22, 0xFFD93D);
    // The bill follows the head because they overlap: it reaches to x = 26, while the head starts
    // at 18. The eye and cheek are on top of both.
    Ellipse(cr, 14, 40, 12, 7, 0xFF8A2E);
    Eye(cr, 40, 28, 4);
    Cheek(cr, 48, 40, 4);
    cairo_new_path(cr);
    cairo_arc(cr, 60, 70, 14, 0.2 * PI, 0.9 * PI);
    Stroke(cr, 0xE8B020, 3);
}
void YoYo(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 50);
    cairo_curve_to(cr, 50, 20, 70, 14, 80, 4);
    Stroke(cr, INK, 2);
    Circle(cr, 80, 4, 3, 0xF0504A, 1.5);
    Circle(cr, 46, 58, 36, 0x4C8DF0);
    Circle(cr, 46, 58, 26, 0x8FD3FF, 2);
    Circle(cr, 46, 58, 7, 0xFFFFFF, 2);
    StarPath(cr, 46, 58, 20, 9, 5);
    FillPlain(cr, 0xFFE066);
    // The hub has to come after the star, which covers the middle of the disc and would hide it.
    Circle(cr, 46, 58, 7, 0xFFFFFF, 2);
}
void Robot(cairo_t* cr) {
    Line(cr, 50, 14, 50, 4, INK, 3);
    Circle(cr, 50, 4, 4, 0xF0504A, 2);
    RoundRectPath(cr, 26, 14, 48, 32, 8);
    Fill(cr, 0xB8C2D0);
    RoundRectPath(cr, 32, 20, 36, 20, 6);
    Fill(cr, 0x6EC6FF, 2);
    Eye(cr, 42, 29, 3.5);
    Eye(cr, 58, 29, 3.5);
    RoundRectPath(cr, 22, 50, 56, 32, 6);
    Fill(cr, 0xB8C2D0);
    RoundRectPath(cr, 34, 56, 32, 14, 3);
    Fill(cr, 0xFFFFFF, 2);
    Circle(cr, 42, 63, 3, 0xF0504A, 0);
    Circle(cr, 50, 63, 3, 0xFFD23F, 0);
    Circle(cr, 58, 63, 3, 0x4CC26B, 0);
    // The arms are drawn over the body, starting a little inside its edges at 22 and 78. The round
    // hands follow and cover the outer ends.
    Line(cr, 22, 58, 8, 70, INK, 6);
    Line(cr, 78, 58, 92, 46, INK, 6);
    Circle(cr, 8, 72, 5, 0xB8C2D0, 2);
    Circle(cr, 92, 44, 5, 0xB8C2D0, 2);
    RoundRectPath(cr, 30, 82, 14, 14, 3);
    Fill(cr, 0x9AA6B8);
    RoundRectPath(cr, 56, 82, 14, 14, 3);
    Fill(cr, 0x9AA6B8);
}
void SpinningTop(cairo_t* cr) {
    // The stick ends at y = 26, just where the body's upper curve peaks: 0.25 * 44 + 0.75 * 20 =
    // 26. Raise or flatten the curve and the stick has to move with it.
    InkedLine(cr, 50, 4, 50, 26, 0xE0A860, 3, 6);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 44);
    cairo_curve_to(cr, 14, 20, 86, 20, 90, 44);
    cairo_curve_to(cr, 88, 60, 60, 84, 50, 96);
    cairo_curve_to(cr, 40, 84, 12, 60, 10, 44);
    cairo_close_path(cr);
    Fill(cr, 0xB07AE8);
    Saved s(cr);
    // The same outline again, as a clip this time, since the first path was used up by Fill. Keep
    // the two copies alike, or the bands will no longer fit the body.
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 44);
    cairo_curve_to(cr, 14, 20, 86, 20, 90, 44);
    cairo_curve_to(cr, 88, 60, 60, 84, 50, 96);
    cairo_curve_to(cr, 40, 84, 12, 60, 10, 44);
    cairo_close_path(cr);
    cairo_clip(cr);
    // The bands are plain rectangles wider than the toy; the clip gives them their curved ends.
    // The second starts at 50, where the first ends.
    cairo_rectangle(cr, 0, 40, 100, 10);
    Fill(cr, 0xFFE066, 2);
    cairo_rectangle(cr, 0, 50, 100, 8);
    Fill(cr, 0xFF8FC0, 2);
}
void RockingHorse(cairo_t* cr) {
    cairo_new_path(cr);
    // A shallow piece of a large circle: its centre is high up at y = 10, so the lowest point is
    // 10 + 84 = 94 and the ends rise to about 84. The hooves at y = 88 stand on the upper edge of
    // this stroke; change the radius and they float or sink.
    cairo_arc(cr, 50, 10, 84, PI * 0.34, PI * 0.66);
    InkedStroke(cr, 0xF0605A, 5, 9);
    Line(cr, 36, 60, 30, 88, 0xC98A55, 6);
    Line(cr, 66, 60, 72, 88, 0xC98A55, 6);
    Ellipse(cr, 52, 56, 26, 12, 0xFFE2B8);
    Line(cr, 30, 52, 24, 28, 0xFFE2B8, 14);
    Ellipse(cr, 18, 24, 14, 9, 0xFFE2B8);
    Circle(cr, 18, 22, 2.5, INK, 0);
    for (int k = 0; k < 3; ++k)
        Circle(cr, 30 + k * 2, 16 + k * 10, 5, 0xF0605A, 1.5);
    Line(cr, 78, 52, 90, 66, 0xF0605A, 6);
    RoundRectPath(cr, 44, 40, 20, 8, 3);
    Fill(cr, 0x4C8DF0, 2);
}
void PuzzlePiece(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 30);
    cairo_line_to(cr, 38, 30);
    // The knob goes the long way round, through 1.5 * PI, and bulges out to y = 24 - 12 = 12. The
    // right one does the same through angle 0. Cairo joins each arc to the straight side with a
    // short line, so the ends need only come close.
    cairo_arc(cr, 50, 24, 12, PI * 0.8, PI * 2.2);
    cairo_line_to(cr, 84, 30);
    cairo_line_to(cr, 84, 52);
    cairo_arc(cr, 90, 62, 12, -PI * 0.7, PI * 0.7);
    cairo_line_to(cr, 84, 90);
    cairo_line_to(cr, 16, 90);
    cairo_line_to(cr, 16, 72);
    // The negative direction goes from 0.7 * PI down through 0 and makes a notch, reaching into
    // the piece as far as x = 22 + 10 = 32. A plain cairo_arc between these angles would go round
    // the outside.
    cairo_arc_negative(cr, 22, 62, 10, PI * 0.7, -PI * 0.7);
    cairo_close_path(cr);
    Fill(cr, 0x4CC26B, 3);
    Shine(cr, 34, 46, 6, 4);
}
void Crayons(cairo_t* cr) {
    const uint32_t c[] = {0xF0504A, 0x4C8DF0, 0xFFD23F, 0x4CC26B};
    for (int k = 0; k < 4; ++k) {
        Saved s(cr);
        cairo_translate(cr, 22 + k * 19, 56);
        // The turns are -0.18, -0.06, 0.06 and 0.18, so the crayons fan out evenly with their tips
        // apart. The 1.5 is the middle of 0 to 3; another number of crayons needs another middle.
        cairo_rotate(cr, (k - 1.5) * 0.12);
        RoundRectPath(cr, -7, -22, 14, 60, 2);
        Fill(cr, c[k]);
        PolyPath(cr, {-7, -22, 7, -22, 0, -40});
        Fill(cr, c[k]);
        // The wrapper is drawn in the crayon's own turned space, so it tilts with it.
        cairo_rectangle(cr, -7, -6, 14, 16);
        Fill(cr, 0xFFFFFF, 1.5);
    }
}
void Palette(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 10);
    cairo_curve_to(cr, 90, 10, 100, 50, 86, 70);
    cairo_curve_to(cr, 74, 90, 40, 96, 20, 84);
    cairo_curve_to(cr, 0, 70, 6, 40, 20, 26);
    cairo_curve_to(cr, 30, 14, 40, 10, 50, 10);
    cairo_close_path(cr);
    Fill(cr, 0xE8C08A);
    // This is a white disc painted on the board, not a hole cut in it, so nothing behind it shows
    // through.
    Circle(cr, 62, 66, 8, 0xFFFFFF, 2);
    const uint32_t c[] = {0xF0504A, 0xFFD23F, 0x4CC26B, 0x4C8DF0, 0xB07AE8};
    // Paint k from c goes to place k here, so both lists need five entries in the same order.
    const double p[][2] = {{30, 34}, {50, 24}, {70, 30}, {80, 50}, {26, 58}};
    for (int k = 0; k < 5; ++k)
        Circle(cr, p[k][0], p[k][1], 8, c[k], 2);
    Line(cr, 40, 80, 96, 30, 0x9A6238, 5);
    PolyPath(cr, {86, 34, 96, 24, 100, 30, 92, 40});
    Fill(cr, 0xF0504A, 1.5);
}
void Dice(cairo_t* cr) {
    RoundRectPath(cr, 10, 10, 80, 80, 16);
    Fill(cr, 0xFFFFFF, 3);
    // The two rows and columns at 30 and 70 lie 20 in from the edges at 10 and 90, with the fifth
    // dot in the centre.
    const double dots[][2] = {{30, 30}, {70, 30}, {50, 50}, {30, 70}, {70, 70}};
    for (const auto& d : dots)
        Circle(cr, d[0], d[1], 8, 0xF0504A, 0);
}
void Bucket(cairo_t* cr) {
    Line(cr, 70, 70, 92, 10, 0x4C8DF0, 6);
    Ellipse(cr, 94, 8, 6, 4, 0x4C8DF0, 2);
    cairo_new_path(cr);
    // The handle's ends, at x = 16 and x = 64, fall on the rim, which is painted later and covers
    // them.
    cairo_arc(cr, 40, 36, 24, PI, 2 * PI);
    Stroke(cr, INK, 3);
    PolyPath(cr, {12, 36, 68, 36, 60, 94, 20, 94});
    Fill(cr, 0xFF8A3D);
    // The half width of 28 matches the bucket's upper edge, 12 to 68. The two must change
    // together.
    Ellipse(cr, 40, 36, 28, 6, 0xFFB070);
    StarPath(cr, 40, 66, 12, 5, 5);
    Fill(cr, 0xFFE066, 2);
}
void Rattle(cairo_t* cr) {
    // The handle starts under the head: (62, 58) is about 27 from its centre, inside the radius of
    // 32, so the joint stays hidden.
    InkedLine(cr, 62, 58, 90, 92, 0xFF8FC0, 7, 11);
    Circle(cr, 92, 94, 5, 0xFF8FC0, 2);
    Circle(cr, 42, 40, 32, 0x8FE0C9);
    Circle(cr, 42, 40, 22, 0xFFFFFF, 2);
    for (int k = 0; k < 3; ++k)
        Circle(cr, 34 + k * 8, 36 + (k % 2) * 10, 5, k == 1 ? 0xFFD23F : 0xFF8FC0, 1.5);
    Shine(cr, 28, 24, 6, 4);
}
void Marbles(cairo_t* cr) {
    const struct {
        double x, y, r;
        uint32_t c;
    } m[] = {{30, 66, 22, 0x4C8DF0}, {70, 70, 18, 0xF0504A}, {52, 32, 20, 0x4CC26B}};
    for (const auto& k : m) {
        Circle(cr, k.x, k.y, k.r, k.c);
        cairo_new_path(cr);
        // The swirl's ends are fractions of the radius, so they stay inside marbles of different
        // sizes. For the blue one, r = 22, it runs from (16.8, 72.6) to (43.2, 59.4).
        cairo_move_to(cr, k.x - k.r * 0.6, k.y + k.r * 0.3);
        cairo_curve_to(cr, k.x - 2, k.y - k.r * 0.6, k.x + 4, k.y + k.r * 0.6, k.x + k.r * 0.6,
                       k.y - k.r * 0.3);
        Stroke(cr, 0xFFFFFF, 3);
        Shine(cr, k.x - k.r * 0.4, k.y - k.r * 0.4, k.r * 0.25, k.r * 0.18);
    }
}
void JackInBox(cairo_t* cr) {
    // The coils climb from y = 56 to 35. The head painted next covers the top one and the box the
    // lowest, so the spring seems to come out of the box.
    for (int k = 0; k < 4; ++k)
        Ellipse(cr, 50, 56 - k * 7, 11, 4, 0xB8C2D0, 2);
    Circle(cr, 50, 22, 16, 0xFFD2B0);
    PolyPath(cr, {34, 14, 50, 0, 66, 14});
    Fill(cr, 0xB07AE8, 2);
    Circle(cr, 50, 0, 4, 0xFFE066, 1.5);
    Eye(cr, 44, 20, 3);
    Eye(cr, 56, 20, 3);
    Circle(cr, 50, 26, 3, 0xF0504A, 0);
    Smile(cr, 50, 30, 6, 2);
    RoundRectPath(cr, 16, 58, 68, 38, 4);
    Fill(cr, 0xF0504A);
    PolyPath(cr, {16, 58, 4, 40, 26, 40, 30, 58});
    Fill(cr, 0xFFD23F);
    StarPath(cr, 50, 77, 11, 5, 5);
    Fill(cr, 0xFFD23F, 2);
}
void SkippingRope(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 30);
    // The control points lie at 110, but the curve goes only three quarters of the way there: its
    // lowest point is 0.25 * 30 + 0.75 * 110 = 90. The handles come later and hide its ends at y =
    // 30.
    cairo_curve_to(cr, 0, 110, 100, 110, 80, 30);
    InkedStroke(cr, 0xFFE066, 3, 6);
    RoundRectPath(cr, 12, 4, 16, 30, 7);
    Fill(cr, 0xF0504A);
    RoundRectPath(cr, 72, 4, 16, 30, 7);
    Fill(cr, 0x4C8DF0);
}
void Doll(cairo_t* cr) {
    Circle(cr, 50, 30, 24, 0xC96A3A);
    Circle(cr, 50, 32, 18, 0xFFD2B0);
    Ellipse(cr, 24, 44, 7, 12, 0xC96A3A);
    Ellipse(cr, 76, 44, 7, 12, 0xC96A3A);
    cairo_new_path(cr);
    // The upper half of a disc laid over the face makes a fringe with a straight edge at y = 28.
    // The eyes, at 34, need to stay below it.
    cairo_arc(cr, 50, 28, 18, PI, 2 * PI);
    cairo_close_path(cr);
    FillPlain(cr, 0xC96A3A);
    Eye(cr, 43, 34, 3);
    Eye(cr, 57, 34, 3);
    Smile(cr, 50, 40, 5, 2);
    Cheek(cr, 38, 40, 3);
    Cheek(cr, 62, 40, 3);
    // The dress follows the head and starts at y = 50, where the face's circle ends. The dots and
    // the heart lie on it, so they come after.
    PolyPath(cr, {36, 50, 64, 50, 80, 90, 20, 90});
    Fill(cr, 0xFF8FC0);
    for (int k = 0; k < 4; ++k)
        Circle(cr, 34 + k * 11, 78, 3, 0xFFFFFF, 0);
    Line(cr, 40, 90, 40, 98, INK, 4);
    Line(cr, 60, 90, 60, 98, INK, 4);
    HeartPath(cr, 50, 60, 5);
    Fill(cr, 0xF0504A, 1.5);
}
void StackingRings(cairo_t* cr) {
    Line(cr, 50, 10, 50, 86, 0xE0A860, 8);
    const uint32_t c[] = {0xF0504A, 0xFF9E2E, 0xFFD23F, 0x4CC26B, 0x4C8DF0};
    // Built from the bottom up: the half widths shrink from 38 to 18 as the rings rise from y = 80
    // to 28. Each is 16 tall but only 13 above the last, so it covers 3 of the one below, as if
    // resting on it.
    for (int k = 0; k < 5; ++k)
        Ellipse(cr, 50, 80 - k * 13, 38 - k * 5, 8, c[k]);
    Circle(cr, 50, 10, 7, 0xB07AE8);
    // The base comes last to cover the foot of the pole and the lower edge of the bottom ring,
    // which reaches 88.
    RoundRectPath(cr, 8, 86, 84, 10, 4);
    Fill(cr, 0xE0A860);
}
void Dinosaur(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 70);
    cairo_curve_to(cr, 20, 66, 30, 46, 50, 46);
    cairo_curve_to(cr, 60, 46, 64, 30, 66, 20);
    cairo_curve_to(cr, 68, 8, 94, 8, 94, 22);
    cairo_curve_to(cr, 94, 32, 80, 32, 78, 40);
    cairo_curve_to(cr, 80, 60, 76, 80, 56, 80);
    cairo_line_to(cr, 30, 80);
    cairo_curve_to(cr, 20, 80, 10, 76, 4, 70);
    cairo_close_path(cr);
    Fill(cr, 0x6CC24A);
    for (int k = 0; k < 4; ++k) {
        // Each plate starts 10 further right and 1.5 higher than the last, to follow the rise of
        // the back. Their feet join edge to edge, since each is 10 wide.
        const double x = 28 + k * 10, y = 50 - k * 1.5;
        PolyPath(cr, {x, y, x + 5, y - 10, x + 10, y});
        Fill(cr, 0xFFB347, 2);
    }
    // The legs start at 76, above the belly line at 80, so they overlap the body without a gap.
    RoundRectPath(cr, 34, 76, 10, 16, 3);
    Fill(cr, 0x6CC24A);
    RoundRectPath(cr, 58, 76, 10, 16, 3);
    Fill(cr, 0x6CC24A);
    Eye(cr, 82, 18, 3.5);
    Smile(cr, 86, 26, 5, 2);
}
void PaperPlane(cairo_t* cr) {
    PolyPath(cr, {4, 44, 96, 10, 40, 60});
    Fill(cr, 0xFFFFFF);
    PolyPath(cr, {40, 60, 96, 10, 50, 90});
    Fill(cr, 0xDDEEFF);
    PolyPath(cr, {40, 60, 44, 78, 50, 90});
    Fill(cr, 0xBBD6F0);
    const double dash[] = {5, 5};
    // Five units drawn, five left out. The setting stays on the context after this stroke, so the
    // plane must be painted before it.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 80);
    cairo_curve_to(cr, 20, 90, 6, 84, 4, 96);
    Stroke(cr, 0x9AA6B8, 2.5);
    // Passing no dashes brings back solid lines. There is no Saved here, so without this call
    // later strokes on the same context would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}
void BubbleWand(cairo_t* cr) {
    InkedLine(cr, 30, 60, 6, 96, 0xFF8FC0, 5, 8);
    // The ring is two strokes, not a filled disc, so its middle stays open. Ink at 7 under pink at
    // 4 shows 1.5 on each side, and the path is built again for the second stroke.
    CirclePath(cr, 40, 46, 14);
    Stroke(cr, INK, 7);
    CirclePath(cr, 40, 46, 14);
    Stroke(cr, 0xFF8FC0, 4);
    // The first pair names its type so that the compiler can work out the list's type; the bare
    // braces after it follow suit.
    for (const auto& b : {std::pair<double, double>{70, 30}, {84, 58}, {60, 12}}) {
        Circle(cr, b.first, b.second, 12, 0xE6F6FF, 2);
        Shine(cr, b.first - 4, b.second - 4, 3, 2);
    }
}
void MagicWand(cairo_t* cr) {
    // The stick goes first, so that the star covers its upper end.
    InkedLine(cr, 56, 44, 12, 92, 0xB07AE8, 5, 9);
    StarPath(cr, 66, 34, 28, 12, 5);
    Fill(cr, 0xFFD23F, 3);
    Eye(cr, 60, 34, 2.8);
    Eye(cr, 72, 34, 2.8);
    Smile(cr, 66, 40, 4, 2);
    StarPath(cr, 20, 24, 7, 3, 4);
    FillPlain(cr, 0xFF8FC0);
    StarPath(cr, 90, 78, 6, 2.5, 4);
    FillPlain(cr, 0x6EC6FF);
}
void Teapot(cairo_t* cr) {
    // Spout and handle come before the pot, which hides their inner ends: the spout starts inside
    // the body, and the handle's circle reaches x = 28 while the body begins at 18.
    cairo_new_path(cr);
    cairo_move_to(cr, 76, 54);
    cairo_curve_to(cr, 96, 48, 90, 28, 98, 24);
    InkedStroke(cr, 0x6EC6FF, 5, 9);
    CirclePath(cr, 16, 58, 12);
    Stroke(cr, INK, 8);
    CirclePath(cr, 16, 58, 12);
    Stroke(cr, 0x6EC6FF, 4);
    Ellipse(cr, 50, 62, 32, 28, 0x6EC6FF);
    Ellipse(cr, 50, 36, 20, 6, 0x8FD3FF);
    Circle(cr, 50, 28, 5, 0xFF8FC0, 2);
    for (int k = 0; k < 3; ++k)
        Circle(cr, 38 + k * 12, 62, 5, 0xFFFFFF, 0);
}
void ToySoldier(cairo_t* cr) {
    RoundRectPath(cr, 36, 2, 28, 26, 6);
    Fill(cr, 0x3A2E3F);
    Circle(cr, 50, 34, 12, 0xFFD2B0);
    Eye(cr, 45, 33, 2.5);
    Eye(cr, 55, 33, 2.5);
    Circle(cr, 41, 38, 2.5, 0xFF8FA8, 0);
    Circle(cr, 59, 38, 2.5, 0xFF8FA8, 0);
    RoundRectPath(cr, 34, 46, 32, 28, 4);
    Fill(cr, 0xF0443E);
    // The sash runs almost from corner to corner of the tunic, 34 to 66 across and 46 to 74 down.
    // The buttons are painted over it.
    Line(cr, 34, 48, 66, 72, 0xFFFFFF, 3);
    for (int k = 0; k < 2; ++k)
        Circle(cr, 50, 54 + k * 10, 2, 0xFFD23F, 0);
    RoundRectPath(cr, 36, 74, 12, 22, 2);
    Fill(cr, 0x4C6A9C);
    RoundRectPath(cr, 52, 74, 12, 22, 2);
    Fill(cr, 0x4C6A9C);
    Line(cr, 72, 40, 72, 76, 0x9AA6B8, 3);
}
void Pinwheel(cairo_t* cr) {
    Line(cr, 50, 50, 50, 98, 0x9A6238, 5);
    const uint32_t c[] = {0xF0504A, 0xFFD23F, 0x4C8DF0, 0x4CC26B};
    for (int k = 0; k < 4; ++k) {
        Saved s(cr);
        cairo_translate(cr, 50, 42);
        cairo_rotate(cr, k * PI / 2);
        // One triangle, turned by a quarter each time. Seen from the pin it spans about 52
        // degrees, less than the 90 between blades, so neighbours never overlap and the order of
        // the colours is free.
        PolyPath(cr, {0, 0, 0, -36, 26, -20});
        Fill(cr, c[k]);
    }
    // The pin covers the point where all four blades meet, and has to share their centre, (50,
    // 42).
    Circle(cr, 50, 42, 5, 0xFFFFFF, 2);
}

} // namespace

// Works as SkyArt does: built once on the first call, then handed out by reference. A painter left
// out of this list would never be drawn, as nothing else here calls it.
const SheetArt& ToyArt() {
    static const SheetArt art = {{
        {"beach ball", 84, BeachBall},
        {"football", 80, Football},
        {"teddy bear", 90, Teddy},
        {"blocks", 86, Blocks},
        {"kite", 90, Kite},
        {"rubber duck", 82, RubberDuck},
        {"yo-yo", 80, YoYo},
        {"robot", 90, Robot},
        {"spinning top", 82, SpinningTop},
        {"rocking horse", 92, RockingHorse},
        {"puzzle piece", 80, PuzzlePiece},
        {"crayons", 86, Crayons},
        {"paint palette", 88, Palette},
        {"dice", 74, Dice},
        {"bucket and spade", 88, Bucket},
        {"rattle", 80, Rattle},
        {"marbles", 80, Marbles},
        {"jack-in-the-box", 90, JackInBox},
        {"skipping rope", 86, SkippingRope},
        {"doll", 90, Doll},
        {"stacking rings", 86, StackingRings},
        {"dinosaur", 92, Dinosaur},
        {"paper plane", 86, PaperPlane},
        {"bubbles", 84, BubbleWand},
        {"magic wand", 86, MagicWand},
        {"teapot", 86, Teapot},
        {"toy soldier", 90, ToySoldier},
        {"pinwheel", 86, Pinwheel},
    }};
    return art;
}
