// Sheet 4: food: fruit and vegetables, sweets and breakfast, some with a happy face.

#include "tools/generator/Paint.h"
#include "tools/generator/StickerArt.h"

#include <cmath>

namespace {

// Draws 28 food stickers as cairo vector art and hands them out through FoodArt as one table of
// drawing functions. The shapes are laid out on a square of about 100 by 100 units with y growing
// downward, and their real size and place come from the transform already set on cr. Painting
// order is the only depth: a later shape covers an earlier one, so moving a call changes the
// picture. The functions share nothing but the cairo context, so a path, clip, transform or
// operator set for one step has to be gone before a step that does not want it.
void Apple(cairo_t* cr) {
    Line(cr, 50, 30, 54, 12, 0x8A5530, 4);
    Leaf(cr, 54, 20, -0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 30);
    cairo_curve_to(cr, 70, 14, 98, 30, 88, 62);
    cairo_curve_to(cr, 80, 90, 60, 96, 50, 88);
    cairo_curve_to(cr, 40, 96, 20, 90, 12, 62);
    cairo_curve_to(cr, 2, 30, 30, 14, 50, 30);
    cairo_close_path(cr);
    Fill(cr, 0xF0504A);
    Shine(cr, 30, 44, 6, 9);
    HappyFace(cr, 50, 58);
}
void Pear(cairo_t* cr) {
    Line(cr, 50, 20, 52, 6, 0x8A5530, 4);
    Leaf(cr, 52, 12, -0.4, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 18);
    cairo_curve_to(cr, 64, 18, 64, 40, 72, 52);
    cairo_curve_to(cr, 88, 74, 76, 96, 50, 96);
    cairo_curve_to(cr, 24, 96, 12, 74, 28, 52);
    cairo_curve_to(cr, 36, 40, 36, 18, 50, 18);
    cairo_close_path(cr);
    Fill(cr, 0xB8DD5A);
    HappyFace(cr, 50, 68);
}
void Banana(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 78, 14);
    cairo_curve_to(cr, 96, 50, 70, 92, 20, 86);
    cairo_curve_to(cr, 10, 84, 10, 78, 20, 76);
    cairo_curve_to(cr, 56, 74, 76, 50, 70, 16);
    cairo_close_path(cr);
    Fill(cr, 0xFFDD4A, 3);
    RoundRectPath(cr, 68, 8, 10, 10, 2);
    Fill(cr, 0x8A7030, 2);
    Eye(cr, 58, 66, 3);
    Eye(cr, 70, 56, 3);
}
// Both stalks go into one path as two separate curves ending at (62, 12), so a single Stroke
// paints them and they meet under the leaf. The fruit comes afterwards and covers the lower ends
// of the stalks.
void Cherries(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 66);
    cairo_curve_to(cr, 36, 40, 50, 20, 62, 12);
    cairo_move_to(cr, 70, 70);
    cairo_curve_to(cr, 70, 40, 66, 24, 62, 12);
    Stroke(cr, 0x5A8A30, 4);
    Leaf(cr, 62, 12, 0.1, 1.0);
    Circle(cr, 30, 72, 18, 0xE83048);
    Circle(cr, 70, 74, 18, 0xE83048);
    Shine(cr, 24, 66, 4, 5);
    Shine(cr, 64, 68, 4, 5);
}
void Strawberry(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 94);
    cairo_curve_to(cr, 10, 70, 8, 26, 50, 26);
    cairo_curve_to(cr, 92, 26, 90, 70, 50, 94);
    cairo_close_path(cr);
    Fill(cr, 0xF0404E);
    // Nine seeds in three rows of three. k % 3 picks the column and k / 3 the row, and the odd row
    // shifts right by 6 to stagger the pattern: k = 4 gives x = 30 + 20 + 6 = 56 and y = 42 + 14 =
    // 56.
    for (int k = 0; k < 9; ++k)
        Ellipse(cr, 30 + (k % 3) * 20 + (k / 3 % 2) * 6, 42 + (k / 3) * 14, 1.8, 2.6, 0xFFE680, 0);
    StarPath(cr, 50, 26, 22, 8, 5, PI);
    Fill(cr, 0x5CB84A, 2.2);
    Line(cr, 50, 20, 52, 8, 0x5CB84A, 4);
}
void Orange(cairo_t* cr) {
    Circle(cr, 50, 56, 40, 0xFFA030);
    // The remainders scatter the pores without a random source, so the picture comes out the same
    // on every run. For k = 3, 51 % 44 = 7 and 33 % 36 = 33, which puts the dot at (37, 73).
    for (int k = 0; k < 6; ++k)
        Circle(cr, 30 + (k * 17) % 44, 40 + (k * 11) % 36, 1.6, 0xE08820, 0);
    Leaf(cr, 50, 18, -0.3);
    Circle(cr, 50, 18, 3, 0x8A5530, 0);
    HappyFace(cr, 50, 58);
}
// The outline is built around the origin, then moved to (50, 54) and turned by -0.4 radians, which
// lifts the right tip to about (92, 36). The Saved scope covers the whole function, so the tilt
// ends with it.
void Lemon(cairo_t* cr) {
    Saved s(cr);
    cairo_translate(cr, 50, 54);
    cairo_rotate(cr, -0.4);
    cairo_new_path(cr);
    cairo_move_to(cr, -46, 0);
    cairo_curve_to(cr, -40, -40, 40, -40, 46, 0);
    cairo_curve_to(cr, 40, 40, -40, 40, -46, 0);
    cairo_close_path(cr);
    Fill(cr, 0xFFE74A);
}
// Leaf and face are added here, after Lemon has returned, so that they use the untilted
// coordinates and the face stays level on the slanted fruit.
void LemonFace(cairo_t* cr) {
    Lemon(cr);
    Leaf(cr, 70, 20, -0.6, 0.9);
    HappyFace(cr, 50, 54);
}
// Rows of three, four, three and two grapes, each row offset by 8 from its neighbour. Centres in a
// row are 16 apart with a radius of 10, so the grapes overlap, and each highlight is painted
// straight after its own grape so that later grapes can cover it.
void Grapes(cairo_t* cr) {
    const double pos[][2] = {{36, 34}, {52, 34}, {68, 34}, {28, 50}, {44, 50}, {60, 50},
                             {76, 50}, {36, 66}, {52, 66}, {68, 66}, {44, 82}, {60, 82}};
    for (const auto& p : pos) {
        Circle(cr, p[0], p[1], 10, 0x9B5FD0);
        Shine(cr, p[0] - 3, p[1] - 3, 2.5, 2);
    }
    Line(cr, 52, 24, 56, 6, 0x8A5530, 4);
    Leaf(cr, 56, 14, -0.2, 1.0);
}
void Watermelon(cairo_t* cr) {
    cairo_new_path(cr);
    // With y downward, angles from 0 to PI run through the bottom of the circle, and closing the
    // path makes the flat cut. The flesh below uses 0.12 instead of 0.1 because its radius is
    // smaller: 46 * sin(0.1) and 38 * sin(0.12) are both about 4.6, so the two cuts sit level near
    // y = 34.6.
    cairo_arc(cr, 50, 30, 46, 0.1, PI - 0.1);
    cairo_close_path(cr);
    Fill(cr, 0x4CB04A, 3);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 30, 38, 0.12, PI - 0.12);
    cairo_close_path(cr);
    FillPlain(cr, 0xFF5E6E);
    for (int k = 0; k < 5; ++k)
        Ellipse(cr, 28 + k * 11, 44 + (k % 2) * 10, 2, 3.5, INK, 0);
    HappyFace(cr, 50, 40, 0.8);
}
void Pineapple(cairo_t* cr) {
    // Five leaves fan out around straight up, 0.35 radians apart. They come before the body, whose
    // top edge at y = 32 then hides the point at (50, 34) where they all start.
    for (int k = -2; k <= 2; ++k)
        Leaf(cr, 50, 34, -PI / 2 + k * 0.35, 1.1, 0x4CB04A);
    Ellipse(cr, 50, 64, 28, 32, 0xFFC933);
    {
        // The crossing lines run far outside the fruit, up to x = 128 for k = 4, so they need the
        // clip. It lies one unit inside the 28 by 32 body to spare the outline, and it must end
        // with this block or it would also apply to the face.
        Saved s(cr);
        EllipsePath(cr, 50, 64, 27, 31);
        cairo_clip(cr);
        for (int k = -4; k <= 4; ++k) {
            Line(cr, 50 + k * 12 - 30, 34, 50 + k * 12 + 30, 96, 0xE0A020, 2);
            Line(cr, 50 + k * 12 + 30, 34, 50 + k * 12 - 30, 96, 0xE0A020, 2);
        }
    }
    HappyFace(cr, 50, 64, 0.9);
}
void Carrot(cairo_t* cr) {
    for (int k = -1; k <= 1; ++k)
        Leaf(cr, 66, 26, -PI / 4 + k * 0.5, 1.0, 0x5CB84A);
    PolyPath(cr, {56, 20, 80, 40, 20, 94});
    Fill(cr, 0xFF8A2E, 3);
    Line(cr, 50, 42, 58, 48, 0xD86A18, 2.5);
    Line(cr, 40, 60, 48, 66, 0xD86A18, 2.5);
    Line(cr, 32, 76, 38, 80, 0xD86A18, 2.5);
}
void Tomato(cairo_t* cr) {
    Ellipse(cr, 50, 58, 42, 36, 0xF0443E);
    StarPath(cr, 50, 26, 16, 6, 5);
    Fill(cr, 0x5CB84A, 2);
    Shine(cr, 30, 44, 6, 8);
    HappyFace(cr, 50, 60);
}
// The cob is drawn upright around the origin and leans because of the 0.5 radian turn, so edit
// these numbers as if it stood straight. The husk leaves follow the kernels to wrap over the lower
// cob, the right one on top of the left.
void Corn(cairo_t* cr) {
    Saved s(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, 0.5);
    Ellipse(cr, 0, -4, 16, 40, 0xFFD93D);
    for (int y = -36; y <= 28; y += 8)
        for (int x = -10; x <= 10; x += 7)
            Circle(cr, x, y, 2.5, 0xF0B820, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, -4, 44);
    cairo_curve_to(cr, -30, 20, -26, -10, -16, -20);
    cairo_curve_to(cr, -16, 10, -8, 30, 2, 44);
    cairo_close_path(cr);
    Fill(cr, 0x6CC24A);
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 44);
    cairo_curve_to(cr, 30, 20, 26, -10, 16, -20);
    cairo_curve_to(cr, 16, 10, 8, 30, -2, 44);
    cairo_close_path(cr);
    Fill(cr, 0x5CB84A);
}
void Broccoli(cairo_t* cr) {
    PolyPath(cr, {40, 56, 60, 56, 58, 94, 42, 94});
    Fill(cr, 0x9ED36A);
    // Each entry is centre x, centre y and radius. The middle floret is last so that it lies over
    // its neighbours; it reaches down to y = 68 and hides the top of the stalk at y = 56.
    const double pos[][3] = {{30, 44, 16}, {50, 30, 18}, {70, 44, 16}, {50, 52, 16}};
    for (const auto& p : pos)
        Circle(cr, p[0], p[1], p[2], 0x3FA84A);
    HappyFace(cr, 50, 46, 0.8);
}
void IceCream(cairo_t* cr) {
    PolyPath(cr, {28, 50, 72, 50, 50, 96});
    Fill(cr, 0xF2B562);
    Line(cr, 36, 58, 56, 80, 0xD0903A, 2);
    Line(cr, 64, 58, 44, 80, 0xD0903A, 2);
    Circle(cr, 50, 28, 20, 0xFFB8D0);
    Circle(cr, 36, 46, 14, 0x8FE0C9);
    Circle(cr, 64, 46, 14, 0xFFF0C2);
    Circle(cr, 52, 8, 6, 0xE83048);
    HappyFace(cr, 50, 28, 0.7);
}
void IceLolly(cairo_t* cr) {
    RoundRectPath(cr, 44, 70, 12, 26, 5);
    Fill(cr, 0xE0C08A);
    RoundRectPath(cr, 26, 8, 48, 68, 22);
    Fill(cr, 0xFF7FA8);
    {
        // The two bands are wider than the lolly, x from 20 to 80 against 26 to 74, and the clip
        // trims them to its rounded shape. Their own side edges therefore fall outside and never
        // show.
        Saved s(cr);
        RoundRectPath(cr, 26, 8, 48, 68, 22);
        cairo_clip(cr);
        cairo_rectangle(cr, 20, 48, 60, 14);
        Fill(cr, 0xFFE066, 2);
        cairo_rectangle(cr, 20, 62, 60, 14);
        Fill(cr, 0x8FE0C9, 2);
    }
    // The bands have painted over the inner part of the outline, so the same shape is stroked
    // again once the clip is gone.
    RoundRectPath(cr, 26, 8, 48, 68, 22);
    Stroke(cr, INK, 2.5);
    HappyFace(cr, 50, 30, 0.8);
}
void Cupcake(cairo_t* cr) {
    PolyPath(cr, {22, 56, 78, 56, 70, 94, 30, 94});
    Fill(cr, 0x8FD3FF);
    // The pleats lean inwards with the case, which narrows from 56 units to 40: they start 11
    // apart at the top and end 9 apart at the bottom.
    for (int k = 0; k < 4; ++k)
        Line(cr, 34 + k * 11, 58, 36 + k * 9, 92, 0x5CB0E0, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 58);
    cairo_curve_to(cr, 10, 30, 40, 20, 50, 20);
    cairo_curve_to(cr, 60, 20, 90, 30, 84, 58);
    cairo_close_path(cr);
    Fill(cr, 0xFFB8D8);
    Circle(cr, 50, 14, 8, 0xE83048);
    const uint32_t sprinkles[] = {0xFFE066, 0x6EC6FF, 0x8FE0C9, 0xFFFFFF};
    // Height repeats every three sprinkles and colour every four, so a pair of the two would first
    // recur after twelve, and none of these eight match in both.
    for (int k = 0; k < 8; ++k)
        Line(cr, 24 + k * 7, 40 + (k % 3) * 6, 27 + k * 7, 37 + (k % 3) * 6, sprinkles[k % 4], 3);
}
void Doughnut(cairo_t* cr) {
    Circle(cr, 50, 52, 42, 0xE8B070);
    cairo_new_path(cr);
    // The wavy edge of the icing comes from a radius that alternates between 36 and 39, within the
    // dough's 42. Step 24 lands on the starting point again because 24 is even; an odd step count
    // would put a jump in the edge where it closes.
    for (int k = 0; k <= 24; ++k) {
        const double a = k * 2 * PI / 24, r = 36 + (k % 2) * 3;
        if (k == 0)
            cairo_move_to(cr, 50 + r * std::cos(a), 52 + r * std::sin(a));
        else
            cairo_line_to(cr, 50 + r * std::cos(a), 52 + r * std::sin(a));
    }
    cairo_close_path(cr);
    Fill(cr, 0xFF8FC0, 2);
    Circle(cr, 50, 52, 13, 0xFFFFFF);
    const uint32_t sprinkles[] = {0xFFE066, 0x6EC6FF, 0x8FE0C9, 0xFFFFFF, 0xB07AE8};
    // Sprinkles alternate between radius 25 and 31. A dash reaches under 3 units from its centre,
    // so they stay between the hole at 13 and the inner points of the icing at 36.
    for (int k = 0; k < 12; ++k) {
        const double a = k * 2 * PI / 12 + 0.2, r = 25 + (k % 2) * 6;
        const double x = 50 + r * std::cos(a), y = 52 + r * std::sin(a);
        Line(cr, x - 2, y - 2, x + 2, y + 2, sprinkles[k % 5], 3);
    }
}
void Pizza(cairo_t* cr) {
    PolyPath(cr, {10, 20, 90, 20, 50, 96});
    Fill(cr, 0xFFD86A, 3);
    RoundRectPath(cr, 6, 12, 88, 14, 7);
    Fill(cr, 0xE0A050);
    // Only the first element spells out its type, and the bare braces after it take theirs from
    // it. Without that the compiler could not deduce what the list holds.
    for (const auto& p : {std::pair<double, double>{36, 38}, {62, 40}, {50, 62}})
        Circle(cr, p.first, p.second, 7, 0xE8443A, 2);
    Circle(cr, 46, 80, 3, 0x5CB84A, 0);
    Circle(cr, 30, 52, 2.5, 0x5CB84A, 0);
    Circle(cr, 70, 56, 2.5, 0x5CB84A, 0);
}
void Cookie(cairo_t* cr) {
    Circle(cr, 50, 50, 42, 0xE0A860);
    const double chips[][2] = {{34, 32}, {60, 28}, {72, 52}, {30, 60}, {52, 72}, {50, 48}};
    for (const auto& c : chips)
        Ellipse(cr, c[0], c[1], 5, 4, 0x6A4030, 0);
    // A bite out of the edge.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // CLEAR erases to transparent whatever the colour passed, and it takes everything already on
    // the target inside this circle. The centre lies about 49.5 from the cookie's, so a radius of
    // 17 bites roughly 9.5 units into the edge.
    Circle(cr, 86, 16, 17, 0, 0);
    // Put back by hand because the Saved scope opens only on the next line. Left on CLEAR, the
    // stroke below would erase instead of draw.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Saved s(cr);
    // The clip keeps just the part of the bite's rim that crosses the cookie. It is 1.5 wider than
    // the cookie's radius so that the new rim can meet the outer outline.
    CirclePath(cr, 50, 50, 43.5);
    cairo_clip(cr);
    CirclePath(cr, 86, 16, 17);
    Stroke(cr, INK, 2.5);
}
void Lollipop(cairo_t* cr) {
    Line(cr, 50, 60, 50, 96, 0xFFFFFF, 6);
    Line(cr, 50, 60, 50, 96, INK, 1);
    Circle(cr, 50, 36, 32, 0xFFFFFF);
    cairo_new_path(cr);
    // A spiral with evenly spaced turns: the radius grows by 0.5 for each 0.3 radians, about 10.5
    // units a turn, so a stroke of 6 leaves white between the coils. The outer end at radius 30
    // plus half the stroke passes the disc's edge at 32, which is why the outline is stroked again
    // afterwards.
    for (int k = 0; k <= 60; ++k) {
        const double a = k * 0.3, r = k * 0.5;
        if (k == 0)
            cairo_move_to(cr, 50, 36);
        else
            cairo_line_to(cr, 50 + r * std::cos(a), 36 + r * std::sin(a));
    }
    Stroke(cr, 0xFF5E9E, 6);
    CirclePath(cr, 50, 36, 32);
    Stroke(cr, INK, 2.5);
}
void Sweet(cairo_t* cr) {
    PolyPath(cr, {26, 50, 6, 30, 10, 50, 6, 70});
    Fill(cr, 0xFFC933);
    PolyPath(cr, {74, 50, 94, 30, 90, 50, 94, 70});
    Fill(cr, 0xFFC933);
    Ellipse(cr, 50, 50, 28, 20, 0xFF8A3D);
    Line(cr, 36, 36, 46, 64, 0xFFC933, 4);
    Line(cr, 54, 36, 64, 64, 0xFFC933, 4);
    Shine(cr, 40, 42, 5, 3);
}
void Bread(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 90);
    cairo_line_to(cr, 14, 46);
    cairo_curve_to(cr, 2, 40, 4, 14, 30, 14);
    cairo_line_to(cr, 70, 14);
    cairo_curve_to(cr, 96, 14, 98, 40, 86, 46);
    cairo_line_to(cr, 86, 90);
    cairo_close_path(cr);
    Fill(cr, 0xD99A55);
    // The crumb repeats the loaf's outline further in, leaving a crust 8 units wide at the sides
    // and top and 6 at the bottom. Change both outlines together to keep it even.
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 84);
    cairo_line_to(cr, 22, 44);
    cairo_curve_to(cr, 12, 40, 14, 22, 32, 22);
    cairo_line_to(cr, 68, 22);
    cairo_curve_to(cr, 86, 22, 88, 40, 78, 44);
    cairo_line_to(cr, 78, 84);
    cairo_close_path(cr);
    FillPlain(cr, 0xFFEBC2);
    HappyFace(cr, 50, 52);
}
void Cheese(cairo_t* cr) {
    PolyPath(cr, {8, 80, 8, 50, 80, 22, 92, 50, 92, 80});
    Fill(cr, 0xFFD23F);
    // The top face shares its three corners with the block beneath, so moving one of them means
    // changing both lists.
    PolyPath(cr, {8, 50, 80, 22, 92, 50});
    Fill(cr, 0xFFE680);
    Circle(cr, 28, 64, 6, 0xE8B020, 0);
    Circle(cr, 56, 70, 4, 0xE8B020, 0);
    Circle(cr, 76, 60, 5, 0xE8B020, 0);
    Circle(cr, 60, 40, 3, 0xE8B020, 0);
}
void FriedEgg(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 30);
    cairo_curve_to(cr, 40, 4, 80, 12, 86, 36);
    cairo_curve_to(cr, 100, 60, 80, 94, 54, 88);
    cairo_curve_to(cr, 30, 96, 2, 78, 10, 54);
    cairo_curve_to(cr, 12, 44, 14, 36, 20, 30);
    cairo_close_path(cr);
    Fill(cr, 0xFFFFFF);
    Circle(cr, 50, 52, 18, 0xFFC21F);
    Shine(cr, 44, 46, 5, 4);
    HappyFace(cr, 50, 54, 0.7);
}
void Milk(cairo_t* cr) {
    PolyPath(cr, {22, 34, 78, 34, 78, 94, 22, 94});
    Fill(cr, 0xFFFFFF);
    PolyPath(cr, {22, 34, 34, 14, 66, 14, 78, 34});
    Fill(cr, 0x6EC6FF);
    RoundRectPath(cr, 34, 6, 32, 8, 2);
    Fill(cr, 0x6EC6FF, 2);
    RoundRectPath(cr, 30, 48, 40, 28, 6);
    Fill(cr, 0x8FD3FF, 2);
    // A drop of milk on the label: the carton says what it holds without a word.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 51);
    cairo_curve_to(cr, 55, 58, 59, 62, 59, 66);
    // The arc starts at (59, 66), just where the curve before it ends, and runs through the bottom
    // to (41, 66), where the next curve begins. With another radius cairo would join the gap with
    // a straight line and put a corner in the drop.
    cairo_arc(cr, 50, 66, 9, 0, PI);
    cairo_curve_to(cr, 41, 62, 45, 58, 50, 51);
    cairo_close_path(cr);
    Fill(cr, 0xFFFFFF, 2);
}
void Sandwich(cairo_t* cr) {
    PolyPath(cr, {8, 76, 92, 76, 50, 20});
    Fill(cr, 0xFFEBC2);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 76);
    // The lettuce frill zigzags between y = 78 and y = 84 in steps of 10.5, so nine points span
    // the bread exactly: 8 + 8 * 10.5 = 92.
    for (int k = 0; k <= 8; ++k)
        cairo_line_to(cr, 8 + k * 10.5, 76 + (k % 2 ? 8 : 2));
    cairo_line_to(cr, 92, 76);
    cairo_close_path(cr);
    Fill(cr, 0x6CC24A, 2);
    // No new path is started here, so this counts on the Fill before it having left the path
    // empty.
    cairo_rectangle(cr, 10, 78, 80, 6);
    Fill(cr, 0xFF8FA8, 2);
    PolyPath(cr, {8, 86, 92, 86, 88, 94, 12, 94});
    Fill(cr, 0xFFEBC2);
    PolyPath(cr, {8, 76, 92, 76, 50, 20});
    Stroke(cr, 0xD99A55, 4);
}
void Pancakes(cairo_t* cr) {
    Ellipse(cr, 50, 84, 46, 10, 0xDADDE6);
    // Stacked from the bottom up, at y = 66, 53, 40 and 27. Each is 16 high but only 13 above the
    // last, so it covers the top 3 units of the one below.
    for (int k = 0; k < 4; ++k) {
        RoundRectPath(cr, 12, 66 - k * 13, 76, 16, 8);
        Fill(cr, 0xE8B070);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 30);
    cairo_curve_to(cr, 30, 22, 70, 22, 84, 30);
    cairo_line_to(cr, 80, 44);
    cairo_line_to(cr, 74, 38);
    cairo_line_to(cr, 60, 48);
    cairo_line_to(cr, 54, 38);
    cairo_line_to(cr, 30, 44);
    cairo_line_to(cr, 22, 36);
    cairo_close_path(cr);
    Fill(cr, 0xB86A2A, 2);
    RoundRectPath(cr, 42, 16, 16, 10, 2);
    Fill(cr, 0xFFF3A0, 2);
}

} // namespace

