/*
 * Draws cartoon shapes and text with cairo and turns finished canvases into bitmap pairs. The path
 * functions drop the old path and leave a new one on the context; the fill and stroke functions
 * then colour it and use it up, and the ready-made shapes join the two steps. Colour, line width
 * and font stay set on the context after a call, so code that draws next must set its own. Pixels
 * are read back from the surface only at the end, to split a picture into colours and mask.
 */
#include "tools/generator/Paint.h"

#include <cmath>
#include <stdexcept>

namespace {
const char* const FACE = "DejaVu Sans";
} // namespace

// A context made on a failed surface carries the error too, so the one status check covers both.
// The surface is declared before the context in the class and so exists when cairo_create needs
// it.
Canvas::Canvas(int width, int height, cairo_format_t format)
    : m_Width(width), m_Height(height),
      m_Surface(cairo_image_surface_create(format, width, height)), m_Cr(cairo_create(m_Surface)) {
    if (cairo_status(m_Cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo could not make a surface");
    // Round joins and caps hold for all strokes on this canvas until a caller sets others.
    cairo_set_line_join(m_Cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_Cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(m_Cr);
    cairo_surface_destroy(m_Surface);
}

// The flush makes cairo finish pending drawing before its memory is read. Rows are stride bytes
// apart, which may be more than width * 4. The pixel must lie inside the canvas, and formats other
// than ARGB32 count as opaque.
int Canvas::AlphaAt(int x, int y) const {
    cairo_surface_flush(m_Surface);
    const unsigned char* data = cairo_image_surface_get_data(m_Surface);
    const int stride = cairo_image_surface_get_stride(m_Surface);
    const uint32_t p = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
    return cairo_image_surface_get_format(m_Surface) == CAIRO_FORMAT_ARGB32 ? (p >> 24) : 255;
}

// Does not flush, so drawing must be flushed beforehand; WriteMaskedPicture gets this by asking
// AlphaAt first.
uint32_t Canvas::OverWhite(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(m_Surface);
    const int stride = cairo_image_surface_get_stride(m_Surface);
    const uint32_t p = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
    const uint32_t a =
        cairo_image_surface_get_format(m_Surface) == CAIRO_FORMAT_ARGB32 ? (p >> 24) : 255;
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t c = (p >> shift) & 0xFF; // premultiplied
        // The colour is already multiplied by alpha, so only the white showing through is added.
        // Half-covered red, with alpha 128 and red 128, gives 255, 127, 127.
        const uint32_t v = c + (255 - a);
        out |= (v > 255 ? 255 : v) << shift;
    }
    return out;
}

void SetColour(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
}

// Blends the channels one by one and clamps them, so a t outside 0 to 1 cannot spill into the next
// channel. From 0 to 255 at t = 0.4 gives 102.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        const int v = static_cast<int>(std::lround(ca + (cb - ca) * t));
        out |= static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v) << shift;
    }
    return out;
}
uint32_t Darker(uint32_t rgb, double amount) {
    return Mix(rgb, 0x000000, amount);
}
uint32_t Lighter(uint32_t rgb, double amount) {
    return Mix(rgb, 0xFFFFFF, amount);
}

// The context keeps its own reference to the surface, so s may go at the end of the scope. The
// picture stays the current source until a colour is set.
void PaintRaster(cairo_t* cr, const Raster& picture) {
    OwnedSurface s(picture);
    cairo_set_source_surface(cr, s.Get(), 0, 0);
    cairo_paint(cr);
}

void CirclePath(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * PI);
    cairo_close_path(cr);
}

// Scales a unit circle, so neither radius may be zero, which cairo rejects as a matrix. The path
// outlives the restore, because cairo does not save paths; the scale is gone by the time the
// outline is stroked, which keeps its width even.
void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_new_path(cr);
    Saved s(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_close_path(cr);
}

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    // Limits the radius to half the shorter side, or the corners would overlap: 20 x 10 with
    // radius 8 gets 5, a pill shape.
    r = std::fmin(r, std::fmin(w, h) / 2);
    // Cairo joins one arc to the next with a straight line, which draws the sides.
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

