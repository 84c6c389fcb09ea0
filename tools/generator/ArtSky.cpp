// Sheet 7: sky and space: weather, the sun and the moon, stars, planets and rockets.

#include "tools/generator/Paint.h"
#include "tools/generator/StickerArt.h"

#include <cmath>

namespace {

// Paints small pictures on a cairo context, one function per picture, in a space of about 100 by
// 100 units with y growing downwards. SkyArt, at the end, ties each painter to a label and a
// number; the painters sit in an unnamed namespace, so other files reach them through that table.
// Within a picture the order of calls is the depth: what comes later covers what came before.
// CloudShape serves several pictures. It paints its parts twice, the second time 1 * s smaller and
// without ink, which wipes out the lines where the parts overlap and keeps the outer edge.
void CloudShape(cairo_t* cr, double x, double y, double s, uint32_t c) {
    Circle(cr, x - 18 * s, y + 4 * s, 14 * s, c);
    Circle(cr, x + 18 * s, y + 4 * s, 14 * s, c);
    Circle(cr, x, y - 6 * s, 20 * s, c);
    RoundRectPath(cr, x - 30 * s, y + 2 * s, 60 * s, 16 * s, 8 * s);
    Fill(cr, c);
    Circle(cr, x - 18 * s, y + 4 * s, 13 * s, c, 0);
    Circle(cr, x + 18 * s, y + 4 * s, 13 * s, c, 0);
    Circle(cr, x, y - 6 * s, 19 * s, c, 0);
    RoundRectPath(cr, x - 29 * s, y + 3 * s, 58 * s, 14 * s, 7 * s);
    FillPlain(cr, c);
}

// n pointed rays around (x, y), from inner out to outer, each 2 * half wide at its foot.
void SunRays(cairo_t* cr, double x, double y, int n, double inner, double outer, double half) {
    // Each ray needs its own Saved: translate and rotate act on the current matrix, so without it
    // the steps would add up. Ray 0 points straight up, because its tip is at -outer; with n = 12
    // the others follow every 30 degrees, clockwise.
    for (int k = 0; k < n; ++k) {
        Saved s(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, k * 2 * PI / n);
        PolyPath(cr, {-half, -inner, 0, -outer, half, -inner});
        Fill(cr, 0xFFB020, 2);
    }
}

// The rays start at 32, the radius of the disc painted over them, so no gap shows between the two.
// Change both numbers together.
void Sun(cairo_t* cr) {
    SunRays(cr, 50, 50, 12, 32, 48, 7);
    Circle(cr, 50, 50, 32, 0xFFD93D);
    HappyFace(cr, 50, 48);
}
void Crescent(cairo_t* cr) {
    cairo_new_path(cr);
    // The outer arc runs through PI, the left side, and the inner one comes back through PI the
    // other way round, so the path encloses just the sickle between them. At its thickest that is
    // from about 46 - 40 = 6 to 62 - 32 = 30 across, and the face has to fit in this band.
    cairo_arc(cr, 46, 50, 40, PI * 0.35, PI * 1.65);
    cairo_arc_negative(cr, 62, 44, 32, PI * 1.5, PI * 0.62);
    cairo_close_path(cr);
    Fill(cr, 0xFFE680);
    Eye(cr, 24, 46, 3);
    Smile(cr, 26, 56, 5, 2);
    Cheek(cr, 32, 60, 3.5);
    StarPath(cr, 80, 20, 8, 3.5, 5);
    Fill(cr, 0xFFE680, 2);
}
void Star(cairo_t* cr) {
    StarPath(cr, 50, 54, 46, 22, 5);
    Fill(cr, 0xFFD93D, 3);
    HappyFace(cr, 50, 54, 0.9);
}
void Cloud(cairo_t* cr) {
    CloudShape(cr, 50, 54, 1.3, 0xFFFFFF);
    HappyFace(cr, 50, 56);
}
void Rainbow(cairo_t* cr) {
    const uint32_t c[] = {0xF0504A, 0xFF9E2E, 0xFFD93D, 0x6CC24A, 0x4C8DF0, 0x9B6FE0};
    for (int k = 0; k < 6; ++k) {
        cairo_new_path(cr);
        // PI to 2 * PI is the upper half of the circle. The radii fall from 44 to 14 in steps of
        // 6, which lies between the two stroke widths: the colours stay apart, while the ink of
        // neighbours runs together into one line.
        cairo_arc(cr, 50, 70, 44 - k * 6, PI, 2 * PI);
        InkedStroke(cr, c[k], 5.5, 7.5);
    }
    // Painted last to hide the feet of the outer bands; the outermost ones stand at x = 6 and x =
    // 94.
    CloudShape(cr, 16, 72, 0.5, 0xFFFFFF);
    CloudShape(cr, 84, 72, 0.5, 0xFFFFFF);
}
// Fins and flame come before the hull, which hides their roots: the flame starts at y = 80 and the
// hull ends at 82.
void Rocket(cairo_t* cr) {
    PolyPath(cr, {34, 62, 18, 84, 34, 80});
    Fill(cr, 0xF0504A);
    PolyPath(cr, {66, 62, 82, 84, 66, 80});
    Fill(cr, 0xF0504A);
    PolyPath(cr, {42, 80, 50, 98, 58, 80});
    Fill(cr, 0xFFB020, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 4);
    cairo_curve_to(cr, 72, 20, 70, 60, 66, 82);
    cairo_line_to(cr, 34, 82);
    cairo_curve_to(cr, 30, 60, 28, 20, 50, 4);
    cairo_close_path(cr);
    Fill(cr, 0xFFFFFF);
    cairo_new_path(cr);
    // The nose starts from the same tip as the hull, (50, 4), and its sides keep close to the
    // hull's curve. If the hull changes shape, this path has to follow.
    cairo_move_to(cr, 50, 4);
    cairo_curve_to(cr, 60, 10, 64, 18, 65, 24);
    cairo_line_to(cr, 35, 24);
    cairo_curve_to(cr, 36, 18, 40, 10, 50, 4);
    cairo_close_path(cr);
    Fill(cr, 0xF0504A, 2);
    Circle(cr, 50, 44, 10, 0x8FD3FF, 3);
    Shine(cr, 46, 40, 3, 2.5);
}
void Saturn(cairo_t* cr) {
    {
        // Ring, planet and stripes are drawn around the origin, so that one rotation of -0.35,
        // about 20 degrees with the right end up, tilts them all together.
        Saved s(cr);
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, -0.35);
        Ellipse(cr, 0, 0, 42, 11, 0xFFC27A);
        Circle(cr, 0, 0, 27, 0xFFA0B8);
        Line(cr, -25, -8, 25, -8, 0xFF80A0, 3);
        Line(cr, -26, 6, 26, 6, 0xFF80A0, 3);
        // The front half of the ring passes over the planet.
        cairo_rectangle(cr, -50, 0, 100, 20);
        // The clip keeps the part below y = 0 in the tilted space. It has to hold the whole front
        // stroke: the ring reaches 42 + 4 = 46 sideways and 11 + 4 = 15 down, inside the 50 and 20
        // of the rectangle.
        cairo_clip(cr);
        EllipsePath(cr, 0, 0, 42, 11);
        // Ink at width 8 under colour at width 5 leaves 1.5 of ink on each side. The path is built
        // again for the second stroke.
        Stroke(cr, INK, 8);
        EllipsePath(cr, 0, 0, 42, 11);
        Stroke(cr, 0xFFC27A, 5);
    }
    // Outside the block, so that neither the tilt nor the clip touches the face.
    HappyFace(cr, 50, 46, 0.8);
}
void Earth(cairo_t* cr) {
    Circle(cr, 50, 50, 42, 0x4CA8F0);
    {
        Saved s(cr);
        // The land is drawn past the rim on purpose and trimmed here: its corner (84, 80) lies
        // about 45 from the centre. A radius of 41, not 42, keeps the land off the outer part of
        // the globe's outline.
        CirclePath(cr, 50, 50, 41);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 20, 20);
        cairo_curve_to(cr, 40, 14, 50, 30, 40, 44);
        cairo_curve_to(cr, 30, 56, 18, 50, 12, 40);
        cairo_close_path(cr);
        Fill(cr, 0x6CC24A, 2);
        cairo_new_path(cr);
        cairo_move_to(cr, 60, 50);
        cairo_curve_to(cr, 80, 44, 96, 60, 84, 80);
        cairo_curve_to(cr, 70, 90, 56, 74, 60, 50);
        cairo_close_path(cr);
        Fill(cr, 0x6CC24A, 2);
    }
    HappyFace(cr, 50, 52, 0.8);
}
void ShootingStar(cairo_t* cr) {
    // One colour per trail; the loop below runs to 3, so the two must match. The trails come
    // before the star, which covers the upper end of the first: (60, 40) is less than 6 from the
    // star's centre.
    const uint32_t c[] = {0xFF8FC0, 0x8FD3FF, 0xFFE680};
    for (int k = 0; k < 3; ++k)
        Line(cr, 60 - k * 2, 40 + k * 8, 10 + k * 6, 88 + k * 2, c[k], 6);
    StarPath(cr, 64, 36, 30, 14, 5, 0.3);
    Fill(cr, 0xFFD93D, 3);
    Eye(cr, 58, 36, 2.8);
    Eye(cr, 70, 36, 2.8);
    Smile(cr, 64, 42, 4, 2);
}
void Ufo(cairo_t* cr) {
    // The beams go under the saucer, which hides their tips: at x = 30 its lower edge is at about
    // y = 64.8, just past the 64 where they begin.
    for (double x : {30.0, 50.0, 70.0}) {
        PolyPath(cr, {x, 64, x - 8, 96, x + 8, 96});
        SetColour(cr, 0xFFF3A0, 0.9);
        cairo_fill(cr);
    }
    // Half a disc, closed by a flat edge at y = 46. The saucer painted later covers that edge, and
    // the foot of the green disc at 38 + 9 = 47 too.
    cairo_new_path(cr);
    cairo_arc(cr, 50, 46, 20, PI, 2 * PI);
    cairo_close_path(cr);
    Fill(cr, 0xBFE6FF);
    Circle(cr, 50, 38, 9, 0x8FE07A, 2);
    Eye(cr, 46, 37, 2.2);
    Eye(cr, 54, 37, 2.2);
    Ellipse(cr, 50, 54, 46, 12, 0xB07AE8);
    for (int k = 0; k < 5; ++k)
        Circle(cr, 18 + k * 16, 54, 3.5, 0xFFE066, 1.5);
}
// Built from back to front: the helmet reaches down to 32 + 28 = 60 and covers the top of the
// suit, which starts at 50. The face, 23 to 45 in height, has to stay inside the visor, 20 to 48.
void Astronaut(cairo_t* cr) {
    RoundRectPath(cr, 26, 50, 48, 40, 12);
    Fill(cr, 0xFFFFFF);
    RoundRectPath(cr, 38, 60, 24, 14, 3);
    Fill(cr, 0x6EC6FF, 2);
    Circle(cr, 44, 67, 2.5, 0xF0504A, 0);
    Circle(cr, 56, 67, 2.5, 0xFFD23F, 0);
    Ellipse(cr, 20, 66, 8, 14, 0xFFFFFF);
    Ellipse(cr, 80, 66, 8, 14, 0xFFFFFF);
    Circle(cr, 50, 32, 28, 0xFFFFFF);
    RoundRectPath(cr, 30, 20, 40, 28, 14);
    Fill(cr, 0x4C6A9C, 2);
    Circle(cr, 50, 34, 11, 0xFFD2B0, 0);
    Eye(cr, 46, 33, 2.3);
    Eye(cr, 54, 33, 2.3);
    Smile(cr, 50, 37, 4, 1.8);
    Shine(cr, 38, 26, 4, 3);
}
// Everything is placed around the middle of the body and turned as one. The panels run from -46 to
// -16 and from 16 to 46, so they meet the body's sides at -16 and 16; a wider body needs panels
// further out.
void Satellite(cairo_t* cr) {
    Saved s(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.5);
    for (double x : {-46.0, 16.0}) {
        RoundRectPath(cr, x, -10, 30, 20, 2);
        Fill(cr, 0x4C8DF0);
        Line(cr, x + 10, -10, x + 10, 10, 0x8FD3FF, 2);
        Line(cr, x + 20, -10, x + 20, 10, 0x8FD3FF, 2);
    }
    RoundRectPath(cr, -16, -14, 32, 28, 4);
    Fill(cr, 0xFFD23F);
    Line(cr, 0, -14, 0, -30, INK, 3);
    Circle(cr, 0, -32, 5, 0xF0504A, 2);
}
void Telescope(cairo_t* cr) {
    Line(cr, 44, 60, 24, 96, INK, 4);
    Line(cr, 50, 60, 50, 96, INK, 4);
    Line(cr, 56, 60, 76, 96, INK, 4);
    {
        // The turn of -0.6 lifts the right end towards the star. The wide front part starts at 8
        // while the tube ends at 10, an overlap of 2 that leaves no gap at the joint. Legs and
        // star stay outside the block and are not turned.
        Saved s(cr);
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, -0.6);
        RoundRectPath(cr, -40, -9, 50, 18, 4);
        Fill(cr, 0x4C8DF0);
        RoundRectPath(cr, 8, -13, 30, 26, 4);
        Fill(cr, 0x6EC6FF);
    }
    StarPath(cr, 84, 14, 9, 4, 5);
    Fill(cr, 0xFFE066, 2);
}
void Raindrop(cairo_t* cr) {
    cairo_new_path(cr);
    // The drop is symmetrical about x = 50: the last two curves mirror the first two, with each x
    // turned into 100 - x, such as 84 and 16. Change points in pairs to keep it even.
    cairo_move_to(cr, 50, 4);
    cairo_curve_to(cr, 60, 30, 84, 50, 84, 66);
    cairo_curve_to(cr, 84, 86, 66, 96, 50, 96);
    cairo_curve_to(cr, 34, 96, 16, 86, 16, 66);
    cairo_curve_to(cr, 16, 50, 40, 30, 50, 4);
    cairo_close_path(cr);
    Fill(cr, 0x6EC6FF, 3);
    Shine(cr, 34, 60, 5, 9);
    HappyFace(cr, 52, 68, 0.9);
}
void Snowflake(cairo_t* cr) {
    // All six arms are laid down in ink first and in colour second. Inking and colouring arm by
    // arm would run the ink of a later arm over the finished ones at the centre. The widths 8.5
    // and 5 leave 1.75 of ink on each side.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 6; ++k) {
            Saved s(cr);
            cairo_translate(cr, 50, 50);
            cairo_rotate(cr, k * PI / 3);
            const uint32_t c = pass ? 0x9FD8FF : INK;
            const double w = pass ? 5 : 8.5;
            Line(cr, 0, 0, 0, -44, c, w);
            Line(cr, 0, -26, -12, -36, c, w);
            Line(cr, 0, -26, 12, -36, c, w);
        }
    Circle(cr, 50, 50, 9, 0xDDF4FF, 2.5);
}
// The bolt starts at y = 56, behind a cloud that reaches down to about 63, so its flat top never
// shows.
void StormCloud(cairo_t* cr) {
    PolyPath(cr, {54, 56, 36, 80, 50, 80, 40, 98, 66, 70, 52, 70, 62, 56});
    Fill(cr, 0xFFD93D, 2.5);
    CloudShape(cr, 50, 40, 1.3, 0xA8B4C4);
    Eye(cr, 42, 40, 3);
    Eye(cr, 58, 40, 3);
    cairo_new_path(cr);
    // This arc passes through 1.5 * PI, its highest point, so the mouth bends downwards at the
    // ends into a frown.
    cairo_arc(cr, 50, 52, 5, PI * 1.15, PI * 1.85);
    Stroke(cr, INK, 2);
}
void Umbrella(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 50);
    cairo_line_to(cr, 50, 84);
    cairo_arc_negative(cr, 42, 84, 8, 0, PI);
    Stroke(cr, INK, 4.5);
    cairo_new_path(cr);
    // The hem has to end where the canopy began. Five scallops of 2 * 8.8 = 17.6 make 88, the full
    // width of 2 * 44: the first starts at 85.2 + 8.8 = 94 and the last ends at 14.8 - 8.8 = 6.
    // Another radius or count needs these numbers worked out again.
    cairo_arc(cr, 50, 52, 44, PI, 2 * PI);
    // The scalloped hem, right to left.
    for (int k = 4; k >= 0; --k)
        cairo_arc_negative(cr, 14.8 + k * 17.6, 52, 8.8, 0, PI);
    cairo_close_path(cr);
    Fill(cr, 0xFF6FA0);
    Line(cr, 50, 8, 50, 4, INK, 3);
    for (int k = 0; k < 3; ++k)
        Circle(cr, 14 + k * 36, 4 + (k % 2) * 4, 2.5, 0x6EC6FF, 1.2);
}
// Feelers and body come before the head, which hides the feelers' roots at y = 24 and the top of
// the body.
void Alien(cairo_t* cr) {
    Line(cr, 36, 24, 26, 6, INK, 3);
    Line(cr, 64, 24, 74, 6, INK, 3);
    Circle(cr, 26, 6, 5, 0xFFD23F, 2);
    Circle(cr, 74, 6, 5, 0xFFD23F, 2);
    Ellipse(cr, 50, 70, 22, 26, 0x8FE07A);
    Ellipse(cr, 50, 42, 32, 26, 0x8FE07A);
    Circle(cr, 50, 38, 12, 0xFFFFFF, 2);
    Eye(cr, 50, 38, 7);
    Smile(cr, 50, 56, 10, 2.5);
    Cheek(cr, 30, 50, 4);
    Cheek(cr, 70, 50, 4);
}
// The craters need no clip, unlike the land in Earth: the one that reaches furthest ends about
// 24.4 + 9 = 33.4 from the centre, inside the radius of 38.
void RedPlanet(cairo_t* cr) {
    Circle(cr, 50, 50, 38, 0xF07A5A);
    Circle(cr, 34, 36, 7, 0xD85E40, 0);
    Circle(cr, 64, 70, 9, 0xD85E40, 0);
    Circle(cr, 70, 36, 5, 0xD85E40, 0);
    Circle(cr, 88, 14, 6, 0xDADDE6);
    HappyFace(cr, 50, 54, 0.8);
}
void FullMoon(cairo_t* cr) {
    Circle(cr, 50, 50, 42, 0xF2F0DC);
    Circle(cr, 30, 34, 8, 0xDEDAC0, 0);
    Circle(cr, 70, 28, 6, 0xDEDAC0, 0);
    Circle(cr, 72, 70, 9, 0xDEDAC0, 0);
    Circle(cr, 30, 70, 5, 0xDEDAC0, 0);
    // Sleeping: eyes closed.
    for (double x : {40.0, 60.0}) {
        cairo_new_path(cr);
        // The arc passes through PI / 2, its lowest point, so each lid hangs down like a shallow
        // bowl. The 0.2 trims both ends.
        cairo_arc(cr, x, 46, 5, 0.2, PI - 0.2);
        Stroke(cr, INK, 2.5);
    }
    Smile(cr, 50, 60, 7, 2.5);
    Cheek(cr, 30, 56, 4);
    Cheek(cr, 70, 56, 4);
}
void RainCloud(cairo_t* cr) {
    for (int k = 0; k < 4; ++k) {
        // Odd drops hang 10 lower, which gives a zigzag. The highest tip is at 74 - 8 = 66, just
        // clear of the cloud's lower edge at about 63.
        const double x = 26 + k * 16, y = 74 + (k % 2) * 10;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 8);
        cairo_curve_to(cr, x + 5, y, x + 5, y + 6, x, y + 6);
        cairo_curve_to(cr, x - 5, y + 6, x - 5, y, x, y - 8);
        cairo_close_path(cr);
        Fill(cr, 0x6EC6FF, 2);
    }
    CloudShape(cr, 50, 40, 1.3, 0xDCE4F0);
    HappyFace(cr, 50, 42, 0.9);
}
void SunCloud(cairo_t* cr) {
    // Here the rays start at 26, outside the disc of radius 24, so they stand a little apart from
    // it. The cloud comes last and hides the sun's lower left.
    SunRays(cr, 62, 38, 8, 26, 38, 6);
    Circle(cr, 62, 38, 24, 0xFFD93D);
    CloudShape(cr, 40, 64, 1.1, 0xFFFFFF);
    HappyFace(cr, 40, 66, 0.8);
}
void Wind(cairo_t* cr) {
    CloudShape(cr, 30, 50, 0.9, 0xFFFFFF);
    Eye(cr, 24, 46, 3);
    Eye(cr, 38, 46, 3);
    Circle(cr, 44, 56, 4, INK, 0);
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 52, 40 + k * 14);
        cairo_line_to(cr, 84, 40 + k * 14);
        cairo_arc(cr, 84, 34 + k * 14, 6, PI / 2, -PI / 2 + 0.1);
        Stroke(cr, 0x8FD3FF, 4);
    }
}
// The tail is a wide shape with a paler, narrower one on top. Both have blunt upper ends, which
// the head covers: the furthest corner, (86, 40), is about 14.4 from its centre, within the radius
// of 16.
void Comet(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 70, 18);
    cairo_curve_to(cr, 40, 30, 20, 60, 4, 96);
    cairo_curve_to(cr, 30, 70, 60, 60, 86, 40);
    cairo_close_path(cr);
    Fill(cr, 0x9FD8FF);
    cairo_new_path(cr);
    cairo_move_to(cr, 70, 22);
    cairo_curve_to(cr, 50, 40, 34, 60, 22, 84);
    cairo_curve_to(cr, 44, 62, 64, 54, 82, 40);
    cairo_close_path(cr);
    FillPlain(cr, 0xE6F6FF);
    Circle(cr, 78, 28, 16, 0xB8C2D0);
    Circle(cr, 74, 24, 4, 0x9AA6B8, 0);
    Circle(cr, 84, 32, 3, 0x9AA6B8, 0);
}
void Rover(cairo_t* cr) {
    Line(cr, 60, 36, 70, 12, INK, 3);
    Ellipse(cr, 72, 12, 10, 5, 0xDADDE6);
    RoundRectPath(cr, 14, 36, 72, 28, 6);
    Fill(cr, 0xFFB347);
    RoundRectPath(cr, 24, 42, 22, 14, 3);
    Fill(cr, 0x8FD3FF, 2);
    // The comma makes both circles one statement, the whole body of this loop. Split them into two
    // statements and braces become necessary, or the hub falls outside the loop.
    for (double x : {22.0, 50.0, 78.0})
        Circle(cr, x, 76, 11, 0x4A4458), Circle(cr, x, 76, 4, 0xDADDE6, 2);
    Line(cr, 22, 64, 78, 64, INK, 3);
    Circle(cr, 62, 50, 4, 0xF0504A, 2);
}
void Swallow(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 30);
    cairo_curve_to(cr, 30, 34, 40, 44, 46, 52);
    cairo_curve_to(cr, 54, 40, 70, 32, 96, 26);
    cairo_curve_to(cr, 80, 44, 70, 56, 60, 62);
    cairo_line_to(cr, 70, 92);
    cairo_line_to(cr, 54, 72);
    cairo_line_to(cr, 40, 90);
    cairo_line_to(cr, 42, 64);
    cairo_curve_to(cr, 30, 52, 20, 42, 6, 30);
    cairo_close_path(cr);
    Fill(cr, 0x4C6A9C);
    Ellipse(cr, 50, 60, 9, 8, 0xFFFFFF, 0);
    // The head comes after the white belly and covers its upper part, so the red throat and the
    // eyes have to follow the head.
    Circle(cr, 50, 50, 9, 0x4C6A9C);
    Circle(cr, 50, 55, 4, 0xF0604A, 0);
    Eye(cr, 47, 48, 2.2);
    Eye(cr, 53, 48, 2.2);
}
void BluePlanet(cairo_t* cr) {
    Circle(cr, 50, 54, 36, 0x6E9CF0);
    Line(cr, 20, 44, 80, 44, 0x9FC0FF, 5);
    Line(cr, 16, 62, 84, 62, 0x9FC0FF, 5);
    // The lower stripe starts at x = 16, only about 1 inside the rim at that height, so it runs
    // into the outline. Stroking the circle again puts the ink back on top.
    CirclePath(cr, 50, 54, 36);
    Stroke(cr, INK, 2.5);
    Circle(cr, 88, 18, 8, 0xFFE680);
    Circle(cr, 12, 88, 6, 0xFF8FC0);
    HappyFace(cr, 50, 54, 0.8);
}
void SpaceStation(cairo_t* cr) {
    Line(cr, 10, 50, 90, 50, INK, 4);
    // The panels mirror each other about x = 50: 6 to 22 and 78 to 94. They cover the ends of the
    // beam, which was drawn first.
    for (double x : {6.0, 78.0}) {
        RoundRectPath(cr, x, 26, 16, 48, 2);
        Fill(cr, 0x4C8DF0);
        Line(cr, x + 8, 26, x + 8, 74, 0x8FD3FF, 2);
    }
    RoundRectPath(cr, 30, 36, 40, 28, 10);
    Fill(cr, 0xDADDE6);
    Circle(cr, 42, 50, 5, 0x8FD3FF, 2);
    Circle(cr, 58, 50, 5, 0x8FD3FF, 2);
    RoundRectPath(cr, 44, 14, 12, 22, 4);
    Fill(cr, 0xFFFFFF);
    RoundRectPath(cr, 44, 64, 12, 22, 4);
    Fill(cr, 0xFFFFFF);
    StarPath(cr, 26, 90, 5, 2, 4);
    FillPlain(cr, 0xFFE066);
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. A new picture needs both its function and an entry here. Labels and function names
// can differ, as with "moon buggy" and Rover.
const SheetArt& SkyArt() {
    static const SheetArt art = {{
        {"sun", 90, Sun},
        {"crescent moon", 84, Crescent},
        {"star", 84, Star},
        {"cloud", 88, Cloud},
        {"rainbow", 92, Rainbow},
        {"rocket", 92, Rocket},
        {"ringed planet", 92, Saturn},
        {"earth", 86, Earth},
        {"shooting star", 88, ShootingStar},
        {"flying saucer", 88, Ufo},
        {"astronaut", 90, Astronaut},
        {"satellite", 88, Satellite},
        {"telescope", 86, Telescope},
        {"raindrop", 76, Raindrop},
        {"snowflake", 82, Snowflake},
        {"storm cloud", 88, StormCloud},
        {"umbrella", 86, Umbrella},
        {"alien", 84, Alien},
        {"red planet", 80, RedPlanet},
        {"full moon", 84, FullMoon},
        {"rain cloud", 88, RainCloud},
        {"sun and cloud", 90, SunCloud},
        {"wind", 86, Wind},
        {"comet", 86, Comet},
        {"moon buggy", 88, Rover},
        {"swallow", 82, Swallow},
        {"blue planet", 84, BluePlanet},
        {"space station", 92, SpaceStation},
    }};
    return art;
}
