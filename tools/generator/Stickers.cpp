#include "tools/generator/Stickers.h"

#include "tools/generator/Paint.h"
#include "tools/generator/StickerArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Marks every pixel within radius of a marked one: the die-cut line around the picture.
std::vector<uint8_t> Dilate(const std::vector<uint8_t>& mask, int w, int h, int radius) {
    std::vector<uint8_t> out(mask.size(), 0);
    const int r2 = radius * radius + radius; // a rounder disc than r * r
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!mask[static_cast<size_t>(y) * w + x])
                continue;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (dx * dx + dy * dy > r2 || nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    out[static_cast<size_t>(ny) * w + nx] = 1;
                }
            }
        }
    }
    return out;
}

} // namespace

namespace {

struct Cut {
    std::vector<uint8_t> inside;
    bool closed; // the border nowhere meets the picture's edge
};

Cut CutOut(const Canvas& canvas, int border) {
    const int size = canvas.Width();
    std::vector<uint8_t> drawn(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            drawn[static_cast<size_t>(y) * size + x] = canvas.AlphaAt(x, y) >= 40;
    Cut cut{Dilate(drawn, size, size, border), true};
    for (int i = 0; i < size; ++i)
        if (cut.inside[i] || cut.inside[static_cast<size_t>(size - 1) * size + i] ||
            cut.inside[static_cast<size_t>(i) * size] ||
            cut.inside[static_cast<size_t>(i) * size + size - 1])
            cut.closed = false;
    return cut;
}

// Inside the cut every pixel is the picture over white, so soft edges fade into the border
// and nothing ever blends with the key colour.
Sticker Finish(const Canvas& canvas, const std::vector<uint8_t>& cut) {
    const int size = canvas.Width();
    Sticker sticker;
    sticker.picture = Raster(size, size, KEY_MAGENTA);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!cut[static_cast<size_t>(y) * size + x])
                continue;
            uint32_t p = canvas.OverWhite(x, y);
            if (p == KEY_MAGENTA)
                p = 0x00FE00FF;
            sticker.picture.At(x, y) = p;
        }
    }
    return sticker;
}

} // namespace

namespace {

// The part of the 100 by 100 drawing box that the picture really covers, so every picture
// can be made to fill its sticker alike, whatever margin its drawing left.
struct Extent {
    double x0, y0, x1, y1;
};

Extent DrawnExtent(ArtDraw draw) {
    constexpr int N = 200; // drawn at twice the box size, with room all round
    Canvas canvas(N, N);
    {
        cairo_t* cr = canvas.Cr();
        Saved s(cr);
        cairo_translate(cr, N / 4.0, N / 4.0);
        draw(cr);
    }
    int x0 = N, y0 = N, x1 = -1, y1 = -1;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (canvas.AlphaAt(x, y) >= 40) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {0, 0, 100, 100};
    return {x0 - N / 4.0, y0 - N / 4.0, x1 + 1 - N / 4.0, y1 + 1 - N / 4.0};
}

} // namespace

Sticker MakeSticker(int index) {
    const StickerArt& art = ArtOfSticker(index);
    const int size = art.size;
    const int border = size >= 90 ? 5 : 4;
    const Extent e = DrawnExtent(art.draw);
    const double drawnW = e.x1 - e.x0, drawnH = e.y1 - e.y0;
    // A picture that reaches past its box is drawn a little smaller until the border closes.
    for (double shrink = 1.0; shrink > 0.7; shrink -= 0.04) {
        Canvas canvas(size, size);
        {
            cairo_t* cr = canvas.Cr();
            Saved s(cr);
            const double inset = border + 1.5;
            const double scale = (size - 2 * inset) / std::max(drawnW, drawnH) * shrink;
            cairo_translate(cr, size / 2.0, size / 2.0);
            cairo_scale(cr, scale, scale);
            cairo_translate(cr, -(e.x0 + e.x1) / 2, -(e.y0 + e.y1) / 2);
            art.draw(cr);
        }
        const Cut cut = CutOut(canvas, border);
        if (cut.closed)
            return Finish(canvas, cut.inside);
    }
    throw std::runtime_error(std::string("sticker runs off its picture: ") + art.name);
}

