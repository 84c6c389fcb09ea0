/*
 * Checks the arithmetic and the header checks for images on byte blocks built in memory, so no
 * image file or bitmap is needed. Info makes a valid block, which the other helpers copy with one
 * field altered or place behind a file header. The tests go from the size of the pixels and the
 * place where they start to the info block alone, and then to the verdict on a whole file, which
 * draws on all of these.
 */
#include "render/DIBHeader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// A size above 40 leaves zeroed room for a colour table behind the header; it must not be below
// 40, as the fields are written at fixed places. Negative sizes keep their bit pattern through the
// cast, so -10 reads back as -10.
std::vector<unsigned char> Info(int32_t width, int32_t height, uint16_t bits, size_t size = 40) {
    std::vector<unsigned char> b(size, 0);
    WriteLE32(&b[DIB_INFO_SIZE], 40);
    WriteLE32(&b[DIB_INFO_WIDTH], static_cast<uint32_t>(width));
    WriteLE32(&b[DIB_INFO_HEIGHT], static_cast<uint32_t>(height));
    // The depth is a 16-bit field, low byte first, so it is written as two single bytes; WriteLE32
    // would run over into the field behind it.
    b[DIB_INFO_BITCOUNT] = static_cast<unsigned char>(bits);
    b[DIB_INFO_BITCOUNT + 1] = static_cast<unsigned char>(bits >> 8);
    b[DIB_INFO_PLANES] = 1;
    return b;
}
// Works on its own copy, so the caller's block stays as it was. Both bytes are set: 30000 is
// 0x7530, stored as 0x30, 0x75.
std::vector<unsigned char> Planes(std::vector<unsigned char> block, uint16_t planes) {
    block[DIB_INFO_PLANES] = static_cast<unsigned char>(planes);
    block[DIB_INFO_PLANES + 1] = static_cast<unsigned char>(planes >> 8);
    return block;
}

// A whole file's first bytes: the file header with the offset, then the info block.
std::vector<unsigned char> FileHead(uint32_t offset, const std::vector<unsigned char>& block) {
    // Bytes 2 to 5, the file's own record of its length, stay 0. Files built this way are still
    // expected to pass, so the check has to go by the length it is given.
    std::vector<unsigned char> head = {'K', '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    WriteLE32(&head[10], offset);
    // Only the 40 header bytes are copied. A colour table is never part of the head, even for 8
    // bits.
    head.insert(head.end(), block.begin(), block.begin() + DIB_INFO_HEADER_SIZE);
    return head;
}
} // namespace

// Rows are counted in bits and rounded up to 32: 190 pixels of 24 bits are 4560 bits or 570 bytes,
// padded to 572. A negative width answers -1, and a result too large for 64 bits answers
// INT64_MAX, so a later comparison with a limit still refuses it.
TEST(DIBHeader, ImageSizeRoundsRowsUpToFourBytes) {
    const struct {
        int64_t width, height, bits, size;
    } cases[] = {
        {10, 1, 8, 12}, // 10 bytes a row, padded
        {33, 1, 1, 8},  // 33 bits round up to 64
        {1, 1, 24, 4},
        {3, 2, 24, 24},
        {4, 1, 24, 12},
        {190, 120, 24, 572 * 120},
        // Wide numbers: no wrap for what a 32-bit product would overflow.
        {65536, 65536, 32, int64_t(1) << 34},
        // Beyond 64 bits: the largest answer, never a wrapped small one.
        {0x7FFFFFFF, 0x7FFFFFFF, 32, INT64_MAX},
        {-1, 10, 24, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.bits);
        EXPECT_EQ(DIBImageSize(c.width, c.height, c.bits), c.size);
    }
}

// The offset counts from the start of the file, but the remaining bytes count from behind the
// 14-byte file header. The least offset is therefore 14 + 40 = 54, and 1078 needs 1078 - 14 = 1064
// bytes. An offset exactly at the end passes, because whether there are pixels is not asked here.
TEST(DIBHeader, PixelOffsetMustHoldAnInfoHeaderAndLieInTheFile) {
    const struct {
        uint32_t offset;
        int64_t remaining;
        bool fits;
    } cases[] = {
        {54, 40, true},   {54, 1000, true},   {53, 1000, false},   {14, 1000, false},
        {0, 1000, false}, {1078, 1064, true}, {1078, 1063, false}, {0xFFFFFFFFu, 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " in " << c.remaining);
        EXPECT_EQ(PixelOffsetFits(c.offset, c.remaining), c.fits);
    }
}

