// Sheet 3: vehicles, side on, facing right, with round cheerful wheels.

#include "tools/generator/Paint.h"
#include "tools/generator/StickerArt.h"

#include <cmath>

namespace {

// One pale blue for windows, portholes and the helicopter's canopy, written as 0xRRGGBB, so a
// change here recolours them together.
constexpr uint32_t GLASS = 0xBFE6FF;

// x and y are the centre. The pale hub goes on after the dark tyre or it would be hidden; at r =
// 11 its radius is 4.95. Most vehicles draw their wheels last, so that the tyres cover the lower
// edge of the body.
void Wheel(cairo_t* cr, double x, double y, double r) {
    Circle(cr, x, y, r, 0x4A4458);
    Circle(cr, x, y, r * 0.45, 0xDADDE6, 2);
}

// A pane with a slanted white glint. The glint's edges follow the width: with w = 14 it runs from
// x + 6.3 to x + 8.4 at the top and from x + 3 to x + 5.1 at the bottom, 2.1 wide at both ends. It
// keeps 3 units off the top and bottom edges, so h must be more than 6.
void Glass(cairo_t* cr, double x, double y, double w, double h, double r = 3) {
    RoundRectPath(cr, x, y, w, h, r);
    Fill(cr, GLASS, 2);
    PolyPath(cr, {x + 3, y + h - 3, x + w * 0.45, y + 3, x + w * 0.6, y + 3, x + 3 + w * 0.15,
                  y + h - 3});
    // At 60 per cent opacity the blue of the pane still shows through.
    SetColour(cr, 0xFFFFFF, 0.6);
    cairo_fill(cr);
}

// A car body with a cabin; the callers add what makes each one itself.
void CarBody(cairo_t* cr, uint32_t colour, double cabinFront = 68) {
    // Clockwise from the back of the roof: windscreen, bonnet, nose, underside, tail. cabinFront
    // slides the windscreen, its foot and the front window together. At 68 the roof ends at x = 60
    // and the glass meets the bonnet at 72. Near 58 the front window's top edge would shrink to
    // nothing, since it starts at 48 and ends at cabinFront - 10.
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 44);
    cairo_line_to(cr, cabinFront - 8, 44);
    cairo_line_to(cr, cabinFront + 4, 56);
    cairo_line_to(cr, 88, 58);
    cairo_curve_to(cr, 96, 60, 96, 76, 90, 78);
    cairo_line_to(cr, 10, 78);
    cairo_curve_to(cr, 4, 76, 4, 60, 12, 58);
    cairo_line_to(cr, 20, 56);
    cairo_close_path(cr);
    Fill(cr, colour);
    PolyPath(cr, {28, 48, 44, 48, 44, 58, 24, 58});
    Fill(cr, GLASS, 2);
    PolyPath(cr, {48, 48, cabinFront - 10, 48, cabinFront - 1, 58, 48, 58});
    Fill(cr, GLASS, 2);
    Circle(cr, 91, 65, 3, 0xFFE680, 1.5);
    // The axles sit on the underside at y = 78, so half of each wheel hangs below the body.
    Wheel(cr, 26, 78, 11);
    Wheel(cr, 74, 78, 11);
}

