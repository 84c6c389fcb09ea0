#include "ui/FontDpi.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// The portable scaling gives the system's own answer at every DPI a screen takes.
TEST(FontDpi, ScalesAsMulDivDoes) {
    for (int height = -40; height <= 40; ++height) {
        for (unsigned dpi = 72; dpi <= 288; dpi += 24) {
            for (unsigned system : {96u, 120u, 144u}) {
                const int want =
                    system == dpi ? height
                                  : MulDiv(height, static_cast<int>(dpi), static_cast<int>(system));
                ASSERT_EQ(FontHeightAtDpi(height, dpi, system), want)
                    << height << " from " << system << " to " << dpi;
            }
        }
    }
}

} // namespace
