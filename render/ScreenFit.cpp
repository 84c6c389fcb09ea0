#include "render/ScreenFit.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
int64_t CeilDiv(int64_t a, int64_t b) {
    return -FloorDiv(-a, b);
}

// Fixed-point positions of the blend: 8 bits of weight between two album pixels.
const int WEIGHT_BITS = 8;
const int32_t WEIGHT_ONE = 1 << WEIGHT_BITS;

struct Tap {
    int32_t first;  // the left (upper) album pixel, inside the picture
    int32_t second; // the right (lower) one, inside the picture
    int32_t weight; // of the second, 0 to WEIGHT_ONE
};

// Where screen pixel p (relative to the album's origin on screen) samples an album row or
// column of `size` pixels that starts at album pixel `start`.
Tap TapFor(int64_t p, int64_t numerator, int64_t denominator, int32_t start, int32_t size) {
    // The album position of the pixel's centre, minus half a pixel so that album pixel
    // centres fall on whole numbers, in 1/WEIGHT_ONE pixels.
    const int64_t scaled = FloorDiv((2 * p + 1) * denominator * WEIGHT_ONE, 2 * numerator) -
                           WEIGHT_ONE / 2 - static_cast<int64_t>(start) * WEIGHT_ONE;
    int64_t first = FloorDiv(scaled, WEIGHT_ONE);
    int32_t weight = static_cast<int32_t>(scaled - first * WEIGHT_ONE);
    int64_t second = first + 1;
    if (first < 0) {
        first = second = 0;
        weight = 0;
    } else if (second > size - 1) {
        first = second = size - 1;
        weight = 0;
    }
    return Tap{static_cast<int32_t>(first), static_cast<int32_t>(second), weight};
}
} // namespace

CScreenFit::CScreenFit() : CScreenFit(ALBUM_W, ALBUM_H) {}

CScreenFit::CScreenFit(int32_t screenWidth, int32_t screenHeight)
    : m_Width(screenWidth > 0 ? screenWidth : ALBUM_W),
      m_Height(screenHeight > 0 ? screenHeight : ALBUM_H) {
    // W / 1024 against H / 768, compared without division.
    if (static_cast<int64_t>(m_Width) * ALBUM_H <= static_cast<int64_t>(m_Height) * ALBUM_W) {
        m_Numerator = m_Width;
        m_Denominator = ALBUM_W;
    } else {
        m_Numerator = m_Height;
        m_Denominator = ALBUM_H;
    }
    m_OffsetX = (m_Width - EdgeX(ALBUM_W)) / 2;
    m_OffsetY = (m_Height - EdgeY(ALBUM_H)) / 2;
}

Rect CScreenFit::AlbumOnScreen() const {
    return ToScreen(MakeRect(0, 0, ALBUM_W, ALBUM_H));
}

int32_t CScreenFit::EdgeX(int32_t albumX) const {
    return m_OffsetX + static_cast<int32_t>(
                           CeilDiv(2 * static_cast<int64_t>(albumX) * m_Numerator - m_Denominator,
                                   2 * static_cast<int64_t>(m_Denominator)));
}

int32_t CScreenFit::EdgeY(int32_t albumY) const {
    return m_OffsetY + static_cast<int32_t>(
                           CeilDiv(2 * static_cast<int64_t>(albumY) * m_Numerator - m_Denominator,
                                   2 * static_cast<int64_t>(m_Denominator)));
}

ScreenPoint CScreenFit::ToScreen(int32_t albumX, int32_t albumY) const {
    const int64_t n = m_Numerator, d2 = 2 * static_cast<int64_t>(m_Denominator);
    ScreenPoint p;
    p.x =
        m_OffsetX + static_cast<int32_t>(FloorDiv((2 * static_cast<int64_t>(albumX) + 1) * n, d2));
    p.y =
        m_OffsetY + static_cast<int32_t>(FloorDiv((2 * static_cast<int64_t>(albumY) + 1) * n, d2));
    return p;
}

ScreenPoint CScreenFit::ToAlbum(int32_t screenX, int32_t screenY) const {
    const int64_t d = m_Denominator, n2 = 2 * static_cast<int64_t>(m_Numerator);
    ScreenPoint a;
    a.x = static_cast<int32_t>(
        FloorDiv((2 * (static_cast<int64_t>(screenX) - m_OffsetX) + 1) * d, n2));
    a.y = static_cast<int32_t>(
        FloorDiv((2 * (static_cast<int64_t>(screenY) - m_OffsetY) + 1) * d, n2));
    return a;
}

Rect CScreenFit::ToScreen(const Rect& album) const {
    return MakeRect(EdgeX(album.left), EdgeY(album.top), EdgeX(album.right), EdgeY(album.bottom));
}

Rect CScreenFit::ToAlbum(const Rect& screen) const {
    if (RectIsEmpty(screen))
        return Rect();
    const ScreenPoint first = ToAlbum(screen.left, screen.top);
    const ScreenPoint last = ToAlbum(screen.right - 1, screen.bottom - 1);
    return MakeRect(first.x, first.y, last.x + 1, last.y + 1);
}

