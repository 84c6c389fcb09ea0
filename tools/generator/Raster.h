#pragma once
// A 24-bit picture in memory, rows from the top, and the two file forms the album uses for
// it: the data-file form with its own signature and the plain bitmap that the resource
// compiler takes.

#include "render/DIBHeader.h"

#include <cstdint>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

// Pixels are 0x00RRGGBB, the layout cairo uses, so surfaces copy over without shuffling.
constexpr uint32_t KEY_MAGENTA = 0x00FF00FF;
constexpr uint32_t WHITE = 0x00FFFFFF;

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Raster() = default;
    Raster(int w, int h, uint32_t fill = 0);
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Copies src into this picture at (x, y), clipped; key pixels are skipped unless the key
    // is none (0xFFFFFFFF).
    void Paste(const Raster& src, int x, int y, uint32_t key = 0xFFFFFFFF);
    Raster Crop(int x, int y, int w, int h) const;
};

// An opaque picture of a cairo image surface (alpha ignored: the surface is painted opaque).
Raster FromSurface(cairo_surface_t* surface);
// A new opaque cairo surface holding the raster.
cairo_surface_t* ToSurface(const Raster& raster);

// Little-endian writers for file headers: AppendLE16 and AppendLE32 of the picture header.

// "K2" or "BM" followed by the standard layout: 24 bits, bottom-up rows padded to 4 bytes.
std::vector<uint8_t> EncodeBitmap(const Raster& raster, const char signature[2]);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
