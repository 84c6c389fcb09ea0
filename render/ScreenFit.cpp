#include "render/ScreenFit.h"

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
// One album row blended across for every screen column: 8 bits of weight kept, so that the
// rows' blend rounds exactly as a blend of the four pixels at once would.
void BlendRow(const uint8_t* row, const std::vector<Tap>& columns, std::vector<uint16_t>* out) {
    uint16_t* to = out->data();
    for (const Tap& column : columns) {
        const uint8_t* a = row + 3 * column.first;
        const uint8_t* b = row + 3 * column.second;
        const int32_t wx = column.weight;
        for (int k = 0; k < 3; ++k)
            *to++ = static_cast<uint16_t>(a[k] * (WEIGHT_ONE - wx) + b[k] * wx);
    }
}
} // namespace

void ScaleToScreen(const CScreenFit& fit, const PixelView& in, int32_t inX, int32_t inY,
                   const PixelView& out, int32_t outX, int32_t outY, const Rect& area) {
    if (RectIsEmpty(area) || in.pixels == nullptr || out.pixels == nullptr || in.width <= 0 ||
        in.height <= 0)
        return;
    const Rect album = fit.AlbumOnScreen();
    const int64_t n = fit.Numerator(), d = fit.Denominator();
    std::vector<Tap> columns(static_cast<size_t>(area.Width()));
    for (int32_t x = area.left; x < area.right; ++x)
        columns[static_cast<size_t>(x - area.left)] = TapFor(x - album.left, n, d, inX, in.width);
    // The two album rows blended across last, kept while the screen rows between them come.
    const size_t across = 3 * columns.size();
    std::vector<uint16_t> upper(across), lower(across);
    int32_t upperRow = -1, lowerRow = -1;
    const int32_t outBytes = out.bytesPerPixel == 4 ? 4 : 3;
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const Tap row = TapFor(y - album.top, n, d, inY, in.height);
        if (row.first != upperRow) {
            if (row.first == lowerRow) {
                upper.swap(lower);
                std::swap(upperRow, lowerRow);
            } else {
                BlendRow(in.Row(row.first), columns, &upper);
                upperRow = row.first;
            }
        }
        if (row.second != lowerRow) {
            BlendRow(in.Row(row.second), columns, &lower);
            lowerRow = row.second;
        }
        const int32_t wy = row.weight;
        const uint16_t* top = upper.data();
        const uint16_t* bottom = lower.data();
        uint8_t* to = out.Row(y - outY) + outBytes * static_cast<ptrdiff_t>(area.left - outX);
        for (size_t x = 0; x < columns.size(); ++x) {
            for (int k = 0; k < 3; ++k) {
                const int32_t value = *top++ * (WEIGHT_ONE - wy) + *bottom++ * wy;
                to[k] = static_cast<uint8_t>((value + (1 << (2 * WEIGHT_BITS - 1))) >>
                                             (2 * WEIGHT_BITS));
            }
            if (outBytes == 4)
                to[3] = 0;
            to += outBytes;
        }
    }
}
