#pragma once
// Cairo with owners, and the few drawing moves every picture of the album is made of: flat
// colours with a dark cartoon outline, rounded shapes and centred text.

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "tools/generator/Raster.h"

// One image surface and its drawing context, freed together.
class Canvas {
  public:
    Canvas(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_t* Cr() const { return m_Cr; }
    cairo_surface_t* Surface() const { return m_Surface; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Raster ToRaster() const { return FromSurface(m_Surface); }
    // Alpha of pixel (x, y), 0 to 255.
    int AlphaAt(int x, int y) const;
    // Pixel (x, y) composed over white.
    uint32_t OverWhite(int x, int y) const;

  private:
    int m_Width, m_Height;
    cairo_surface_t* m_Surface;
    cairo_t* m_Cr;
};

// Owns one cairo surface.
class OwnedSurface {
  public:
    explicit OwnedSurface(cairo_surface_t* s) : m_Surface(s) {}
    explicit OwnedSurface(const Raster& r) : m_Surface(ToSurface(r)) {}
    ~OwnedSurface() { cairo_surface_destroy(m_Surface); }
    OwnedSurface(const OwnedSurface&) = delete;
    OwnedSurface& operator=(const OwnedSurface&) = delete;
    cairo_surface_t* Get() const { return m_Surface; }

  private:
    cairo_surface_t* m_Surface;
};

// Saves the drawing state for one scope.
class Saved {
  public:
    explicit Saved(cairo_t* cr) : m_Cr(cr) { cairo_save(cr); }
    ~Saved() { cairo_restore(m_Cr); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

  private:
    cairo_t* m_Cr;
};

constexpr double PI = 3.14159265358979323846;
constexpr uint32_t INK = 0x3A2E3F; // outline colour of every cartoon shape

void SetColour(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
uint32_t Mix(uint32_t a, uint32_t b, double t); // t = 0 gives a, 1 gives b
uint32_t Darker(uint32_t rgb, double amount = 0.3);
uint32_t Lighter(uint32_t rgb, double amount = 0.4);

// Paints the picture with its top left corner at the origin.
void PaintRaster(cairo_t* cr, const Raster& picture);

// Paths (new path each).
void CirclePath(cairo_t* cr, double x, double y, double r);
void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry);
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void PolyPath(cairo_t* cr, std::initializer_list<double> xy, bool close = true);
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points,
              double turn = 0);
void HeartPath(cairo_t* cr, double x, double y, double size);

// Fills the current path with the colour and outlines it in ink; the path is consumed.
void Fill(cairo_t* cr, uint32_t rgb, double outline = 2.5);
void FillPlain(cairo_t* cr, uint32_t rgb); // no outline
// Fills the current path and outlines it in rim, width wide; the path is consumed.
void FillRimmed(cairo_t* cr, uint32_t rgb, uint32_t rim, double width);
void Stroke(cairo_t* cr, uint32_t rgb, double width);
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t rgb, double width);
// Strokes the current path twice, ink inkWidth wide under the colour width wide: a tube, a
// string or a handle with its outline. The path is consumed.
void InkedStroke(cairo_t* cr, uint32_t rgb, double width, double inkWidth);
void InkedLine(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t rgb, double width,
               double inkWidth);

// Cartoon details.
void Circle(cairo_t* cr, double x, double y, double r, uint32_t rgb, double outline = 2.5);
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, uint32_t rgb,
             double outline = 2.5);
void Eye(cairo_t* cr, double x, double y, double r);
void Smile(cairo_t* cr, double x, double y, double w, double width = 2.5);
void Cheek(cairo_t* cr, double x, double y, double r);
void Shine(cairo_t* cr, double x, double y, double rx, double ry);
// Two eyes, a smile and rosy cheeks centred on (x, y), scaled by s.
void HappyFace(cairo_t* cr, double x, double y, double s = 1);
// A pointed leaf from its stalk end at (x, y), turned by angle and scaled by size.
void Leaf(cairo_t* cr, double x, double y, double angle, double size = 1, uint32_t c = 0x6CC24A);

// Text in the bold face, centred on (x, y).
void CentredText(cairo_t* cr, const std::string& text, double x, double y, double size,
                 uint32_t rgb);
// Text starting at x with its baseline at y; returns the advance.
double TextAt(cairo_t* cr, const std::string& text, double x, double y, double size, uint32_t rgb);
double TextWidth(cairo_t* cr, const std::string& text, double size);
// Bold text with a coloured outline, for titles.
void OutlinedText(cairo_t* cr, const std::string& text, double x, double y, double size,
                  uint32_t fill, uint32_t outline, double width);

// Writes what is drawn on the canvas as folder/NAME.bmp (the picture on black) and
// folder/NAMEMask.bmp (black where it is, white around it), for the resource script. Edge
// pixels count as the picture where they are mostly covered, so it keeps a crisp edge over
// whatever it is laid on.
void WriteMaskedPicture(const Canvas& canvas, const std::string& folder, const std::string& name);

// Deterministic pseudo-random numbers: the same sequence on every machine.
class Random {
  public:
    explicit Random(uint32_t seed) : m_State(seed ? seed : 1) {}
    uint32_t Next();
    double Unit() { return (Next() >> 8) / 16777216.0; } // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1));
    }

  private:
    uint32_t m_State;
};
