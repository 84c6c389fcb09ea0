/*
 * Paints the indoor backgrounds in layers: wall and floor first, then decorations, with any rug or
 * carpet last. Many decorations first ask ClearOfHomes whether their rectangle meets a home on the
 * page; a blocked one is left out, not moved. The page index counts from zero, since ClearOfHomes
 * adds one before comparing. Rooms with scattered stars or dots draw from the caller's random
 * source, and the others leave it untouched.
 */
#include "tools/generator/SceneRooms.h"

#include "album/Catalogue.h"
#include "tools/generator/SceneParts.h"
#include "tools/generator/SceneSupports.h"

#include <cmath>

namespace {

constexpr double W = PAGE_WIDTH, H = PAGE_HEIGHT;

// A window only where no home is, so no silhouette sits on its bars.
void WindowIfClear(cairo_t* cr, int page, double x, double y, double w, double h, uint32_t sky) {
    // WindowAt strokes its frame 5 units beyond the rectangle, so the margin of 6 keeps the frame
    // clear as well.
    if (ClearOfHomes(page, x - 6, y - 6, x + w + 6, y + h + 6))
        WindowAt(cr, x, y, w, h, sky);
}

// The inner ellipse leaves a border 22 wide at the sides and 14 at top and bottom, so rx must be
// greater than 22.
void Rug(cairo_t* cr, double cx, double cy, double rx, uint32_t c) {
    EllipsePath(cr, cx, cy, rx, 40);
    Soft(cr, c, 2);
    EllipsePath(cr, cx, cy, rx - 22, 26);
    Soft(cr, Lighter(c, 0.3), 1.5);
}

} // namespace

void Kitchen(cairo_t* cr, Random&, int page) {
    Room(cr, 0xFFF0D6, 0xD9B58E, ROOM_FLOOR);
    for (int y = 0; y < 200; y += 40)
        for (int x = (y / 40 % 2) * 40; x < W; x += 80) {
            cairo_rectangle(cr, x, 240 + y, 40, 40);
            SetColour(cr, 0xFFFFFF, 0.4);
            cairo_fill(cr);
        }
    WindowIfClear(cr, page, 140, 190, 120, 110, 0xAEE0FF);
    // A cooker standing on the floor at the right.
    if (ClearOfHomes(page, 720, 300, 844, 588)) {
        RoundRectPath(cr, 730, 330, 110, 250, 8);
        Soft(cr, 0xF2F2F6);
        for (int k = 0; k < 2; ++k) {
            CirclePath(cr, 760 + k * 50, 350, 12);
            Soft(cr, 0x6A6A78, 1);
        }
    }
}

void Bedroom(cairo_t* cr, Random& r, int page) {
    Room(cr, 0xE4DCFF, 0xC9A88E, ROOM_FLOOR);
    for (int k = 0; k < 30; ++k) {
        // Both coordinates are drawn before the test, so a skipped star uses up the same random
        // numbers as a painted one. Skipped stars are not replaced, so 30 is an upper limit.
        const double x = r.Range(0, W), y = r.Range(0, 300);
        if (!ClearOfHomes(page, x - 8, y - 8, x + 8, y + 8))
            continue;
        StarPath(cr, x, y, 6, 2.5, 5);
        SetColour(cr, 0xFFFFFF, 0.7);
        cairo_fill(cr);
    }
    // Drawn after the stars, so the window covers those that fell behind it.
    WindowAt(cr, 150, 40, 170, 150, 0x3A4A98);
    Rug(cr, 470, 520, 300, 0x9FD3C7);
}

void MusicRoom(cairo_t* cr, Random&, int page) {
    Room(cr, 0xFFE9C8, 0xC9966A, ROOM_FLOOR);
    // A little stage with its curtains at the sides.
    for (double x : {0.0, W - 70}) {
        cairo_rectangle(cr, x, 0, 70, ROOM_FLOOR);
        Soft(cr, 0xE0605A, 1.5);
        for (int k = 1; k < 4; ++k)
            Line(cr, x + k * 17, 10, x + k * 17, ROOM_FLOOR - 10, 0xC8484A, 2);
    }
    WindowIfClear(cr, page, 470, 40, 150, 120, 0xAEE0FF);
    Rug(cr, 420, 540, 330, 0xB07AE8);
}

