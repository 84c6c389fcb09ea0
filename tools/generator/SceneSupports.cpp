#include "tools/generator/SceneSupports.h"

#include "album/Catalogue.h"
#include "tools/generator/Paint.h"
#include "tools/generator/SceneParts.h"
#include "tools/generator/StickerArt.h"
#include "tools/generator/Stickers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

constexpr double W = PAGE_WIDTH, H = PAGE_HEIGHT;

// The band a road (with its kerbs) or rails take across the page, for wheels at `bottom`.
constexpr double ROAD_ABOVE = 36, ROAD_BELOW = 16, RAILS_ABOVE = 8, RAILS_BELOW = 10;

// A road across the page whose far lane the wheels stand on. Pale, like a road in a picture
// book: the homes of the cars on it are dark prints, and a dark road would swallow them.
void Road(cairo_t* cr, double bottom) {
    const double top = bottom - (ROAD_ABOVE - 6), low = bottom + (ROAD_BELOW - 6);
    cairo_rectangle(cr, -4, top - 6, W + 8, 6);
    Soft(cr, 0xE4DED6, 1);
    cairo_rectangle(cr, -4, top, W + 8, low - top);
    Soft(cr, 0xCDCCD6, 0);
    for (double x = 10; x < W; x += 70) {
        cairo_rectangle(cr, x, (top + low) / 2 - 2, 36, 4);
        SetColour(cr, 0xFFFFFF, 0.95);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, -4, low, W + 8, 6);
    Soft(cr, 0xE4DED6, 1);
}

void Rails(cairo_t* cr, double bottom) {
    cairo_rectangle(cr, -4, bottom - RAILS_ABOVE, W + 8, RAILS_ABOVE + RAILS_BELOW);
    Soft(cr, 0xB7A48C, 0);
    for (double x = 0; x < W; x += 22) {
        cairo_rectangle(cr, x, bottom - 6, 10, 16);
        Soft(cr, 0x8A6A4A, 0);
    }
    Line(cr, -4, bottom - 3, W + 4, bottom - 3, 0x6A6A78, 3);
    Line(cr, -4, bottom + 5, W + 4, bottom + 5, 0x6A6A78, 3);
}

