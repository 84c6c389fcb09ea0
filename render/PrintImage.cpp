/*
 * Makes the printer's picture from the composed page: rounded corners are painted from tables of
 * row lengths, then the page is copied into a larger black picture, whose uncovered border is the
 * frame.
 */
#include "render/PrintImage.h"

#include <cstring>
#include <iterator>

namespace {
// Pixels painted per row from the outer edge: the inner rounding of the page and the outer
// rounding of its frame.
constexpr int INNER_PROFILE[] = {7, 4, 3, 2, 1, 1, 1};
constexpr int OUTER_PROFILE[] = {6, 4, 3, 2, 1, 1};
} // namespace

void PaintCorners(CImage24* image, const int* profile, int rows, ColourValue colour) {
    const int w = image->GetWidth();
    const int h = image->GetHeight();
    // The first inner entry, 7, paints columns 0 to 6 and w - 7 to w - 1 in both the top and the
    // bottom row.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < profile[i]; ++j)
            for (int y : {i, h - 1 - i}) {
                image->SetPixel(j, y, colour);
                image->SetPixel(w - 1 - j, y, colour);
            }
}

void PaintInnerCorners(CImage24* buffer) {
    PaintCorners(buffer, INNER_PROFILE, static_cast<int>(std::size(INNER_PROFILE)), BLACK_COLOUR);
}

void PaintOuterCorners(CImage24* image) {
    PaintCorners(image, OUTER_PROFILE, static_cast<int>(std::size(OUTER_PROFILE)), WHITE_COLOUR);
}

std::unique_ptr<CImage24> BuildPrintImage(CImage24* buffer) {
    const int w = buffer->GetWidth();
    const int h = buffer->GetHeight();
    auto image = std::make_unique<CImage24>(32, 32);
    if (!image->Create(w + 2 * PRINT_FRAME_WIDTH, h + 2 * PRINT_FRAME_WIDTH))
        return nullptr;
    std::memset(image->GetPixels(), 0, image->GetImageSize());
    // Must come before the copy, which carries the blackened corners into the print image.
    PaintInnerCorners(buffer);
    PaintOuterCorners(image.get());
    // Copied last, over the outer corners: their third row is white in columns 0 to 2, and the
    // page, starting at 2, 2, puts its own black corner pixel back over the last of these. Without
    // a key, magenta pixels are copied as well.
    buffer->Blit(image.get(), PRINT_FRAME_WIDTH, PRINT_FRAME_WIDTH, w, h, 0, 0, NoColourKey);
    return image;
}
