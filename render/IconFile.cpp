/*
 * Builds icon and cursor files in memory: IconFileBytes writes the directory and puts the finished
 * images behind it, while PutIconImageHeader appends the header that must come first in an image's
 * bytes, ahead of its pixels and mask.
 */
#include "render/IconFile.h"

#include "render/DIBHeader.h"

void PutIconImageHeader(std::vector<uint8_t>& out, int32_t width, int32_t height,
                        uint32_t imageBytesField) {
    AppendLE32(out, DIB_INFO_HEADER_SIZE);
    AppendLE32(out, static_cast<uint32_t>(width));
    AppendLE32(out, static_cast<uint32_t>(2 * height));
    AppendLE16(out, DIB_PLANES);
    AppendLE16(out, ICON_IMAGE_BITS);
    AppendLE32(out, DIB_NO_COMPRESSION);
    AppendLE32(out, imageBytesField);
    // Resolution and colour counts mean nothing to an icon.
    for (int i = 0; i < 4; ++i)
        AppendLE32(out, 0);
}

std::vector<uint8_t> IconFileBytes(uint16_t type, const std::vector<IconFileImage>& images) {
    std::vector<uint8_t> out;
    AppendLE16(out, 0); // reserved
    AppendLE16(out, type);
    AppendLE16(out, static_cast<uint32_t>(images.size()));
    // Counted from the start of the file, past all the entries: with two images the first lies at
    // 6 + 16 * 2 = 38, the second at 38 plus the first one's length.
    uint32_t offset =
        ICON_DIRECTORY_SIZE + ICON_DIRECTORY_ENTRY_SIZE * static_cast<uint32_t>(images.size());
    for (const IconFileImage& image : images) {
        const uint8_t side = static_cast<uint8_t>(image.side >= 256 ? 0 : image.side);
        out.push_back(side);
        out.push_back(side);
        out.push_back(0); // no palette
        out.push_back(0); // reserved
        // An icon's entry holds its planes and depth where a cursor's holds its hot spot.
        const bool cursor = type == ICON_FILE_CURSOR;
        AppendLE16(out, cursor ? image.hotX : DIB_PLANES);
        AppendLE16(out, cursor ? image.hotY : ICON_IMAGE_BITS);
        AppendLE32(out, static_cast<uint32_t>(image.bytes.size()));
        AppendLE32(out, offset);
        offset += static_cast<uint32_t>(image.bytes.size());
    }
    // Same order as the entries and no padding between, or the offsets already written would point
    // at the wrong bytes.
    for (const IconFileImage& image : images)
        out.insert(out.end(), image.bytes.begin(), image.bytes.end());
    return out;
}