void Playroom(cairo_t* cr, Random& r, int page) {
    Room(cr, 0xD8F0E4, 0xE0BC90, ROOM_FLOOR);
    WindowIfClear(cr, page, 420, 50, 160, 130, 0xAEE0FF);
    const uint32_t c[] = {0xF0504A, 0xFFD23F, 0x4CC26B, 0x4C8DF0};
    for (int k = 0; k < 24; ++k) {
        // The lowest dot is centred at 410 and reaches 416, which stays above the skirting's top
        // edge at 428.
        const double x = r.Range(0, W), y = r.Range(0, ROOM_FLOOR - 30);
        if (!ClearOfHomes(page, x - 10, y - 10, x + 10, y + 10))
            continue;
        CirclePath(cr, x, y, 6);
        // The colour follows the attempt number, so a skipped dot also skips its colour.
        SetColour(cr, c[k % 4], 0.35);
        cairo_fill(cr);
    }
    Rug(cr, 440, 530, 340, 0xFFB8D0);
}

void CastleHall(cairo_t* cr, Random&, int page) {
    const uint32_t stone = 0xD8D0E8;
    SetColour(cr, stone);
    cairo_paint(cr);
    for (int row = 0; row * 36 < ROOM_FLOOR; ++row)
        for (int x = (row % 2) * 40 - 40; x < W; x += 80) {
            RoundRectPath(cr, x + 3, row * 36 + 3, 74, 30, 5);
            Soft(cr, Lighter(stone, 0.2), 1.5);
        }
    // Banners and a tall arched window.
    for (double x : {170.0, 640.0}) {
        if (!ClearOfHomes(page, x, 0, x + 60, 200))
            continue;
        PolyPath(cr, {x, 0, x + 60, 0, x + 60, 180, x + 30, 150, x, 180});
        Soft(cr, x < 400 ? 0xB07AE8 : 0x4C8DF0);
        StarPath(cr, x + 30, 70, 14, 6, 5);
        Soft(cr, 0xFFD23F, 1);
    }
    if (ClearOfHomes(page, 700, 200, 800, 330)) {
        RoundRectPath(cr, 710, 210, 80, 120, 40);
        Soft(cr, 0x9FD0FF);
    }
    cairo_rectangle(cr, 0, ROOM_FLOOR, W, H - ROOM_FLOOR);
    Soft(cr, 0xB89A7A, 0);
    for (int x = 0; x < W; x += 60)
        Line(cr, x, ROOM_FLOOR, x - 40, H, 0xA08468, 2);
    // A red carpet down the middle.
    PolyPath(cr, {380, ROOM_FLOOR, 470, ROOM_FLOOR, 540, H, 310, H});
    Soft(cr, 0xE0605A, 1.5);
}

void Greengrocer(cairo_t* cr, Random&, int page) {
    Room(cr, 0xFFF6E0, 0xC9A88E, ROOM_FLOOR);
    // A striped awning over the shop's shelves.
    for (int k = 0; k < 16; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, k * 54, 0);
        cairo_line_to(cr, k * 54 + 54, 0);
        cairo_line_to(cr, k * 54 + 54, 22);
        // With y pointing down, the arc from 0 to PI runs from the right corner through the bottom
        // to the left, so each panel hangs to 22 + 27 = 49. Sixteen panels of 54 cover 864 units.
        cairo_arc(cr, k * 54 + 27, 22, 27, 0, PI);
        cairo_close_path(cr);
        Soft(cr, k % 2 ? 0xFFFFFF : 0x5DBB63, 1.5);
    }
    WindowIfClear(cr, page, 280, 230, 150, 120, 0xAEE0FF);
}

void PartyRoom(cairo_t* cr, Random& r, int page) {
    Room(cr, 0xFFE1EF, 0xE8B98F, ROOM_FLOOR);
    const uint32_t c[] = {0xF0504A, 0xFFD23F, 0x4CC26B, 0x4C8DF0, 0xB07AE8};
    for (int k = 0; k < 60; ++k) {
        const double x = r.Range(0, W), y = r.Range(150, 430);
        if (!ClearOfHomes(page, x - 5, y - 5, x + 5, y + 5))
            continue;
        CirclePath(cr, x, y, 3);
        SetColour(cr, c[k % 5], 0.5);
        cairo_fill(cr);
    }
    // Following the confetti, the window hides any specks behind its glass.
    WindowIfClear(cr, page, 460, 150, 150, 120, 0xAEE0FF);
    Rug(cr, 430, 530, 320, 0xFFD23F);
}