// Depths up to 8 need a full table of 4 bytes per colour behind the header: 1024 bytes for 8 bits,
// 64 for 4 bits, 8 for 1 bit. With 1020 bytes one colour is lacking. 24 and 32 bits need none. A
// side may be 16384 at most, which refuses the huge sizes even when the other side is 1.
TEST(DIBHeader, ShapeRefusesWhatNoSectionCanHold) {
    const struct {
        const char* name;
        std::vector<unsigned char> block;
        DIBShape shape;
    } cases[] = {
        {"24 bits", Info(10, 10, 24), DIB_SHAPE_OK},
        {"32 bits", Info(10, 10, 32), DIB_SHAPE_OK},
        {"8 bits with table", Info(10, 1, 8, 40 + 1024), DIB_SHAPE_OK},
        {"8 bits short table", Info(10, 1, 8, 40 + 1020), DIB_SHAPE_SHORT_COLOUR_TABLE},
        {"1 bit with table", Info(33, 1, 1, 48), DIB_SHAPE_OK},
        {"1 bit without table", Info(33, 1, 1, 40), DIB_SHAPE_SHORT_COLOUR_TABLE},
        {"4 bits with table", Info(3, 3, 4, 40 + 64), DIB_SHAPE_OK},
        {"zero width", Info(0, 10, 24), DIB_SHAPE_BAD_SIZE},
        {"negative height", Info(10, -10, 24), DIB_SHAPE_BAD_SIZE},
        {"odd depth", Info(10, 10, 7), DIB_SHAPE_BAD_SIZE},
        {"no depth", Info(10, 10, 0), DIB_SHAPE_BAD_SIZE},
        {"huge", Info(100000, 100000, 24), DIB_SHAPE_BAD_SIZE},
        {"largest width", Info(0x7FFFFFFF, 1, 32), DIB_SHAPE_BAD_SIZE},
        {"largest square", Info(0x7FFFFFFF, 0x7FFFFFFF, 32), DIB_SHAPE_BAD_SIZE},
        {"largest side", Info(16384, 1, 24), DIB_SHAPE_OK},
        {"over the side limit", Info(16385, 1, 24), DIB_SHAPE_BAD_SIZE},
        {"no planes", Planes(Info(10, 10, 24), 0), DIB_SHAPE_BAD_PLANES},
        {"30000 planes", Planes(Info(10, 10, 24), 30000), DIB_SHAPE_BAD_PLANES},
        {"two planes", Planes(Info(10, 10, 8, 40 + 1024), 2), DIB_SHAPE_BAD_PLANES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckDIBShape(c.block.data(), c.block.size()), c.shape);
    }
}

// The whole file's verdict, in the order the section reader meets its problems, with the
// pixels counted against the file's length.
TEST(DIBHeader, FileCheckJudgesTheHeadersAndTheLength) {
    // The sizes in the table follow from these two. Rows of 30 bytes are padded to 32, so 24 bits
    // need 2 * 32 = 64 bytes and a file of 54 + 64 = 118. With 8 bits, two rows of 12 make 24
    // bytes, starting at 14 + 40 + 1024 = 1078.
    const std::vector<unsigned char> info24 = Info(10, 2, 24), info8 = Info(10, 2, 8);
    // Writes four bytes, so it suits the 32-bit fields only; the planes go through Planes.
    auto with = [](std::vector<unsigned char> block, size_t at, uint32_t value) {
        WriteLE32(&block[at], value);
        return block;
    };
    // A file with two problems pins the order of the checks: compressed and with a 108-byte
    // header, it is reported as compressed. The 8-bit table is judged by the room between the
    // header and the pixel offset: 1074 leaves 1020 bytes, one colour short.
    const struct {
        const char* name;
        std::vector<unsigned char> head;
        int64_t fileSize;
        DIBFileProblem problem;
    } cases[] = {
        {"24 bits, pixels whole", FileHead(54, info24), 54 + 64, DIB_FILE_OK},
        {"24 bits, longer file", FileHead(54, info24), 1000, DIB_FILE_OK},
        {"24 bits, a byte short", FileHead(54, info24), 54 + 63, DIB_FILE_SHORT_PIXELS},
        {"8 bits with its table", FileHead(1078, info8), 1078 + 24, DIB_FILE_OK},
        {"8 bits, table cut", FileHead(1074, info8), 1074 + 24, DIB_FILE_SHORT_COLOUR_TABLE},
        {"13 bytes", std::vector<unsigned char>(13, 'K'), 13, DIB_FILE_SHORT_HEADER},
        {"another signature",
         [&] {
             auto h = FileHead(54, info24);
             h[0] = 'B';
             return h;
         }(),
         118, DIB_FILE_NOT_K2},
        {"offset in the info header", FileHead(53, info24), 118, DIB_FILE_BAD_OFFSET},
        {"offset past the end", FileHead(200, info24), 118, DIB_FILE_BAD_OFFSET},
        {"compressed", FileHead(54, with(info24, DIB_INFO_COMPRESSION, 1)), 118,
         DIB_FILE_COMPRESSED},
        {"compressed and 108 bytes",
         FileHead(54, with(with(info24, DIB_INFO_COMPRESSION, 3), DIB_INFO_SIZE, 108)), 118,
         DIB_FILE_COMPRESSED},
        {"108-byte info header", FileHead(54, with(info24, DIB_INFO_SIZE, 108)), 118,
         DIB_FILE_NOT_40},
        {"planes 0", FileHead(54, Planes(info24, 0)), 118, DIB_FILE_BAD_PLANES},
        {"odd depth", FileHead(54, Info(10, 2, 12)), 118, DIB_FILE_BAD_SIZE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DIBFileShape shape;
        // The length of the head and that of the file are passed separately. The head ends before
        // the pixels, so the verdict on them rests on the file length alone.
        EXPECT_EQ(CheckDIBFile(c.head.data(), int64_t(c.head.size()), c.fileSize, &shape),
                  c.problem);
        // The shape is looked at only after a good verdict. This also keeps the read of byte 28,
        // the low byte of the depth, away from the 13-byte head, which has no such byte.
        if (c.problem == DIB_FILE_OK) {
            const uint32_t rows = c.head[28] == 8 ? 12 : 32; // 10 or 30 bytes, padded
            EXPECT_EQ(shape.imageSize, 2 * rows);
        }
    }
}