// A soft hill rising from the scene's ground to just under the feet: a small bump for a
// thing that stands a little high, a wide hill for one far up the page.
void Mound(cairo_t* cr, const HomeBox& b, double ground, uint32_t land) {
    const double top = b.Bottom() - 14, base = ground + 24;
    const double rx = b.w * 0.6 + (base - top) * 0.9;
    // Its sides leave the ground level and reach the top level: a round hill, no point at
    // either foot.
    auto ridge = [&] {
        cairo_move_to(cr, b.Cx() - rx - 30, base);
        cairo_curve_to(cr, b.Cx() - rx * 0.6, base, b.Cx() - rx * 0.5, top, b.Cx(), top);
        cairo_curve_to(cr, b.Cx() + rx * 0.5, top, b.Cx() + rx * 0.6, base, b.Cx() + rx + 30, base);
    };
    // Filled a little below the ground line and outlined only along its top. Its foot fades
    // out, so where the land below is another shade it melts into it with no flat edge, and
    // it covers nothing that lies further down.
    const double foot = base + 52;
    auto fading = [&](uint32_t c, double from, double to) {
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, from, 0, to);
        const double r = ((c >> 16) & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0,
                     bl = (c & 0xFF) / 255.0;
        cairo_pattern_add_color_stop_rgba(fade, 0, r, g, bl, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, r, g, bl, 0);
        cairo_set_source(cr, fade);
        cairo_pattern_destroy(fade); // the context keeps its own reference
    };
    cairo_new_path(cr);
    ridge();
    // The foot curves back up to the ridge's ends: no side of it stands upright.
    cairo_curve_to(cr, b.Cx() + rx * 0.6, foot, b.Cx() - rx * 0.6, foot, b.Cx() - rx - 30, base);
    cairo_close_path(cr);
    fading(land, base + 2, base + 40);
    cairo_fill(cr);
    cairo_new_path(cr);
    ridge();
    fading(Darker(land, 0.25), top + (base - top) * 0.5, base);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Rock(cairo_t* cr, const HomeBox& b, uint32_t rock) {
    const double top = b.Bottom() - 12;
    cairo_new_path(cr);
    cairo_move_to(cr, b.x - 14, b.Bottom() + 30);
    cairo_curve_to(cr, b.x - 10, top, b.x + b.w * 0.3, top - 4, b.Cx(), top - 2);
    cairo_curve_to(cr, b.x + b.w * 0.8, top, b.x + b.w + 12, top + 6, b.x + b.w + 16,
                   b.Bottom() + 30);
    cairo_close_path(cr);
    Soft(cr, rock, 2);
    EllipsePath(cr, b.x + b.w * 0.3, top + 12, 10, 4);
    SetColour(cr, 0xFFFFFF, 0.3);
    cairo_fill(cr);
}

void Quay(cairo_t* cr, const HomeBox& b, uint32_t stone) {
    const double top = b.Bottom() - 10, x1 = b.x + b.w + 24;
    cairo_rectangle(cr, -4, top, x1 + 4, 54);
    Soft(cr, stone, 2);
    for (double x = 0; x < x1 - 10; x += 36) {
        cairo_rectangle(cr, x + 2, top + 24, 32, 26);
        Soft(cr, Darker(stone, 0.08), 1);
    }
}

// A branch from the nearer side of the page to just past the home, along y.
void BranchAt(cairo_t* cr, const HomeBox& b, double y, uint32_t wood) {
    const bool fromLeft = b.Cx() < W / 2;
    const double edge = fromLeft ? -10 : W + 10;
    const double tip = fromLeft ? b.x + b.w + 20 : b.x - 20;
    cairo_new_path(cr);
    cairo_move_to(cr, edge, y - 10);
    cairo_curve_to(cr, (edge + tip) / 2, y - 14, tip, y - 2, tip, y);
    cairo_curve_to(cr, tip, y + 4, (edge + tip) / 2, y + 6, edge, y + 12);
    cairo_close_path(cr);
    Soft(cr, wood, 2);
    const double dir = fromLeft ? 1 : -1;
    for (int k = 0; k < 3; ++k) {
        const double lx = tip - dir * (8 + k * 26);
        Leaf(cr, lx, y + 8 + (k % 2) * 4, dir * (0.6 + k * 0.3), 1.3, k % 2 ? 0x5DB85A : 0x6CC24A);
    }
}

void Patch(cairo_t* cr, const HomeBox& b, uint32_t water) {
    EllipsePath(cr, b.Cx(), b.Bottom() - 10, b.w * 0.85 + 10, 18);
    Soft(cr, water, 1.5);
    for (int k = -1; k <= 1; ++k)
        Line(cr, b.Cx() + k * b.w * 0.45 - 12, b.Bottom() - 8 + std::abs(k) * 5,
             b.Cx() + k * b.w * 0.45 + 12, b.Bottom() - 8 + std::abs(k) * 5, 0xFFFFFF, 2.5);
}

void Shelf(cairo_t* cr, const HomeBox& b, uint32_t wood) {
    const double y = b.Bottom() - 8;
    RoundRectPath(cr, b.x - 14, y, b.w + 28, 12, 3);
    Soft(cr, wood, 2);
    for (double x : {b.x + 4, b.x + b.w - 14}) {
        PolyPath(cr, {x, y + 12, x + 10, y + 12, x + 5, y + 26});
        Soft(cr, Darker(wood, 0.1), 1.5);
    }
}

void Table(cairo_t* cr, const HomeBox& b, uint32_t wood) {
    const double y = b.Bottom() - 10;
    for (double x : {b.x - 4, b.x + b.w - 6}) {
        cairo_rectangle(cr, x, y + 8, 10, std::min(H - y, 90.0));
        Soft(cr, Darker(wood, 0.15), 1.5);
    }
    RoundRectPath(cr, b.x - 18, y, b.w + 36, 16, 5);
    Soft(cr, wood, 2);
}

void Branch(cairo_t* cr, const HomeBox& b, uint32_t wood) {
    BranchAt(cr, b, b.Bottom() - 6, wood);
}

// A branch above the home and the thread from it down to the top of the sticker's own.
void Thread(cairo_t* cr, const HomeBox& b, uint32_t wood) {
    const double y = std::max(14.0, b.y - 34);
    Line(cr, b.Cx(), y, b.Cx(), b.y + 6, 0x9AA6B8, 2);
    BranchAt(cr, b, y, wood);
}

// A toy box for what stands on the floor but higher up the page than the floor.
void Crate(cairo_t* cr, const HomeBox& b, uint32_t wood) {
    const double top = b.Bottom() - 10;
    RoundRectPath(cr, b.x - 8, top, b.w + 16, 44, 6);
    Soft(cr, Lighter(wood, 0.15), 2);
    Line(cr, b.x - 8, top + 14, b.x + b.w + 8, top + 14, Darker(wood, 0.1), 3);
}

// One string from the ceiling to the middle of the top, with its pin.
void Hang(cairo_t* cr, const HomeBox& b) {
    Line(cr, b.Cx(), -2, b.Cx(), b.y + 10, SOFT_INK, 2);
    CirclePath(cr, b.Cx(), 4, 4);
    Soft(cr, 0xFF9E2E, 1);
}

} // namespace

