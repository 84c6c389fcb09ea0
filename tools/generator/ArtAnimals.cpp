// Sheet 1: animals, mostly friendly faces that read at button size.

#include "tools/generator/Paint.h"
#include "tools/generator/StickerArt.h"

#include <cmath>

namespace {

// Round and Big share one branch and differ only in size and distance. None is for faces whose
// ears are painted separately, such as the elephant's.
enum class Ears { None, Round, Pointed, Long, Floppy, Small, Big };
// The nose also decides the mouth: Beak and Trunk come without a smile, the others bring one.
enum class Nose { Button, Pig, Beak, Snout, Trunk, Wide };

// Filled by position in braces throughout, so a new field belongs at the end with a default; put
// in between, it would shift the values of the faces below.
struct Face {
    uint32_t fur;
    // As 0 switches the muzzle off, a pure black one cannot be asked for.
    uint32_t muzzle; // 0: none
    // Floppy ears are painted wholly in this colour, and Small ears do not use it.
    uint32_t inner;  // inside of the ears
    Ears ears;
    Nose nose;
    bool whiskers = false;
    bool cheeks = true;
};

// Runs before the head is painted, so the head covers the inner ends of the ears. The heights are
// fixed and do not follow headY: a face that moves its head keeps its ears where they are.
void DrawEars(cairo_t* cr, const Face& f) {
    switch (f.ears) {
    case Ears::None:
        break;
    case Ears::Round:
    case Ears::Big: {
        // Big ears sit at x 18 and 82 with radius 19, Round ones at x 22 and 78 with radius 13.
        const double r = f.ears == Ears::Big ? 19 : 13, dx = f.ears == Ears::Big ? 32 : 28;
        // The factor s mirrors one set of numbers about the middle line x = 50: -1 gives the left
        // side, 1 the right.
        for (double s : {-1.0, 1.0}) {
            Circle(cr, 50 + s * dx, 26, r, f.fur);
            Circle(cr, 50 + s * dx, 26, r * 0.55, f.inner, 0);
        }
        break;
    }
    case Ears::Small:
        for (double s : {-1.0, 1.0}) {
            Ellipse(cr, 50 + s * 30, 28, 9, 7, f.fur);
        }
        break;
    case Ears::Pointed:
        for (double s : {-1.0, 1.0}) {
            // For the left ear this gives the corners (36, 26), (14, 4) and (14, 40). The inner
            // triangle repeats the shape a little smaller.
            PolyPath(cr, {50 + s * 14, 26, 50 + s * 36, 4, 50 + s * 36, 40});
            Fill(cr, f.fur);
            PolyPath(cr, {50 + s * 22, 26, 50 + s * 33, 13, 50 + s * 33, 34});
            FillPlain(cr, f.inner);
        }
        break;
    case Ears::Long:
        for (double s : {-1.0, 1.0}) {
            // These reach down to y 38, so the rabbit's head, whose top is at y 30, hides their
            // lower ends.
            Ellipse(cr, 50 + s * 14, 16, 9, 22, f.fur);
            Ellipse(cr, 50 + s * 14, 17, 4.5, 16, f.inner, 0);
        }
        break;
    case Ears::Floppy:
        break; // drawn over the head
    }
}

// Paints from back to front: ears, head, floppy ears, muzzle, eyes, cheeks, nose and mouth,
// whiskers. Eyes, cheeks, nose and mouth move with headY, but headR changes only the head circle,
// so a small head keeps the same features closer to its rim.
void DrawFace(cairo_t* cr, const Face& f, double headY = 56, double headR = 33) {
    DrawEars(cr, f);
    Circle(cr, 50, headY, headR, f.fur);
    if (f.ears == Ears::Floppy)
        for (double s : {-1.0, 1.0}) {
            // One per turn: translate and rotate add to the transform in force, so without going
            // back the second ear would be placed relative to the first. The angle swings the
            // lower ends in towards the face.
            Saved saved(cr);
            cairo_translate(cr, 50 + s * 30, headY - 6);
            cairo_rotate(cr, s * 0.35);
            Ellipse(cr, 0, 6, 9, 20, f.inner);
        }
    // Must come before the eyes and nose, which would otherwise vanish under it.
    if (f.muzzle)
        Ellipse(cr, 50, headY + 14, 18, 13, f.muzzle, 0);
    Eye(cr, 39, headY - 6, 4.5);
    Eye(cr, 61, headY - 6, 4.5);
    if (f.cheeks) {
        Cheek(cr, 30, headY + 8, 5);
        Cheek(cr, 70, headY + 8, 5);
    }
    switch (f.nose) {
    case Nose::Button:
        Ellipse(cr, 50, headY + 8, 5, 3.5, INK, 0);
        Smile(cr, 50, headY + 16, 9);
        break;
    case Nose::Pig:
        Ellipse(cr, 50, headY + 10, 11, 8, Darker(f.fur, 0.12));
        Ellipse(cr, 46, headY + 10, 2, 3, INK, 0);
        Ellipse(cr, 54, headY + 10, 2, 3, INK, 0);
        Smile(cr, 50, headY + 24, 7);
        break;
    case Nose::Beak:
        PolyPath(cr, {42, headY + 4, 58, headY + 4, 50, headY + 16});
        Fill(cr, 0xFFA12E);
        break;
    case Nose::Snout:
        Ellipse(cr, 50, headY + 7, 7, 5, INK, 0);
        Smile(cr, 50, headY + 17, 10);
        break;
    case Nose::Trunk:
        // Traces the trunk down its left edge to the tip at (66, headY + 30), then back up the
        // right edge. The fresh path keeps earlier points out of the shape.
        cairo_new_path(cr);
        cairo_move_to(cr, 44, headY + 2);
        cairo_curve_to(cr, 42, headY + 30, 56, headY + 40, 66, headY + 30);
        cairo_line_to(cr, 60, headY + 24);
        cairo_curve_to(cr, 54, headY + 28, 54, headY + 14, 56, headY + 2);
        cairo_close_path(cr);
        Fill(cr, f.fur);
        break;
    case Nose::Wide:
        Ellipse(cr, 44, headY + 10, 2.5, 2, INK, 0);
        Ellipse(cr, 56, headY + 10, 2.5, 2, INK, 0);
        Smile(cr, 50, headY + 21, 11);
        break;
    }
    // Three whiskers a side that fan out: they start 3 apart and end 6 apart. For k = -1 one runs
    // from headY + 7 to headY + 2, for k = 1 from headY + 13 to headY + 14.
    if (f.whiskers)
        for (double s : {-1.0, 1.0})
            for (int k = -1; k <= 1; ++k)
                Line(cr, 50 + s * 14, headY + 10 + k * 3, 50 + s * 34, headY + 8 + k * 6, INK, 1.5);
}

void Cat(cairo_t* cr) {
    DrawFace(cr, {0xFFA640, 0xFFE3B8, 0xFFC7D4, Ears::Pointed, Nose::Button, true});
    // Three forehead stripes that close in slightly downwards, from x 42, 50, 58 to 43, 50, 57.
    // Their colour is worked out from the fur value written out again here, so a change of fur
    // must be made in both places.
    for (int k = -1; k <= 1; ++k)
        Line(cr, 50 + k * 8, 25, 50 + k * 7, 33, Darker(0xFFA640, 0.25), 3);
}
void Dog(cairo_t* cr) {
    DrawFace(cr, {0xC98A55, 0xF4DDC0, 0x8A5530, Ears::Floppy, Nose::Snout});
}
void Pig(cairo_t* cr) {
    DrawFace(cr, {0xFFB3C7, 0, 0xFF8FAE, Ears::Pointed, Nose::Pig});
}
void Cow(cairo_t* cr) {
    // The horns go first so that the head covers their lower ends.
    for (double s : {-1.0, 1.0}) {
        PolyPath(cr, {50 + s * 18, 28, 50 + s * 30, 4, 50 + s * 26, 30});
        Fill(cr, 0xF6E6C2);
    }
    DrawFace(cr, {0xFFFFFF, 0, 0xFFB3C7, Ears::Small, Nose::Wide, false, false});
    Ellipse(cr, 33, 40, 9, 7, INK, 0);
    Ellipse(cr, 66, 66, 6, 5, INK, 0);
    // Painted again at the spot DrawFace used, to keep the eye on top of the patch beside it.
    Eye(cr, 39, 50, 4.5);
    // This muzzle covers the nostrils that Nose::Wide placed at y 66, so a new pair follows on top
    // of it.
    Ellipse(cr, 50, 72, 19, 12, 0xFFB3C7);
    Ellipse(cr, 43, 71, 3, 2.5, INK, 0);
    Ellipse(cr, 57, 71, 3, 2.5, INK, 0);
}
void Bear(cairo_t* cr) {
    DrawFace(cr, {0xB07A4A, 0xE8C9A0, 0xE8C9A0, Ears::Round, Nose::Button});
}
void Panda(cairo_t* cr) {
    DrawFace(cr, {0xFFFFFF, 0, 0x333333, Ears::Round, Nose::Button, false, true});
    for (double s : {-1.0, 1.0}) {
        Saved saved(cr);
        cairo_translate(cr, 50 + s * 12, 50);
        // The opposite sign to the dog's ears: the lower ends of the patches lean outwards.
        cairo_rotate(cr, s * -0.5);
        Ellipse(cr, 0, 0, 8, 10, 0x333333, 0);
    }
    Circle(cr, 26, 26, 13, 0x333333);
    Circle(cr, 74, 26, 13, 0x333333);
    // The head is painted afresh over the features DrawFace put inside it and over the first
    // patches. What shows on the face is therefore what follows, and changes to it belong below
    // this line.
    Circle(cr, 50, 56, 33, 0xFFFFFF);
    for (double s : {-1.0, 1.0}) {
        Saved saved(cr);
        cairo_translate(cr, 50 + s * 12, 50);
        cairo_rotate(cr, s * -0.5);
        Ellipse(cr, 0, 0, 8, 10, 0x333333, 0);
    }
    // Small light eyes, centred on the dark patches at x 38 and 62 so that they stand out.
    Circle(cr, 38, 50, 3, 0xFFFFFF, 0);
    Circle(cr, 62, 50, 3, 0xFFFFFF, 0);
    Ellipse(cr, 50, 64, 5, 3.5, INK, 0);
    Smile(cr, 50, 72, 9);
    Cheek(cr, 29, 66, 5);
    Cheek(cr, 71, 66, 5);
}
void Rabbit(cairo_t* cr) {
    Face f{0xE9E4F2, 0xFFFFFF, 0xFFB3C7, Ears::Long, Nose::Button};
    DrawEars(cr, f);
    // The ears are already painted; without this DrawFace would paint them a second time over the
    // first.
    f.ears = Ears::None;
    DrawFace(cr, f, 60, 30);
    // The teeth span x 45 to 55 and start at y 80, just below the smile that DrawFace places at 60
    // + 16 = 76.
    RoundRectPath(cr, 45, 80, 10, 8, 2);
    Fill(cr, 0xFFFFFF, 1.5);
}
void Mouse(cairo_t* cr) {
    DrawFace(cr, {0xB9B4C4, 0xE6E2EC, 0xFFB3C7, Ears::Big, Nose::Button, true});
    // Lands on the button nose, which DrawFace puts at 56 + 8 = 64 and paints in a fixed colour.
    Circle(cr, 50, 64, 4, 0xFF8FAE, 0);
}
void Lion(cairo_t* cr) {
    // Twelve tufts, 30 degrees apart. Each is painted 36 above the centre after the page has been
    // turned about (50, 54), so they form a ring reaching 49 from the middle.
    for (int k = 0; k < 12; ++k) {
        Saved s(cr);
        cairo_translate(cr, 50, 54);
        cairo_rotate(cr, k * 3.14159 / 6);
        Circle(cr, 0, -36, 13, 0xE0782E);
    }
    // Fills the inside of the ring. The face of radius 30 then leaves a band of mane showing
    // around it.
    Circle(cr, 50, 54, 36, 0xE0782E, 0);
    DrawFace(cr, {0xFFCB52, 0xFFF0C2, 0xE0A030, Ears::Small, Nose::Button, true}, 55, 30);
}
void Tiger(cairo_t* cr) {
    DrawFace(cr, {0xFF9E3D, 0xFFFFFF, 0xFFFFFF, Ears::Round, Nose::Button, true});
    // The side stripes run inwards from the rim, the upper pair from x 17 to 28 and from 83 to 72.
    // The loop after this adds three on the forehead.
    for (double s : {-1.0, 1.0}) {
        Line(cr, 50 + s * 33, 48, 50 + s * 22, 50, INK, 3.5);
        Line(cr, 50 + s * 32, 60, 50 + s * 24, 60, INK, 3.5);
    }
    for (int k = -1; k <= 1; ++k)
        Line(cr, 50 + k * 7, 24, 50 + k * 5, 36, INK, 3.5);
}
void Fox(cairo_t* cr) {
    DrawFace(cr, {0xFF8A3D, 0, 0x5A3420, Ears::Pointed, Nose::Button, false});
    // A V-shaped band: from the left cheek down to the chin at y 90, up to the right cheek, then
    // back along the inner edge through (50, 76).
    PolyPath(cr, {20, 58, 50, 90, 80, 58, 62, 64, 50, 76, 38, 64});
    FillPlain(cr, 0xFFFFFF);
    Ellipse(cr, 50, 72, 5, 4, INK, 0);
    Eye(cr, 39, 50, 4.5);
    Eye(cr, 61, 50, 4.5);
}
void Monkey(cairo_t* cr) {
    // Built without DrawFace because the ears sit at the sides of the head and the light face is
    // made of several pieces.
    Circle(cr, 17, 54, 12, 0x9A6238);
    Circle(cr, 83, 54, 12, 0x9A6238);
    Circle(cr, 17, 54, 6, 0xF2C9A0, 0);
    Circle(cr, 83, 54, 6, 0xF2C9A0, 0);
    Circle(cr, 50, 52, 33, 0x9A6238);
    // The two eye areas overlap between x 47 and 53, and the muzzle overlaps both from y 54, so
    // the three pieces read as one light shape.
    Ellipse(cr, 41, 50, 12, 13, 0xF2C9A0, 0);
    Ellipse(cr, 59, 50, 12, 13, 0xF2C9A0, 0);
    Ellipse(cr, 50, 68, 21, 14, 0xF2C9A0, 0);
    Eye(cr, 41, 50, 4.5);
    Eye(cr, 59, 50, 4.5);
    Ellipse(cr, 46, 64, 1.8, 1.5, INK, 0);
    Ellipse(cr, 54, 64, 1.8, 1.5, INK, 0);
    Smile(cr, 50, 76, 12);
}
void Frog(cairo_t* cr) {
    // The eye bumps come before the head, which starts at y 32 and hides their lower parts.
    Circle(cr, 32, 30, 14, 0x7BD06A);
    Circle(cr, 68, 30, 14, 0x7BD06A);
    Ellipse(cr, 50, 60, 40, 28, 0x7BD06A);
    Circle(cr, 32, 29, 8, 0xFFFFFF, 1.5);
    Circle(cr, 68, 29, 8, 0xFFFFFF, 1.5);
    // The pupils sit one unit nearer the middle than the whites at x 32 and 68.
    Eye(cr, 33, 30, 4.5);
    Eye(cr, 67, 30, 4.5);
    // Without a fresh path cairo would join any current point to the start of the arc. Angles grow
    // clockwise on the page, so going from 0.5 to pi - 0.5 passes through the lowest point and
    // gives a grin.
    cairo_new_path(cr);
    cairo_arc(cr, 50, 54, 24, 0.5, 3.14159 - 0.5);
    Stroke(cr, INK, 3);
    Cheek(cr, 24, 62, 6);
    Cheek(cr, 76, 62, 6);
}
void Owl(cairo_t* cr) {
    PolyPath(cr, {18, 30, 26, 6, 40, 22});
    Fill(cr, 0x9A6A44);
    PolyPath(cr, {82, 30, 74, 6, 60, 22});
    Fill(cr, 0x9A6A44);
    Ellipse(cr, 50, 56, 36, 40, 0x9A6A44);
    Ellipse(cr, 50, 70, 22, 22, 0xF2DDB8, 0);
    for (double s : {-1.0, 1.0}) {
        Circle(cr, 50 + s * 15, 40, 13, 0xFFFFFF, 2);
        Eye(cr, 50 + s * 15, 41, 7);
    }
    PolyPath(cr, {44, 52, 56, 52, 50, 62});
    Fill(cr, 0xFFA12E, 2);
    // Three rows of two feather marks at y 70, 78 and 86. Each arc starts its own path so that no
    // line joins it to the one before.
    for (int k = 0; k < 3; ++k)
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_arc(cr, 50 + s * 7, 70 + k * 8, 4, 0.2, 3.0);
            Stroke(cr, 0xC49A6A, 2);
        }
}
void Chick(cairo_t* cr) {
    Ellipse(cr, 50, 60, 34, 32, 0xFFE066);
    // The tuft stands on the top edge of the body, at 60 - 32 = 28.
    PolyPath(cr, {46, 28, 50, 16, 54, 28});
    Fill(cr, 0xFFE066);
    Eye(cr, 40, 52, 4.5);
    Eye(cr, 60, 52, 4.5);
    PolyPath(cr, {43, 60, 57, 60, 50, 70});
    Fill(cr, 0xFF9E2E, 2);
    Cheek(cr, 31, 64, 5);
    Cheek(cr, 69, 64, 5);
    Ellipse(cr, 18, 64, 8, 12, 0xFFD23F);
    Ellipse(cr, 82, 64, 8, 12, 0xFFD23F);
    // The legs start where the body ends, at 60 + 32 = 92.
    Line(cr, 42, 92, 42, 97, 0xFF9E2E, 4);
    Line(cr, 58, 92, 58, 97, 0xFF9E2E, 4);
}
void Sheep(cairo_t* cr) {
    // Ten puffs of wool, 36 degrees apart on a slightly flattened ring; the first is at (80, 52).
    // The disc after the loop closes the hole in the middle.
    for (int k = 0; k < 10; ++k) {
        const double a = k * 3.14159 / 5;
        Circle(cr, 50 + 30 * std::cos(a), 52 + 28 * std::sin(a), 14, 0xFFFDF5);
    }
    Circle(cr, 50, 52, 30, 0xFFFDF5, 0);
    Ellipse(cr, 50, 58, 18, 22, 0x5A4A58);
    Ellipse(cr, 28, 50, 9, 5, 0x5A4A58);
    Ellipse(cr, 72, 50, 9, 5, 0x5A4A58);
    // The face is dark, so the eyes need a light ground to be seen.
    Circle(cr, 43, 52, 4, 0xFFFFFF, 0);
    Circle(cr, 57, 52, 4, 0xFFFFFF, 0);
    Eye(cr, 43, 52, 2.6);
    Eye(cr, 57, 52, 2.6);
    Smile(cr, 50, 70, 7, 2);
    // Last, so that the wool at y 25 to 39 hangs over the top of the face, which begins at y 36.
    for (int k = -1; k <= 1; ++k)
        Circle(cr, 50 + k * 9, 32, 7, 0xFFFDF5);
}
void Koala(cairo_t* cr) {
    // The ears go first, and the head hides their inner edges.
    Circle(cr, 20, 36, 17, 0xA7A9B8);
    Circle(cr, 80, 36, 17, 0xA7A9B8);
    Circle(cr, 20, 36, 10, 0xF3E6EE, 0);
    Circle(cr, 80, 36, 10, 0xF3E6EE, 0);
    Circle(cr, 50, 56, 32, 0xA7A9B8);
    Eye(cr, 38, 50, 4.5);
    Eye(cr, 62, 50, 4.5);
    Ellipse(cr, 50, 62, 8, 11, 0x4A4458);
    Cheek(cr, 30, 66, 5);
    Cheek(cr, 70, 66, 5);
}
void Elephant(cairo_t* cr) {
    Ellipse(cr, 18, 52, 17, 24, 0x9FB0C8);
    Ellipse(cr, 82, 52, 17, 24, 0x9FB0C8);
    Ellipse(cr, 18, 52, 10, 16, 0xF2C9D6, 0);
    Ellipse(cr, 82, 52, 10, 16, 0xF2C9D6, 0);
    // No ears are asked for, since the large ones are already behind the head. The trunk follows
    // headY and ends at y 78.
    DrawFace(cr, {0x9FB0C8, 0, 0xF2C9D6, Ears::None, Nose::Trunk}, 48, 30);
}
void Raccoon(cairo_t* cr) {
    DrawFace(cr, {0xA8A4B0, 0xF4F0F4, 0x4A4458, Ears::Pointed, Nose::Button, true});
    // The mask crosses the eyes that DrawFace placed at 56 - 6 = 50, so they have to be painted
    // once more after it.
    EllipsePath(cr, 50, 50, 28, 8);
    FillPlain(cr, 0x4A4458);
    Eye(cr, 39, 50, 4.5);
    Eye(cr, 61, 50, 4.5);
    Circle(cr, 38, 48, 1.5, 0xFFFFFF, 0);
}
void Penguin(cairo_t* cr) {
    Ellipse(cr, 50, 54, 32, 42, 0x3C4660);
    // Belly and face patch overlap between y 32 and 48, so they join into one light front on the
    // dark body.
    Ellipse(cr, 50, 62, 22, 30, 0xFFFFFF, 0);
    Ellipse(cr, 50, 34, 20, 14, 0xFFFFFF, 0);
    Eye(cr, 42, 34, 4);
    Eye(cr, 58, 34, 4);
    PolyPath(cr, {44, 42, 56, 42, 50, 50});
    Fill(cr, 0xFFA12E, 2);
    Ellipse(cr, 18, 60, 7, 18, 0x3C4660);
    Ellipse(cr, 82, 60, 7, 18, 0x3C4660);
    Ellipse(cr, 40, 95, 9, 4, 0xFFA12E, 2);
    Ellipse(cr, 60, 95, 9, 4, 0xFFA12E, 2);
    Cheek(cr, 34, 44, 4);
    Cheek(cr, 66, 44, 4);
}
void Hedgehog(cairo_t* cr) {
    cairo_new_path(cr);
    // Fifteen points swing over the back, from 0.95 pi to 2.05 pi, taking radius 44 and 30 in
    // turn, which makes the spikes. Point 0 is a tip near (12.5, 68); point 7 is a notch at (56,
    // 35). The factor 0.9 flattens the height only.
    for (int k = 0; k <= 14; ++k) {
        const double a = 3.14159 * (0.95 + k / 14.0 * 1.1);
        const double r = k % 2 ? 30 : 44;
        const double x = 56 + r * std::cos(a), y = 62 + r * std::sin(a) * 0.9;
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    // Two straight edges close the outline underneath, the back one ending below the first spike.
    cairo_line_to(cr, 96, 74);
    cairo_line_to(cr, 14, 80);
    cairo_close_path(cr);
    Fill(cr, 0x8A6040);
    Ellipse(cr, 66, 70, 24, 18, 0xF2D2A8);
    Eye(cr, 70, 64, 4);
    Circle(cr, 90, 72, 4, INK, 0);
    Cheek(cr, 74, 76, 4);
    Ellipse(cr, 40, 88, 6, 4, 0x8A6040);
    Ellipse(cr, 66, 88, 6, 4, 0xF2D2A8);
}
void Zebra(cairo_t* cr) {
    PolyPath(cr, {30, 24, 36, 4, 44, 22});
    Fill(cr, 0xFFFFFF);
    PolyPath(cr, {70, 24, 64, 4, 56, 22});
    Fill(cr, 0xFFFFFF);
    // The head covers the feet of both ears, which were painted first.
    RoundRectPath(cr, 26, 16, 48, 74, 24);
    Fill(cr, 0xFFFFFF);
    // Four stripes a side at y 28, 38, 48 and 58, each dropping 4 on its way inwards. The eyes
    // come later because they lie between the stripes' inner ends.
    for (int k = 0; k < 4; ++k) {
        Line(cr, 27, 28 + k * 10, 40, 32 + k * 10, INK, 4);
        Line(cr, 73, 28 + k * 10, 60, 32 + k * 10, INK, 4);
    }
    Ellipse(cr, 50, 76, 22, 15, 0x5A4A58);
    Circle(cr, 43, 76, 2.5, INK, 0);
    Circle(cr, 57, 76, 2.5, INK, 0);
    Eye(cr, 40, 44, 4.5);
    Eye(cr, 60, 44, 4.5);
    for (int k = 0; k < 4; ++k)
        Line(cr, 46 + k * 3, 12, 44 + k * 3, 22, INK, 3);
}
void Giraffe(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        // The stalk starts inside the head area and is covered there by the head; the knob then
        // caps its upper end.
        Line(cr, 50 + s * 10, 22, 50 + s * 14, 6, INK, 5);
        Circle(cr, 50 + s * 14, 6, 4.5, 0xC9853F);
        Ellipse(cr, 50 + s * 28, 26, 10, 6, 0xFFCB52);
    }
    Ellipse(cr, 50, 50, 28, 32, 0xFFCB52);
    Circle(cr, 36, 32, 5, 0xC9853F, 0);
    Circle(cr, 66, 38, 6, 0xC9853F, 0);
    Circle(cr, 30, 54, 4, 0xC9853F, 0);
    Ellipse(cr, 50, 72, 20, 15, 0xF7DFA0);
    Circle(cr, 44, 72, 2.5, INK, 0);
    Circle(cr, 56, 72, 2.5, INK, 0);
    Eye(cr, 40, 48, 4.5);
    Eye(cr, 60, 48, 4.5);
    Smile(cr, 50, 84, 7, 2);
}
// The one animal here seen from the side, so nothing is mirrored: beak at the left, tail at the
// right, wing on top of the body.
void Duck(cairo_t* cr) {
    Ellipse(cr, 55, 70, 36, 22, 0xFFFFFF);
    Circle(cr, 36, 36, 20, 0xFFFFFF);
    Ellipse(cr, 60, 66, 14, 9, 0xEDEFF5, 2);
    PolyPath(cr, {10, 38, 22, 32, 22, 46});
    Fill(cr, 0xFFA12E, 2.5);
    Eye(cr, 34, 32, 4);
    Cheek(cr, 40, 44, 4);
    PolyPath(cr, {88, 64, 97, 56, 92, 72});
    Fill(cr, 0xFFFFFF);
}
void Horse(cairo_t* cr) {
    PolyPath(cr, {34, 22, 38, 4, 48, 20});
    Fill(cr, 0xB5703E);
    RoundRectPath(cr, 28, 14, 46, 76, 22);
    Fill(cr, 0xB5703E);
    // The mane falls at y 18, 32, 46 and 60 and reaches in to x 57. It therefore has to come
    // before the right eye at x 58, and the muzzle then covers its lowest lock.
    for (int k = 0; k < 4; ++k)
        Ellipse(cr, 66, 18 + k * 14, 9, 9, 0x5A3420);
    Ellipse(cr, 50, 76, 23, 15, 0xE3B48C);
    Circle(cr, 43, 76, 2.5, INK, 0);
    Circle(cr, 57, 76, 2.5, INK, 0);
    Eye(cr, 40, 44, 4.5);
    Eye(cr, 58, 44, 4.5);
    Ellipse(cr, 44, 14, 8, 6, 0x5A3420);
}
void Hamster(cairo_t* cr) {
    // The usual cheeks are switched off because the pouches would cover them; the blush is put on
    // the pouches instead.
    DrawFace(cr, {0xF5B26B, 0xFFF3DE, 0xFFB3C7, Ears::Round, Nose::Button, true, false}, 58, 34);
    Circle(cr, 24, 68, 11, 0xFFF3DE);
    Circle(cr, 76, 68, 11, 0xFFF3DE);
    Cheek(cr, 24, 68, 5);
    Cheek(cr, 76, 68, 5);
    RoundRectPath(cr, 46, 72, 8, 6, 1.5);
    Fill(cr, 0xFFFFFF, 1.5);
}
void Deer(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        // One bent line for each antler: up to the first tip, back down, out to the second tip and
        // in to the stem. On the right it passes (64, 24), (68, 2), (68, 12), (78, 6) and (70,
        // 18).
        PolyPath(
            cr, {50 + s * 14, 24, 50 + s * 18, 2, 50 + s * 18, 12, 50 + s * 28, 6, 50 + s * 20, 18},
            false);
        Stroke(cr, 0x8A5530, 4.5);
    }
    DrawFace(cr, {0xD09058, 0xFFF0DC, 0xFFD0D8, Ears::Pointed, Nose::Snout});
    Circle(cr, 32, 42, 2.5, 0xFFF0DC, 0);
    Circle(cr, 68, 40, 2.5, 0xFFF0DC, 0);
}
void Hippo(cairo_t* cr) {
    DrawFace(cr, {0xB4A3D6, 0, 0xF2C9D6, Ears::Small, Nose::Wide, false, false}, 48, 30);
    // The broad snout hides the nostrils and smile that DrawFace placed at y 58 and 69, so both
    // are painted again, lower and larger.
    Ellipse(cr, 50, 70, 32, 20, 0xC9BBE6);
    Ellipse(cr, 40, 66, 3.5, 2.5, INK, 0);
    Ellipse(cr, 60, 66, 3.5, 2.5, INK, 0);
    Smile(cr, 50, 80, 14);
    Cheek(cr, 24, 72, 5);
    Cheek(cr, 76, 72, 5);
}
} // namespace

const SheetArt& AnimalArt() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The painters above are reached only through this table; a new one has no effect until
    // it is listed here.
    static const SheetArt art = {{
        {"cat", 84, Cat},         {"dog", 84, Dog},         {"pig", 80, Pig},
        {"cow", 86, Cow},         {"bear", 84, Bear},       {"panda", 84, Panda},
        {"rabbit", 88, Rabbit},   {"mouse", 78, Mouse},     {"lion", 92, Lion},
        {"tiger", 86, Tiger},     {"fox", 84, Fox},         {"monkey", 84, Monkey},
        {"frog", 80, Frog},       {"owl", 86, Owl},         {"chick", 74, Chick},
        {"sheep", 86, Sheep},     {"koala", 84, Koala},     {"elephant", 92, Elephant},
        {"raccoon", 82, Raccoon}, {"penguin", 86, Penguin}, {"hedgehog", 82, Hedgehog},
        {"zebra", 86, Zebra},     {"giraffe", 88, Giraffe}, {"duck", 80, Duck},
        {"horse", 88, Horse},     {"hamster", 76, Hamster}, {"deer", 86, Deer},
        {"hippo", 88, Hippo},
    }};
    return art;
}