namespace {
using ColumnTap = CScreenScaler::Column;

// One album row blended across for every screen column, rounded to bytes, `bytes` a pixel
// (a fourth byte is 0): the screen rows between two album rows blend these, so each album
// row is blended across once.
// A pixel's three bytes in three 16-bit lanes of one number: one multiplication weighs all
// three (a lane holds at most 255 * 256 + 128, so none carries into the next).
inline uint64_t Lanes(const uint8_t* p) {
    return p[0] | (static_cast<uint64_t>(p[1]) << 16) | (static_cast<uint64_t>(p[2]) << 32);
}
const uint64_t LANE_HALF = (WEIGHT_ONE / 2) * (1 | (1ull << 16) | (1ull << 32));

void BlendRow(const uint8_t* row, const std::vector<ColumnTap>& columns, int bytes, uint8_t* out) {
    for (const ColumnTap& column : columns) {
        const uint64_t wx = column.weight;
        const uint64_t v = Lanes(row + column.first) * (WEIGHT_ONE - wx) +
                           Lanes(row + column.second) * wx + LANE_HALF;
        out[0] = static_cast<uint8_t>(v >> WEIGHT_BITS);
        out[1] = static_cast<uint8_t>(v >> (16 + WEIGHT_BITS));
        out[2] = static_cast<uint8_t>(v >> (32 + WEIGHT_BITS));
        if (bytes == 4)
            out[3] = 0;
        out += bytes;
    }
}

// Sixteen bytes at a time: the blend down is most of the work of a scaled drag.
typedef uint8_t Bytes16 __attribute__((vector_size(16)));
typedef uint16_t Words16 __attribute__((vector_size(32)));

// Two blended rows blended down, in 16-bit sums.
void BlendDown(const uint8_t* upper, const uint8_t* lower, uint32_t wy, size_t count,
               uint8_t* out) {
    const uint16_t w = static_cast<uint16_t>(wy), u = static_cast<uint16_t>(WEIGHT_ONE - wy);
    size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        Bytes16 a, b;
        std::memcpy(&a, upper + i, 16);
        std::memcpy(&b, lower + i, 16);
        const Words16 sum = __builtin_convertvector(a, Words16) * u +
                            __builtin_convertvector(b, Words16) * w +
                            static_cast<uint16_t>(WEIGHT_ONE / 2);
        const Bytes16 value = __builtin_convertvector(sum >> WEIGHT_BITS, Bytes16);
        std::memcpy(out + i, &value, 16);
    }
    for (; i < count; ++i)
        out[i] = static_cast<uint8_t>(
            static_cast<uint16_t>(upper[i] * u + lower[i] * w + WEIGHT_ONE / 2) >> WEIGHT_BITS);
}
} // namespace

CScreenScaler::CScreenScaler(const CScreenFit& fit, const PixelView& in, int32_t inX, int32_t inY,
                             int32_t left, int32_t right, int32_t bytesPerPixel)
    : m_Fit(fit), m_In(in), m_InY(inY), m_Left(left), m_Bytes(bytesPerPixel == 4 ? 4 : 3) {
    if (in.pixels == nullptr || in.width <= 0 || in.height <= 0 || right <= left)
        return;
    const Rect album = fit.AlbumOnScreen();
    const int64_t n = fit.Numerator(), d = fit.Denominator();
    m_Columns.resize(static_cast<size_t>(right - left));
    for (int32_t x = left; x < right; ++x) {
        const Tap tap = TapFor(x - album.left, n, d, inX, in.width);
        m_Columns[static_cast<size_t>(x - left)] =
            ColumnTap{3 * tap.first, 3 * tap.second, static_cast<uint8_t>(tap.weight)};
    }
    const size_t across = static_cast<size_t>(m_Bytes) * m_Columns.size();
    m_Upper.resize(across);
    m_Lower.resize(across);
}

void CScreenScaler::Scale(const PixelView& out, int32_t outX, int32_t outY, int32_t top,
                          int32_t bottom) {
    if (m_Columns.empty() || out.pixels == nullptr || bottom <= top)
        return;
    const Rect album = m_Fit.AlbumOnScreen();
    const int64_t n = m_Fit.Numerator(), d = m_Fit.Denominator();
    const size_t across = m_Upper.size();
    // The two album rows blended across last, kept while the screen rows between them come.
    int32_t upperRow = -1, lowerRow = -1;
    for (int32_t y = top; y < bottom; ++y) {
        const Tap row = TapFor(y - album.top, n, d, m_InY, m_In.height);
        if (row.first != upperRow) {
            if (row.first == lowerRow) {
                m_Upper.swap(m_Lower);
                std::swap(upperRow, lowerRow);
            } else {
                BlendRow(m_In.Row(row.first), m_Columns, m_Bytes, m_Upper.data());
                upperRow = row.first;
            }
        }
        uint8_t* to = out.Row(y - outY) + m_Bytes * static_cast<ptrdiff_t>(m_Left - outX);
        if (row.weight == 0) {
            std::memcpy(to, m_Upper.data(), across);
            continue;
        }
        if (row.second != lowerRow) {
            BlendRow(m_In.Row(row.second), m_Columns, m_Bytes, m_Lower.data());
            lowerRow = row.second;
        }
        BlendDown(m_Upper.data(), m_Lower.data(), static_cast<uint32_t>(row.weight), across, to);
    }
}

void ScaleToScreen(const CScreenFit& fit, const PixelView& in, int32_t inX, int32_t inY,
                   const PixelView& out, int32_t outX, int32_t outY, const Rect& area) {
    if (RectIsEmpty(area))
        return;
    CScreenScaler scaler(fit, in, inX, inY, area.left, area.right, out.bytesPerPixel);
    scaler.Scale(out, outX, outY, area.top, area.bottom);
}
