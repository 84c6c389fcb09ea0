#pragma once
// How the album's 1024 by 768 screen sits on a monitor of any size: at the largest scale
// s = min(W / 1024, H / 768) that shows it whole, centred. Screen coordinates here are the
// monitor's own pixels from its top-left corner.
//
// A screen pixel belongs to the album pixel under its centre; an album rectangle covers
// exactly the screen pixels that belong to its album pixels, so rectangles that tile the
// album tile the screen, and a click inside a window's screen rectangle maps to an album
// point inside its album rectangle.

#include "base/Rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
};

class CScreenFit {
  public:
    // A monitor of the album's own size: every mapping is the identity.
    CScreenFit();
    CScreenFit(int32_t screenWidth, int32_t screenHeight);

    // The monitor is exactly 1024 by 768: the album is drawn as it always was.
    bool IsIdentity() const { return m_Width == ALBUM_W && m_Height == ALBUM_H; }
    int32_t ScreenWidth() const { return m_Width; }
    int32_t ScreenHeight() const { return m_Height; }
    // The scale as a fraction.
    int32_t Numerator() const { return m_Numerator; }
    int32_t Denominator() const { return m_Denominator; }
    // The whole album's rectangle on the screen.
    Rect AlbumOnScreen() const;

    // The screen pixel that shows the centre of an album pixel, and back: the album pixel
    // under a screen pixel's centre. Defined for any integer, outside the album too.
    ScreenPoint ToScreen(int32_t albumX, int32_t albumY) const;
    ScreenPoint ToAlbum(int32_t screenX, int32_t screenY) const;
    // An album pixel edge on the screen: the first screen pixel whose centre lies at or
    // beyond it.
    int32_t EdgeX(int32_t albumX) const;
    int32_t EdgeY(int32_t albumY) const;
    // The screen pixels of an album rectangle, and the album pixels under the centres of a
    // screen rectangle's pixels.
    Rect ToScreen(const Rect& album) const;
    Rect ToAlbum(const Rect& screen) const;

    static const int32_t ALBUM_W = 1024;
    static const int32_t ALBUM_H = 768;

  private:
    int32_t m_Width;
    int32_t m_Height;
    int32_t m_Numerator;
    int32_t m_Denominator;
    int32_t m_OffsetX = 0;
    int32_t m_OffsetY = 0;
};

// A block of pixels (blue, green, red, and a fourth byte unused in 32-bit ones) whose rows
// lie `stride` bytes apart; a bottom-up picture has its last row first in memory and a
// negative stride from row 0.
struct PixelView {
    uint8_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    ptrdiff_t stride = 0;
    int32_t bytesPerPixel = 3;
    uint8_t* Row(int32_t y) const { return pixels + y * stride; }
};

// Draws the screen pixels `area` (screen coordinates) into `out`, whose pixel 0, 0 is screen
// pixel outX, outY, from the album picture `in`, whose pixel 0, 0 is album pixel inX, inY.
// Each screen pixel blends the four album pixels around the point it shows (bilinear); at
// the picture's edges the edge pixels are held, so nothing from outside it bleeds in. At a
// scale of 1 the pixels are copied unchanged. `in` has 24-bit pixels, `out` 24 or 32 (the
// screen's own, which the system copies unconverted). The caller keeps `area` inside `out`.
void ScaleToScreen(const CScreenFit& fit, const PixelView& in, int32_t inX, int32_t inY,
                   const PixelView& out, int32_t outX, int32_t outY, const Rect& area);

// ScaleToScreen for one block of screen columns, `left` to `right`, a band of rows at a time:
// each band comes out exactly as that part of the block drawn whole, and the columns' blend
// is worked out once, not for every band.
class CScreenScaler {
  public:
    CScreenScaler(const CScreenFit& fit, const PixelView& in, int32_t inX, int32_t inY,
                  int32_t left, int32_t right, int32_t bytesPerPixel);
    // Screen rows top to bottom of the block into `out`, whose pixel 0, 0 is screen pixel
    // outX, outY; the caller keeps them inside `out`.
    void Scale(const PixelView& out, int32_t outX, int32_t outY, int32_t top, int32_t bottom);

    // Where a screen column reads its album row: the byte offsets of its two pixels and the
    // weight of the second.
    struct Column {
        int32_t first;
        int32_t second;
        uint8_t weight;
    };

  private:
    CScreenFit m_Fit;
    PixelView m_In;
    int32_t m_InY;
    int32_t m_Left;
    int32_t m_Bytes;
    std::vector<Column> m_Columns;
    // The two album rows blended across last.
    std::vector<uint8_t> m_Upper, m_Lower;
};
