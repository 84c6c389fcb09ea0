/*
 * Paints the backgrounds of the outdoor album pages with cairo, one function for each scene. A
 * scene is built from back to front, sky first and then land and details, so the order of the
 * calls decides what hides what. Scattered details take their places from the Random passed in,
 * and an added or removed draw shifts whatever is drawn from it afterwards. Several scenes also
 * ask ClearOfHomes, with the page and a box around a detail, and leave the detail out where it
 * would cross the place of a sticker.
 */
#include "tools/generator/SceneOutdoors.h"

#include "album/Catalogue.h"
#include "tools/generator/Paint.h"
#include "tools/generator/SceneParts.h"
#include "tools/generator/SceneRooms.h"
#include "tools/generator/SceneSupports.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The page size in page pixels, with y growing downwards. As doubles they keep sums such as H *
// 0.8 free of integer rounding.
constexpr double W = PAGE_WIDTH, H = PAGE_HEIGHT;
} // namespace

// The page number is not needed in a scene that places its details without asking where the
// stickers live; the parameter keeps the list the same as in the scenes that do.
void Meadow(cairo_t* cr, Random& r, [[maybe_unused]] int page) {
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
void Beach(cairo_t* cr, Random& r, [[maybe_unused]] int page) {
    Gradient(cr, 0, 300, 0x7CCBFF, 0xE2F6FF);
    SunAt(cr, 120, 80, 44);
    CloudAt(cr, 560, 80, 1.1);
    Gradient(cr, 250, 360, 0x4FB3E8, 0x9FDDF5);
    // Short white strokes on the water, 40 long and 100 apart, stepping through the heights 280,
    // 300 and 320. For k = 4 the stroke runs from 460 to 500 at height 300.
    for (int k = 0; k < 8; ++k)
        Line(cr, 60 + k * 100, 280 + (k % 3) * 20, 100 + k * 100, 280 + (k % 3) * 20, 0xFFFFFF, 3);
    Waves(cr, 360, 6, 0xF6DFA0);
    for (int k = 0; k < 30; ++k) {
        CirclePath(cr, r.Range(0, W), r.Range(400, 580), r.Range(1.5, 3));
        Soft(cr, 0xE8C88A, 0);
    }
    // A palm tree at the side.
    cairo_new_path(cr);
    // The trunk starts at the bottom right and bends to its top at 730, 300, the same point the
    // leaves are turned about below; move both together.
    cairo_move_to(cr, 780, 580);
    cairo_curve_to(cr, 790, 480, 760, 400, 730, 300);
    Stroke(cr, 0xB08050, 18);
    for (int k = 0; k < 5; ++k) {
        Saved s(cr);
        cairo_translate(cr, 730, 300);
        // Negative angles point upwards here. The five leaves fan from about -162 degrees, nearly
        // flat to the left, to about -59 degrees, up to the right. Each ellipse is centred 60 out
        // with a half length of 62, so its inner end just covers the top of the trunk.
        cairo_rotate(cr, -PI * 0.9 + k * 0.45);
        EllipsePath(cr, 60, 0, 62, 16);
        Soft(cr, 0x5DBB63);
    }
}
void NightSky(cairo_t* cr, Random& r, [[maybe_unused]] int page) {
    Gradient(cr, 0, H, 0x1D2457, 0x5A5FA8);
    Stars(cr, r, 430, 120);
    Hill(cr, 480, 30, 2, 1.0, 0x36557A);
    Hill(cr, 530, 20, 3, 0.2, 0x2C4868);
    // Small lights, painted after both hills so that neither covers them.
    for (int k = 0; k < 5; ++k) {
        cairo_rectangle(cr, 80 + k * 170, 470, 22, 16);
        Soft(cr, 0xFFE27A, 0);
    }
}
void Farm(cairo_t* cr, Random& r, [[maybe_unused]] int page) {
    Gradient(cr, 0, 340, 0x9AD8FF, 0xE6F7FF);
    CloudAt(cr, 450, 90, 1.2);
    Hill(cr, 330, 24, 2, 1.2, 0xC3E59A);
    // A red barn.
    cairo_rectangle(cr, 560, 180, 200, 170);
    Soft(cr, 0xE8645A);
    // The roof reaches 20 past the wall on both sides, and its foot at 190 lies 10 below the top
    // of the wall, so no sky shows between them.
    PolyPath(cr, {540, 190, 660, 110, 780, 190});
    Soft(cr, 0xB8484A);
    cairo_rectangle(cr, 620, 250, 80, 100);
    Soft(cr, 0xFFFFFF);
    Line(cr, 620, 250, 700, 350, 0xE8645A, 5);
    Line(cr, 700, 250, 620, 350, 0xE8645A, 5);
    // Posts first, then the two rails across them. The last post stands at 490 and the rails end
    // at 520, which leaves 40 free before the barn.
    for (int x = 0; x < 520; x += 40) {
        cairo_rectangle(cr, x + 10, 300, 10, 60);
        Soft(cr, 0xFFF3DE, 1.5);
    }
    Line(cr, 0, 318, 520, 318, 0xFFF3DE, 6);
    Line(cr, 0, 342, 520, 342, 0xFFF3DE, 6);
    Hill(cr, 380, 6, 1, 0, 0xA9D77E);
    Grass(cr, r, 400, 580, 60, 0x86C460);
}
void Town(cairo_t* cr, Random& r, [[maybe_unused]] int page) {
    Gradient(cr, 0, 420, 0xA7DCFF, 0xEAF7FF);
    CloudAt(cr, 160, 70, 1.0);
    CloudAt(cr, 650, 60, 1.2);
    const uint32_t walls[] = {0xFFD6A8, 0xC9E6FF, 0xFFC2D6, 0xD6F2C2, 0xFFF0A8};
    for (int k = 0; k < 5; ++k) {
        // Houses are 140 wide at steps of 168, so 28 stays open between them. The height lies
        // between 150 and 260, and subtracting it from 420 puts every house on the same ground
        // line.
        const double x = 20 + k * 168, h = 150 + r.Range(0, 110);
        cairo_rectangle(cr, x, 420 - h, 140, h);
        Soft(cr, walls[k]);
        // Four rows are tried, but only those starting above 380 are painted, so a window ends
        // before 406 and clear of the ground at 420. A house 150 high gets rows at 290, 334 and
        // 378; one 260 high gets all four.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col)
                if (420 - h + 20 + row * 44 < 380) {
                    cairo_rectangle(cr, x + 16 + col * 42, 420 - h + 20 + row * 44, 26, 26);
                    Soft(cr, 0xCFEFFF, 1.5);
                }
    }
    cairo_rectangle(cr, 0, 420, W, 60);
    Soft(cr, 0xD9D9DE, 0);
    // A light square of paving at the front, not a dark road: the homes there are dark prints.
    cairo_rectangle(cr, 0, 480, W, H - 480);
    Soft(cr, 0xE6DDCC, 0);
    for (int x = 0; x < W; x += 48)
        Line(cr, x, 480, x - 30, H, 0xD2C6B2, 2);
}
void Forest(cairo_t* cr, Random& r, [[maybe_unused]] int page) {
    Gradient(cr, 0, 380, 0xA4DCF0, 0xE2F5E8);
    // The far row is paler than the trees in front, which gives the wood its depth; the hill
    // painted next separates the two.
    for (int k = 0; k < 9; ++k)
        PineAt(cr, 30 + k * 100, 330, 1.4, 0x8CC9A0);
    Hill(cr, 360, 10, 2, 0, 0x8FCB72);
    for (int k = 0; k < 5; ++k)
        TreeAt(cr, 80 + k * 180 + r.Range(-20, 20), 440, 1.1, 0x5CB85C);
    Grass(cr, r, 440, 580, 50, 0x6AAE55);
    for (int k = 0; k < 6; ++k) {
        const double x = r.Range(20, W - 20), y = r.Range(470, 570);
        cairo_new_path(cr);
        // With y downwards, the arc from PI to 2 * PI is the upper half of the circle, a cap with
        // its flat side down. The new path before it matters, as cairo_arc would otherwise draw a
        // line from a point left over.
        cairo_arc(cr, x, y, 10, PI, 2 * PI);
        Soft(cr, 0xF0605A, 1.5);
    }
}
void Snow(cairo_t* cr, Random& r, [[maybe_unused]] int page) {
    Gradient(cr, 0, 380, 0xBFD9F2, 0xF2F8FF);
    Hill(cr, 300, 60, 1.5, 0.3, 0xE6EEF8);
    Hill(cr, 380, 30, 2.5, 1.5, 0xF8FBFF);
    for (int k = 0; k < 4; ++k)
        PineAt(cr, 80 + k * 240, 380, 1.3, 0x5FA88A, true);
    // The flakes come last and over the whole page, so they also fall in front of the hills and
    // trees.
    for (int k = 0; k < 90; ++k) {
        CirclePath(cr, r.Range(0, W), r.Range(0, H), r.Range(1.5, 4));
        SetColour(cr, 0xFFFFFF, 0.9);
        cairo_fill(cr);
    }
}
// At dusk, so the moon that belongs to this page has an evening sky to shine in.
void Mountains(cairo_t* cr, Random& r, [[maybe_unused]] int page) {
    Gradient(cr, 0, 420, 0x6A74C0, 0xFFCFAE);
    Stars(cr, r, 120, 18);
    CloudAt(cr, 150, 90, 1.1, 0xFFD6E0);
    // Each row holds the x of the summit, the y of the summit and half the width at the foot. The
    // first mountain thus runs from -80 to 440 along y = 440, and later ones overlap those before
    // them.
    const double peaks[][3] = {{180, 150, 260}, {440, 90, 300}, {700, 160, 260}};
    for (const auto& p : peaks) {
        PolyPath(cr, {p[0] - p[2], 440, p[0], p[1], p[0] + p[2], 440});
        Soft(cr, 0xA9B8D8);
        // The snow cap is 50 wide to each side at 60 below the summit and must stay within the
        // slopes. There the first mountain is 260 * 60 / 290, about 54, to each side, and the
        // steepest, the middle one, about 51. A steeper peak would need a narrower cap.
        PolyPath(cr, {p[0] - 50, p[1] + 60, p[0], p[1], p[0] + 50, p[1] + 60, p[0] + 20, p[1] + 48,
                      p[0], p[1] + 64, p[0] - 20, p[1] + 48});
        Soft(cr, 0xFFFFFF, 0);
    }
    Hill(cr, 430, 20, 2, 0.5, 0x9FCF88);
    for (int k = 0; k < 6; ++k)
        PineAt(cr, 60 + k * 150 + r.Range(-20, 20), 480, 0.9);
    Grass(cr, r, 480, 580, 40, 0x86C460);
}
void Garden(cairo_t* cr, Random& r, [[maybe_unused]] int page) {
    Gradient(cr, 0, 370, 0x9ED8FF, 0xEAF8FF);
    SunAt(cr, 100, 90, 40);
    CloudAt(cr, 600, 80, 1.1);
    HouseAt(cr, 560, 330, 220, 150, 0xFFE6C2, 0xE8645A);
    cairo_rectangle(cr, 0, 330, W, H - 330);
    Soft(cr, 0x8ED36E, 0);
    // Pointed pales, 24 wide at steps of 36. They come after the house and the lawn, so the fence
    // stands in front of both.
    for (int x = 0; x < W; x += 36) {
        PolyPath(cr, {x + 4.0, 370, x + 4.0, 318, x + 16.0, 306, x + 28.0, 318, x + 28.0, 370});
        Soft(cr, 0xFFFFFF, 1.5);
    }
    Line(cr, 0, 332, W, 332, 0xFFFFFF, 6);
    // The flowers grow in their beds, not on the lawn.
    for (int k = 0; k < 3; ++k) {
        // The flowers below are kept inside the bed: the first bed spans 60 to 240 and its flowers
        // 76 to 224, with heights from 452 to 490 inside 440 to 500.
        RoundRectPath(cr, 60 + k * 260, 440, 180, 60, 24);
        Soft(cr, 0xA87A50, 1.5);
        FlowersIn(cr, r, 60 + k * 260 + 16, 60 + k * 260 + 164, 452, 490, 24);
    }
}
void Park(cairo_t* cr, Random& r, [[maybe_unused]] int page) {
    Gradient(cr, 0, 390, 0x99D5FF, 0xE8F6FF);
    CloudAt(cr, 400, 70, 1.3);
    Hill(cr, 380, 14, 2, 0, 0x9AD67C);
    TreeAt(cr, 100, 400, 1.6);
    TreeAt(cr, 720, 390, 1.5, 0x7CCB6B);
    cairo_new_path(cr);
    // One closed outline, up the left edge and down the right. It is 160 wide at the bottom of the
    // page and 60 at the hill, so the path seems to run into the distance.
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
// Roads over green land seen from a hill, and a sandy building site at the bottom.
void BusyStreet(cairo_t* cr, Random& r, int page) {
    Gradient(cr, 0, H, 0xB8E49A, 0x9CD47E);
    const uint32_t walls[] = {0xFFD6A8, 0xC9E6FF, 0xFFC2D6, 0xFFF0A8};
    // Whole houses only, on the green between the roads and above the building site, none
    // in front of another: many tries, as the roads take most of the land.
    struct Spot {
        double x, y;
    };
    std::vector<Spot> placed;
    // k counts the tries and houses the successes. The limit of 600 ends the search when a page
    // has too little free land for 16 houses, so a page may show fewer.
    for (int k = 0, houses = 0; k < 600 && houses < 16; ++k) {
        // base is the ground line and top the height the roof needs. With w = 40 and base = 200, h
        // is 28 and top is 200 - 28 - 18 = 154. The upper limit of 422 keeps houses above the
        // site, which starts at 430.
        const double w = r.Range(36, 56), h = w * 0.7, x = r.Range(14, W - 14 - w),
                     base = r.Range(40, 422), top = base - h - w * 0.45;
        // Two houses clash only when they are close in both directions. A house is at most 56
        // wide, so 76 between left edges leaves at least 20 open.
        const bool apart = std::none_of(placed.begin(), placed.end(), [&](const Spot& p) {
            return std::abs(p.x - x) < 76 && std::abs(p.y - base) < 64;
        });
        // A refused try has already used its three random numbers, so these tests do not change
        // what the next try draws. The roads themselves are not painted here, only kept free of
        // houses.
        if (top < 4 || !apart || !ClearOfHomes(page, x - 12, top - 4, x + w + 12, base + 4) ||
            !ClearOfRoads(page, top - 4, base + 3))
            continue;
        HouseAt(cr, x, base, w, h, walls[k % 4], 0xD8645A);
        placed.push_back({x, base});
        ++houses;
    }
    cairo_rectangle(cr, 0, 430, W, H - 430);
    Soft(cr, 0xE8CC8A, 0);
    for (int k = 0; k < 40; ++k) {
        CirclePath(cr, r.Range(0, W), r.Range(440, 580), r.Range(1.5, 3));
        Soft(cr, 0xC8A868, 0);
    }
    // Red and white barriers round the site.
    for (double x = 0; x < W; x += 60)
        if (ClearOfHomes(page, x, 420, x + 50, 440)) {
            cairo_rectangle(cr, x, 424, 50, 10);
            // The colour follows from the position, not from a count of barriers painted, so one
            // left out does not upset the pattern: 120 gives red and 180 white, whatever stands
            // between.
            Soft(cr, (static_cast<int>(x) / 60) % 2 ? 0xFFFFFF : 0xF0504A, 1.5);
        }
}
void AutumnWood(cairo_t* cr, Random& r, [[maybe_unused]] int page) {
    Gradient(cr, 0, 400, 0xFFD6A5, 0xFFF1DC);
    Hill(cr, 390, 14, 2, 0, 0xE8B070);
    const uint32_t leaves[] = {0xF09A3A, 0xE8645A, 0xFFC44D};
    // Every second tree stands 40 lower, so the trees form a nearer and a farther row instead of
    // one line.
    for (int k = 0; k < 6; ++k)
        TreeAt(cr, 60 + k * 150 + r.Range(-20, 20), 420 + (k % 2) * 40, 1.3, leaves[k % 3]);
    for (int k = 0; k < 60; ++k) {
        Saved s(cr);
        cairo_translate(cr, r.Range(0, W), r.Range(430, 580));
        // Half a turn is enough, since an ellipse looks the same when turned by PI.
        cairo_rotate(cr, r.Range(0, PI));
        EllipsePath(cr, 0, 0, 8, 4);
        Soft(cr, leaves[k % 3], 0);
    }
}

namespace {

// Sunbeams, bubbles and a sandy floor: the sea seen from inside.
void SeaWater(cairo_t* cr, Random& r, int page, double floorY) {
    // Water, beams and sand come before the weed and bubbles, so both of these stand out against
    // them. floorY is the height of the sand, and the weed and bubbles take their limits from it.
    Gradient(cr, 0, H, 0x5FC4E8, 0x2478B0);
    // Each beam is a slanted band 50 wide that shifts 40 to the left on its way down: the first
    // goes from 60 to 110 at the top to 20 to 70 at its foot. The low opacity lets the water show
    // through.
    for (int k = 0; k < 6; ++k) {
        PolyPath(cr, {60.0 + k * 150, 0, 110.0 + k * 150, 0, 40.0 + k * 150 + 30, H * 0.8,
                      20.0 + k * 150, H * 0.8});
        SetColour(cr, 0xFFFFFF, 0.07);
        cairo_fill(cr);
    }
    Hill(cr, floorY, 14, 4, 0, 0xE9D39A);
    // Weed only where no sticker lives, so nothing grows across a silhouette.
    for (int k = 0; k < 14; ++k) {
        // Both random numbers are drawn before the test, so a weed left out does not move the ones
        // after it. A weed rises 60 to 130 above the sand.
        const double x = 30 + k * 60 + r.Range(-15, 15), top = floorY - 60 - r.Range(0, 70);
        if (!ClearOfHomes(page, x - 28, top - 10, x + 28, floorY + 20))
            continue;
        cairo_new_path(cr);
        cairo_move_to(cr, x, floorY + 20);
        // The bends reach at most 20 to either side, and half the stroke adds 4.5, so the weed
        // stays inside the 28 tested above. A wider bend needs a wider box.
        cairo_curve_to(cr, x - 20, floorY - 30, x + 20, top + 30, x, top);
        Stroke(cr, k % 2 ? 0x5DBB63 : 0x3FA860, 9);
    }
    for (int k = 0; k < 40; ++k) {
        // Position and size are all drawn before the test, so here too a bubble left out does not
        // change the following ones.
        const double x = r.Range(0, W), y = r.Range(0, floorY - 20), d = r.Range(2, 7);
        if (!ClearOfHomes(page, x - d, y - d, x + d, y + d))
            continue;
        CirclePath(cr, x, y, d);
        SetColour(cr, 0xFFFFFF, 0.35);
        cairo_fill(cr);
    }
}
} // namespace

void UnderSea(cairo_t* cr, Random& r, int page) {
    SeaWater(cr, r, page, 530);
}
// The sand lies 30 lower than in UnderSea. The coral is painted after the water scene, so it
// stands in front of any weed.
void CoralReef(cairo_t* cr, Random& r, int page) {
    SeaWater(cr, r, page, 560);
    const uint32_t coral[] = {0xFF8FA8, 0xFFB347, 0xB07AE8};
    for (int k = 0; k < 10; ++k) {
        const double x = 20 + k * 86 + r.Range(-10, 10);
        if (!ClearOfHomes(page, x - 26, 500, x + 26, H))
            continue;
        // Three branches from one root at 580: the middle one rises to 520 and the outer ones, 18
        // to each side, to 534. With half the line width they stay inside the tested 26.
        for (int b = -1; b <= 1; ++b)
            Line(cr, x, 580, x + b * 18, 520 + std::abs(b) * 14, coral[k % 3], 9);
    }
}
void Harbour(cairo_t* cr, Random& r, int page) {
    constexpr double SEA = 262;
    Gradient(cr, 0, SEA, 0x8ECBFF, 0xE0F3FF);
    // Houses along the far shore, each with its roof, door and windows.
    const uint32_t walls[] = {0xFFD6A8, 0x9FC8F0, 0xFFB8C8, 0xC8E8A8, 0xFFE08A};
    // Seven houses at steps of 100 with heights 40, 54 and 68 in turn. There are five wall
    // colours, so the sixth house starts them again.
    for (int k = 0; k < 7; ++k) {
        const double x = 130 + k * 100, h = 40 + (k % 3) * 14;
        cairo_rectangle(cr, x, SEA - h, 76, h);
        Soft(cr, walls[k % 5], 2);
        PolyPath(cr, {x - 6, SEA - h, x + 38, SEA - h - 26, x + 82, SEA - h});
        Soft(cr, 0xD8645A, 2);
        for (int w = 0; w < 2; ++w) {
            cairo_rectangle(cr, x + 12 + w * 34, SEA - h + 10, 16, 14);
            Soft(cr, 0xFFFFFF, 1.5);
        }
    }
    // The water begins exactly where the houses end, and the white line then covers the seam
    // between them.
    Gradient(cr, SEA, H, 0x6FBCE8, 0x3D8FC8);
    Line(cr, 0, SEA, W, SEA, 0xFFFFFF, 3);
    for (int k = 0; k < 24; ++k) {
        // x is the left end, so the test covers the whole stroke of 30 and not just its start.
        const double x = r.Range(0, W), y = r.Range(SEA + 20, 580);
        if (ClearOfHomes(page, x, y - 3, x + 30, y + 3))
            Line(cr, x, y, x + 30, y, 0xFFFFFF, 2.5);
    }
}
void Savanna(cairo_t* cr, Random& r, int page) {
    Gradient(cr, 0, 330, 0xFFD9A0, 0xFFF4D8);
    Hill(cr, 300, 16, 1.5, 0.4, 0xE8C870);
    Hill(cr, 340, 12, 2.2, 2.2, 0xE0BC60);
    // Flat-topped trees on the skyline.
    for (double x : {90.0, 560.0, 800.0}) {
        if (!ClearOfHomes(page, x - 70, 180, x + 70, 320))
            continue;
        // The trunk comes first because the crown, reaching from 212 to 248, has to cover its
        // upper end at 240.
        Line(cr, x, 320, x, 240, 0x8A6A4A, 8);
        EllipsePath(cr, x, 230, 70, 18);
        Soft(cr, 0x7AAE4A);
    }
    for (int k = 0; k < 60; ++k) {
        const double x = r.Range(0, W), y = r.Range(360, 580);
        // The lean of a blade is drawn only when the blade is kept, so moving a home also changes
        // the grass drawn after it.
        if (ClearOfHomes(page, x - 6, y - 14, x + 6, y))
            Line(cr, x, y, x + r.Range(-4, 4), y - 12, 0xC8A048, 2.5);
    }
}
void Jungle(cairo_t* cr, Random& r, int page) {
    // Far trees in a pale green, nearer ones darker, so the jungle has depth.
    Gradient(cr, 0, H, 0xC8EFD0, 0x8ACB7A);
    for (int k = 0; k < 8; ++k)
        TreeAt(cr, 40 + k * 110, 300 + (k % 2) * 20, 1.6, 0xA8DCA0);
    Hill(cr, 330, 18, 3, 0.5, 0x9AD07A);
    for (int k = 0; k < 7; ++k) {
        const double x = 20 + k * 135 + r.Range(-15, 15);
        if (!ClearOfHomes(page, x - 30, 0, x + 30, 260))
            continue;
        cairo_new_path(cr);
        // The vine starts just above the page, so its cut end cannot be seen.
        cairo_move_to(cr, x, -4);
        cairo_curve_to(cr, x + 30, 80, x - 30, 160, x + 8, 240);
        Stroke(cr, 0x5E8A30, 5);
        // Leaves hang every 50 from 50 to 200, the even ones 10 to the left and the odd ones 10 to
        // the right, with the tilt mirrored to match.
        for (int l = 0; l < 4; ++l)
            Leaf(cr, x + (l % 2 ? 10 : -10), 50 + l * 50, l % 2 ? 0.8 : -0.8, 1.2, 0x4CA84A);
    }
    // Big fronds along the bottom and the sides.
    for (int k = 0; k < 18; ++k) {
        const double x = r.Range(0, W), y = r.Range(470, 600);
        if (!ClearOfHomes(page, x - 70, y - 40, x + 70, y + 30))
            continue;
        Saved s(cr);
        cairo_translate(cr, x, y);
        // The angles run from -144 to -36 degrees, so a frond always points upwards, to one side
        // or the other. Its ellipse reaches 10 behind the root and 110 ahead of it.
        cairo_rotate(cr, r.Range(-PI * 0.8, -PI * 0.2));
        EllipsePath(cr, 50, 0, 60, 18);
        Soft(cr, k % 2 ? 0x3F9A4A : 0x5DB85A, 1.5);
    }
    for (int k = 0; k < 12; ++k) {
        const double x = r.Range(0, W), y = r.Range(360, 580);
        if (!ClearOfHomes(page, x - 8, y - 8, x + 8, y + 8))
            continue;
        CirclePath(cr, x, y, 6);
        Soft(cr, k % 2 ? 0xFF7FA8 : 0xFFB347, 1);
    }
}
void Moon(cairo_t* cr, Random& r, int page) {
    Gradient(cr, 0, H, 0x0E1233, 0x2C2A66);
    for (int k = 0; k < 160; ++k) {
        // Stars stop at 440, above the ground painted afterwards around 470. The test keeps them
        // out of the homes, where a white dot would spoil the print.
        const double x = r.Range(0, W), y = r.Range(0, 440);
        if (ClearOfHomes(page, x - 4, y - 4, x + 4, y + 4)) {
            CirclePath(cr, x, y, r.Range(1, 2.4));
            SetColour(cr, 0xFFFFFF, 0.8);
            cairo_fill(cr);
        }
    }
    Hill(cr, 470, 16, 2, 0.6, 0xB8B8C8);
    for (int k = 0; k < 9; ++k) {
        // Craters are flattened to 0.3 of their width, as if seen at a slant: a half width of 30
        // gives a half height of 9. They start at 500 to lie on the ground and not across its
        // edge.
        const double x = r.Range(0, W), y = r.Range(500, 575), rx = r.Range(16, 34);
        if (!ClearOfHomes(page, x - rx, y - 10, x + rx, y + 10))
            continue;
        EllipsePath(cr, x, y, rx, rx * 0.3);
        Soft(cr, 0x9898AC, 1.5);
    }
}