cairo_surface_t* StickerSurface(const Sticker& sticker, const uint32_t* silhouette) {
    const Raster& r = sticker.picture;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.width, r.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < r.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < r.width; ++x) {
            const uint32_t p = r.At(x, y);
            row[x] = p == KEY_MAGENTA ? 0 : 0xFF000000u | (silhouette ? *silhouette : p);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

namespace {

constexpr int TILE = 60;

void Backing(cairo_t* cr, int tile, uint32_t paper, uint32_t edge, double edgeWidth) {
    RoundRectPath(cr, tile * TILE + 2.5, 2.5, TILE - 5, TILE - 5, 9);
    FillRimmed(cr, paper, edge, edgeWidth);
}

// Draws the sticker surface scaled to fit a box of `box` pixels centred in the tile.
void PlaceScaled(cairo_t* cr, cairo_surface_t* s, int w, int h, int tile, double box, double dx,
                 double dy, double alpha = 1.0) {
    Saved saved(cr);
    const double scale = box / std::fmax(w, h);
    cairo_translate(cr, tile * TILE + TILE / 2.0 + dx, TILE / 2.0 + dy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, -w / 2.0, -h / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint_with_alpha(cr, alpha);
}

} // namespace

Raster MakeStickerFace(const Sticker& sticker) {
    Canvas canvas(5 * TILE, TILE, CAIRO_FORMAT_RGB24);
    cairo_t* cr = canvas.Cr();
    SetColour(cr, BUTTON_GROUND);
    cairo_paint(cr);
    const int w = sticker.picture.width, h = sticker.picture.height;
    const uint32_t hole = 0xE2D6C6, holeEdge = 0xB9A892, ghost = 0xC8DCC8;
    const OwnedSurface fullOwner(StickerSurface(sticker)),
        holeOwner(StickerSurface(sticker, &hole)),
        holeEdgeOwner(StickerSurface(sticker, &holeEdge)),
        ghostOwner(StickerSurface(sticker, &ghost));
    cairo_surface_t* full = fullOwner.Get();
    cairo_surface_t* holeSurface = holeOwner.Get();
    cairo_surface_t* holeEdgeSurface = holeEdgeOwner.Get();
    cairo_surface_t* ghostSurface = ghostOwner.Get();

    // 0 normal: the sticker on its backing paper.
    Backing(cr, 0, 0xFFFBF0, 0xD9A7B8, 2);
    PlaceScaled(cr, full, w, h, 0, 48, 0, 0);

    // 1 mouse over: warm glow and the sticker a little larger.
    Backing(cr, 1, 0xFFF4B8, 0xFFB000, 3.5);
    PlaceScaled(cr, full, w, h, 1, 52, 0, -1);

    // 2 pressed: pushed into the frame.
    Backing(cr, 2, 0xF2E2C9, 0xB48A9A, 2);
    {
        RoundRectPath(cr, 2 * TILE + 4, 4, TILE - 8, 5, 3);
        SetColour(cr, 0x000000, 0.12);
        cairo_fill(cr);
    }
    PlaceScaled(cr, full, w, h, 2, 46, 2, 2);

    // 3 chosen: the sticker is peeled off, its empty place shows on the backing.
    Backing(cr, 3, 0xFFFBF0, 0xD9A7B8, 2);
    for (int i = 0; i < 4; ++i) {
        const double ox = i == 0 ? -1 : i == 1 ? 1 : 0, oy = i == 2 ? -1 : i == 3 ? 1 : 0;
        PlaceScaled(cr, holeEdgeSurface, w, h, 3, 48, ox, oy);
    }
    PlaceScaled(cr, holeSurface, w, h, 3, 48, 0, 0);

    // 4 used: a calm slot with a faint ghost of the sticker and a soft tick.
    Backing(cr, 4, 0xEEF6EC, 0xB7D3B5, 2);
    PlaceScaled(cr, ghostSurface, w, h, 4, 44, 0, 0, 0.8);
    {
        const double cx = 4 * TILE + 30, cy = 31;
        CirclePath(cr, cx, cy, 14);
        SetColour(cr, 0x7BC47F, 0.85);
        cairo_fill(cr);
        PolyPath(cr, {cx - 7, cy, cx - 2, cy + 6, cx + 8, cy - 6}, false);
        Stroke(cr, WHITE, 4);
    }

    return canvas.ToRaster();
}
