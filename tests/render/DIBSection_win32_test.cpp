/*
 * Feeds CDIBSection picture files built in memory and checks the sizes it reports, the pixels Draw
 * leaves on a surface and the log lines a refused file produces. MakeIndexed builds pictures of up
 * to 8 bits a pixel, the k2 helpers the 24-bit ones, and Read hands either kind to ReadSection.
 * Drawing goes to a CDrawSurface, where spots beside the picture are compared with 0x00123456, the
 * colour the surface held before, to show that nothing spilled over. A section holds one picture
 * at a time, and a new read drops the old one even when the new file is refused.
 */
#include "render/DIBSection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/DrawSurface.h"
#include "support/K2Image.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// An image file of bitCount <= 8 with a full colour table; index(x, y) gives each pixel's
// colour number, rows from the top.
std::vector<unsigned char> MakeIndexed(int width, int height, int bitCount,
                                       const std::vector<uint32_t>& palette,
                                       const std::function<int(int, int)>& index) {
    // The colour table takes 4 bytes an entry after 54 header bytes, so pixels start at 62 for 1
    // bit, 118 for 4 bits and 1078 for 8 bits. Rows are rounded up to whole 32-bit words: 33
    // pixels of 1 bit give (33 + 31) / 32 = 2 words, 8 bytes.
    const size_t entries = size_t(1) << bitCount;
    const size_t offset = 54 + 4 * entries;
    const size_t stride = ((size_t(width) * bitCount + 31) / 32) * 4;
    std::vector<unsigned char> b(offset + stride * height, 0);
    b[0] = 'K';
    b[1] = '2';
    k2::Put32(b, k2::PIXEL_OFFSET, static_cast<uint32_t>(offset));
    k2::Put32(b, k2::INFO_SIZE, 40);
    k2::Put32(b, k2::WIDTH, width);
    k2::Put32(b, k2::HEIGHT, height);
    k2::Put16(b, 26, 1);
    k2::Put16(b, k2::BIT_COUNT, bitCount);
    k2::Put32(b, 46, 3); // colours used: reset to 0 by the reader, so the whole table counts
    for (size_t i = 0; i < palette.size() && i < entries; ++i) {
        const uint32_t c = palette[i];
        // Table entries are stored blue, green, red, while the colour value has red in its low
        // byte, so the value is taken apart from the top down. The fourth byte stays 0.
        b[54 + 4 * i] = static_cast<unsigned char>(c >> 16);
        b[54 + 4 * i + 1] = static_cast<unsigned char>(c >> 8);
        b[54 + 4 * i + 2] = static_cast<unsigned char>(c);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int v = index(x, y);
            const size_t bit = size_t(x) * bitCount;
            // Rows are stored bottom up, so y = 0 lands in the last one.
            unsigned char& byte = b[offset + (height - 1 - y) * stride + bit / 8];
            // The leftmost pixel takes the highest bits of its byte: at 4 bits a pixel, x = 0
            // shifts by 4 and x = 1 by 0. The number is ORed into a zeroed byte, so index must
            // return less than 1 << bitCount or it spills into the neighbouring pixel.
            byte |= static_cast<unsigned char>(v << (8 - bitCount - bit % 8));
        }
    return b;
}

bool Read(CDIBSection& section, std::vector<unsigned char> bytes) {
    // Both the file and its bytes are gone once this returns, so a later Draw has to work from
    // what the section itself has kept.
    CMemoryFile file(std::move(bytes));
    return section.ReadSection(file, nullptr);
}

} // namespace

TEST(DIBSection, ReadsAndDrawsA24BitPicture) {
    CDIBSection section;
    // The three colour bytes differ within each pixel, for example 0x00130609 at (2, 1), so
    // swapped channels, rows or columns show up.
    ASSERT_TRUE(Read(section, k2::Make(3, 2, [](int x, int y) {
                         return 0x00010203u * (x + 1) + 0x100000u * y;
                     })));
    EXPECT_EQ(section.GetWidth(), 3);
    EXPECT_EQ(section.GetHeight(), 2);
    EXPECT_EQ(section.GetImageSize(), 24u); // 9 bytes a row, padded to 12
    EXPECT_EQ(section.GetInfoBlock().size(), 40u);
    ASSERT_NE(section.GetBitmap(), nullptr);

    CDrawSurface target(10, 10);
    ASSERT_TRUE(target.Ok());
    EXPECT_TRUE(section.Draw(target.DC(), POINT{4, 5}));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(target.At(4 + x, 5 + y), 0x00010203u * (x + 1) + 0x100000u * y)
                << x << "," << y;
    EXPECT_EQ(target.At(3, 5), 0x00123456u);
    EXPECT_EQ(target.At(7, 5), 0x00123456u);
    EXPECT_EQ(target.At(4, 7), 0x00123456u);
}

