#pragma once
// Reading and painting whole CImage24 pictures in tests, one colour as 0x00BBGGRR.

#include "render/Image24.h"

#include <gtest/gtest.h>

#include <cstdint>

// The colour at (x, y); a position the image does not hold fails the test.
inline ColourValue At(const CImage24& image, int x, int y) {
    ColourValue c = 0;
    EXPECT_TRUE(image.GetPixel(x, y, &c)) << x << "," << y;
    return c;
}

inline void Fill(CImage24& image, ColourValue colour) {
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            uint8_t* p = image.PixelAddress(x, y);
            p[0] = static_cast<uint8_t>(colour >> 16);
            p[1] = static_cast<uint8_t>(colour >> 8);
            p[2] = static_cast<uint8_t>(colour);
        }
}
