// Sheet 8: music and party: instruments, and everything a birthday needs.

#include "tools/generator/Paint.h"
#include "tools/generator/StickerArt.h"

#include <cmath>

namespace {

// Head and stem scale with s, but the ink widths do not. Since y grows downward, the stem rises to
// y - 32 * s: called with y = 16 and s = 0.5, as Trumpet does, it ends at 0, the top of the
// roughly 100 by 100 space the drawings are laid out in.
void Note(cairo_t* cr, double x, double y, double s, uint32_t c) {
    Ellipse(cr, x, y, 9 * s, 7 * s, c, 2);
    Line(cr, x + 8 * s, y, x + 8 * s, y - 32 * s, INK, 3);
}

// Built in layers, later paint hiding earlier paint, so the order of these calls decides what
// shows.
void Drum(cairo_t* cr) {
    Line(cr, 30, 30, 10, 4, 0xE0A860, 5);
    Line(cr, 70, 30, 92, 6, 0xE0A860, 5);
    Circle(cr, 10, 4, 4, 0xFFFFFF, 2);
    Circle(cr, 92, 6, 4, 0xFFFFFF, 2);
    RoundRectPath(cr, 14, 40, 72, 46, 6);
    Fill(cr, 0xF0504A);
    for (int k = 0; k < 5; ++k)
        Line(cr, 16 + k * 17, 44, 24 + k * 17, 82, 0xFFE066, 3);
    Ellipse(cr, 50, 40, 36, 10, 0xFFF6E6);
    Ellipse(cr, 50, 86, 36, 8, 0xF0504A);
    // This block runs from y = 44 to 84 and covers the upper part of the bottom ellipse, which
    // spans 78 to 94, so only its lower curve remains as a rounded foot. It paints over the laces
    // as well, which is why they are drawn again after it.
    RoundRectPath(cr, 14, 44, 72, 40, 0);
    FillPlain(cr, 0xF0504A);
    for (int k = 0; k < 5; ++k)
        Line(cr, 16 + k * 17, 46, 24 + k * 17, 84, 0xFFE066, 3);
    // The plain block brings no ink with it, so its sides are drawn by hand at x = 14 and 14 + 72
    // = 86.
    Line(cr, 14, 44, 14, 86, INK, 2.5);
    Line(cr, 86, 44, 86, 86, INK, 2.5);
    // The skin spans y = 30 to 50, and the block and laces have just covered its lower part, so it
    // has to be painted once more on top.
    Ellipse(cr, 50, 40, 36, 10, 0xFFF6E6);
}
// With the origin moved to the middle and turned by 0.6 radians, about 34 degrees clockwise, the
// instrument can be laid out upright around x = 0.
void Guitar(cairo_t* cr) {
    Saved s(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, 0.6);
    RoundRectPath(cr, -4, -50, 8, 48, 2);
    Fill(cr, 0x8A5A30);
    RoundRectPath(cr, -7, -54, 14, 10, 3);
    Fill(cr, 0x6A4020);
    Circle(cr, 0, 12, 20, 0xFF9E2E);
    Circle(cr, 0, 32, 24, 0xFF9E2E);
    // The lower body circle was painted over the upper one and left its outline across it. This
    // disc of the same colour wipes that arc away; its radius of 19 against 20 spares the upper
    // circle's own edge, so the two read as one body.
    Circle(cr, 0, 12, 19, 0xFF9E2E, 0);
    Circle(cr, 0, 18, 7, 0x5A3420, 0);
    RoundRectPath(cr, -8, 36, 16, 5, 2);
    Fill(cr, 0x5A3420, 1.5);
    // The strings run from inside the head, which spans y = -54 to -44, down to the bridge at 36
    // to 41, so they follow both and the sound hole in the paint order.
    for (double x : {-2.0, 2.0})
        Line(cr, x, -46, x, 38, 0xFFFFFF, 1);
}
void Trumpet(cairo_t* cr) {
    RoundRectPath(cr, 8, 44, 60, 10, 4);
    Fill(cr, 0xFFC933);
    // The bell starts at x = 64 while the tube ends at 8 + 60 = 68; the overlap joins them without
    // a gap.
    PolyPath(cr, {64, 44, 94, 26, 94, 72, 64, 54});
    Fill(cr, 0xFFC933);
    // A centre of 49 and a half height of 23 give 26 to 72, exactly the bell's right edge, so the
    // two must change together.
    Ellipse(cr, 94, 49, 5, 23, 0xFFE066);
    RoundRectPath(cr, 20, 54, 40, 14, 7);
    Fill(cr, 0xFFC933);
    for (int k = 0; k < 3; ++k) {
        RoundRectPath(cr, 28 + k * 10, 30, 6, 14, 2);
        Fill(cr, 0xFFE066, 2);
    }
    RoundRectPath(cr, 2, 42, 8, 14, 2);
    Fill(cr, 0xE0A020);
    Note(cr, 78, 16, 0.5, 0xFF8FC0);
}
void Keyboard(cairo_t* cr) {
    RoundRectPath(cr, 4, 24, 92, 56, 6);
    Fill(cr, 0x4A4458);
    // Keys are 10 wide at a pitch of 10.5, leaving a gap of 0.5. The eighth starts at 9 + 73.5 =
    // 82.5 and ends at 92.5, inside the case edge at 96.
    for (int k = 0; k < 8; ++k) {
        RoundRectPath(cr, 9 + k * 10.5, 40, 10, 36, 2);
        Fill(cr, 0xFFFFFF, 1.5);
    }
    // Black key k sits over the gap between white keys k and k + 1: for k = 0 its centre is 19,
    // where the gap is 19 to 19.5. Leaving out 2 and 6 gives the groups of two and three found on
    // a real octave starting at C. These must follow the white keys or they would be hidden.
    for (int k : {0, 1, 3, 4, 5}) {
        RoundRectPath(cr, 16 + k * 10.5, 40, 6, 22, 1.5);
        FillPlain(cr, 0x3A2E3F);
    }
    Circle(cr, 16, 32, 3, 0xF0504A, 0);
    Circle(cr, 26, 32, 3, 0xFFD23F, 0);
    Circle(cr, 36, 32, 3, 0x4CC26B, 0);
}
void Notes(cairo_t* cr) {
    Ellipse(cr, 24, 78, 13, 10, 0x9B6FE0);
    Ellipse(cr, 70, 70, 13, 10, 0x9B6FE0);
    // Each stem stands 12 to the right of its head's centre, just inside the half width of 13. The
    // right head and stem are both 8 higher than the left, and the beam has the same slope, so
    // moving one part means moving all three.
    Line(cr, 36, 76, 36, 22, INK, 5);
    Line(cr, 82, 68, 82, 14, INK, 5);
    PolyPath(cr, {36, 22, 82, 14, 82, 28, 36, 36});
    Fill(cr, 0x3A2E3F, 2);
    Note(cr, 56, 40, 0.6, 0xFF8FC0);
}
void Bell(cairo_t* cr) {
    Circle(cr, 50, 12, 6, 0xFFC933, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 80);
    cairo_curve_to(cr, 24, 70, 22, 16, 50, 16);
    cairo_curve_to(cr, 78, 16, 76, 70, 88, 80);
    cairo_close_path(cr);
    Fill(cr, 0xFFC933);
    // The clapper goes between dome and rim: it spans y = 78 to 94, and the rim, painted next over
    // 74 to 82, hides its top so that it seems to hang from inside.
    Circle(cr, 50, 86, 8, 0xE0A020);
    RoundRectPath(cr, 12, 74, 76, 8, 4);
    Fill(cr, 0xFFE066);
    Shine(cr, 36, 40, 4, 12);
    PolyPath(cr, {40, 26, 60, 26, 50, 20}, false);
}
void Maracas(cairo_t* cr) {
    // The sign s mirrors the pair: centres at 50 - 18 = 32 and 50 + 18 = 68, with opposite tilts
    // that lean the heads outward. The guard lives for one pass, so the second translate does not
    // add to the first.
    for (double s : {-1.0, 1.0}) {
        Saved sv(cr);
        cairo_translate(cr, 50 + s * 18, 56);
        cairo_rotate(cr, s * 0.35);
        RoundRectPath(cr, -4, 0, 8, 40, 3);
        Fill(cr, 0xE0A860);
        Ellipse(cr, 0, -16, 17, 22, s < 0 ? 0xFF6FA0 : 0x4CC2B8);
        Line(cr, -12, -20, 12, -20, 0xFFE066, 3);
        Line(cr, -14, -10, 14, -10, 0xFFFFFF, 3);
    }
}
void Tambourine(cairo_t* cr) {
    Circle(cr, 50, 50, 40, 0xE0A860);
    Circle(cr, 50, 50, 30, 0xFFF6E6, 2);
    for (int k = 0; k < 6; ++k) {
        const double a = k * PI / 3;
        // Radius 35 is midway between the inner ring at 30 and the rim at 40, so each disc sits
        // centred on the wooden band. They are 60 degrees apart: k = 1 lands at about (67.5,
        // 80.3).
        Ellipse(cr, 50 + 35 * std::cos(a), 50 + 35 * std::sin(a), 6, 6, 0xFFD23F, 2);
    }
    StarPath(cr, 50, 50, 14, 6, 5);
    Fill(cr, 0xFF8FC0, 2);
}
void Violin(cairo_t* cr) {
    Saved s(cr);
    cairo_translate(cr, 50, 52);
    cairo_rotate(cr, -0.5);
    RoundRectPath(cr, -4, -48, 8, 40, 2);
    Fill(cr, 0x3A2E3F);
    Ellipse(cr, 0, -2, 17, 16, 0xC9622A);
    Ellipse(cr, 0, 24, 21, 18, 0xC9622A);
    // Two patches in the body colour, without outline, clear the ink where the ovals overlap
    // between y = 6 and 14. The first is one unit smaller than the upper oval so that its outer
    // edge survives.
    Ellipse(cr, 0, -2, 16, 15, 0xC9622A, 0);
    Ellipse(cr, 0, 10, 10, 6, 0xC9622A, 0);
    Line(cr, -7, 6, -7, 20, INK, 2);
    Line(cr, 7, 6, 7, 20, INK, 2);
    RoundRectPath(cr, -6, 30, 12, 4, 1);
    Fill(cr, 0x3A2E3F, 0);
    // Rotations add up: 1.2 on top of -0.5 leaves 0.7 radians, so the bow leans the other way and
    // crosses the strings' side of the body.
    cairo_rotate(cr, 1.2);
    Line(cr, -40, 10, 40, 10, 0x8A5A30, 3);
}
void Xylophone(cairo_t* cr) {
    const uint32_t c[] = {0xF0504A, 0xFF9E2E, 0xFFD23F, 0x4CC26B, 0x4C8DF0, 0x9B6FE0};
    Line(cr, 8, 36, 92, 44, 0x8A5A30, 4);
    Line(cr, 8, 76, 92, 66, 0x8A5A30, 4);
    for (int k = 0; k < 6; ++k) {
        // Bars shrink by 5 a step and stay centred on y = 56, losing half at each end: the first
        // covers 31 to 81, the last 43.5 to 68.5. That is why the two rails above run towards each
        // other. The loop count must match the six colours in c.
        const double h = 50 - k * 5;
        RoundRectPath(cr, 10 + k * 14, 56 - h / 2, 11, h, 3);
        Fill(cr, c[k]);
        Circle(cr, 15.5 + k * 14, 56 - h / 2 + 5, 1.5, 0xFFFFFF, 0);
    }
    Line(cr, 60, 94, 86, 74, 0xE0A860, 3.5);
    Circle(cr, 86, 74, 5, 0xF0504A, 2);
}
void Microphone(cairo_t* cr) {
    cairo_new_path(cr);
    // From 0 to PI, with y downward, cairo draws the lower half circle, a cradle from (72, 46) to
    // (28, 46). Its lowest point is 46 + 22 = 68, where the stand begins.
    cairo_arc(cr, 50, 46, 22, 0, PI);
    Stroke(cr, INK, 4);
    Line(cr, 50, 68, 50, 86, INK, 4);
    RoundRectPath(cr, 34, 86, 32, 8, 4);
    Fill(cr, 0x4A4458);
    RoundRectPath(cr, 36, 8, 28, 54, 14);
    Fill(cr, 0xB8C2D0);
    // The grille shares the body's left edge, top, width and corner radius, so it lies exactly
    // over the upper end and only its lower edge adds a new line.
    RoundRectPath(cr, 36, 8, 28, 30, 14);
    Fill(cr, 0x9AA6B8);
    for (int k = 0; k < 3; ++k)
        Line(cr, 40, 16 + k * 7, 60, 16 + k * 7, 0x7A8698, 1.5);
    Note(cr, 82, 36, 0.5, 0xFF8FC0);
}
void Headphones(cairo_t* cr) {
    cairo_new_path(cr);
    // The angles PI to 2 * PI give the upper half, from (14, 54) over (50, 18) to (86, 54). The
    // cups are painted afterwards and cover both cut ends of the band.
    cairo_arc(cr, 50, 54, 36, PI, 2 * PI);
    InkedStroke(cr, 0x4CC2B8, 6, 10);
    for (double x : {16.0, 84.0}) {
        RoundRectPath(cr, x - 12, 46, 24, 36, 10);
        Fill(cr, 0x4CC2B8);
        RoundRectPath(cr, x - 6, 52, 12, 24, 6);
        Fill(cr, 0xFF8FC0, 2);
    }
}
void Radio(cairo_t* cr) {
    Line(cr, 70, 30, 86, 4, INK, 3);
    Circle(cr, 86, 4, 3, 0xF0504A, 1.5);
    RoundRectPath(cr, 6, 30, 88, 56, 10);
    Fill(cr, 0xFF9E2E);
    Circle(cr, 32, 58, 18, 0x4A4458);
    for (int k = 0; k < 3; ++k) {
        CirclePath(cr, 32, 58, 4 + k * 5);
        Stroke(cr, 0x7A7488, 1.5);
    }
    RoundRectPath(cr, 58, 40, 28, 14, 3);
    Fill(cr, 0xFFF3A0, 2);
    Circle(cr, 64, 70, 6, 0xFFFFFF, 2);
    Circle(cr, 80, 70, 6, 0xFFFFFF, 2);
}
void Harmonica(cairo_t* cr) {
    Saved s(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.2);
    RoundRectPath(cr, -44, -16, 88, 32, 6);
    Fill(cr, 0xB8C2D0);
    RoundRectPath(cr, -40, -6, 80, 12, 2);
    Fill(cr, 0x6EC6FF, 2);
    for (int k = 0; k < 8; ++k) {
        // Eight holes at a pitch of 9.5 run from -37 to 29.5 + 5 = 34.5, staying within the blue
        // slot, which spans -40 to 40.
        RoundRectPath(cr, -37 + k * 9.5, -3, 5, 6, 1);
        FillPlain(cr, 0x3A2E3F);
    }
}
void Triangle(cairo_t* cr) {
    Line(cr, 50, 20, 50, 4, INK, 2);
    PolyPath(cr, {50, 20, 86, 84, 14, 84});
    Stroke(cr, INK, 9);
    // Stroking in cairo uses up the path, so the triangle is traced again. Grey at width 5 over
    // ink at width 9 leaves a dark border of 2 on either side.
    PolyPath(cr, {50, 20, 86, 84, 14, 84});
    Stroke(cr, 0xB8C2D0, 5);
    Line(cr, 70, 40, 96, 20, 0x9AA6B8, 4);
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, 50, 60, 40 + k * 6, -PI * 0.15, PI * 0.0);
        Stroke(cr, 0xFFD23F, 2);
    }
}
void PartyHat(cairo_t* cr) {
    PolyPath(cr, {50, 10, 82, 88, 18, 88});
    Fill(cr, 0x6EC6FF);
    {
        Saved s(cr);
        PolyPath(cr, {50, 10, 82, 88, 18, 88});
        // The stripes run the full width from x = 0 to 100 and rely on this clip to end at the
        // cone. The inner scope drops the clip again; otherwise the pompom and brim would be cut
        // off too.
        cairo_clip(cr);
        for (int k = 0; k < 4; ++k) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 30 + k * 20);
            cairo_line_to(cr, 100, 10 + k * 20);
            Stroke(cr, 0xFF8FC0, 6);
        }
    }
    // The stripes have painted over the inner half of the cone's outline, so it is inked again
    // once the clip is gone.
    PolyPath(cr, {50, 10, 82, 88, 18, 88});
    Stroke(cr, INK, 2.5);
    Circle(cr, 50, 10, 8, 0xFFE066);
    RoundRectPath(cr, 14, 84, 72, 10, 5);
    Fill(cr, 0xFFE066);
}
void Balloons(cairo_t* cr) {
    const struct {
        double x, y;
        uint32_t c;
    } b[] = {{30, 34, 0xF0504A}, {70, 30, 0x4C8DF0}, {50, 22, 0xFFD23F}};
    // The strings get a loop of their own, before the balloons, so no string crosses a balloon
    // already painted. They all meet at (50, 96), and each upper end at k.y + 24 is tucked under
    // the knot, which spans k.y + 20 to k.y + 25.
    for (const auto& k : b) {
        cairo_new_path(cr);
        cairo_move_to(cr, k.x, k.y + 24);
        cairo_curve_to(cr, k.x - 4, k.y + 44, 56, 74, 50, 96);
        Stroke(cr, INK, 1.8);
    }
    for (const auto& k : b) {
        Ellipse(cr, k.x, k.y, 18, 22, k.c);
        PolyPath(cr, {k.x - 4, k.y + 25, k.x + 4, k.y + 25, k.x, k.y + 20});
        Fill(cr, k.c, 1.5);
        Shine(cr, k.x - 7, k.y - 8, 4, 6);
    }
}
void Gift(cairo_t* cr) {
    RoundRectPath(cr, 12, 40, 76, 54, 4);
    Fill(cr, 0xB07AE8);
    RoundRectPath(cr, 6, 30, 88, 16, 3);
    Fill(cr, 0xC59AF0);
    // cairo_rectangle adds to the current path instead of starting a new one, so this depends on
    // the fill before it having left the path empty.
    cairo_rectangle(cr, 44, 30, 12, 64);
    Fill(cr, 0xFFE066, 2);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 30);
        cairo_curve_to(cr, 50 + s * 10, 4, 50 + s * 36, 10, 50 + s * 14, 30);
        cairo_close_path(cr);
        Fill(cr, 0xFFE066);
    }
    // The knot comes last because both loops begin at (50, 30), and it covers the point where they
    // meet.
    Circle(cr, 50, 30, 6, 0xFFD23F, 2);
}
void BirthdayCake(cairo_t* cr) {
    RoundRectPath(cr, 10, 52, 80, 40, 6);
    Fill(cr, 0xFFC2DC);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 58);
    for (int k = 0; k <= 8; ++k)
        cairo_curve_to(cr, 14 + k * 10, 72, 16 + k * 10, 72, std::fmin(90.0, 20.0 + k * 10), 58);
    cairo_line_to(cr, 90, 52);
    cairo_line_to(cr, 10, 52);
    cairo_close_path(cr);
    Fill(cr, 0xFFFFFF, 2);
    for (int k = 0; k < 3; ++k) {
        RoundRectPath(cr, 28 + k * 20, 26, 6, 26, 2);
        Fill(cr, k == 1 ? 0x6EC6FF : 0xFFE066, 2);
        cairo_new_path(cr);
        // The flame is centred on 31 + k * 20, the middle of a candle 6 wide that starts at 28 + k
        // * 20. It ends at y = 24, two above the candle's top.
        cairo_move_to(cr, 31 + k * 20, 12);
        cairo_curve_to(cr, 37 + k * 20, 20, 35 + k * 20, 24, 31 + k * 20, 24);
        cairo_curve_to(cr, 27 + k * 20, 24, 25 + k * 20, 20, 31 + k * 20, 12);
        cairo_close_path(cr);
        Fill(cr, 0xFF9E2E, 1.5);
    }
    Circle(cr, 30, 80, 3, 0xF0504A, 0);
    Circle(cr, 50, 82, 3, 0x4CC26B, 0);
    Circle(cr, 70, 80, 3, 0x4C8DF0, 0);
}
void Candle(cairo_t* cr) {
    Ellipse(cr, 50, 90, 30, 7, 0xFFE066);
    RoundRectPath(cr, 38, 36, 24, 56, 4);
    Fill(cr, 0xFF8FC0);
    for (int k = 0; k < 4; ++k)
        Line(cr, 38, 44 + k * 12, 62, 38 + k * 12, 0xFFFFFF, 3);
    // The slanting stripes reach both edges of the candle and cover its ink, so the same outline
    // is traced again and only stroked.
    RoundRectPath(cr, 38, 36, 24, 56, 4);
    Stroke(cr, INK, 2.5);
    Line(cr, 50, 36, 50, 28, INK, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 4);
    cairo_curve_to(cr, 64, 18, 60, 30, 50, 30);
    cairo_curve_to(cr, 40, 30, 36, 18, 50, 4);
    cairo_close_path(cr);
    Fill(cr, 0xFFB020, 2);
    Ellipse(cr, 50, 22, 4, 6, 0xFFF3A0, 0);
}
void Popper(cairo_t* cr) {
    const uint32_t c[] = {0xF0504A, 0xFFD23F, 0x4C8DF0, 0x4CC26B, 0xFF8FC0, 0xB07AE8};
    for (int k = 0; k < 10; ++k) {
        // Confetti fans out from (70, 52) in steps of 0.2 radians, from about -171 to -68 degrees,
        // while r cycles through 30, 40 and 50 to scatter it. For k = 0 the piece lies near (40.4,
        // 47.3).
        const double a = -PI * 0.95 + k * 0.2, r = 30 + (k % 3) * 10;
        Saved s(cr);
        cairo_translate(cr, 40 + r * std::cos(a) + 30, 62 + r * std::sin(a) - 10);
        // The index itself serves as an angle in radians, which makes neighbouring pieces tilt
        // differently.
        cairo_rotate(cr, k);
        cairo_rectangle(cr, -4, -2.5, 8, 5);
        Fill(cr, c[k % 6], 1.2);
    }
    PolyPath(cr, {10, 94, 44, 44, 60, 60});
    Fill(cr, 0xFFD23F);
    Line(cr, 22, 76, 38, 86, 0xF0504A, 4);
    Line(cr, 30, 64, 46, 74, 0xF0504A, 4);
    Ellipse(cr, 52, 52, 11, 6, 0xFF8FC0);
}
void PartyHorn(cairo_t* cr) {
    PolyPath(cr, {6, 52, 46, 42, 46, 62});
    Fill(cr, 0xFF6FA0);
    Line(cr, 20, 46, 22, 58, 0xFFFFFF, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 46, 52);
    cairo_line_to(cr, 74, 52);
    // The arc begins at PI / 2, which is (74, 38 + 14) = (74, 52), precisely where the straight
    // piece ends. It then sweeps 1.7 * PI, about 306 degrees, so the tube curls back without
    // closing.
    cairo_arc(cr, 74, 38, 14, PI / 2, PI * 2.2);
    InkedStroke(cr, 0x6EC6FF, 7, 11);
    StarPath(cr, 90, 72, 7, 3, 5);
    Fill(cr, 0xFFE066, 1.5);
}
void Lantern(cairo_t* cr) {
    Line(cr, 50, 2, 50, 14, INK, 2.5);
    RoundRectPath(cr, 36, 12, 28, 8, 2);
    Fill(cr, 0xFFD23F);
    Ellipse(cr, 50, 52, 36, 34, 0xF0504A);
    // Both ribs keep the body's half height of 34 and only narrow in width, so they meet at its
    // top and bottom like lines of longitude.
    for (double rx : {22.0, 8.0}) {
        EllipsePath(cr, 50, 52, rx, 34);
        Stroke(cr, 0xC8383A, 2);
    }
    RoundRectPath(cr, 36, 84, 28, 8, 2);
    Fill(cr, 0xFFD23F);
    for (int k = 0; k < 3; ++k)
        Line(cr, 44 + k * 6, 92, 44 + k * 6, 99, 0xFFD23F, 2.5);
}
void Bunting(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 20);
    cairo_curve_to(cr, 30, 40, 70, 40, 96, 20);
    Stroke(cr, INK, 3);
    const uint32_t c[] = {0xF0504A, 0xFFD23F, 0x4CC26B, 0x4C8DF0, 0xB07AE8};
    for (int k = 0; k < 5; ++k) {
        // t maps the string's ends, x = 4 and 96, to 0 and 1, and t * (1 - t) is largest midway.
        // The middle flag has x = 50, t = 0.5 and y = 36.5. Flags also shorten by 4 per step from
        // the middle, from 36 down to 28.
        const double x = 10 + k * 20, t = (x - 4) / 92.0;
        const double y = 20 + 66 * t * (1 - t); // on the string's curve
        PolyPath(cr, {x - 9, y, x + 9, y, x, y + 36 - std::fabs(k - 2) * 4});
        Fill(cr, c[k]);
    }
}
void Crown(cairo_t* cr) {
    PolyPath(cr, {10, 80, 6, 26, 30, 50, 50, 14, 70, 50, 94, 26, 90, 80});
    Fill(cr, 0xFFD23F, 3);
    RoundRectPath(cr, 8, 74, 84, 16, 4);
    Fill(cr, 0xFFC21F);
    Circle(cr, 30, 82, 4, 0xF0504A, 1.5);
    Circle(cr, 50, 82, 4, 0x4C8DF0, 1.5);
    Circle(cr, 70, 82, 4, 0x4CC26B, 1.5);
    // These are the three outer points of the crown polygon above and must move with it. Only the
    // first entry names its type, as the list takes its element type from that one.
    for (const auto& p : {std::pair<double, double>{6, 26}, {50, 14}, {94, 26}})
        Circle(cr, p.first, p.second, 5, 0xFF8FC0, 2);
}
void Mask(cairo_t* cr) {
    Line(cr, 84, 40, 96, 90, 0xE0A860, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 40);
    cairo_curve_to(cr, 20, 24, 40, 30, 50, 38);
    cairo_curve_to(cr, 60, 30, 80, 24, 94, 40);
    cairo_curve_to(cr, 92, 66, 64, 72, 50, 58);
    cairo_curve_to(cr, 36, 72, 8, 66, 6, 40);
    cairo_close_path(cr);
    Fill(cr, 0xB07AE8);
    Ellipse(cr, 30, 46, 10, 7, 0xFFFFFF, 2);
    Ellipse(cr, 70, 46, 10, 7, 0xFFFFFF, 2);
    for (int k = 0; k < 3; ++k) {
        Saved s(cr);
        cairo_translate(cr, 14 + k * 6, 34);
        cairo_rotate(cr, -0.8 + k * 0.3);
        // The feather is centred 12 above the origin with a half length of 12, so its root lies on
        // the origin and each one turns about its root.
        Ellipse(cr, 0, -12, 4, 12, 0xFF8FC0, 1.5);
    }
    StarPath(cr, 50, 34, 5, 2.5, 5);
    FillPlain(cr, 0xFFE066);
}
void Jelly(cairo_t* cr) {
    Ellipse(cr, 50, 88, 44, 9, 0xDADDE6);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 86);
    cairo_line_to(cr, 22, 30);
    cairo_curve_to(cr, 30, 18, 70, 18, 78, 30);
    cairo_line_to(cr, 86, 86);
    cairo_close_path(cr);
    Fill(cr, 0xFF6F8F);
    Line(cr, 36, 28, 32, 84, 0xFF9FB5, 4);
    Line(cr, 64, 28, 68, 84, 0xFF9FB5, 4);
    // The dome's top is at y = 21, and the cherry spans 10 to 26, so painting it after the dome
    // sets it into the jelly.
    Circle(cr, 50, 18, 8, 0xE83048);
    Eye(cr, 42, 56, 3.2);
    Eye(cr, 58, 56, 3.2);
    Smile(cr, 50, 63, 6, 2);
}
void Trophy(cairo_t* cr) {
    // The handles are full rings, drawn first so that the cup covers their inner parts.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 50 + s * 30, 30, 11, 0, 2 * PI);
        InkedStroke(cr, 0xFFC933, 4, 8);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 14);
    cairo_line_to(cr, 78, 14);
    cairo_curve_to(cr, 78, 50, 64, 60, 50, 60);
    cairo_curve_to(cr, 36, 60, 22, 50, 22, 14);
    cairo_close_path(cr);
    Fill(cr, 0xFFC933);
    RoundRectPath(cr, 44, 58, 12, 16, 2);
    Fill(cr, 0xFFC933);
    RoundRectPath(cr, 28, 74, 44, 18, 4);
    Fill(cr, 0x9A6238);
    StarPath(cr, 50, 34, 11, 5, 5);
    Fill(cr, 0xFFF3A0, 2);
}

} // namespace

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid. Its 28 entries tie each name to the function that draws it.
const SheetArt& PartyArt() {
    static const SheetArt art = {{
        {"drum", 86, Drum},
        {"guitar", 92, Guitar},
        {"trumpet", 90, Trumpet},
        {"keyboard", 90, Keyboard},
        {"music notes", 84, Notes},
        {"bell", 82, Bell},
        {"maracas", 86, Maracas},
        {"tambourine", 84, Tambourine},
        {"violin", 92, Violin},
        {"xylophone", 90, Xylophone},
        {"microphone", 84, Microphone},
        {"headphones", 86, Headphones},
        {"radio", 86, Radio},
        {"harmonica", 84, Harmonica},
        {"triangle", 84, Triangle},
        {"party hat", 86, PartyHat},
        {"balloons", 92, Balloons},
        {"present", 86, Gift},
        {"birthday cake", 92, BirthdayCake},
        {"candle", 80, Candle},
        {"party popper", 88, Popper},
        {"party horn", 86, PartyHorn},
        {"lantern", 86, Lantern},
        {"bunting", 90, Bunting},
        {"crown", 84, Crown},
        {"mask", 88, Mask},
        {"jelly", 84, Jelly},
        {"trophy", 86, Trophy},
    }};
    return art;
}