TEST(DIBSection, DrawsOnlyTheSourceBand) {
    // A 190-pixel strip of two 24-pixel bands: the second band alone lands at the position.
    CDIBSection section;
    ASSERT_TRUE(Read(
        section, k2::Make(190, 48, [](int, int y) { return y < 24 ? 0x0000FF00u : 0x00FF0000u; })));
    CDrawSurface target(200, 60);
    // Left, top, width, height: source rows 24 to 47. Drawn at (5, 10) they cover x 5 to 194 and y
    // 10 to 33, and the checks sit at the ends of that area and just outside it.
    const TileRect band = {0, 24, 190, 24};
    EXPECT_TRUE(section.Draw(target.DC(), POINT{5, 10}, &band));
    EXPECT_EQ(target.At(5, 10), 0x00FF0000u);
    EXPECT_EQ(target.At(194, 33), 0x00FF0000u);
    EXPECT_EQ(target.At(5, 34), 0x00123456u);
    EXPECT_EQ(target.At(195, 10), 0x00123456u);
}

TEST(DIBSection, ReadsIndexedPicturesWithTheirWholeColourTable) {
    const std::vector<uint32_t> palette = {0x00000000, 0x000000FF, 0x0000FF00, 0x00FF0000};
    const struct {
        int bitCount, width;
        // Info header plus full table: 40 + 4 * 256 = 1064, 40 + 4 * 16 = 104 and 40 + 4 * 2 = 48.
        size_t block;
        uint32_t imageSize;
    } cases[] = {
        {8, 10, 1064, 12 * 2}, // offset 1078: 40 + 256 entries
        {4, 5, 104, 4 * 2},
        {1, 33, 48, 8 * 2}, // 33 bits a row round up to 64
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bitCount);
        CDIBSection section;
        // One bit can number just two colours. The deeper pictures use the four palette entries
        // given, and the rest of their table stays black.
        const int colours = c.bitCount == 1 ? 2 : 4;
        ASSERT_TRUE(Read(section, MakeIndexed(c.width, 2, c.bitCount, palette,
                                              [&](int x, int y) { return (x + y) % colours; })));
        EXPECT_EQ(section.GetInfoBlock().size(), c.block);
        EXPECT_EQ(section.GetImageSize(), c.imageSize);
        CDrawSurface target(40, 4);
        section.Draw(target.DC(), POINT{0, 0});
        for (int x = 0; x < c.width; ++x)
            for (int y = 0; y < 2; ++y)
                EXPECT_EQ(target.At(x, y), palette[(x + y) % colours]) << x << "," << y;
    }
}

