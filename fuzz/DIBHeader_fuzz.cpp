// The header checks of a tiled bitmap's file (the DIB section is made only after them):
// whatever passes must describe a section that fits a 32-bit size and the file.
#include "fuzz/FuzzSupport.h"
#include "render/DIBHeader.h"
#include "render/Image24.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < size_t(DIB_FILE_HEADER_SIZE) || ReadLE16(data) != DIB_SIGNATURE)
        return 0;
    const uint32_t offset = ReadLE32(data + 10);
    const int64_t remaining = int64_t(size) - DIB_FILE_HEADER_SIZE;
    if (!PixelOffsetFits(offset, remaining))
        return 0;
    const unsigned char* block = data + DIB_FILE_HEADER_SIZE;
    const size_t blockSize = size_t(offset) - DIB_FILE_HEADER_SIZE;
    FUZZ_CHECK(blockSize >= size_t(DIB_INFO_HEADER_SIZE) && int64_t(blockSize) <= remaining);
    const int32_t width = static_cast<int32_t>(ReadLE32(block + DIB_INFO_WIDTH));
    const int32_t height = static_cast<int32_t>(ReadLE32(block + DIB_INFO_HEIGHT));
    const uint16_t bits = ReadLE16(block + DIB_INFO_BITCOUNT);
    const int64_t imageSize = DIBImageSize(width, height, bits);
    if (CheckDIBShape(block, blockSize) != DIB_SHAPE_OK)
        return 0;
    FUZZ_CHECK(width > 0 && height > 0 && width <= IMAGE_MAX_SIDE && height <= IMAGE_MAX_SIDE);
    FUZZ_CHECK(imageSize > 0 && imageSize <= INT32_MAX);
    // A row is never smaller than its pixels need.
    FUZZ_CHECK(imageSize * 8 >= int64_t(width) * bits * height);
    return 0;
}
