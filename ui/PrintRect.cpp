#include "ui/PrintRect.h"

void ScalePrintRect(PrintRect& rect, int32_t printableWidth, int32_t printableHeight) {
    const int32_t width = printableWidth * 3 / 4;
    // A picture without width has no proportions to keep.
    const int32_t height =
        rect.width > 0 ? static_cast<int32_t>(int64_t(width) * rect.height / rect.width) : 0;
    rect.x = (printableWidth - width) / 2;
    rect.y = (printableHeight - height) / 2;
    rect.width = width;
    rect.height = height;
}