TEST(DIBSection, RefusesBadFilesWithTheirLogLines) {
    using Bytes = std::vector<unsigned char>;
    const Bytes good = k2::Solid(4, 4, 0x00808080);
    // Changes one thing in a copy of the good file, so a refusal can be put down to that change
    // alone.
    auto with = [&](const std::function<void(Bytes&)>& change) {
        Bytes b = good;
        change(b);
        return b;
    };
    const std::string fn = "CDIBSection::ReadSection: ";
    const struct {
        const char* name;
        Bytes bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"shorter than a file header",
         Bytes(good.begin(), good.begin() + 13),
         {fn + "Bad file read."}},
        {"usual signature",
         with([](Bytes& b) {
             // MakeIndexed signs its files 'K', '2' and they are read, so the ordinary Windows
             // bitmap signature has to be refused here.
             b[0] = 'B';
             b[1] = 'M';
         }),
         {fn + "Not the correct file type."}},
        {"offset inside the info header",
         with([](Bytes& b) { k2::Put32(b, k2::PIXEL_OFFSET, 53); }),
         {fn + "Bad pixel data offset."}},
        {"offset inside the file header",
         with([](Bytes& b) { k2::Put32(b, k2::PIXEL_OFFSET, 10); }),
         {fn + "Bad pixel data offset."}},
        {"offset past the end",
         with([](Bytes& b) { k2::Put32(b, k2::PIXEL_OFFSET, 0x7FFFFFF0); }),
         {fn + "Bad pixel data offset."}},
        {"offset far past the end",
         with([](Bytes& b) { k2::Put32(b, k2::PIXEL_OFFSET, 0xFFFFFFFF); }),
         {fn + "Bad pixel data offset."}},
        {"compressed",
         with([](Bytes& b) { k2::Put32(b, k2::COMPRESSION, 1); }),
         {fn + "Not an uncompressed format."}},
        {"longer header variant",
         with([](Bytes& b) { k2::Put32(b, k2::INFO_SIZE, 108); }),
         {"CDIBSection::ComputeMetrics: Not a valid Windows bitmap -- probably an OS/2 bitmap",
          "", // the text ends with its own line feed
          fn + "BITMAPINFOHEADER size problem."}},
        {"zero width",
         with([](Bytes& b) { k2::Put32(b, k2::WIDTH, 0); }),
         {fn + "Bad image size."}},
        {"top-down",
         with([](Bytes& b) { k2::Put32(b, k2::HEIGHT, static_cast<uint32_t>(-4)); }),
         {fn + "Bad image size."}},
        {"huge",
         with([](Bytes& b) { k2::Put32(b, k2::WIDTH, 0x40000000); }),
         {fn + "Bad image size."}},
        {"odd depth",
         with([](Bytes& b) { k2::Put16(b, k2::BIT_COUNT, 13); }),
         {fn + "Bad image size."}},
        {"no planes",
         with([](Bytes& b) { k2::Put16(b, k2::PLANE_COUNT, 0); }),
         {fn + "Planes field 0 is not 1."}},
        {"30000 planes",
         with([](Bytes& b) { k2::Put16(b, k2::PLANE_COUNT, 30000); }),
         {fn + "Planes field 30000 is not 1."}},
        {"8 bits without colour table",
         with([](Bytes& b) { k2::Put16(b, k2::BIT_COUNT, 8); }),
         {fn + "Colour table too short."}},
        {"pixels cut short", Bytes(good.begin(), good.end() - 1), {fn + "Bad bitmap image read."}},
        {"no pixels", Bytes(good.begin(), good.begin() + 54), {fn + "Bad bitmap image read."}},
    };
    TempDir dir(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, because the complete list of lines is compared below: one
        // extra or missing line fails the case.
        LogCapture log;
        CDIBSection section;
        EXPECT_FALSE(Read(section, c.bytes));
        EXPECT_EQ(section.GetBitmap(), nullptr);
        EXPECT_EQ(log.Lines(), c.lines);
    }
}

TEST(DIBSection, ReleaseAndRereadReplaceThePicture) {
    TempDir dir(true);
    LogCapture log;
    CDIBSection section;
    CDrawSurface target(4, 4);
    // An empty section refuses to draw and logs it, which gives the first line of the list at the
    // end.
    EXPECT_FALSE(section.Draw(target.DC(), POINT{0, 0}));
    ASSERT_TRUE(Read(section, k2::Solid(2, 2, 0x000000FF)));
    // There is no Release in between: the second read has to replace 2 by 2 with 3 by 1 by itself.
    // Column 2 exists just in the new picture and row 1 just in the old one, so the two spots
    // below tell them apart.
    ASSERT_TRUE(Read(section, k2::Solid(3, 1, 0x00FF0000)));
    EXPECT_EQ(section.GetWidth(), 3);
    section.Draw(target.DC(), POINT{0, 0});
    EXPECT_EQ(target.At(2, 0), 0x00FF0000u);
    EXPECT_EQ(target.At(0, 1), 0x00123456u);

    // A failed read has already let go of the previous picture.
    EXPECT_FALSE(
        Read(section, std::vector<unsigned char>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}));
    // The 14 bytes make a full file header, so the refusal comes from the signature and not from a
    // short read.
    EXPECT_EQ(section.GetBitmap(), nullptr);
    EXPECT_TRUE(section.GetInfoBlock().empty());
    section.Release();
    EXPECT_FALSE(section.Draw(target.DC(), POINT{0, 0}));
    // Three lines in all: the successful reads, the successful draw and the Release add none.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"CDIBSection::Draw: No image to draw.",
                                        "CDIBSection::ReadSection: Not the correct file type.",
                                        "CDIBSection::Draw: No image to draw."}));
}
