#include "tools/generator/Dialogs.h"

#include "album/Catalogue.h"
#include "render/IconFile.h"
#include "tools/generator/Buttons.h"
#include "tools/generator/Paint.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr uint32_t DIALOG_GROUND = 0xFFF8EC;
constexpr uint32_t DIALOG_INK = 0x7A3B63;
constexpr uint32_t ENDING_GROUND = 0xFFE6F0; // around the ending screen's panel and its button

void PaintSticker(cairo_t* cr, const Sticker& st, double x, double y, double box,
                  double angle = 0) {
    OwnedSurface s(StickerSurface(st));
    Saved saved(cr);
    const double scale = box / std::fmax(st.picture.width, st.picture.height);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s.Get(), -st.picture.width / 2.0, -st.picture.height / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
}

// A sticker's shadow as it shows on a light page: a soft dark shape with a darker outline.
void PaintHole(cairo_t* cr, const Sticker& st, double x, double y, double box) {
    const uint32_t line = 0x4A3A58, shade = 0x8A7C96;
    {
        OwnedSurface edge(StickerSurface(st, &line));
        Saved saved(cr);
        const double scale = box / std::fmax(st.picture.width, st.picture.height);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale * 1.04, scale * 1.04);
        cairo_set_source_surface(cr, edge.Get(), -st.picture.width / 2.0, -st.picture.height / 2.0);
        cairo_paint(cr);
    }
    OwnedSurface s(StickerSurface(st, &shade));
    Saved saved(cr);
    const double scale = box / std::fmax(st.picture.width, st.picture.height);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s.Get(), -st.picture.width / 2.0, -st.picture.height / 2.0);
    cairo_paint(cr);
}

