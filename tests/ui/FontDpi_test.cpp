#include "ui/FontDpi.h"

#include <gtest/gtest.h>

namespace {

TEST(FontDpi, ADpiTheSystemCouldNotTellIsTheDefault) {
    EXPECT_EQ(KnownDpi(144), 144u);
    EXPECT_EQ(KnownDpi(1), 1u);
    EXPECT_EQ(KnownDpi(0), DEFAULT_DPI);
    EXPECT_EQ(KnownDpi(-96), DEFAULT_DPI);
}

// The system's message font is given at its own DPI (negative heights are character heights,
// positive ones cell heights); at another DPI it is scaled and rounded as MulDiv rounds.
TEST(FontDpi, TheSystemsFontCarriedToTheWindowsDpi) {
    const struct {
        int height;
        unsigned dpi, system;
        int want;
    } cases[] = {
        {-12, 96, 96, -12},  {-12, 144, 96, -18}, {-12, 192, 96, -24}, {-12, 120, 96, -15},
        {-11, 120, 96, -14}, {-13, 120, 96, -16}, {-15, 144, 96, -23}, {15, 144, 96, 23},
        {-12, 96, 144, -8},  {-13, 96, 144, -9},  {-12, 144, 0, -12},  {0, 144, 96, 0},
        {16, 120, 96, 20},   {-9, 168, 96, -16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontHeightAtDpi(c.height, c.dpi, c.system), c.want)
            << c.height << " from " << c.system << " to " << c.dpi;
}

} // namespace
