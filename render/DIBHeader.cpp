#include "render/DIBHeader.h"

#include "render/Image24.h"

bool PixelOffsetFits(uint32_t offset, int64_t remaining) {
    // The subtraction is done in 64 bits, so an offset below 14 turns negative and fails instead
    // of wrapping to a huge block. The smallest offset accepted is 54, which leaves exactly 40
    // bytes.
    const int64_t block = int64_t(offset) - DIB_FILE_HEADER_SIZE;
    return block >= DIB_INFO_HEADER_SIZE && block <= remaining;
}

int64_t DIBImageSize(int64_t width, int64_t height, int64_t bitCount) {
    // Sides and depth beyond what any header holds would wrap even in 64 bits.
    if (width <= 0 || height <= 0 || bitCount <= 0 || width > INT32_MAX || height > INT32_MAX ||
        bitCount > UINT16_MAX)
        return width == 0 || height == 0 ? 0 : -1;
    const int64_t bits = width * bitCount;
    // Rows are padded to whole 4-byte units. A width of 3 at 24 bits is 72 bits: two full units
    // and 8 bits over, so three units or 12 bytes; with a height of 2 the image takes 24.
    const int64_t row = (bits / 32 + (bits % 32 != 0 ? 1 : 0)) * 4;
    // Dividing the limit by the height tests the product without computing it, so the test itself
    // cannot overflow.
    if (row > INT64_MAX / height)
        return INT64_MAX;
    return row * height;
}

DIBShape CheckDIBShape(const unsigned char* block, size_t blockSize) {
    const int32_t width = static_cast<int32_t>(ReadLE32(block + DIB_INFO_WIDTH));
    const int32_t height = static_cast<int32_t>(ReadLE32(block + DIB_INFO_HEIGHT));
    const uint16_t bitCount = ReadLE16(block + DIB_INFO_BITCOUNT);
    // The same side limit as every other picture of the album.
    if (width <= 0 || height <= 0 || width > IMAGE_MAX_SIDE || height > IMAGE_MAX_SIDE)
        return DIB_SHAPE_BAD_SIZE;
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return DIB_SHAPE_BAD_SIZE;
    }
    if (ReadLE16(block + DIB_INFO_PLANES) != DIB_PLANES)
        return DIB_SHAPE_BAD_PLANES;
    // The section's size is a 32-bit number and one read's count.
    if (DIBImageSize(width, height, bitCount) > INT32_MAX)
        return DIB_SHAPE_BAD_SIZE;
    // With colours-used at 0 the system takes a full table from the block.
    if (bitCount <= 8) {
        const size_t needed = size_t(DIB_INFO_HEADER_SIZE) + (size_t(4) << bitCount);
        if (blockSize < needed)
            return DIB_SHAPE_SHORT_COLOUR_TABLE;
    }
    return DIB_SHAPE_OK;
}

DIBFileProblem CheckDIBFile(const unsigned char* head, int64_t headBytes, int64_t fileSize,
                            DIBFileShape* shape) {
    if (headBytes < DIB_FILE_HEADER_SIZE)
        return DIB_FILE_SHORT_HEADER;
    if (ReadLE16(head + DIB_FILE_SIGNATURE) != DIB_SIGNATURE)
        return DIB_FILE_NOT_K2;
    shape->offset = ReadLE32(head + DIB_FILE_PIXEL_OFFSET);
    // A fitting offset leaves a whole info header inside the file, so headBytes holds it
    // whenever the caller gave the first 54 bytes of the file.
    if (!PixelOffsetFits(shape->offset, fileSize - DIB_FILE_HEADER_SIZE) ||
        headBytes < DIB_HEADERS_SIZE)
        return DIB_FILE_BAD_OFFSET;
    const unsigned char* info = head + DIB_FILE_HEADER_SIZE;
    shape->infoSize = ReadLE32(info + DIB_INFO_SIZE);
    shape->width = static_cast<int32_t>(ReadLE32(info + DIB_INFO_WIDTH));
    shape->height = static_cast<int32_t>(ReadLE32(info + DIB_INFO_HEIGHT));
    shape->planes = ReadLE16(info + DIB_INFO_PLANES);
    shape->bitCount = ReadLE16(info + DIB_INFO_BITCOUNT);
    if (ReadLE32(info + DIB_INFO_COMPRESSION) != DIB_NO_COMPRESSION)
        return DIB_FILE_COMPRESSED;
    if (shape->infoSize != uint32_t(DIB_INFO_HEADER_SIZE))
        return DIB_FILE_NOT_40;
    switch (CheckDIBShape(info, size_t(shape->offset) - DIB_FILE_HEADER_SIZE)) {
    case DIB_SHAPE_OK:
        break;
    case DIB_SHAPE_BAD_SIZE:
        return DIB_FILE_BAD_SIZE;
    case DIB_SHAPE_BAD_PLANES:
        return DIB_FILE_BAD_PLANES;
    case DIB_SHAPE_SHORT_COLOUR_TABLE:
        return DIB_FILE_SHORT_COLOUR_TABLE;
    }
    const int64_t imageSize = DIBImageSize(shape->width, shape->height, shape->bitCount);
    shape->imageSize = static_cast<uint32_t>(imageSize);
    if (imageSize > fileSize - int64_t(shape->offset))
        return DIB_FILE_SHORT_PIXELS;
    return DIB_FILE_OK;
}