void PaintPage(cairo_t* cr, const Raster& scene, double x, double y, double w, double h) {
    OwnedSurface s(scene);
    {
        Saved saved(cr);
        RoundRectPath(cr, x, y, w, h, 8);
        cairo_clip(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, w / scene.width, h / scene.height);
        cairo_set_source_surface(cr, s.Get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint(cr);
    }
    RoundRectPath(cr, x, y, w, h, 8);
    Stroke(cr, 0xE58DB0, 4);
}

// The dialog window is square and shows its whole bitmap, so the card fills it to the
// corners: a square frame with a rounded line inside, nothing behind it to show through.
void Panel(cairo_t* cr, int w, int h) {
    SetColour(cr, DIALOG_GROUND);
    cairo_paint(cr);
    cairo_rectangle(cr, 3, 3, w - 6, h - 6);
    Stroke(cr, 0xE58DB0, 6);
    RoundRectPath(cr, 12, 12, w - 24, h - 24, 18);
    Stroke(cr, 0xF6C6D8, 2.5);
}

void BigArrow(cairo_t* cr, double x, double y, double len, uint32_t c) {
    PolyPath(cr, {x, y - 7, x + len - 14, y - 7, x + len - 14, y - 16, x + len, y, x + len - 14,
                  y + 16, x + len - 14, y + 7, x, y + 7});
    Fill(cr, c, 2);
}

// Strokes the current path in dashes of `on` pixels with gaps of `off`; the path is consumed.
void DashedStroke(cairo_t* cr, uint32_t c, double width, double on, double off) {
    SetColour(cr, c);
    const double dash[] = {on, off};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// An open album with nothing on its pages.
void EmptyAlbum(cairo_t* cr, double x, double y, double w, double h) {
    RoundRectPath(cr, x - 6, y - 4, w + 12, h + 12, 8);
    Fill(cr, 0xE58DB0, 2);
    for (int side = 0; side < 2; ++side) {
        const double px = x + side * w / 2;
        RoundRectPath(cr, px + (side ? 1 : 0), y, w / 2 - 1, h, 5);
        Fill(cr, 0xFFFDF6, 2);
        // The faint, empty places where stickers were.
        for (int k = 0; k < 2; ++k) {
            RoundRectPath(cr, px + 12 + k * 22, y + 16 + k * 30, 18, 18, 4);
            DashedStroke(cr, 0xE9DDD0, 1.5, 3, 3);
        }
    }
    Line(cr, x + w / 2, y + 2, x + w / 2, y + h - 2, 0xD9C8B8, 2);
}

// A warning sign of shapes only: an orange triangle with a bar and a dot.
void Warning(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_line_to(cr, cx + s * 1.1, cy + s * 0.8);
    cairo_line_to(cr, cx - s * 1.1, cy + s * 0.8);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, 0xFFB347);
    cairo_fill_preserve(cr);
    SetColour(cr, DIALOG_INK);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    RoundRectPath(cr, cx - s * 0.11, cy - s * 0.5, s * 0.22, s * 0.75, s * 0.1);
    FillPlain(cr, DIALOG_INK);
    CirclePath(cr, cx, cy + s * 0.5, s * 0.13);
    FillPlain(cr, DIALOG_INK);
}

// The question before every page is emptied: the stickers fly off the page, the album is
// left empty, and a warning sign. No reward's sparkles: nothing here is worth a yes.
Raster ClearAll(const std::vector<Sticker>& st, const std::vector<Raster>& scenes) {
    Canvas c(360, 360, CAIRO_FORMAT_RGB24);
    cairo_t* cr = c.Cr();
    Panel(cr, 360, 360);
    PaintPage(cr, scenes[0], 22, 92, 130, 92);
    // Two stickers still on the page, two on their way off it with streaks behind them.
    PaintSticker(cr, st[0], 52, 124, 32, -0.1);
    PaintSticker(cr, st[20], 84, 160, 28, 0.05);
    const struct {
        int sticker;
        double x, y, angle;
    } leaving[] = {{32, 116, 64, 0.5}, {1, 150, 86, -0.4}};
    for (const auto& l : leaving) {
        for (int k = 1; k <= 3; ++k)
            Line(cr, l.x - 10 - k * 10, l.y + 22 + k * 8, l.x - 2 - k * 10, l.y + 16 + k * 8,
                 0xC8B8C8, 3);
        PaintSticker(cr, st[l.sticker], l.x, l.y, 34, l.angle);
    }
    BigArrow(cr, 170, 140, 40, 0xFFC94D);
    EmptyAlbum(cr, 222, 100, 116, 80);
    Warning(cr, 180, 244, 30);
    return c.ToRaster();
}

Raster About(const std::vector<Sticker>& st, const std::vector<Raster>& scenes) {
    Canvas c(360, 360, CAIRO_FORMAT_RGB24);
    cairo_t* cr = c.Cr();
    Panel(cr, 360, 360);
    OutlinedText(cr, "Pastelle 2", 180, 40, 34, 0xFF7FB0, DIALOG_INK, 6);
    PaintPage(cr, scenes[1], 40, 74, 280, 150);
    // Stickers of the beach at home on it.
    PaintSticker(cr, st[63], 120, 150, 50, -0.1);
    PaintSticker(cr, st[17], 270, 180, 50, 0.08);
    PaintSticker(cr, st[18], 200, 110, 44, 0.0);
    // The eight sheet tabs in their colours: many stickers, each with its own place.
    for (int t = 0; t < NUMBEROFSHEETS; ++t) {
        RoundRectPath(cr, 50 + t * 33, 238, 26, 30, 7);
        FillRimmed(cr, SHEET_COLOURS[t], Darker(SHEET_COLOURS[t], 0.3), 1.5);
    }
    return c.ToRaster();
}

Raster Hint(const std::vector<Sticker>& st) {
    Canvas c(360, 360, CAIRO_FORMAT_RGB24);
    cairo_t* cr = c.Cr();
    Panel(cr, 360, 360);
    // The button with the sticker, the sticker on its way, its shadow on the page.
    RoundRectPath(cr, 24, 150, 70, 70, 10);
    Fill(cr, 0xFFFBF0, 2);
    PaintSticker(cr, st[0], 59, 185, 54);
    RoundRectPath(cr, 170, 80, 170, 190, 10);
    Fill(cr, 0xD9F2C4, 2.5);
    PaintHole(cr, st[0], 262, 222, 76);
    cairo_new_path(cr);
    cairo_move_to(cr, 70, 148);
    cairo_curve_to(cr, 100, 80, 170, 70, 212, 110);
    DashedStroke(cr, 0xF0705A, 4, 8, 6);
    PaintSticker(cr, st[0], 248, 130, 62, 0.12);
    // Down onto its own shadow.
    PolyPath(cr, {300, 140, 312, 140, 312, 168, 320, 168, 306, 184, 292, 168, 300, 168});
    Fill(cr, 0xFFC94D, 2);
    // The pointer holding it.
    PolyPath(cr, {258, 146, 258, 178, 266, 170, 272, 184, 278, 181, 272, 167, 283, 167});
    Fill(cr, 0xFFFFFF, 2.5);
    return c.ToRaster();
}

Raster Ending(const std::vector<Sticker>& st) {
    Canvas c(SCREEN_WIDTH, SCREEN_HEIGHT, CAIRO_FORMAT_RGB24);
    cairo_t* cr = c.Cr();
    SetColour(cr, ENDING_GROUND);
    cairo_paint(cr);
    // Hearts and stars round the edge; the places of the two buttons stay plain.
    Random rnd(0xB1EB1E);
    for (int k = 0; k < 70; ++k) {
        const double x = rnd.Range(0, SCREEN_WIDTH), y = rnd.Range(0, SCREEN_HEIGHT);
        if ((x > 90 && x < 934 && y > 60 && y < 660) || (x > 262 && x < 594 && y > 676))
            continue;
        if (k % 2)
            HeartPath(cr, x, y, 9);
        else
            StarPath(cr, x, y, 10, 4.5, 5);
        FillPlain(cr, k % 3 ? 0xFFC2D8 : 0xFFE08A);
    }
    RoundRectPath(cr, 112, 80, 800, 560, 48);
    Fill(cr, DIALOG_GROUND, 0);
    RoundRectPath(cr, 112, 80, 800, 560, 48);
    Stroke(cr, 0xE58DB0, 10);
    // A waving hand and a heart: goodbye, and the album keeps everything.
    {
        Saved s(cr);
        cairo_translate(cr, 430, 210);
        cairo_rotate(cr, -0.25);
        RoundRectPath(cr, -40, -20, 80, 90, 30);
        Fill(cr, 0xFFD8B8, 4);
        for (int f = 0; f < 4; ++f) {
            RoundRectPath(cr, -38 + f * 20, -80 + (f == 0 || f == 3 ? 16 : 0), 17, 72, 8);
            Fill(cr, 0xFFD8B8, 4);
        }
        // The thumb, reaching up and out from the side of the palm.
        cairo_translate(cr, 30, 34);
        cairo_rotate(cr, -0.8);
        RoundRectPath(cr, 0, -9, 46, 18, 9);
        Fill(cr, 0xFFD8B8, 4);
    }
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, 430, 200, 110 + k * 18, -PI * 0.85, -PI * 0.6);
        Stroke(cr, 0xFFB0C8, 5);
    }
    HeartPath(cr, 600, 200, 70);
    Fill(cr, 0xFF7FB0, 4);
    // Two waving rows of stickers, one from every sheet in each.
    const int rows[2][8] = {{0, 29, 58, 87, 116, 145, 174, 203},
                            {7, 40, 73, 98, 126, 162, 168, 210}};
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 8; ++i)
            PaintSticker(cr, st[rows[r][i]], 196 + i * 86 + r * 43,
                         390 + r * 130 + (i % 2 ? 20 : -20), 84, (i % 3 - 1) * 0.12);
    return c.ToRaster();
}