void Car(cairo_t* cr) {
    CarBody(cr, 0xF0605A);
}
void Taxi(cairo_t* cr) {
    // The whole car comes first, because the sign and checks are painted over it. The sign's foot
    // at y = 44 rests on the roof line.
    CarBody(cr, 0xFFD23F);
    RoundRectPath(cr, 36, 34, 18, 10, 3);
    Fill(cr, 0xFFFFFF, 2);
    // Checks start at x = 14, 28, 42 and 56; each is 7 wide with a gap of 7 after it.
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, 14 + k * 14, 64, 7, 5);
        FillPlain(cr, INK);
    }
}
void Police(cairo_t* cr) {
    CarBody(cr, 0x4C7DE0);
    cairo_rectangle(cr, 10, 62, 80, 6);
    FillPlain(cr, 0xFFFFFF);
    // Two lamps with one unit between them, 38 to 45 and 46 to 53, both standing on the roof at y
    // = 44.
    RoundRectPath(cr, 38, 34, 7, 10, 2);
    Fill(cr, 0xF0605A, 2);
    RoundRectPath(cr, 46, 34, 7, 10, 2);
    Fill(cr, 0x4CB8FF, 2);
}
void Ambulance(cairo_t* cr) {
    RoundRectPath(cr, 6, 30, 62, 48, 6);
    Fill(cr, 0xFFFFFF);
    // The cab starts at x = 66, two units inside the box, so no gap shows between them.
    PolyPath(cr, {66, 40, 82, 40, 94, 58, 94, 78, 66, 78});
    Fill(cr, 0xFFFFFF);
    Glass(cr, 70, 44, 14, 14);
    // The two bars of the cross, 18 by 6 and 6 by 18, share the centre (37, 47). Moving one means
    // moving the other.
    cairo_rectangle(cr, 28, 44, 18, 6);
    FillPlain(cr, 0xF0605A);
    cairo_rectangle(cr, 34, 38, 6, 18);
    FillPlain(cr, 0xF0605A);
    cairo_rectangle(cr, 6, 64, 88, 5);
    FillPlain(cr, 0xF0605A);
    RoundRectPath(cr, 30, 22, 12, 8, 2);
    Fill(cr, 0x4CB8FF, 2);
    Wheel(cr, 24, 78, 11);
    Wheel(cr, 76, 78, 11);
}
void RaceCar(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 70);
    cairo_line_to(cr, 10, 52);
    cairo_line_to(cr, 40, 52);
    cairo_line_to(cr, 50, 42);
    cairo_line_to(cr, 62, 42);
    cairo_line_to(cr, 66, 56);
    cairo_line_to(cr, 96, 62);
    cairo_line_to(cr, 96, 72);
    cairo_close_path(cr);
    Fill(cr, 0x4CC26B);
    // The rear wing stands on the body's back edge, as both have y = 52 there.
    PolyPath(cr, {4, 40, 18, 40, 18, 52, 10, 52});
    Fill(cr, 0x4CC26B);
    Circle(cr, 56, 50, 6, 0xFFD23F, 2);
    Circle(cr, 32, 62, 7, 0xFFFFFF, 2);
    StarPath(cr, 32, 62, 5, 2.2, 5);
    Fill(cr, 0xF0504A, 1);
    Wheel(cr, 22, 74, 12);
    Wheel(cr, 78, 74, 12);
}
void Jeep(cairo_t* cr) {
    RoundRectPath(cr, 8, 46, 84, 28, 4);
    Fill(cr, 0x7FA64A);
    PolyPath(cr, {24, 46, 28, 26, 64, 26, 68, 46});
    Fill(cr, 0x7FA64A);
    // The panes end at x = 45 and start again at 49, which leaves a pillar of four units in the
    // cabin colour.
    Glass(cr, 31, 30, 14, 14);
    Glass(cr, 49, 30, 14, 14);
    Circle(cr, 8, 56, 9, 0x4A4458);
    Wheel(cr, 26, 76, 12);
    Wheel(cr, 74, 76, 12);
}
void Camper(cairo_t* cr) {
    RoundRectPath(cr, 6, 30, 88, 46, 12);
    Fill(cr, 0x6EC6E6);
    cairo_rectangle(cr, 7, 56, 86, 20);
    FillPlain(cr, 0xFFFFFF);
    // The white panel lies over the edge of the body, so the same rounded shape is traced again
    // and stroked in ink on top of it.
    RoundRectPath(cr, 6, 30, 88, 46, 12);
    Stroke(cr, INK, 2.5);
    Glass(cr, 14, 36, 16, 14);
    Glass(cr, 36, 36, 16, 14);
    Glass(cr, 72, 36, 16, 16);
    RoundRectPath(cr, 56, 38, 12, 34, 3);
    Fill(cr, 0xFFB347, 2);
    Wheel(cr, 24, 78, 11);
    Wheel(cr, 76, 78, 11);
}
// Both buses share this drawing. The flag picks the colour of the band and adds the stop sign; the
// paint comes from the caller.
void Bus(cairo_t* cr, uint32_t colour, bool school) {
    RoundRectPath(cr, 4, 24, 92, 52, 8);
    Fill(cr, colour);
    for (int k = 0; k < 4; ++k)
        Glass(cr, 10 + k * 18, 32, 14, 16);
    // A taller pane for the front. The fourth side window ends at x = 78, so this one starts clear
    // of it at 82.
    Glass(cr, 82, 32, 10, 22);
    cairo_rectangle(cr, 5, 58, 90, 4);
    FillPlain(cr, school ? INK : 0xFFFFFF);
    if (school) {
        // A red stop sign folded out at the side, as on a school bus.
        cairo_new_path(cr);
        // Starting at an eighth of PI turns the octagon so that it has flat sides at the top,
        // bottom, left and right. The first corner is about (50.5, 70.7). With the path just
        // emptied, the first cairo_line_to acts as a move, so no stray line leads into the sign.
        for (int k = 0; k < 8; ++k)
            cairo_line_to(cr, 44 + 7 * std::cos(PI / 8 + k * PI / 4),
                          68 + 7 * std::sin(PI / 8 + k * PI / 4));
        cairo_close_path(cr);
        Fill(cr, 0xF0504A, 2);
    }
    Wheel(cr, 22, 78, 11);
    Wheel(cr, 76, 78, 11);
}
void CityBus(cairo_t* cr) {
    Bus(cr, 0xF0605A, false);
}
void SchoolBus(cairo_t* cr) {
    Bus(cr, 0xFFC933, true);
}
void FireEngine(cairo_t* cr) {
    RoundRectPath(cr, 4, 44, 66, 32, 4);
    Fill(cr, 0xE8443A);
    PolyPath(cr, {68, 34, 84, 34, 96, 52, 96, 76, 68, 76});
    Fill(cr, 0xE8443A);
    Glass(cr, 72, 38, 12, 14);
    // The ladder on top.
    RoundRectPath(cr, 6, 30, 58, 10, 2);
    Fill(cr, 0xDADDE6, 2);
    // Rungs at x = 14 to 54 in steps of 8. Counting from 1 leaves out a rung on the ladder's rear
    // edge at x = 6.
    for (int k = 1; k < 7; ++k)
        Line(cr, 6 + k * 8, 30, 6 + k * 8, 40, INK, 1.5);
    RoundRectPath(cr, 72, 26, 10, 8, 2);
    Fill(cr, 0x4CB8FF, 2);
    Circle(cr, 30, 60, 7, 0xFFD23F, 2);
    Wheel(cr, 22, 78, 11);
    Wheel(cr, 78, 78, 11);
}
void Truck(cairo_t* cr) {
    RoundRectPath(cr, 4, 24, 62, 52, 4);
    Fill(cr, 0xFFB347);
    PolyPath(cr, {66, 38, 82, 38, 96, 54, 96, 76, 66, 76});
    Fill(cr, 0x4C8DF0);
    Glass(cr, 70, 42, 12, 14);
    HeartPath(cr, 35, 48, 11);
    Fill(cr, 0xFF6FA0, 2);
    Wheel(cr, 20, 78, 11);
    Wheel(cr, 44, 78, 11);
    Wheel(cr, 80, 78, 11);
}
void TowTruck(cairo_t* cr) {
    RoundRectPath(cr, 8, 56, 62, 20, 3);
    Fill(cr, 0x9B6FE0);
    PolyPath(cr, {50, 30, 70, 30, 92, 50, 92, 76, 50, 76});
    Fill(cr, 0x9B6FE0);
    Glass(cr, 56, 36, 16, 14);
    // The jib leans back from the deck to (10, 28) and the cable drops from that same point, so
    // the two must move together.
    Line(cr, 30, 56, 10, 28, INK, 5);
    Line(cr, 10, 28, 10, 48, INK, 2.5);
    // cairo_arc joins itself to an existing current point with a line, so the path is emptied
    // first. The hook runs from its bottom, round the left side at x = 10 where the cable hangs,
    // to just past its top, and stays open on the right.
    cairo_new_path(cr);
    cairo_arc(cr, 14, 50, 4, PI * 0.5, PI * 1.6);
    Stroke(cr, INK, 2.5);
    Circle(cr, 60, 26, 4, 0xFFB347, 2);
    Wheel(cr, 26, 78, 11);
    Wheel(cr, 74, 78, 11);
}
void Tractor(cairo_t* cr) {
    RoundRectPath(cr, 30, 40, 60, 26, 4);
    Fill(cr, 0x4CC26B);
    // The cab goes over the back of the bonnet, which reaches in as far as x = 30.
    RoundRectPath(cr, 14, 20, 34, 42, 4);
    Fill(cr, 0x4CC26B);
    Glass(cr, 20, 26, 22, 18);
    RoundRectPath(cr, 70, 26, 6, 14, 2);
    Fill(cr, 0x4A4458, 2);
    Wheel(cr, 28, 70, 22);
    Wheel(cr, 78, 76, 14);
}
void Digger(cairo_t* cr) {
    // The corner radius is half the height, so the track ends in full half circles. The rollers
    // sit on its middle line at y = 79.
    RoundRectPath(cr, 6, 70, 60, 18, 9);
    Fill(cr, 0x4A4458);
    for (int k = 0; k < 4; ++k)
        Circle(cr, 16 + k * 14, 79, 5, 0xDADDE6, 1.5);
    RoundRectPath(cr, 10, 44, 52, 26, 4);
    Fill(cr, 0xFFC933);
    RoundRectPath(cr, 14, 22, 26, 24, 4);
    Fill(cr, 0xFFC933);
    Glass(cr, 18, 26, 18, 16);
    Line(cr, 56, 50, 80, 26, 0xFFC933, 10);
    // This second arm starts at (80, 26), where the first ends. The bucket follows last and covers
    // the lower end.
    Line(cr, 80, 26, 90, 56, 0xFFC933, 8);
    PolyPath(cr, {82, 56, 98, 52, 94, 70, 80, 68});
    Fill(cr, 0x9AA6B8);
}
void Mixer(cairo_t* cr) {
    PolyPath(cr, {66, 36, 82, 36, 96, 52, 96, 76, 66, 76});
    Fill(cr, 0xF0605A);
    Glass(cr, 70, 40, 12, 14);
    RoundRectPath(cr, 4, 66, 64, 10, 2);
    Fill(cr, 0x9AA6B8);
    // Holds the drawing state until Mixer returns, so the tilt below applies to whatever else is
    // drawn in this function after it. The wheels are therefore added by MixerWheels.
    Saved s(cr);
    cairo_translate(cr, 34, 48);
    // A negative angle turns anticlockwise on screen, lifting the end of the drum nearest the cab
    // by about 14 degrees. The drum and its stripes are then given around (0, 0).
    cairo_rotate(cr, -0.25);
    Ellipse(cr, 0, 0, 30, 19, 0xFFFFFF);
    for (int k = -2; k <= 2; ++k)
        Line(cr, k * 10 - 4, -16, k * 10 + 4, 16, 0xF0605A, 4);
}
// This is the function the table uses. By the time the wheels are drawn, Mixer has put the
// transform back, so they stand upright and level.
void MixerWheels(cairo_t* cr) {
    Mixer(cr);
    Wheel(cr, 20, 78, 11);
    Wheel(cr, 46, 78, 11);
    Wheel(cr, 80, 78, 11);
}
void IceCreamVan(cairo_t* cr) {
    RoundRectPath(cr, 4, 30, 92, 46, 10);
    Fill(cr, 0xFFC2DC);
    RoundRectPath(cr, 12, 38, 40, 20, 3);
    Fill(cr, 0xFFFFFF, 2);
    Glass(cr, 74, 38, 16, 18);
    // A big cone on the roof.
    PolyPath(cr, {50, 28, 58, 28, 54, 10}, true);
    PolyPath(cr, {46, 18, 62, 18, 54, 34});
    Fill(cr, 0xF2B562, 2);
    // The scoop follows the cone so that it hides the cone's flat top at y = 18.
    Circle(cr, 54, 14, 8, 0x8FE0C9, 2);
    // Scallops of an awning along the top of the hatch. y grows downwards, so the arc from 0 to PI
    // is the lower half. Centres 10 apart with a radius of 5 make them touch, from x = 13 to 53,
    // blue and pink in turn.
    for (int k = 0; k < 4; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, 18 + k * 10, 38, 5, 0, PI);
        Fill(cr, k % 2 ? 0xFF8FB0 : 0x6EC6FF, 1.5);
    }
    Wheel(cr, 24, 78, 11);
    Wheel(cr, 76, 78, 11);
}
void SteamTrain(cairo_t* cr) {
    RoundRectPath(cr, 10, 46, 56, 28, 6);
    Fill(cr, 0x4C8DF0);
    RoundRectPath(cr, 60, 26, 32, 48, 4);
    Fill(cr, 0xF0605A);
    Glass(cr, 66, 32, 20, 16);
    RoundRectPath(cr, 18, 28, 12, 18, 2);
    Fill(cr, 0x4A4458);
    Circle(cr, 20, 16, 7, 0xFFFFFF, 2);
    Circle(cr, 30, 10, 5, 0xFFFFFF, 2);
    PolyPath(cr, {10, 74, 2, 84, 14, 84});
    Fill(cr, 0xFFC933, 2);
    // Different sizes but one rail: 80 + 10 and 78 + 12 both reach y = 90.
    Wheel(cr, 26, 80, 10);
    Wheel(cr, 48, 80, 10);
    Wheel(cr, 78, 78, 12);
}
void Tram(cairo_t* cr) {
    Line(cr, 50, 20, 40, 4, INK, 2.5);
    Line(cr, 40, 4, 64, 4, INK, 2.5);
    RoundRectPath(cr, 6, 20, 88, 56, 10);
    Fill(cr, 0x4CC2B8);
    // Windows 16 wide every 20 units, from x = 12 to 88, which leaves six units of body at both
    // ends.
    for (int k = 0; k < 4; ++k)
        Glass(cr, 12 + k * 20, 28, 16, 18);
    cairo_rectangle(cr, 7, 54, 86, 5);
    FillPlain(cr, 0xFFFFFF);
    Wheel(cr, 26, 78, 9);
    Wheel(cr, 74, 78, 9);
    // The wheels reach down to y = 87 and the rail's upper edge is at 86.5, so the tram stands on
    // it.
    Line(cr, 2, 88, 98, 88, 0x9AA6B8, 3);
}
void Bicycle(cairo_t* cr) {
    // Stroked rings rather than Wheel, so the middle of each wheel stays open.
    for (double x : {24.0, 76.0}) {
        CirclePath(cr, x, 66, 20);
        Stroke(cr, INK, 5);
        Circle(cr, x, 66, 3, 0x9AA6B8, 1.5);
    }
    PolyPath(cr, {24, 66, 44, 66, 66, 40, 38, 40}, true);
    Stroke(cr, 0xF0605A, 5);
    // The seat tube passes through the frame's corner near (38, 40) and goes on up to the saddle.
    Line(cr, 44, 66, 36, 32, 0xF0605A, 5);
    Line(cr, 66, 40, 76, 66, 0xF0605A, 5);
    Line(cr, 66, 40, 62, 26, INK, 4);
    Line(cr, 56, 26, 70, 26, INK, 4);
    RoundRectPath(cr, 28, 26, 16, 6, 3);
    Fill(cr, 0x4A4458, 1.5);
}
void Scooter(cairo_t* cr) {
    Line(cr, 20, 76, 74, 76, 0x4C8DF0, 8);
    Line(cr, 74, 76, 70, 20, 0x4C8DF0, 6);
    Line(cr, 60, 20, 80, 20, INK, 5);
    Wheel(cr, 20, 80, 10);
    Wheel(cr, 76, 80, 10);
    StarPath(cr, 40, 70, 5, 2.5, 5);
    FillPlain(cr, 0xFFE066);
}
void Motorbike(cairo_t* cr) {
    // Wheels first here, unlike the cars: the body and the fork, which ends on the front axle at
    // (80, 70), must lie over them.
    Wheel(cr, 20, 70, 16);
    Wheel(cr, 80, 70, 16);
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 56);
    cairo_curve_to(cr, 30, 40, 58, 40, 66, 52);
    cairo_line_to(cr, 74, 64);
    cairo_line_to(cr, 36, 66);
    cairo_close_path(cr);
    Fill(cr, 0xB07AE8);
    RoundRectPath(cr, 26, 40, 28, 8, 4);
    Fill(cr, 0x4A4458, 2);
    Line(cr, 66, 52, 80, 70, INK, 4);
    Line(cr, 64, 46, 70, 30, INK, 4);
    Line(cr, 64, 30, 76, 30, INK, 4);
    Circle(cr, 74, 40, 4, 0xFFE680, 1.5);
}
void Helicopter(cairo_t* cr) {
    Line(cr, 8, 14, 92, 14, INK, 5);
    Line(cr, 50, 14, 50, 28, INK, 4);
    // The tail boom starts inside the cabin ellipse, which is painted afterwards and hides the
    // joint.
    Line(cr, 60, 50, 92, 44, 0x4CB8FF, 7);
    Line(cr, 92, 34, 92, 54, INK, 3.5);
    Ellipse(cr, 44, 52, 30, 22, 0x4CB8FF);
    cairo_new_path(cr);
    // From PI to 1.5 PI is the upper left quarter. The line to the centre makes it a slice;
    // without it the path would close straight across the chord.
    cairo_arc(cr, 34, 48, 16, PI, 1.5 * PI);
    cairo_line_to(cr, 34, 48);
    cairo_close_path(cr);
    Fill(cr, GLASS, 2);
    Line(cr, 26, 74, 26, 84, INK, 3);
    Line(cr, 60, 74, 60, 84, INK, 3);
    Line(cr, 14, 86, 72, 86, INK, 4);
}
void Plane(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 56);
    cairo_curve_to(cr, 6, 44, 20, 42, 30, 42);
    cairo_line_to(cr, 80, 42);
    cairo_line_to(cr, 92, 24);
    cairo_line_to(cr, 98, 24);
    cairo_line_to(cr, 96, 56);
    cairo_curve_to(cr, 60, 66, 20, 66, 6, 56);
    cairo_close_path(cr);
    Fill(cr, 0xFFFFFF);
    PolyPath(cr, {40, 52, 64, 52, 50, 84, 40, 84});
    Fill(cr, 0xF0605A);
    PolyPath(cr, {44, 44, 62, 44, 52, 26, 44, 26});
    Fill(cr, 0xF0605A);
    // After the wing, because the windows at x = 46 and 58 reach down to about y = 53, past the
    // wing's root at 52.
    for (int k = 0; k < 4; ++k)
        Circle(cr, 22 + k * 12, 50, 3.2, GLASS, 1.5);
}
void Sailboat(cairo_t* cr) {
    PolyPath(cr, {46, 8, 46, 66, 14, 66});
    Fill(cr, 0xFFFFFF);
    PolyPath(cr, {52, 16, 52, 66, 84, 66});
    Fill(cr, 0xFF8FB0);
    Line(cr, 50, 6, 50, 70, INK, 3);
    PolyPath(cr, {6, 70, 94, 70, 80, 88, 20, 88});
    Fill(cr, 0xF0605A);
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 94);
    // Each wave is 24 wide and begins where the last one ended, at 28, 52 and 76, finishing at
    // 100. The control points lie six above and six below y = 94, giving a crest and then a
    // trough.
    for (int k = 0; k < 4; ++k)
        cairo_curve_to(cr, 10 + k * 24, 88, 18 + k * 24, 100, 28 + k * 24, 94);
    Stroke(cr, 0x4CB8FF, 3);
}
void Ship(cairo_t* cr) {
    PolyPath(cr, {4, 58, 96, 58, 84, 84, 14, 84});
    Fill(cr, 0x4C6A9C);
    RoundRectPath(cr, 20, 38, 58, 20, 3);
    Fill(cr, 0xFFFFFF);
    for (int k = 0; k < 4; ++k)
        Circle(cr, 30 + k * 13, 48, 3.5, GLASS, 1.5);
    RoundRectPath(cr, 34, 16, 12, 22, 2);
    Fill(cr, 0xF0605A);
    RoundRectPath(cr, 54, 20, 12, 18, 2);
    Fill(cr, 0xF0605A);
    cairo_rectangle(cr, 5, 66, 90, 5);
    FillPlain(cr, 0xFFFFFF);
}
void Submarine(cairo_t* cr) {
    Ellipse(cr, 46, 58, 40, 22, 0xFFC933);
    // The tower goes over the hull, whose top is at y = 36, so its base at 44 leaves no gap.
    RoundRectPath(cr, 34, 24, 24, 20, 4);
    Fill(cr, 0xFFC933);
    Line(cr, 46, 24, 46, 10, INK, 3);
    Line(cr, 46, 10, 56, 10, INK, 3);
    for (int k = 0; k < 3; ++k)
        Circle(cr, 26 + k * 20, 58, 6, GLASS, 2);
    PolyPath(cr, {84, 58, 96, 46, 96, 70});
    Fill(cr, 0xF0A020);
    Circle(cr, 10, 40, 3, 0xDDF4FF, 1.5);
    Circle(cr, 16, 30, 2, 0xDDF4FF, 1.5);
}
void Balloon(cairo_t* cr) {
    cairo_new_path(cr);
    // Clockwise over the top, from the lower left near (24, 55) to the lower right near (76, 55);
    // the lines then close in on the neck. This outline is traced three times, for the fill, the
    // clip and the final ink, so a change of shape must be made in all three.
    cairo_arc(cr, 50, 36, 32, PI * 0.8, PI * 2.2);
    cairo_line_to(cr, 58, 70);
    cairo_line_to(cr, 42, 70);
    cairo_close_path(cr);
    Fill(cr, 0xFF7F7F);
    {
        // Keeps the clip inside this block; otherwise the ropes and basket would be cut away too.
        Saved s(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 50, 36, 32, PI * 0.8, PI * 2.2);
        cairo_line_to(cr, 58, 70);
        cairo_line_to(cr, 42, 70);
        cairo_close_path(cr);
        cairo_clip(cr);
        // The ellipses run from y = -4 to 84, beyond the envelope, and the clip trims them into
        // upright stripes. The narrow one must come second or the wide one would cover it.
        Ellipse(cr, 50, 40, 24, 44, 0xFFE066, 2);
        Ellipse(cr, 50, 40, 10, 44, 0x6EC6FF, 2);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 50, 36, 32, PI * 0.8, PI * 2.2);
    cairo_line_to(cr, 58, 70);
    cairo_line_to(cr, 42, 70);
    cairo_close_path(cr);
    Stroke(cr, INK, 2.5);
    Line(cr, 42, 70, 42, 80, INK, 2);
    Line(cr, 58, 70, 58, 80, INK, 2);
    RoundRectPath(cr, 38, 80, 24, 16, 3);
    Fill(cr, 0xC98548);
}
void Garbage(cairo_t* cr) {
    RoundRectPath(cr, 4, 30, 62, 46, 6);
    Fill(cr, 0x4CC26B);
    PolyPath(cr, {64, 38, 82, 38, 96, 54, 96, 76, 64, 76});
    Fill(cr, 0x3FA860);
    Glass(cr, 68, 42, 12, 14);
    // The recycling arrows.
    for (int k = 0; k < 3; ++k) {
        // Saved anew for each arc, so the turns of 0, 120 and 240 degrees all start from the same
        // upright state and the shifts do not add up. An arc spans about 97 degrees, leaving a gap
        // of some 23 before the next.
        Saved s(cr);
        cairo_translate(cr, 35, 52);
        cairo_rotate(cr, k * 2 * PI / 3);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 11, -0.3, 1.4);
        Stroke(cr, 0xFFFFFF, 4);
    }
    Wheel(cr, 22, 78, 11);
    Wheel(cr, 80, 78, 11);
}

} // namespace

