/*
 * Builds an icon file in memory from a small picture and checks its bytes at fixed offsets: the
 * directory of 22 bytes, the bitmap header of 40, the 32-bit pixels and then the mask. A picture
 * too large for the square gives an empty result rather than a scaled or cut one. The two readers
 * below take care of byte order and row order for the checks.
 */
#include "render/ChildIcon.h"

#include <gtest/gtest.h>

namespace {

// The low byte comes first. The top byte is cast before its shift because a byte promotes to int,
// which 0x80 shifted by 24 would overflow.
uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

constexpr ColourValue KEY = MAGENTA_COLOUR_KEY;
constexpr ColourValue RED = 0x000000FF;

// The BGRA bytes of icon pixel (x, y), y from the top.
std::vector<uint8_t> IconPixel(const std::vector<uint8_t>& icon, int x, int y) {
    // Rows run from the bottom up after the 62 bytes of headers, so the bottom left pixel, y =
    // CHILD_ICON_SIDE - 1, is at offset 62 itself.
    const size_t at =
        22 + 40 + (static_cast<size_t>(CHILD_ICON_SIDE - 1 - y) * CHILD_ICON_SIDE + x) * 4;
    return {icon[at], icon[at + 1], icon[at + 2], icon[at + 3]};
}

TEST(ChildIcon, OneSquareImageWithThePictureInItsMiddle) {
    CImage24 picture(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            picture.SetPixel(x, y, RED);
    picture.SetPixel(0, 0, KEY);
    const std::vector<uint8_t> icon = ChildIconFile(picture, KEY);
    const size_t side = CHILD_ICON_SIDE;
    // The mask takes one bit for each pixel, hence side * side / 8.
    ASSERT_EQ(icon.size(), 22 + 40 + side * side * 4 + side * side / 8);
    EXPECT_EQ(Read32(icon, 0), 0x00010000u); // reserved, an icon
    EXPECT_EQ(icon[4], 1);                   // one image
    EXPECT_EQ(icon[6], side);
    EXPECT_EQ(icon[7], side);
    EXPECT_EQ(Read32(icon, 14), icon.size() - 22);
    EXPECT_EQ(Read32(icon, 18), 22u);
    EXPECT_EQ(Read32(icon, 22), 40u);
    EXPECT_EQ(Read32(icon, 26), side);
    EXPECT_EQ(Read32(icon, 30), 2 * side); // the mask counts in the height
    const int left = (CHILD_ICON_SIDE - 4) / 2, top = (CHILD_ICON_SIDE - 2) / 2;
    const struct {
        int x, y;
        std::vector<uint8_t> bgra;
    } cases[] = {
        {left + 1, top, {0, 0, 0xFF, 0xFF}},     // the picture, opaque
        {left + 3, top + 1, {0, 0, 0xFF, 0xFF}}, // its last pixel
        {left, top, {0, 0, 0, 0}},               // its key colour, see-through
        {left - 1, top, {0, 0, 0, 0}},           // beside it
        {0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IconPixel(icon, c.x, c.y), c.bgra) << c.x << "," << c.y;
}

TEST(ChildIcon, APictureLargerThanTheIconMakesNone) {
    EXPECT_TRUE(ChildIconFile(CImage24(CHILD_ICON_SIDE + 1, 4), KEY).empty());
    EXPECT_FALSE(ChildIconFile(CImage24(CHILD_ICON_SIDE, CHILD_ICON_SIDE), KEY).empty());
}

} // namespace
