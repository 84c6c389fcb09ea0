/*
 * Rescales font heights between DPIs in whole numbers.
 */
#include "ui/FontDpi.h"

#include <cstdint>

unsigned KnownDpi(int dpi) {
    return dpi > 0 ? static_cast<unsigned>(dpi) : DEFAULT_DPI;
}

int FontHeightAtDpi(int height, unsigned dpi, unsigned systemDpi) {
    if (systemDpi == 0 || systemDpi == dpi)
        return height;
    const int64_t product = static_cast<int64_t>(height) * static_cast<int64_t>(dpi);
    const int64_t half = static_cast<int64_t>(systemDpi / 2);
    // Division truncates toward zero, so half is added away from it: -11 from 96 to 120 gives
    // (-1320 - 48) / 96 = -14.
    const int64_t away = product < 0 ? product - half : product + half;
    return static_cast<int>(away / static_cast<int64_t>(systemDpi));
}
