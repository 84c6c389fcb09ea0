/*
 * Paints the background picture of each album page with cairo, from fixed coordinates and a little
 * seeded chance. DrawScene makes a white canvas, looks the page up in SCENES and calls the painter
 * found there, handing it the cairo context and a Random seeded from the page number. Painters
 * work from back to front: a shape covers what was painted before it, so the order of calls is the
 * order of depth. Drawing a number moves the Random on, so one extra draw shifts the scatter of
 * whatever follows in that scene.
 */
#include "tools/generator/Scenes.h"

#include "album/Catalogue.h"
#include "tools/generator/Paint.h"
#include "tools/generator/SceneParts.h"

#include <cmath>

namespace {

// Doubles, so that halves such as W / 2 keep their fraction.
constexpr double W = PAGE_WIDTH, H = PAGE_HEIGHT;

void Meadow(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 380, 0x8FD3FF, 0xDDF4FF);
    SunAt(cr, 720, 90, 46);
    CloudAt(cr, 200, 100, 1.3);
    CloudAt(cr, 480, 70, 1.0);
    Hill(cr, 330, 40, 2, 0.5, 0xB5E59A);
    Hill(cr, 400, 30, 3, 2.0, 0x9CDB7A);
    TreeAt(cr, 760, 380, 1.3);
    Grass(cr, r, 420, 580, 70, 0x7CC25E);
    Flowers(cr, r, 410, 580, 50);
}
void Beach(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 300, 0x7CCBFF, 0xE2F6FF);
    SunAt(cr, 120, 80, 44);
    CloudAt(cr, 560, 80, 1.1);
    Gradient(cr, 250, 360, 0x4FB3E8, 0x9FDDF5);
    // k % 3 puts the strokes at heights 280, 300 and 320 in turn, so the even spacing shows less:
    // k = 4 runs from x = 460 to 500 at height 300.
    for (int k = 0; k < 8; ++k)
        Line(cr, 60 + k * 100, 280 + (k % 3) * 20, 100 + k * 100, 280 + (k % 3) * 20, 0xFFFFFF, 3);
    Waves(cr, 360, 6, 0xF6DFA0);
    for (int k = 0; k < 30; ++k) {
        CirclePath(cr, r.Range(0, W), r.Range(400, 580), r.Range(1.5, 3));
        Soft(cr, 0xE8C88A, 0);
    }
    // A palm tree at the side.
    cairo_new_path(cr);
    cairo_move_to(cr, 780, 580);
    cairo_curve_to(cr, 790, 480, 760, 400, 730, 300);
    Stroke(cr, 0xB08050, 18);
    // Five fronds fan out from (730, 300), where the trunk's curve ends. Cairo's y axis points
    // down, so negative angles turn upwards: from -0.9 PI, about -162 degrees, in steps of 0.45
    // rad to about -59 degrees.
    for (int k = 0; k < 5; ++k) {
        // Ends with each pass and takes the translate and rotate with it; otherwise they would add
        // up and every frond would start from the place of the one before.
        Saved s(cr);
        cairo_translate(cr, 730, 300);
        cairo_rotate(cr, -PI * 0.9 + k * 0.45);
        EllipsePath(cr, 60, 0, 62, 16);
        Soft(cr, 0x5DBB63);
    }
}
void UnderSea(cairo_t* cr, Random& r) {
    Gradient(cr, 0, H, 0x4FB8E0, 0x1F6FA8);
    for (int k = 0; k < 6; ++k) {
        // A shaft of light, 50 wide and leaning 40 to the left on its way down: for k = 0 it spans
        // 60 to 110 at the top and 20 to 70 at 0.8 H. At 7 percent white, the water stays visible
        // through it.
        PolyPath(cr, {60.0 + k * 150, 0, 110.0 + k * 150, 0, 40.0 + k * 150 + 30, H * 0.8,
                      20.0 + k * 150, H * 0.8});
        SetColour(cr, 0xFFFFFF, 0.07);
        cairo_fill(cr);
    }
    Hill(cr, 520, 14, 4, 0, 0xE9D39A);
    for (int k = 0; k < 9; ++k) {
        // Plants stand 95 apart and shift by at most 20 either way, so neighbours keep at least 55
        // between their roots.
        const double x = 40 + k * 95 + r.Range(-20, 20);
        cairo_new_path(cr);
        cairo_move_to(cr, x, 540);
        // Control points on opposite sides of x bend the stem into an S that still ends straight
        // above its root.
        cairo_curve_to(cr, x - 20, 480, x + 20, 440, x, 380 + r.Range(0, 60));
        Stroke(cr, k % 2 ? 0x5DBB63 : 0x3FA860, 9);
    }
    for (int k = 0; k < 40; ++k) {
        CirclePath(cr, r.Range(0, W), r.Range(0, 480), r.Range(2, 7));
        SetColour(cr, 0xFFFFFF, 0.35);
        cairo_fill(cr);
    }
}
void NightSky(cairo_t* cr, Random& r) {
    Gradient(cr, 0, H, 0x1D2457, 0x5A5FA8);
    Stars(cr, r, 430, 120);
    CirclePath(cr, 700, 110, 50);
    Soft(cr, 0xFFF3B0, 0);
    // Turns the full moon into a crescent by painting over part of it. The two centres are about
    // 26 apart, so this disc of radius 44 reaches some 20 beyond the moon's edge and lies on open
    // sky there: its colour has to follow the sky gradient if that changes. The stars come
    // earlier, so none shines inside the dark part.
    CirclePath(cr, 722, 96, 44);
    Soft(cr, 0x283070, 0);
    Hill(cr, 480, 30, 2, 1.0, 0x36557A);
    Hill(cr, 530, 20, 3, 0.2, 0x2C4868);
    for (int k = 0; k < 5; ++k) {
        cairo_rectangle(cr, 80 + k * 170, 470, 22, 16);
        Soft(cr, 0xFFE27A, 0);
    }
}
void Farm(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 340, 0x9AD8FF, 0xE6F7FF);
    SunAt(cr, 110, 80, 40);
    CloudAt(cr, 450, 90, 1.2);
    Hill(cr, 330, 24, 2, 1.2, 0xC3E59A);
    // A red barn.
    cairo_rectangle(cr, 560, 180, 200, 170);
    Soft(cr, 0xE8645A);
    PolyPath(cr, {540, 190, 660, 110, 780, 190});
    Soft(cr, 0xB8484A);
    cairo_rectangle(cr, 620, 250, 80, 100);
    Soft(cr, 0xFFFFFF);
    // The two braces run from corner to corner of the door's rectangle, so they have to move with
    // it.
    Line(cr, 620, 250, 700, 350, 0xE8645A, 5);
    Line(cr, 700, 250, 620, 350, 0xE8645A, 5);
    // Posts 10 wide, 40 apart; the last stands at 490 to 500. The rails come after the posts and
    // stop at 520, just short of the barn roof's edge at 540.
    for (int x = 0; x < 520; x += 40) {
        cairo_rectangle(cr, x + 10, 300, 10, 60);
        Soft(cr, 0xFFF3DE, 1.5);
    }
    Line(cr, 0, 318, 520, 318, 0xFFF3DE, 6);
    Line(cr, 0, 342, 520, 342, 0xFFF3DE, 6);
    Hill(cr, 380, 6, 1, 0, 0xA9D77E);
    Grass(cr, r, 400, 580, 60, 0x86C460);
}
void Town(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 420, 0xA7DCFF, 0xEAF7FF);
    CloudAt(cr, 160, 70, 1.0);
    CloudAt(cr, 650, 60, 1.2);
    const uint32_t walls[] = {0xFFD6A8, 0xC9E6FF, 0xFFC2D6, 0xD6F2C2, 0xFFF0A8};
    for (int k = 0; k < 5; ++k) {
        // Houses are 140 wide at a step of 168, which leaves gaps of 28. Only the height is
        // random, and the top is 420 - h, so every house stands on the pavement's upper edge.
        const double x = 20 + k * 168, h = 150 + r.Range(0, 110);
        cairo_rectangle(cr, x, 420 - h, 140, h);
        Soft(cr, walls[k]);
        // A window is drawn only if its top lies above 380, which keeps its lower edge above 406
        // and clear of the pavement. A house of height 150 gets tops at 290, 334 and 378 and loses
        // the fourth at 422; one of height 260 keeps all four rows.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col)
                if (420 - h + 20 + row * 44 < 380) {
                    cairo_rectangle(cr, x + 16 + col * 42, 420 - h + 20 + row * 44, 26, 26);
                    Soft(cr, 0xCFEFFF, 1.5);
                }
    }
    cairo_rectangle(cr, 0, 420, W, 60);
    Soft(cr, 0xD9D9DE, 0);
    cairo_rectangle(cr, 0, 480, W, H - 480);
    Soft(cr, 0x8E8E9A, 0);
    for (int x = 20; x < W; x += 120) {
        cairo_rectangle(cr, x, 530, 60, 8);
        Soft(cr, 0xFFFFFF, 0);
    }
}
void Forest(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 380, 0xA4DCF0, 0xE2F5E8);
    for (int k = 0; k < 9; ++k)
        PineAt(cr, 30 + k * 100, 330, 1.4, 0x8CC9A0);
    Hill(cr, 360, 10, 2, 0, 0x8FCB72);
    for (int k = 0; k < 5; ++k)
        TreeAt(cr, 80 + k * 180 + r.Range(-20, 20), 440, 1.1, 0x5CB85C);
    Grass(cr, r, 440, 580, 50, 0x6AAE55);
    for (int k = 0; k < 6; ++k) {
        const double x = r.Range(20, W - 20), y = r.Range(470, 570);
        // Without a fresh path, cairo_arc would first join its start to any current point with a
        // straight line.
        cairo_new_path(cr);
        // With y pointing down, the angles from PI to 2 PI pass over the top, giving a cap whose
        // flat side lies at y.
        cairo_arc(cr, x, y, 10, PI, 2 * PI);
        Soft(cr, 0xF0605A, 1.5);
    }
}
void Snow(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 380, 0xBFD9F2, 0xF2F8FF);
    Hill(cr, 300, 60, 1.5, 0.3, 0xE6EEF8);
    Hill(cr, 380, 30, 2.5, 1.5, 0xF8FBFF);
    for (int k = 0; k < 4; ++k)
        PineAt(cr, 80 + k * 240, 380, 1.3, 0x5FA88A, true);
    // A snowman.
    CirclePath(cr, 600, 470, 50);
    Soft(cr, 0xFFFFFF);
    // The head's lowest point is 429 and the body's top is 420, so they overlap by 9 and the head,
    // painted later, covers the join.
    CirclePath(cr, 600, 395, 34);
    Soft(cr, 0xFFFFFF);
    PolyPath(cr, {600, 398, 634, 404, 600, 408});
    Soft(cr, 0xFF9E2E, 0);
    CirclePath(cr, 590, 386, 4);
    Soft(cr, INK, 0);
    CirclePath(cr, 612, 386, 4);
    Soft(cr, INK, 0);
    // The flakes come last so that they fall in front of the trees and the snowman too.
    for (int k = 0; k < 90; ++k) {
        CirclePath(cr, r.Range(0, W), r.Range(0, H), r.Range(1.5, 4));
        SetColour(cr, 0xFFFFFF, 0.9);
        cairo_fill(cr);
    }
}
void Jungle(cairo_t* cr, Random& r) {
    Gradient(cr, 0, H, 0x9BD9B8, 0x5FA85A);
    for (int k = 0; k < 14; ++k) {
        const double x = r.Range(0, W), y = r.Range(0, H);
        Saved s(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, r.Range(0, 2 * PI));
        EllipsePath(cr, 0, 0, 90, 26);
        // At 35 percent the leaves darken where they overlap, which gives the thicket its depth
        // from a single colour.
        SetColour(cr, 0x3F8F4A, 0.35);
        cairo_fill(cr);
    }
    for (int k = 0; k < 6; ++k) {
        cairo_new_path(cr);
        const double x = 60 + k * 150;
        cairo_move_to(cr, x, 0);
        cairo_curve_to(cr, x + 40, 120, x - 40, 220, x + 10, 320);
        Stroke(cr, 0x7A9A40, 5);
    }
    Hill(cr, 500, 20, 3, 0, 0x4F9A4A);
    for (int k = 0; k < 8; ++k) {
        CirclePath(cr, r.Range(0, W), r.Range(520, 580), 6);
        Soft(cr, k % 2 ? 0xFF7FA8 : 0xFFB347, 1);
    }
}
// Uses no chance, but keeps the unnamed Random parameter because the function pointer in SCENES
// demands this signature.
void Kitchen(cairo_t* cr, Random&) {
    Room(cr, 0xFFF0D6, 0xD9B58E, 430);
    // A chequerboard: y / 40 % 2 starts every second row 40 further right, and the step of 80
    // leaves every other square bare. The rows run down to 420, so the lower ones must be painted
    // before the cupboards that stand in front of them.
    for (int y = 0; y < 200; y += 40)
        for (int x = (y / 40 % 2) * 40; x < W; x += 80) {
            cairo_rectangle(cr, x, 220 + y, 40, 40);
            SetColour(cr, 0xFFFFFF, 0.5);
            cairo_fill(cr);
        }
    WindowAt(cr, 320, 40, 200, 150, 0xAEE0FF);
    // Cupboards and the worktop.
    cairo_rectangle(cr, 0, 330, W, 100);
    Soft(cr, 0x9FD3C7);
    for (int x = 0; x < W; x += 140) {
        RoundRectPath(cr, x + 10, 345, 120, 75, 6);
        Soft(cr, 0xB8E2D8, 1.5);
        CirclePath(cr, x + 120, 382, 4);
        Soft(cr, 0xFFFFFF, 1);
    }
    cairo_rectangle(cr, 0, 320, W, 14);
    Soft(cr, 0xE8D2B8);
}
void Bedroom(cairo_t* cr, Random& r) {
    Room(cr, 0xE4DCFF, 0xC9A88E, 440);
    // The wall's stars go down before the window and the bed, so none ends up on the glass or the
    // quilt.
    for (int k = 0; k < 30; ++k) {
        StarPath(cr, r.Range(0, W), r.Range(0, 300), 6, 2.5, 5);
        SetColour(cr, 0xFFFFFF, 0.7);
        cairo_fill(cr);
    }
    WindowAt(cr, 80, 60, 170, 150, 0x5A6AB8);
    // A bed with a patchwork quilt.
    RoundRectPath(cr, 470, 250, 30, 230, 8);
    Soft(cr, 0xB8845A);
    RoundRectPath(cr, 480, 360, 340, 90, 10);
    Soft(cr, 0xFFB8D0);
    // Patches 60 wide at a step of 75: the last ends at 805, inside the quilt's right edge at 820.
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, 520 + k * 75, 370, 60, 70);
        Soft(cr, k % 2 ? 0xFFE3A8 : 0xB8E2FF, 1.5);
    }
    RoundRectPath(cr, 500, 320, 90, 44, 18);
    Soft(cr, 0xFFFFFF);
    RoundRectPath(cr, 300, 500, 240, 60, 30);
    Soft(cr, 0x9FD3C7, 1.5);
}
void Playground(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 380, 0x92D2FF, 0xE3F5FF);
    SunAt(cr, 740, 80, 40);
    CloudAt(cr, 300, 80, 1.1);
    Hill(cr, 370, 10, 2, 0, 0xA8DB84);
    // A slide and swings.
    Line(cr, 120, 380, 120, 200, 0xF0605A, 10);
    Line(cr, 180, 380, 180, 200, 0xF0605A, 10);
    for (int y = 220; y < 380; y += 30)
        Line(cr, 120, y, 180, y, 0xF0605A, 6);
    cairo_new_path(cr);
    cairo_move_to(cr, 180, 205);
    cairo_curve_to(cr, 260, 220, 280, 360, 360, 380);
    Stroke(cr, 0xFFC933, 22);
    Line(cr, 560, 380, 600, 180, 0x4C8DF0, 10);
    Line(cr, 800, 380, 760, 180, 0x4C8DF0, 10);
    Line(cr, 590, 185, 770, 185, 0x4C8DF0, 12);
    // x is a swing's left rope and x + 40 its right one. The seat is 52 wide from x - 6, so it
    // sticks out 6 beyond each rope, and its top at 318 hides the rope ends at 320.
    for (double x : {640.0, 710.0}) {
        Line(cr, x, 190, x, 320, SOFT_INK, 3);
        Line(cr, x + 40, 190, x + 40, 320, SOFT_INK, 3);
        RoundRectPath(cr, x - 6, 318, 52, 10, 4);
        Soft(cr, 0xFF9E2E);
    }
    cairo_rectangle(cr, 380, 440, 160, 100);
    Soft(cr, 0xF6DFA0);
    Grass(cr, r, 400, 580, 40, 0x86C460);
}
void Circus(cairo_t* cr, Random&) {
    Gradient(cr, 0, H, 0xFFCFD8, 0xFFF0E0);
    // Stripes share one point above the page and widen to 30 at the bottom, 70 apart: k = 1 stands
    // on 30 to 60. The gaps of 40 let the gradient through.
    for (int k = 0; k < 14; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, W / 2, -20);
        cairo_line_to(cr, k * 70 - 40, 440);
        cairo_line_to(cr, k * 70 + 30 - 40, 440);
        cairo_close_path(cr);
        SetColour(cr, k % 2 ? 0xF0605A : 0xFFFFFF, k % 2 ? 0.55 : 0.6);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, W / 2, 560, 380, PI, 2 * PI);
    cairo_close_path(cr);
    Soft(cr, 0xE8C07A);
    cairo_new_path(cr);
    cairo_arc(cr, W / 2, 560, 300, PI, 2 * PI);
    cairo_close_path(cr);
    Soft(cr, 0xF6D89A);
    // Bulbs sit on the rim of the outer ring, so centre and radius must match that arc. Dividing
    // by 19, not 20, puts the first bulb at PI and the last at 2 PI, one on each end of the half
    // circle.
    for (int k = 0; k < 20; ++k) {
        const double a = PI + k * PI / 19;
        CirclePath(cr, W / 2 + 380 * std::cos(a), 560 + 380 * std::sin(a), 8);
        Soft(cr, k % 2 ? 0xFFE066 : 0x6EC6FF, 1.5);
    }
}
void Harbour(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 330, 0x8ECBFF, 0xE0F3FF);
    CloudAt(cr, 200, 80, 1.2);
    SunAt(cr, 700, 90, 38);
    Gradient(cr, 330, H, 0x6FBCE8, 0x3D8FC8);
    for (int k = 0; k < 20; ++k) {
        const double x = r.Range(0, W), y = r.Range(350, 580);
        Line(cr, x, y, x + 30, y, 0xFFFFFF, 2.5);
    }
    // The quay with its bollards.
    cairo_rectangle(cr, 0, 300, 300, 60);
    Soft(cr, 0xC9B49A);
    for (int x = 10; x < 300; x += 40) {
        cairo_rectangle(cr, x, 300, 36, 30);
        Soft(cr, 0xB8A088, 1);
    }
    for (double x : {60.0, 200.0}) {
        RoundRectPath(cr, x, 280, 20, 24, 6);
        Soft(cr, 0x4A4458);
    }
    // Odd houses start 30 higher and are 30 taller, so all of them end at 330, where the water
    // begins.
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, 340 + k * 120, 230 - (k % 2) * 30, 90, 100 + (k % 2) * 30);
        Soft(cr, k % 2 ? 0xFFD6A8 : 0xC9E6FF);
    }
}
void Mountains(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 420, 0x8FC8FF, 0xE5F2FF);
    CloudAt(cr, 150, 90, 1.1);
    // For each peak: x of the summit, y of the summit, and half the width of its foot at y = 440.
    const double peaks[][3] = {{180, 150, 260}, {440, 90, 300}, {700, 160, 260}};
    for (const auto& p : peaks) {
        PolyPath(cr, {p[0] - p[2], 440, p[0], p[1], p[0] + p[2], 440});
        Soft(cr, 0xA9B8D8);
        // The snow cap reaches 50 to each side at 60 below the summit, and the slopes must be at
        // least that wide there. The middle peak is the tightest: 300 * 60 / 350 gives about 51. A
        // taller or narrower mountain would leave snow hanging in the air.
        PolyPath(cr, {p[0] - 50, p[1] + 60, p[0], p[1], p[0] + 50, p[1] + 60, p[0] + 20, p[1] + 48,
                      p[0], p[1] + 64, p[0] - 20, p[1] + 48});
        Soft(cr, 0xFFFFFF, 0);
    }
    Hill(cr, 430, 20, 2, 0.5, 0x9FCF88);
    for (int k = 0; k < 6; ++k)
        PineAt(cr, 60 + k * 150 + r.Range(-20, 20), 480, 0.9);
    Grass(cr, r, 480, 580, 40, 0x86C460);
}
void Garden(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 370, 0x9ED8FF, 0xEAF8FF);
    SunAt(cr, 100, 90, 40);
    CloudAt(cr, 600, 80, 1.1);
    HouseAt(cr, 560, 330, 220, 150, 0xFFE6C2, 0xE8645A);
    cairo_rectangle(cr, 0, 330, W, H - 330);
    Soft(cr, 0x8ED36E, 0);
    for (int x = 0; x < W; x += 36) {
        // The .0 makes each x a double: x is a running int, and C++ rejects narrowing a
        // non-constant int to double inside braces. Pickets are 24 wide at a step of 36, with the
        // tip in the middle at x + 16.
        PolyPath(cr, {x + 4.0, 370, x + 4.0, 318, x + 16.0, 306, x + 28.0, 318, x + 28.0, 370});
        Soft(cr, 0xFFFFFF, 1.5);
    }
    Line(cr, 0, 332, W, 332, 0xFFFFFF, 6);
    for (int k = 0; k < 3; ++k) {
        RoundRectPath(cr, 60 + k * 260, 440, 180, 60, 24);
        Soft(cr, 0xA87A50, 1.5);
    }
    Flowers(cr, r, 420, 580, 80);
}
void Park(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 390, 0x99D5FF, 0xE8F6FF);
    CloudAt(cr, 400, 70, 1.3);
    Hill(cr, 380, 14, 2, 0, 0x9AD67C);
    TreeAt(cr, 100, 400, 1.6);
    TreeAt(cr, 720, 390, 1.5, 0x7CCB6B);
    // The path is one closed shape, up its left edge, across the far end and down the right edge.
    // It shrinks from 160 wide at the page's bottom to 60 at 390, which makes it lead into the
    // distance.
    cairo_new_path(cr);
    cairo_move_to(cr, 300, H);
    cairo_curve_to(cr, 380, 500, 360, 440, 440, 390);
    cairo_line_to(cr, 500, 390);
    cairo_curve_to(cr, 440, 450, 480, 500, 460, H);
    cairo_close_path(cr);
    Soft(cr, 0xF2DDB0, 1.5);
    // A pond and a bench.
    EllipsePath(cr, 640, 500, 140, 46);
    Soft(cr, 0x8FD3F0);
    cairo_rectangle(cr, 160, 440, 120, 12);
    Soft(cr, 0xB8845A);
    cairo_rectangle(cr, 160, 416, 120, 10);
    Soft(cr, 0xB8845A);
    Line(cr, 170, 452, 170, 476, SOFT_INK, 4);
    Line(cr, 270, 452, 270, 476, SOFT_INK, 4);
    Grass(cr, r, 420, 580, 50, 0x7CC25E);
}
void Castle(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 430, 0xB4D7FF, 0xF0F4FF);
    CloudAt(cr, 140, 80, 1.1);
    CloudAt(cr, 720, 110, 0.9);
    const uint32_t stone = 0xD8D0E8;
    cairo_rectangle(cr, 260, 200, 320, 240);
    Soft(cr, stone);
    // The towers cover 220 to 300 and 540 to 620, each hiding 40 of the wall's ends at 260 and
    // 580, so they must come after the wall.
    for (double x : {220.0, 540.0}) {
        cairo_rectangle(cr, x, 140, 80, 300);
        Soft(cr, stone);
        PolyPath(cr, {x - 10, 140, x + 40, 60, x + 90, 140});
        Soft(cr, 0xB07AE8);
        Line(cr, x + 40, 60, x + 40, 30, SOFT_INK, 3);
        PolyPath(cr, {x + 40, 30, x + 66, 38, x + 40, 46});
        Soft(cr, 0xFF7FA8, 1);
    }
    // The battlements reach down to 202 while the wall starts at 200; the overlap of 2 prevents a
    // gap between them.
    for (int x = 260; x < 580; x += 40) {
        cairo_rectangle(cr, x, 180, 24, 22);
        Soft(cr, stone);
    }
    RoundRectPath(cr, 380, 320, 80, 120, 40);
    Soft(cr, 0x9A6A44);
    Hill(cr, 440, 10, 2, 0, 0x97C97A);
    Grass(cr, r, 460, 580, 40, 0x7CC25E);
}
void Desert(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 380, 0xFFD28A, 0xFFF1CF);
    SunAt(cr, 680, 110, 56);
    Hill(cr, 360, 40, 1.5, 0.4, 0xF5D08A);
    Hill(cr, 430, 30, 2.2, 2.2, 0xF0C77E);
    for (double x : {140.0, 560.0}) {
        RoundRectPath(cr, x, 300, 34, 160, 17);
        Soft(cr, 0x6CB85A);
        RoundRectPath(cr, x - 34, 340, 24, 60, 12);
        Soft(cr, 0x6CB85A);
        RoundRectPath(cr, x + 44, 320, 24, 60, 12);
        Soft(cr, 0x6CB85A);
    }
    PolyPath(cr, {300, 380, 380, 260, 460, 380});
    Soft(cr, 0xE8B870);
    for (int k = 0; k < 30; ++k) {
        CirclePath(cr, r.Range(0, W), r.Range(460, 580), 2);
        Soft(cr, 0xD8A860, 0);
    }
}
void Lake(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 320, 0x8FD0FF, 0xE7F7FF);
    SunAt(cr, 400, 90, 40);
    Hill(cr, 300, 40, 2, 0.8, 0x8FC878);
    EllipsePath(cr, W / 2, 440, 380, 120);
    Soft(cr, 0x7FC6EE);
    // These ranges are typed in, not derived from the lake's ellipse, so moving or shrinking the
    // lake means adjusting them as well.
    for (int k = 0; k < 12; ++k) {
        const double x = r.Range(200, 640), y = r.Range(360, 520);
        Line(cr, x, y, x + 36, y, 0xFFFFFF, 2.5);
    }
    for (int k = 0; k < 5; ++k) {
        Line(cr, 60 + k * 14, 560, 56 + k * 14, 470, 0x5A8A4A, 4);
        // Centred on the stem's upper end, so both must keep the same x and the height 470.
        EllipsePath(cr, 56 + k * 14, 470, 5, 16);
        Soft(cr, 0x9A6A44, 1);
    }
    Grass(cr, r, 300, 340, 40, 0x6AAE55);
}
void Orchard(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 400, 0xA5DAFF, 0xEDF8FF);
    CloudAt(cr, 620, 80, 1.2);
    Hill(cr, 390, 16, 2, 0, 0xA4D67A);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5; ++k) {
            // The second row stands 150 lower, half a step to the side and 1.2 times as large, and
            // is painted later, so it reads as the nearer one.
            const double x = 60 + k * 180 + row * 90, y = 380 + row * 150;
            TreeAt(cr, x, y, 1.0 + row * 0.2, row ? 0x6CC26B : 0x8CCF7A);
            for (int a = 0; a < 5; ++a) {
                CirclePath(cr, x + r.Range(-34, 34), y - r.Range(40, 90), 6);
                Soft(cr, 0xF0504A, 1.5);
            }
        }
    Grass(cr, r, 420, 580, 40, 0x7CC25E);
}
void RainyStreet(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 430, 0x8E9CB5, 0xC9D2DF);
    CloudAt(cr, 200, 60, 1.6, 0xB8C2D0);
    CloudAt(cr, 620, 70, 1.4, 0xB8C2D0);
    for (int k = 0; k < 4; ++k)
        HouseAt(cr, 40 + k * 210, 430, 150, 160, k % 2 ? 0xE8D8C8 : 0xD8E0EC, 0x8A7A9A);
    cairo_rectangle(cr, 0, 430, W, H - 430);
    Soft(cr, 0x9AA3AE, 0);
    for (int k = 0; k < 5; ++k) {
        EllipsePath(cr, r.Range(60, W - 60), r.Range(480, 560), r.Range(40, 70), 10);
        Soft(cr, 0xB8D8F0, 0);
    }
    // Rain comes last to fall in front of everything; each drop leans 4 to the left over a fall of
    // 14.
    for (int k = 0; k < 120; ++k) {
        const double x = r.Range(0, W), y = r.Range(0, H);
        Line(cr, x, y, x - 4, y + 14, 0xE6F0FF, 2);
    }
}
void AutumnWood(cairo_t* cr, Random& r) {
    Gradient(cr, 0, 400, 0xFFD6A5, 0xFFF1DC);
    Hill(cr, 390, 14, 2, 0, 0xE8B070);
    const uint32_t leaves[] = {0xF09A3A, 0xE8645A, 0xFFC44D};
    for (int k = 0; k < 6; ++k)
        TreeAt(cr, 60 + k * 150 + r.Range(-20, 20), 420 + (k % 2) * 40, 1.3, leaves[k % 3]);
    for (int k = 0; k < 60; ++k) {
        Saved s(cr);
        cairo_translate(cr, r.Range(0, W), r.Range(430, 580));
        // Half a turn is enough, since an ellipse looks the same after PI.
        cairo_rotate(cr, r.Range(0, PI));
        EllipsePath(cr, 0, 0, 8, 4);
        Soft(cr, leaves[k % 3], 0);
    }
}
void SpaceStationScene(cairo_t* cr, Random& r) {
    Gradient(cr, 0, H, 0x0E1233, 0x2C2A66);
    // Stars are asked for down to H; the floor painted later from 470 covers the lower ones.
    Stars(cr, r, H, 140);
    CirclePath(cr, 720, 120, 70);
    Soft(cr, 0x6E9CF0, 0);
    CirclePath(cr, 700, 100, 24);
    Soft(cr, 0x8FE07A, 0);
    // A big round window frame and the station's floor.
    cairo_rectangle(cr, 0, 470, W, H - 470);
    Soft(cr, 0x8C93A8, 0);
    for (int x = 0; x < W; x += 70) {
        cairo_rectangle(cr, x + 4, 480, 62, 40);
        Soft(cr, 0xA8B0C4, 1.5);
    }
    for (int k = 0; k < 6; ++k) {
        CirclePath(cr, 60 + k * 150, 545, 8);
        Soft(cr, k % 2 ? 0x8FE07A : 0xFF7F7F, 1);
    }
}
void PartyRoom(cairo_t* cr, Random& r) {
    Room(cr, 0xFFE1EF, 0xE8B98F, 440);
    const uint32_t c[] = {0xF0504A, 0xFFD23F, 0x4CC26B, 0x4C8DF0, 0xB07AE8};
    for (int row = 0; row < 2; ++row) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 30 + row * 60);
        cairo_curve_to(cr, 280, 110 + row * 60, 560, 110 + row * 60, W, 30 + row * 60);
        Stroke(cr, SOFT_INK, 2);
        for (int k = 0; k < 14; ++k) {
            const double x = 20 + k * 60, t = x / W;
            // Hangs each flag on the string. With end points at 30 and both control points at 110,
            // the curve's height is 30 + 240 t (1 - t), which is what 4 * 80 * 0.75 comes to; at t
            // = 0.5 both give 90. Taking t as x / W relies on the control points lying at a third
            // and two thirds of W, so change curve and formula together.
            const double y = 30 + row * 60 + 4 * 80 * t * (1 - t) * 0.75;
            PolyPath(cr, {x - 14, y, x + 14, y, x, y + 30});
            // Adding row starts the second string one colour later, so the two strings do not
            // repeat each other flag for flag.
            Soft(cr, c[(k + row) % 5], 1.5);
        }
    }
    for (int k = 0; k < 60; ++k) {
        CirclePath(cr, r.Range(0, W), r.Range(150, 430), 3);
        SetColour(cr, c[k % 5], 0.5);
        cairo_fill(cr);
    }
    RoundRectPath(cr, 250, 400, 340, 24, 6);
    Soft(cr, 0xFFFFFF);
    Line(cr, 280, 424, 280, 520, SOFT_INK, 6);
    Line(cr, 560, 424, 560, 520, SOFT_INK, 6);
}