void IconKeep(cairo_t* cr, double w, double h) {
    HeartPath(cr, w / 2, h / 2 + 1, 22);
    FillRimmed(cr, 0xFFFFFF, 0xFFFFFF, 2);
}

// Back to the album: an arrow curving round into an open album with stickers on it.
void IconBack(cairo_t* cr, double w, double h) {
    const double cx = w / 2 + 14, cy = h / 2;
    for (int side = 0; side < 2; ++side) {
        RoundRectPath(cr, cx - 21 + side * 21, cy - 13, 20, 26, 3);
        FillPlain(cr, 0xFFFFFF);
    }
    HeartPath(cr, cx - 11, cy, 7);
    FillPlain(cr, 0xFF8FB0);
    StarPath(cr, cx + 11, cy + 1, 6, 2.8, 5);
    FillPlain(cr, 0xFFC94D);
    cairo_new_path(cr);
    cairo_arc_negative(cr, cx - 38, cy + 3, 12, 0, -PI * 0.95);
    SetColour(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    PolyPath(cr, {cx - 31, cy + 1, cx - 26, cy + 9, cx - 21, cy + 1});
    FillPlain(cr, 0xFFFFFF);
}

} // namespace

Raster MakeDialogBitmap(const std::string& name, const std::vector<Sticker>& stickers,
                        const std::vector<Raster>& scenes) {
    if (name == "ClearAllDialogBkg")
        return ClearAll(stickers, scenes);
    if (name == "AboutDialogBkg")
        return About(stickers, scenes);
    if (name == "NewStkrDialogBkg")
        return Hint(stickers);
    if (name == "EndingScrnDialogBkg")
        return Ending(stickers);
    const bool down = name.find("Down") != std::string::npos;
    // Yes empties every page: a quiet grey with the clear-all command's own picture. No keeps
    // the album, the safe answer: the inviting green with the heart the album keeps.
    if (name.rfind("YES", 0) == 0)
        return MakeOneLook(128, 50, DIALOG_GROUND, 0xB0A4AE, down, IconSweep);
    if (name.rfind("NO", 0) == 0)
        return MakeOneLook(128, 50, DIALOG_GROUND, 0x4CC26B, down, IconKeep);
    if (name.rfind("OK", 0) == 0)
        return MakeOneLook(128, 50, DIALOG_GROUND, 0x4CC26B, down, IconTick);
    // The way out asks for a held press; the way back is the inviting green.
    if (name.rfind("Quit", 0) == 0)
        return MakeOneLook(124, 52, ENDING_GROUND, 0xF0705A, down, IconDoor);
    if (name.rfind("Back", 0) == 0)
        return MakeOneLook(124, 52, ENDING_GROUND, 0x4CC26B, down, IconBack);
    throw std::runtime_error("no picture for " + name);
}