// Takes x and y in turn; an odd number left at the end is ignored.
void PolyPath(cairo_t* cr, std::initializer_list<double> xy, bool close) {
    cairo_new_path(cr);
    const double* p = xy.begin();
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        if (i == 0)
            cairo_move_to(cr, p[i], p[i + 1]);
        else
            cairo_line_to(cr, p[i], p[i + 1]);
    }
    if (close)
        cairo_close_path(cr);
}

// Outer and inner corners alternate, starting from the top because y grows downwards. Four points
// give eight corners 45 degrees apart; turn is in radians, clockwise on the screen.
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points,
              double turn) {
    cairo_new_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -PI / 2 + turn + i * PI / points;
        const double r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        else
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Runs from the bottom tip up the left lobe to the notch and back down the mirrored right one.
// With s = 10 the tip lies 9 below y and the notch 3.5 above it.
void HeartPath(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + 0.9 * s);
    cairo_curve_to(cr, x - 1.3 * s, y + 0.1 * s, x - 0.9 * s, y - 0.9 * s, x, y - 0.35 * s);
    cairo_curve_to(cr, x + 0.9 * s, y - 0.9 * s, x + 1.3 * s, y + 0.1 * s, x, y + 0.9 * s);
    cairo_close_path(cr);
}

// The rim is stroked last because it is centred on the edge: half its width lies over the fill,
// which would otherwise cover it.
void FillRimmed(cairo_t* cr, uint32_t rgb, uint32_t rim, double width) {
    SetColour(cr, rgb);
    cairo_fill_preserve(cr);
    SetColour(cr, rim);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// An outline of zero or less means none.
void Fill(cairo_t* cr, uint32_t rgb, double outline) {
    if (outline <= 0)
        FillPlain(cr, rgb);
    else
        FillRimmed(cr, rgb, INK, outline);
}

void FillPlain(cairo_t* cr, uint32_t rgb) {
    SetColour(cr, rgb);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, uint32_t rgb, double width) {
    SetColour(cr, rgb);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t rgb, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Stroke(cr, rgb, width);
}

// inkWidth is the full width, so it must exceed width for ink to show: 5 under 3 leaves 1 on both
// sides.
void InkedStroke(cairo_t* cr, uint32_t rgb, double width, double inkWidth) {
    SetColour(cr, INK);
    cairo_set_line_width(cr, inkWidth);
    cairo_stroke_preserve(cr);
    Stroke(cr, rgb, width);
}

void InkedLine(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t rgb, double width,
               double inkWidth) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    InkedStroke(cr, rgb, width, inkWidth);
}

void Circle(cairo_t* cr, double x, double y, double r, uint32_t rgb, double outline) {
    CirclePath(cr, x, y, r);
    Fill(cr, rgb, outline);
}

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, uint32_t rgb, double outline) {
    EllipsePath(cr, x, y, rx, ry);
    Fill(cr, rgb, outline);
}

void Eye(cairo_t* cr, double x, double y, double r) {
    CirclePath(cr, x, y, r);
    FillPlain(cr, INK);
    CirclePath(cr, x - r * 0.35, y - r * 0.35, r * 0.38);
    FillPlain(cr, WHITE);
}

// The lower part of a circle centred above y, so the lowest point is 0.2 * w below y and the ends
// are about 1.08 * w apart.
void Smile(cairo_t* cr, double x, double y, double w, double width) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y - w * 0.5, w * 0.7, PI * 0.22, PI * 0.78);
    Stroke(cr, INK, width);
}

void Cheek(cairo_t* cr, double x, double y, double r) {
    EllipsePath(cr, x, y, r, r * 0.7);
    SetColour(cr, 0xFF8FA8, 0.75);
    cairo_fill(cr);
}

void Shine(cairo_t* cr, double x, double y, double rx, double ry) {
    EllipsePath(cr, x, y, rx, ry);
    SetColour(cr, WHITE, 0.6);
    cairo_fill(cr);
}

