/*
 * Moves pictures between plain 0xRRGGBB pixel arrays, cairo surfaces and bitmap bytes. Paste and
 * Crop tolerate rectangles that reach over the edge, so callers need not clip. FromSurface and
 * ToSurface copy the pixels, so neither side depends on the other afterwards. EncodeBitmap lays a
 * raster out as a 24-bit bitmap, and WriteFile puts finished bytes on disk or throws.
 */
#include "tools/generator/Raster.h"

#include "render/DIBHeader.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

Raster::Raster(int w, int h, uint32_t fill)
    : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

// Source pixels equal to key are left out, so what lies beneath shows through. Pixels that land
// outside are dropped: with x = -2 the first two source columns vanish.
void Raster::Paste(const Raster& src, int x, int y, uint32_t key) {
    for (int sy = 0; sy < src.height; ++sy) {
        for (int sx = 0; sx < src.width; ++sx) {
            const uint32_t p = src.At(sx, sy);
            if (p == key || !Inside(x + sx, y + sy))
                continue;
            At(x + sx, y + sy) = p;
        }
    }
}

// The result is always w x h; whatever lies outside this raster comes out as 0, black.
Raster Raster::Crop(int x, int y, int w, int h) const {
    Raster out(w, h);
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx)
            out.At(cx, cy) = Inside(x + cx, y + cy) ? At(x + cx, y + cy) : 0;
    return out;
}

Raster FromSurface(cairo_surface_t* surface) {
    // Cairo may still hold drawing back; flush before reading the memory directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Raster out(w, h);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        // Drops the alpha byte. ARGB32 colours are premultiplied, so half-covered pixels come out
        // as if laid over black.
        for (int x = 0; x < w; ++x)
            out.At(x, y) = row[x] & 0x00FFFFFF;
    }
    return out;
}

// The caller owns the surface and must destroy it, as OwnedSurface does.
cairo_surface_t* ToSurface(const Raster& raster) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, raster.width, raster.height);
    cairo_surface_flush(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < raster.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < raster.width; ++x)
            row[x] = 0xFF000000u | raster.At(x, y);
    }
    // Tells cairo that the pixels were changed behind its back, so it does not use stale copies.
    cairo_surface_mark_dirty(s);
    return s;
}

namespace {
// Bitmaps put the low byte first, unlike the MIDI file's numbers.
void PutAt16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}
void PutAt32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    PutAt16(out, at, v & 0xFFFF);
    PutAt16(out, at + 2, v >> 16);
}
} // namespace

// The signature's two characters become the first two bytes. Headers are filled in by offset, then
// the pixel rows are appended.
std::vector<uint8_t> EncodeBitmap(const Raster& raster, const char signature[2]) {
    const uint32_t stride =
        static_cast<uint32_t>(DIBImageSize(raster.width, 1, DIB_TRUE_COLOUR_BITS));
    const uint32_t imageSize = stride * raster.height;
    // The fields left out (the reserved bytes, the colour counts) are 0.
    std::vector<uint8_t> out(DIB_HEADERS_SIZE, 0);
    out.reserve(DIB_HEADERS_SIZE + imageSize);
    out[DIB_FILE_SIGNATURE] = static_cast<uint8_t>(signature[0]);
    out[DIB_FILE_SIGNATURE + 1] = static_cast<uint8_t>(signature[1]);
    PutAt32(out, DIB_FILE_SIZE, DIB_HEADERS_SIZE + imageSize);
    PutAt32(out, DIB_FILE_PIXEL_OFFSET, DIB_HEADERS_SIZE);
    const size_t info = DIB_FILE_HEADER_SIZE;
    PutAt32(out, info + DIB_INFO_SIZE, DIB_INFO_HEADER_SIZE);
    PutAt32(out, info + DIB_INFO_WIDTH, raster.width);
    PutAt32(out, info + DIB_INFO_HEIGHT, raster.height);
    PutAt16(out, info + DIB_INFO_PLANES, DIB_PLANES);
    PutAt16(out, info + DIB_INFO_BITCOUNT, DIB_TRUE_COLOUR_BITS);
    PutAt32(out, info + DIB_INFO_COMPRESSION, DIB_NO_COMPRESSION);
    PutAt32(out, info + DIB_INFO_IMAGESIZE, imageSize);
    PutAt32(out, info + DIB_INFO_XRESOLUTION, DIB_PIXELS_PER_METRE_72_DPI);
    PutAt32(out, info + DIB_INFO_YRESOLUTION, DIB_PIXELS_PER_METRE_72_DPI);
    // A positive height in the header means the bottom row is stored first.
    for (int y = raster.height - 1; y >= 0; --y) {
        for (int x = 0; x < raster.width; ++x) {
            const uint32_t p = raster.At(x, y);
            // Blue, green, red is the byte order of a 24-bit bitmap.
            out.push_back(static_cast<uint8_t>(p));
            out.push_back(static_cast<uint8_t>(p >> 8));
            out.push_back(static_cast<uint8_t>(p >> 16));
        }
        // Rows are padded to a multiple of four bytes: 30 pixels take 90 bytes and get 2 more.
        for (uint32_t pad = 3 * raster.width; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}

// Replaces an existing file. After a short write the incomplete file stays on disk.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + path);
    const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
    // Closing before the check also frees the handle when it throws.
    const bool closed = std::fclose(f) == 0;
    if (written != bytes.size() || !closed)
        throw std::runtime_error("short write to " + path);
}
