// The header checks of a tiled bitmap's file (the DIB section is made only after them):
// whatever passes must describe a section of one plane that fits a 32-bit size and the file.
#include "fuzz/FuzzSupport.h"
#include "render/DIBHeader.h"
#include "render/Image24.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DIBFileShape shape;
    const int64_t headBytes = size < size_t(DIB_HEADERS_SIZE) ? int64_t(size) : DIB_HEADERS_SIZE;
    const DIBFileProblem problem = CheckDIBFile(data, headBytes, int64_t(size), &shape);
    // The shape check alone agrees with the file check on the block the file holds.
    if (size >= size_t(DIB_FILE_HEADER_SIZE) && ReadLE16(data) == DIB_SIGNATURE &&
        PixelOffsetFits(ReadLE32(data + 10), int64_t(size) - DIB_FILE_HEADER_SIZE)) {
        const unsigned char* block = data + DIB_FILE_HEADER_SIZE;
        const size_t blockSize = size_t(ReadLE32(data + 10)) - DIB_FILE_HEADER_SIZE;
        FUZZ_CHECK(blockSize >= size_t(DIB_INFO_HEADER_SIZE) &&
                   int64_t(blockSize) <= int64_t(size) - DIB_FILE_HEADER_SIZE);
        if (problem == DIB_FILE_OK)
            FUZZ_CHECK(CheckDIBShape(block, blockSize) == DIB_SHAPE_OK);
    } else {
        FUZZ_CHECK(problem != DIB_FILE_OK);
    }
    if (problem != DIB_FILE_OK)
        return 0;
    FUZZ_CHECK(shape.planes == 1 && shape.infoSize == uint32_t(DIB_INFO_HEADER_SIZE));
    FUZZ_CHECK(shape.width > 0 && shape.height > 0 && shape.width <= IMAGE_MAX_SIDE &&
               shape.height <= IMAGE_MAX_SIDE);
    const int64_t imageSize = DIBImageSize(shape.width, shape.height, shape.bitCount);
    FUZZ_CHECK(imageSize > 0 && imageSize <= INT32_MAX && uint32_t(imageSize) == shape.imageSize);
    // A row is never smaller than its pixels need, and the pixels lie in the file.
    FUZZ_CHECK(imageSize * 8 >= int64_t(shape.width) * shape.bitCount * shape.height);
    FUZZ_CHECK(int64_t(shape.offset) + imageSize <= int64_t(size));
    return 0;
}