struct SceneEntry {
    const char* name;
    void (*draw)(cairo_t*, Random&);
};

// The position in this table is the page number from 0. A list longer than SCENE_COUNT does not
// compile, but a shorter one does and leaves null names and painters at the end. Moving a scene
// also changes its random details, because the seed follows the page.
const SceneEntry SCENES[SCENE_COUNT] = {
    {"meadow", Meadow},
    {"beach", Beach},
    {"under the sea", UnderSea},
    {"night sky", NightSky},
    {"farm", Farm},
    {"town", Town},
    {"forest", Forest},
    {"snow", Snow},
    {"jungle", Jungle},
    {"kitchen", Kitchen},
    {"bedroom", Bedroom},
    {"playground", Playground},
    {"circus", Circus},
    {"harbour", Harbour},
    {"mountains", Mountains},
    {"garden", Garden},
    {"park", Park},
    {"castle", Castle},
    {"desert", Desert},
    {"lake", Lake},
    {"orchard", Orchard},
    {"rainy street", RainyStreet},
    {"autumn wood", AutumnWood},
    {"space station", SpaceStationScene},
    {"party room", PartyRoom},
};

} // namespace

// The page is not checked, so it must lie from 0 to SCENE_COUNT - 1. The name is a string literal:
// it lives as long as the program and is not to be freed.
const char* SceneName(int page) {
    return SCENES[page].name;
}

Raster DrawScene(int page) {
    Canvas canvas(PAGE_WIDTH, PAGE_HEIGHT, CAIRO_FORMAT_RGB24);
    cairo_t* cr = canvas.Cr();
    // Painters need not cover the whole page; what they leave free stays white.
    SetColour(cr, 0xFFFFFF);
    cairo_paint(cr);
    // The low 16 bits of the constant are zero, so the page number fills them and each page gets
    // its own seed: page 3 uses 0x9A6E0003.
    Random rnd(0x9A6E0000u + static_cast<uint32_t>(page));
    SCENES[page].draw(cr, rnd);
    return canvas.ToRaster();
}