// Positions and sizes follow s, but the line of the smile stays 2 wide.
void HappyFace(cairo_t* cr, double x, double y, double s) {
    Eye(cr, x - 8 * s, y, 3.2 * s);
    Eye(cr, x + 8 * s, y, 3.2 * s);
    Smile(cr, x, y + 7 * s, 6 * s, 2);
    Cheek(cr, x - 14 * s, y + 6 * s, 3.5 * s);
    Cheek(cr, x + 14 * s, y + 6 * s, 3.5 * s);
}

void Leaf(cairo_t* cr, double x, double y, double angle, double size, uint32_t c) {
    Saved s(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size, size);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 6, -8, 18, -8, 24, 0);
    cairo_curve_to(cr, 18, 8, 6, 8, 0, 0);
    cairo_close_path(cr);
    // The leaf is stroked while still scaled, so the width is divided by size first: at size 2,
    // 1.1 is drawn as 2.2.
    Fill(cr, c, 2.2 / size);
}

namespace {
void UseFace(cairo_t* cr, double size) {
    cairo_select_font_face(cr, FACE, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}
} // namespace

// Gives the advance, spaces included, not the width of the ink. It also leaves the font and size
// selected, which MoveToCentred and TextAt rely on when they show the text.
double TextWidth(cairo_t* cr, const std::string& text, double size) {
    UseFace(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

namespace {
// Starts a new path where text of this size must begin to sit centred on (x, y).
void MoveToCentred(cairo_t* cr, const std::string& text, double x, double y, double size) {
    const double advance = TextWidth(cr, text, size);
    cairo_font_extents_t f;
    cairo_font_extents(cr, &f);
    cairo_new_path(cr);
    // Uses the height of the font, not of the letters, so different texts of one size share a
    // baseline. The last term lifts the text a little, by 1.6 at size 20.
    cairo_move_to(cr, x - advance / 2, y + (f.ascent - f.descent) / 2 - size * 0.08);
}
} // namespace

void CentredText(cairo_t* cr, const std::string& text, double x, double y, double size,
                 uint32_t rgb) {
    MoveToCentred(cr, text, x, y, size);
    SetColour(cr, rgb);
    cairo_show_text(cr, text.c_str());
}

double TextAt(cairo_t* cr, const std::string& text, double x, double y, double size, uint32_t rgb) {
    const double advance = TextWidth(cr, text, size);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    SetColour(cr, rgb);
    cairo_show_text(cr, text.c_str());
    return advance;
}

// The outline goes first and the fill covers its inner half, so the letters keep their full weight
// and a width of 6 shows as 3.
void OutlinedText(cairo_t* cr, const std::string& text, double x, double y, double size,
                  uint32_t fill, uint32_t outline, double width) {
    MoveToCentred(cr, text, x, y, size);
    cairo_text_path(cr, text.c_str());
    SetColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    SetColour(cr, fill);
    cairo_fill(cr);
}

uint32_t Random::Next() {
    // xorshift32: fixed, portable, good enough for texture and noise.
    m_State ^= m_State << 13;
    // The state is never zero, which would repeat for ever: the constructor replaces a zero seed
    // and these steps cannot reach zero from another value. Changing a shift changes the whole
    // sequence; seed 1 gives 270369 first.
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    return m_State;
}

// A pixel is either picture or background. From alpha 110 of 255, about 43 percent, it counts as
// picture; below that it stays black in the picture and white in the mask, which suits an AND with
// the mask followed by an OR with the picture.
void WriteMaskedPicture(const Canvas& canvas, const std::string& folder, const std::string& name) {
    const int w = canvas.Width(), h = canvas.Height();
    Raster picture(w, h, 0), mask(w, h, WHITE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (canvas.AlphaAt(x, y) >= 110) {
                // A mask has no half-covered pixels, so soft edges are blended with white here:
                // black at alpha 110 becomes the grey 145.
                picture.At(x, y) = canvas.OverWhite(x, y);
                mask.At(x, y) = 0;
            }
    WriteFile(folder + "/" + name + ".bmp", EncodeBitmap(picture, "BM"));
    WriteFile(folder + "/" + name + "Mask.bmp", EncodeBitmap(mask, "BM"));
}
