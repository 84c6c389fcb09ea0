#include "render/ChildIcon.h"

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The icon directory (6 bytes) and its one entry (16); the image follows them.
constexpr uint32_t IMAGE_OFFSET = 6 + 16;
constexpr uint32_t INFO_BYTES = 40;
// The mask's rows are whole 32-bit words of one bit a pixel.
constexpr uint32_t MASK_ROW_BYTES = ((CHILD_ICON_SIDE + 31) / 32) * 4;

} // namespace

std::vector<uint8_t> ChildIconFile(const CImage24& picture, ColourValue key) {
    const int32_t width = picture.GetWidth();
    const int32_t height = picture.GetHeight();
    if (width <= 0 || height <= 0 || width > CHILD_ICON_SIDE || height > CHILD_ICON_SIDE)
        return {};
    const uint32_t side = static_cast<uint32_t>(CHILD_ICON_SIDE);
    const uint32_t imageBytes = INFO_BYTES + side * side * 4 + MASK_ROW_BYTES * side;
    std::vector<uint8_t> out;
    out.reserve(IMAGE_OFFSET + imageBytes);
    Put16(out, 0); // reserved
    Put16(out, 1); // an icon
    Put16(out, 1); // one image
    out.push_back(static_cast<uint8_t>(side));
    out.push_back(static_cast<uint8_t>(side));
    out.push_back(0); // no palette
    out.push_back(0);
    Put16(out, 1);  // planes
    Put16(out, 32); // bits a pixel
    Put32(out, imageBytes);
    Put32(out, IMAGE_OFFSET);
    // The image's header counts the mask's rows in its height.
    Put32(out, INFO_BYTES);
    Put32(out, side);
    Put32(out, side * 2);
    Put16(out, 1);
    Put16(out, 32);
    for (int i = 0; i < 6; ++i)
        Put32(out, 0);
    const int32_t left = (CHILD_ICON_SIDE - width) / 2;
    const int32_t top = (CHILD_ICON_SIDE - height) / 2;
    // Rows from the bottom; what is not the picture is see-through.
    for (int32_t row = CHILD_ICON_SIDE - 1; row >= 0; --row) {
        for (int32_t column = 0; column < CHILD_ICON_SIDE; ++column) {
            const int32_t x = column - left;
            const int32_t y = row - top;
            const bool inside = x >= 0 && x < width && y >= 0 && y < height;
            const uint8_t* pixel = inside ? picture.PixelAddress(x, y) : nullptr;
            ColourValue colour = key;
            if (pixel != nullptr)
                picture.GetPixel(x, y, &colour);
            const bool seen = pixel != nullptr && colour != key;
            out.push_back(seen ? pixel[0] : 0);
            out.push_back(seen ? pixel[1] : 0);
            out.push_back(seen ? pixel[2] : 0);
            out.push_back(seen ? 0xFF : 0);
        }
    }
    // The alpha decides; the mask, all clear, is there for readers that ask for it.
    out.insert(out.end(), MASK_ROW_BYTES * side, 0);
    return out;
}