namespace {

// One image of an icon or cursor file: a 32-bit bitmap (height doubled for the mask) with
// its 1-bit AND mask, set where the pixel is transparent.
std::vector<uint8_t> IconImage(const Canvas& c) {
    const int w = c.Width(), h = c.Height();
    std::vector<uint8_t> out;
    const int maskStride = static_cast<int>(IconMaskRowBytes(w));
    PutIconImageHeader(out, w, h, static_cast<uint32_t>(w * h * 4 + maskStride * h));
    cairo_surface_flush(c.Surface());
    const unsigned char* data = cairo_image_surface_get_data(c.Surface());
    const int stride = cairo_image_surface_get_stride(c.Surface());
    for (int y = h - 1; y >= 0; --y) {
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // Stored straight (not premultiplied), blue green red alpha.
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t v = a ? ((p >> shift) & 0xFF) * 255 / a : 0;
                out.push_back(static_cast<uint8_t>(v > 255 ? 255 : v));
            }
            out.push_back(static_cast<uint8_t>(a));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        std::vector<uint8_t> bits(maskStride, 0);
        for (int x = 0; x < w; ++x)
            if (c.AlphaAt(x, y) < 128)
                bits[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), bits.begin(), bits.end());
    }
    return out;
}

void DrawIcon(cairo_t* cr, double s) {
    // A heart sticker with its white border; big enough, it peels at one corner.
    const bool small = s < 24;
    cairo_scale(cr, s / 48.0, s / 48.0);
    RoundRectPath(cr, 3, 3, 42, 42, 10);
    FillPlain(cr, 0xFFFFFF);
    RoundRectPath(cr, 3, 3, 42, 42, 10);
    Stroke(cr, 0xE58DB0, small ? 4 : 2.5);
    HeartPath(cr, 24, small ? 25 : 23, small ? 17 : 15);
    Fill(cr, 0xFF6FA0, small ? 3.5 : 2.5);
    if (small)
        return;
    Shine(cr, 17, 17, 4, 3);
    PolyPath(cr, {45, 31, 45, 45, 31, 45});
    FillPlain(cr, 0xFFD9E6);
    PolyPath(cr, {45, 31, 31, 45, 33, 33});
    Fill(cr, 0xF4E8F0, 1.5);
}

} // namespace

std::vector<uint8_t> MakeArrowCursor() {
    Canvas c(32, 32);
    cairo_t* cr = c.Cr();
    // A plump arrow: pink with a dark outline and a little shine, tip at (1, 1).
    PolyPath(cr, {1.5, 1.5, 1.5, 23, 7, 18, 11, 27, 15.5, 25, 11.5, 16.5, 19, 16.5});
    SetColour(cr, 0xFF7FB0);
    cairo_fill_preserve(cr);
    SetColour(cr, 0x3A2E3F);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    PolyPath(cr, {4, 6, 4, 14, 9, 10});
    SetColour(cr, 0xFFFFFF, 0.7);
    cairo_fill(cr);
    return IconFileBytes(ICON_FILE_CURSOR, {{IconImage(c), 32, 1, 1}});
}

std::vector<uint8_t> MakeIcon() {
    std::vector<IconFileImage> images;
    for (int s : {16, 32, 48}) {
        Canvas c(s, s);
        DrawIcon(c.Cr(), s);
        images.push_back({IconImage(c), s, 0, 0});
    }
    return IconFileBytes(ICON_FILE_ICON, images);
}