bool ClearOfHomes(int page, double x0, double y0, double x1, double y1) {
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        if (StickerHomes[i].page != page + 1)
            continue;
        const HomeBox b = HomeBoxOf(i);
        if (x1 > b.x && x0 < b.x + b.w && y1 > b.y && y0 < b.Bottom())
            return false;
    }
    return true;
}

bool ClearOfRoads(int page, double y0, double y1) {
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        if (StickerHomes[i].page != page + 1)
            continue;
        const double bottom = HomeBoxOf(i).Bottom();
        const Support s = SupportOf(i);
        if (s == Support::Road && y1 > bottom - ROAD_ABOVE && y0 < bottom + ROAD_BELOW)
            return false;
        if (s == Support::Rail && y1 > bottom - RAILS_ABOVE && y0 < bottom + RAILS_BELOW)
            return false;
    }
    return true;
}

namespace {

// The bounds of a sticker's cut shape inside its square picture, made once per sticker: a
// wide picture leaves key colour above and below its shape, and what it stands on must meet
// the shape, not the picture's edge.
struct ShapeBounds {
    int x0, y0, x1, y1; // right and bottom outside
};

ShapeBounds ShapeBoundsOf(int index) {
    static std::array<std::once_flag, NUMBEROFSTICKERGRAPHICS> once;
    static std::array<ShapeBounds, NUMBEROFSTICKERGRAPHICS> bounds;
    std::call_once(once[static_cast<size_t>(index)], [index] {
        const Sticker s = MakeSticker(index);
        ShapeBounds b{s.picture.width, s.picture.height, 0, 0};
        for (int y = 0; y < s.picture.height; ++y)
            for (int x = 0; x < s.picture.width; ++x)
                if (s.Opaque(x, y))
                    b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1),
                         std::max(b.y1, y + 1)};
        bounds[static_cast<size_t>(index)] = b;
    });
    return bounds[static_cast<size_t>(index)];
}

} // namespace

HomeBox HomeBoxOf(int index) {
    const StickerHome& h = StickerHomes[index];
    const ShapeBounds s = ShapeBoundsOf(index);
    return {static_cast<double>(h.x + s.x0), static_cast<double>(h.y + s.y0),
            static_cast<double>(s.x1 - s.x0), static_cast<double>(s.y1 - s.y0)};
}

namespace {

// The land under things first, then the roads and rails across it, then what stands on or
// hangs over them.
int Layer(Support s) {
    switch (s) {
    case Support::Ground:
    case Support::Rock:
    case Support::Quay:
    case Support::Float:
        return 0;
    case Support::Road:
    case Support::Rail:
        return 1;
    default:
        return 2;
    }
}

void DrawSupport(cairo_t* cr, int index, const SupportLook& look) {
    const HomeBox b = HomeBoxOf(index);
    switch (SupportOf(index)) {
    case Support::Ground:
        if (b.Bottom() - 14 < look.ground)
            Mound(cr, b, look.ground, look.land);
        break;
    case Support::Rock:
        Rock(cr, b, look.rock);
        break;
    case Support::Quay:
        Quay(cr, b, look.rock);
        break;
    case Support::Float:
        Patch(cr, b, look.water);
        break;
    case Support::Road:
        Road(cr, b.Bottom());
        break;
    case Support::Rail:
        Rails(cr, b.Bottom());
        break;
    case Support::Branch:
        Branch(cr, b, look.wood);
        break;
    case Support::Shelf:
        Shelf(cr, b, look.wood);
        break;
    case Support::Table:
        Table(cr, b, look.wood);
        break;
    case Support::Hang:
        Hang(cr, b);
        break;
    case Support::Thread:
        Thread(cr, b, look.wood);
        break;
    case Support::Floor:
        if (b.Bottom() - 14 < look.ground)
            Crate(cr, b, look.wood);
        break;
    case Support::Sky:
    case Support::Water:
        break;
    }
}

} // namespace

void DrawSupports(cairo_t* cr, int page, const SupportLook& look) {
    std::vector<int> homes;
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        if (StickerHomes[i].page == page + 1)
            homes.push_back(i);
    // Far things (higher up the page) before near ones.
    std::stable_sort(homes.begin(), homes.end(),
                     [](int a, int b) { return HomeBoxOf(a).Bottom() < HomeBoxOf(b).Bottom(); });
    for (int layer = 0; layer < 3; ++layer)
        for (int i : homes)
            if (Layer(SupportOf(i)) == layer)
                DrawSupport(cr, i, look);
}
