/*
 * Draws scenery straight onto a cairo context in page units, with y growing downwards. Filled
 * shapes are mostly built as a path and handed to Soft, which picks a plain or a rimmed fill;
 * lines, wall stripes and the gradient take their own route. Nothing is kept here between calls,
 * so order decides the picture: what is drawn later covers what came before. Flowers, grass and
 * stars also draw from the caller's random source, so adding or reordering them can shift whatever
 * uses it next.
 */
#include "tools/generator/SceneParts.h"

#include <cmath>

namespace {
constexpr double W = PAGE_WIDTH, H = PAGE_HEIGHT;
} // namespace

void Gradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    // The loop index doubles as the stop's offset: 0 is the colour at y0 and 1 the colour at y1.
    for (int i = 0; i < 2; ++i) {
        const uint32_t c = i ? bottom : top;
        cairo_pattern_add_color_stop_rgb(g, i, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                         (c & 255) / 255.0);
    }
    cairo_rectangle(cr, 0, y0, W, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Soft(cairo_t* cr, uint32_t c, double outline) {
    if (outline <= 0)
        FillPlain(cr, c);
    else
        FillRimmed(cr, c, Darker(c, 0.25), outline);
}

void Hill(cairo_t* cr, double base, double amp, double waves, double phase, uint32_t c) {
    // The outline runs just outside the page at both sides and below, so the hill meets
    // the page edges without a seam.
    cairo_new_path(cr);
    cairo_move_to(cr, -8, H + 8);
    // The waves argument counts half waves, so 2 gives one full period across the page. Steps of 8
    // end beyond W whatever the width, so the last sample lies off the page.
    for (int x = -8; x <= W + 8; x += 8)
        cairo_line_to(cr, x, base - amp * std::sin(x / W * waves * PI + phase));
    cairo_line_to(cr, W + 8, H + 8);
    cairo_close_path(cr);
    Soft(cr, c);
}

void SunAt(cairo_t* cr, double x, double y, double r) {
    for (int k = 0; k < 12; ++k) {
        const double a = k * PI / 6;
        Line(cr, x + (r + 8) * std::cos(a), y + (r + 8) * std::sin(a), x + (r + 22) * std::cos(a),
             y + (r + 22) * std::sin(a), 0xFFD24D, 6);
    }
    CirclePath(cr, x, y, r);
    Soft(cr, 0xFFE066);
}

void CloudAt(cairo_t* cr, double x, double y, double s, uint32_t c) {
    cairo_new_path(cr);
    cairo_arc(cr, x - 30 * s, y, 20 * s, PI * 0.5, PI * 1.5);
    cairo_arc(cr, x - 8 * s, y - 18 * s, 24 * s, PI * 1.1, PI * 1.9);
    cairo_arc(cr, x + 22 * s, y - 8 * s, 20 * s, PI * 1.3, PI * 2.1);
    // The end angle is below the start, so cairo adds a full turn and the arc runs on to 2.5 PI.
    // It ends at y + 20 * s, level with the start of the first arc, so closing the path gives a
    // flat base.
    cairo_arc(cr, x + 34 * s, y + 6 * s, 14 * s, PI * 1.6, PI * 0.5);
    cairo_close_path(cr);
    Soft(cr, c, 1.5);
}

void TreeAt(cairo_t* cr, double x, double y, double s, uint32_t leaves) {
    RoundRectPath(cr, x - 7 * s, y - 40 * s, 14 * s, 42 * s, 3 * s);
    Soft(cr, 0xA8764A);
    CirclePath(cr, x, y - 62 * s, 32 * s);
    Soft(cr, leaves);
    CirclePath(cr, x - 22 * s, y - 44 * s, 20 * s);
    Soft(cr, leaves);
    CirclePath(cr, x + 22 * s, y - 46 * s, 20 * s);
    Soft(cr, leaves);
}

void PineAt(cairo_t* cr, double x, double y, double s, uint32_t c, bool snow) {
    RoundRectPath(cr, x - 6 * s, y - 16 * s, 12 * s, 18 * s, 2);
    Soft(cr, 0x9A6A44);
    for (int k = 0; k < 3; ++k) {
        // With s = 1 the lowest tier spans y - 40 to y and the next y - 66 to y - 26, so each new
        // tier hides the tip of the one below.
        const double top = y - 30 * s - k * 26 * s, half = (34 - k * 8) * s;
        PolyPath(cr, {x - half, top + 30 * s, x, top - 10 * s, x + half, top + 30 * s});
        Soft(cr, c);
        if (snow) {
            // The cap's base is 14 of the tier's 40 units below the tip, and 14 / 40 = 0.35, so
            // its corners lie on the tier's sloping sides.
            PolyPath(cr,
                     {x - half * 0.35, top + 4 * s, x, top - 10 * s, x + half * 0.35, top + 4 * s});
            Soft(cr, 0xFFFFFF, 0);
        }
    }
}

void HouseAt(cairo_t* cr, double x, double y, double w, double h, uint32_t wall, uint32_t roof) {
    cairo_rectangle(cr, x, y - h, w, h);
    Soft(cr, wall);
    // The roof rises 0.45 * w above the walls, so a house with w = 100 and h = 80 stands 125 high
    // from y.
    PolyPath(cr, {x - 10, y - h, x + w / 2, y - h - w * 0.45, x + w + 10, y - h});
    Soft(cr, roof);
    RoundRectPath(cr, x + w * 0.4, y - h * 0.5, w * 0.22, h * 0.5, 3);
    Soft(cr, 0x9A6A44);
    cairo_rectangle(cr, x + w * 0.1, y - h * 0.75, w * 0.2, h * 0.25);
    Soft(cr, 0xCFEFFF);
    cairo_rectangle(cr, x + w * 0.7, y - h * 0.75, w * 0.2, h * 0.25);
    Soft(cr, 0xCFEFFF);
}

void Flowers(cairo_t* cr, Random& rnd, double y0, double y1, int n) {
    FlowersIn(cr, rnd, 10, W - 10, y0, y1, n);
}

void FlowersIn(cairo_t* cr, Random& rnd, double x0, double x1, double y0, double y1, int n) {
    const uint32_t c[] = {0xFFFFFF, 0xFFE066, 0xFF9EC0, 0xC9A8FF};
    for (int k = 0; k < n; ++k) {
        const double x = rnd.Range(x0, x1), y = rnd.Range(y0, y1);
        const uint32_t col = c[rnd.Int(0, 3)];
        for (int p = 0; p < 5; ++p) {
            CirclePath(cr, x + 4 * std::cos(p * 2 * PI / 5), y + 4 * std::sin(p * 2 * PI / 5), 3);
            Soft(cr, col, 0);
        }
        CirclePath(cr, x, y, 2);
        Soft(cr, 0xFFB020, 0);
    }
}

void Grass(cairo_t* cr, Random& rnd, double y0, double y1, int n, uint32_t c) {
    for (int k = 0; k < n; ++k) {
        const double x = rnd.Range(0, W), y = rnd.Range(y0, y1);
        Line(cr, x, y, x - 3, y - 9, c, 2);
        Line(cr, x + 4, y, x + 6, y - 10, c, 2);
    }
}

void Stars(cairo_t* cr, Random& rnd, double y1, int n) {
    for (int k = 0; k < n; ++k) {
        const double x = rnd.Range(0, W), y = rnd.Range(0, y1);
        StarPath(cr, x, y, rnd.Range(3, 7), 1.6, 4);
        // The first star and every fourth after it are white, the rest pale yellow.
        Soft(cr, k % 4 ? 0xFFF3B0 : 0xFFFFFF, 0);
    }
}

void Waves(cairo_t* cr, double y, double amp, uint32_t c, double phase) {
    // Like the hills, the outline runs just outside the page edges.
    cairo_new_path(cr);
    cairo_move_to(cr, -6, H + 6);
    for (int x = -6; x <= W + 6; x += 6)
        cairo_line_to(cr, x, y + amp * std::sin(x / 36.0 + phase));
    cairo_line_to(cr, W + 6, H + 6);
    cairo_close_path(cr);
    Soft(cr, c, 1.5);
}

void Room(cairo_t* cr, uint32_t wall, uint32_t floor, double floorY) {
    // This paints the whole surface, so a room has to come before anything else on its page.
    SetColour(cr, wall);
    cairo_paint(cr);
    for (int x = 20; x < W; x += 60) {
        cairo_rectangle(cr, x, 0, 24, floorY);
        SetColour(cr, Lighter(wall, 0.25), 0.6);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, floorY, W, H - floorY);
    Soft(cr, floor, 0);
    for (int y = static_cast<int>(floorY) + 30; y < H; y += 30)
        Line(cr, 0, y, W, y, Darker(floor, 0.1), 2);
    cairo_rectangle(cr, 0, floorY - 12, W, 12);
    Soft(cr, Lighter(floor, 0.3), 1.5);
}

void WindowAt(cairo_t* cr, double x, double y, double w, double h, uint32_t sky) {
    RoundRectPath(cr, x, y, w, h, 6);
    Soft(cr, sky, 0);
    // The cloud keeps its size and is not clipped: it reaches about 30 units either side of its
    // centre, so the window must be wide enough to hold it.
    CloudAt(cr, x + w * 0.4, y + h * 0.45, 0.6);
    // CloudAt replaced the current path, so the frame is built again. Half of its 10 unit stroke
    // falls outside the given rectangle.
    RoundRectPath(cr, x, y, w, h, 6);
    Stroke(cr, 0xFFFFFF, 10);
    Line(cr, x + w / 2, y, x + w / 2, y + h, 0xFFFFFF, 8);
    Line(cr, x, y + h / 2, x + w, y + h / 2, 0xFFFFFF, 8);
}
