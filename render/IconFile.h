#pragma once
// Icon and cursor files (.ico, .cur): a directory of images, each a 32-bit DIB whose height
// counts the rows of its one-bit AND mask too. The album makes a child's icon with it and the
// generator the program's icon and cursor, so both lay the files out by the same names.

#include <cstdint>
#include <vector>

constexpr uint16_t ICON_FILE_ICON = 1;
constexpr uint16_t ICON_FILE_CURSOR = 2;
constexpr uint32_t ICON_DIRECTORY_SIZE = 6;
constexpr uint32_t ICON_DIRECTORY_ENTRY_SIZE = 16;
// An icon's image: blue, green, red and alpha.
constexpr uint16_t ICON_IMAGE_BITS = 32;

// One image of the file and its directory entry: its side (256 is written as 0) and, for a
// cursor, its hot spot.
struct IconFileImage {
    std::vector<uint8_t> bytes;
    int32_t side;
    uint16_t hotX, hotY;
};

// The mask's rows are whole 32-bit words of one bit a pixel.
constexpr uint32_t IconMaskRowBytes(int32_t width) {
    return ((static_cast<uint32_t>(width) + 31) / 32) * 4;
}

// The image's info header: its height doubled for the mask. imageBytesField is the size the
// header states (0 leaves it to the reader, as an uncompressed image may).
void PutIconImageHeader(std::vector<uint8_t>& out, int32_t width, int32_t height,
                        uint32_t imageBytesField);

// The whole file: the directory, its entries and the images in their order.
std::vector<uint8_t> IconFileBytes(uint16_t type, const std::vector<IconFileImage>& images);