const SheetArt& VehicleArt() {
    // Built once, on the first call, and kept until the program ends, so the reference stays
    // valid. Each row pairs a name with a function taking just the cairo context, which is why the
    // two buses have small functions of their own. A new vehicle needs a drawing function and a
    // row here.
    static const SheetArt art = {{
        {"car", 88, Car},
        {"taxi", 88, Taxi},
        {"police car", 88, Police},
        {"ambulance", 90, Ambulance},
        {"race car", 90, RaceCar},
        {"jeep", 86, Jeep},
        {"camper van", 92, Camper},
        {"bus", 96, CityBus},
        {"school bus", 96, SchoolBus},
        {"fire engine", 96, FireEngine},
        {"truck", 94, Truck},
        {"tow truck", 92, TowTruck},
        {"tractor", 90, Tractor},
        {"digger", 94, Digger},
        {"cement mixer", 94, MixerWheels},
        {"ice-cream van", 94, IceCreamVan},
        {"steam train", 94, SteamTrain},
        {"tram", 92, Tram},
        {"bicycle", 88, Bicycle},
        {"scooter", 78, Scooter},
        {"motorbike", 90, Motorbike},
        {"helicopter", 92, Helicopter},
        {"aeroplane", 96, Plane},
        {"sailing boat", 90, Sailboat},
        {"ship", 94, Ship},
        {"submarine", 90, Submarine},
        {"hot-air balloon", 90, Balloon},
        {"bin lorry", 94, Garbage},
    }};
    return art;
}
