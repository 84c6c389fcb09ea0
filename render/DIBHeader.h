#pragma once
// The checks an image file's header must pass before a DIB section is made from it: the
// pixel data offset against the file, and the info header's size, depth and colour table
// against the bytes really held. Plain arithmetic, the same in every build.

#include "base/LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int32_t DIB_FILE_HEADER_SIZE = 14;
constexpr int32_t DIB_INFO_HEADER_SIZE = 40;
constexpr uint16_t DIB_SIGNATURE = 0x324B; // "K2"

// Field offsets inside the file header; the bytes between the size and the pixel offset
// are reserved and 0.
enum {
    DIB_FILE_SIGNATURE = 0,
    DIB_FILE_SIZE = 2,
    DIB_FILE_PIXEL_OFFSET = 10,
};

// Field offsets inside the info header.
enum {
    DIB_INFO_SIZE = 0,
    DIB_INFO_WIDTH = 4,
    DIB_INFO_HEIGHT = 8,
    DIB_INFO_PLANES = 12,
    DIB_INFO_BITCOUNT = 14,
    DIB_INFO_COMPRESSION = 16,
    DIB_INFO_IMAGESIZE = 20,
    DIB_INFO_XRESOLUTION = 24,
    DIB_INFO_YRESOLUTION = 28,
    DIB_INFO_COLOURSUSED = 32,
    DIB_INFO_COLOURSIMPORTANT = 36,
};

// Field values: the one plane a DIB has, uncompressed rows, the depth of the album's own
// pictures, and 72 dots an inch in pixels a metre.
constexpr uint16_t DIB_PLANES = 1;
constexpr uint32_t DIB_NO_COMPRESSION = 0;
constexpr uint16_t DIB_TRUE_COLOUR_BITS = 24;
constexpr int32_t DIB_PIXELS_PER_METRE_72_DPI = 2835;

// The offset must leave room for a whole info header and lie within the bytes that follow
// the file header (remaining, counted from the end of the file header).
bool PixelOffsetFits(uint32_t pixelDataOffset, int64_t remaining);

// ceil(width * bitCount / 32) * 4 * height, computed wide so that no product wraps: -1 for a
// negative side or depth, INT64_MAX where the true size is beyond 64 bits.
int64_t DIBImageSize(int64_t width, int64_t height, int64_t bitCount);

enum DIBShape {
    DIB_SHAPE_OK,
    DIB_SHAPE_BAD_SIZE,           // width or height not positive, odd depth, or too big
    DIB_SHAPE_BAD_PLANES,         // a planes field other than 1: no section is made of it
    DIB_SHAPE_SHORT_COLOUR_TABLE, // fewer colour entries in the block than the depth needs
};
// Checks a block that starts with a 40-byte info header (blockSize >= 40).
DIBShape CheckDIBShape(const unsigned char* block, size_t blockSize);

// Everything a tiled picture's file must be for the album's DIB section reader to draw it,
// judged from its first 54 bytes (the file header and the info header) and its length. The
// reader and the kit's check-data share it, so the kit refuses exactly what the album
// cannot draw. In the order the reader meets the problems.
enum DIBFileProblem {
    DIB_FILE_OK,
    DIB_FILE_SHORT_HEADER,       // short of the 14-byte file header
    DIB_FILE_NOT_K2,             // another signature
    DIB_FILE_BAD_OFFSET,         // the info block would not hold an info header or the file
    DIB_FILE_COMPRESSED,         // compression other than 0
    DIB_FILE_NOT_40,             // an info header of another size
    DIB_FILE_BAD_SIZE,           // DIB_SHAPE_BAD_SIZE
    DIB_FILE_BAD_PLANES,         // DIB_SHAPE_BAD_PLANES
    DIB_FILE_SHORT_COLOUR_TABLE, // DIB_SHAPE_SHORT_COLOUR_TABLE
    DIB_FILE_SHORT_PIXELS,       // the file ends before the last pixel row
};
struct DIBFileShape {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t infoSize = 0;
    uint32_t offset = 0;    // of the pixel data from the start of the file
    uint32_t imageSize = 0; // bytes of pixel data, once the shape is known good
};
constexpr int32_t DIB_HEADERS_SIZE = DIB_FILE_HEADER_SIZE + DIB_INFO_HEADER_SIZE;
// head holds the first headBytes bytes of a file of fileSize bytes.
DIBFileProblem CheckDIBFile(const unsigned char* head, int64_t headBytes, int64_t fileSize,
                            DIBFileShape* shape);
