#include "tools/generator/Marks.h"

#include "tools/generator/Paint.h"
#include "tools/generator/Raster.h"

#include <functional>

namespace {

constexpr uint32_t MARK_BLUE = 0x1E7BFF;  // the ring of a sticker of this page
constexpr uint32_t MARK_HEART = 0xFF2D55; // the heart on its button and its sheet's tab
constexpr uint32_t WAY_GLOW = 0xFFE11A;   // the way to a sticker's page
constexpr uint32_t WAY_RIM = 0xFF8A00;

// A heart with a white rim and an ink outline, so it shows on any face.
void Heart(cairo_t* cr, double x, double y, double size) {
    HeartPath(cr, x, y, size);
    SetColour(cr, WHITE);
    cairo_set_line_width(cr, 5.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, MARK_HEART);
    cairo_fill_preserve(cr);
    SetColour(cr, INK);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // A glint on the left lobe.
    EllipsePath(cr, x - 0.45 * size, y - 0.25 * size, 0.22 * size, 0.16 * size);
    SetColour(cr, 0xFFD0DA);
    cairo_fill(cr);
}

// A rounded ring: a wide band in colour with a thin rim on both sides.
void Ring(cairo_t* cr, double inset, double w, double h, double radius, uint32_t colour,
          uint32_t rim, double width) {
    RoundRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    SetColour(cr, rim);
    cairo_set_line_width(cr, width + 3.0);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A small four-pointed sparkle.
void Sparkle(cairo_t* cr, double x, double y, double size) {
    StarPath(cr, x, y, size, size * 0.3, 4);
    SetColour(cr, WHITE);
    cairo_fill_preserve(cr);
    SetColour(cr, WAY_RIM);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// Draws one mark and writes it with its mask.
void WriteMark(const std::string& folder, const char* name, int w, int h,
               const std::function<void(cairo_t*)>& draw) {
    Canvas canvas(w, h);
    draw(canvas.Cr());
    WriteMaskedPicture(canvas, folder, name);
}

} // namespace

void WriteMarkPictures(const std::string& resFolder) {
    // Over a 60 x 60 sticker button: a blue ring around the face and a heart in its corner.
    WriteMark(resFolder, "StickerMark", 60, 60, [](cairo_t* cr) {
        Ring(cr, 3.5, 60, 60, 11, MARK_BLUE, WHITE, 4.0);
        Heart(cr, 47, 12.5, 9);
    });
    // The heart alone, smaller, for the corner of a 60 x 65 sheet tab.
    WriteMark(resFolder, "SheetMark", 24, 22, [](cairo_t* cr) { Heart(cr, 12, 10.5, 8); });
    // Over a 64 x 60 page button: a golden glow with sparkles.
    WriteMark(resFolder, "PageWayMark", 64, 60, [](cairo_t* cr) {
        Ring(cr, 4.5, 64, 60, 12, WAY_GLOW, WAY_RIM, 6.0);
        Sparkle(cr, 9, 9, 9);
        Sparkle(cr, 55, 51, 9);
    });
    // Around the 196 x 40 page label: the same glow.
    WriteMark(resFolder, "LabelWayMark", 196, 40, [](cairo_t* cr) {
        Ring(cr, 3.5, 196, 40, 16, WAY_GLOW, WAY_RIM, 4.5);
        Sparkle(cr, 9, 9, 7);
        Sparkle(cr, 187, 31, 7);
    });
}