const SheetArt& FoodArt() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each row ties a name and a number to the function that draws it. The lemon row has to
    // name LemonFace, since Lemon alone has neither leaf nor face.
    static const SheetArt art = {{
        {"apple", 84, Apple},
        {"pear", 84, Pear},
        {"banana", 84, Banana},
        {"cherries", 80, Cherries},
        {"strawberry", 80, Strawberry},
        {"orange", 80, Orange},
        {"lemon", 78, LemonFace},
        {"grapes", 84, Grapes},
        {"watermelon", 86, Watermelon},
        {"pineapple", 90, Pineapple},
        {"carrot", 86, Carrot},
        {"tomato", 78, Tomato},
        {"corn", 86, Corn},
        {"broccoli", 82, Broccoli},
        {"ice cream", 90, IceCream},
        {"ice lolly", 86, IceLolly},
        {"cupcake", 84, Cupcake},
        {"doughnut", 82, Doughnut},
        {"pizza", 86, Pizza},
        {"cookie", 78, Cookie},
        {"lollipop", 88, Lollipop},
        {"sweet", 78, Sweet},
        {"bread", 84, Bread},
        {"cheese", 82, Cheese},
        {"fried egg", 84, FriedEgg},
        {"milk", 84, Milk},
        {"sandwich", 86, Sandwich},
        {"pancakes", 88, Pancakes},
    }};
    return art;
}
