/*
 * Checks the 24-bit picture class from its memory layout up to loading from disk. The layout tests
 * fix what the rest relies on: rows padded to 4 bytes, the bottom row first in memory, blue first
 * in a pixel. The copy tests load a source from bytes built in memory, fill a destination with a
 * plain colour, run Blit or MirrorBlit and look at single pixels, so a pixel that still has the
 * fill colour was not copied. The last group uses a fixture with a temporary directory and a log
 * capture to show that a file that cannot be loaded is logged and leaves the picture unchanged.
 */
#include "render/Image24.h"
#include "support/ImagePixels.h"
#include "support/K2Image.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr ColourValue RED = 0x000000FF, GREEN = 0x0000FF00, BLUE = 0x00FF0000;

// Pixel colours that tell every position apart.
ColourValue Pattern(int x, int y) {
    // Column + 1 goes into the blue byte and row + 1 into the red one, so (3, 1) gives 0x00040002.
    // Green stays 0 and red is at least 1, which keeps the result apart from the GREEN and BLUE
    // fills.
    return static_cast<ColourValue>(0x010000 * (x + 1) + y + 1);
}

std::unique_ptr<CImage24> Load(const std::vector<unsigned char>& bytes) {
    // Starts at 32 by 32, a size none of the loaded pictures has, so a load that changed nothing
    // would not go unnoticed.
    auto image = std::make_unique<CImage24>(32, 32);
    CMemoryFile file(bytes);
    // A fatal ASSERT_TRUE cannot be used in a function that returns a value, so after a failed
    // load the test goes on with the 32 by 32 picture.
    EXPECT_TRUE(image->LoadFromFile(file));
    return image;
}

TEST(Image24, RowStrideAndSize) {
    // Three bytes a pixel, rounded up to a multiple of 4: width 5 needs 15 bytes and gets 16,
    // while 844 needs 2532 and gets no padding.
    const struct { int width, stride; } cases[] = {{1, 4}, {3, 12}, {4, 12}, {5, 16}, {844, 2532}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        CImage24 image(c.width, 2);
        EXPECT_EQ(image.GetStride(), c.stride);
        EXPECT_EQ(image.GetImageSize(), static_cast<uint32_t>(2 * c.stride));
        EXPECT_EQ(image.GetHeader()->bitCount, 24);
        EXPECT_EQ(image.GetHeader()->size, 40u);
    }
}

TEST(Image24, TopLeftPixelLiesInTheLastMemoryRow) {
    CImage24 image(3, 4);
    // Row y lies at (height - 1 - y) * stride, so y = 0 of 4 rows is 3 strides in, and (2, 3) is
    // in the first memory row, 2 * 3 bytes along. Mirroring turns column x into width - 1 - x,
    // here 0 into 2.
    EXPECT_EQ(image.PixelAddress(0, 0), image.GetPixels() + 3 * image.GetStride());
    EXPECT_EQ(image.PixelAddress(2, 3), image.GetPixels() + 6);
    EXPECT_EQ(image.MirroredPixelAddress(0, 0), image.PixelAddress(2, 0));
}

TEST(Image24, OutOfRangePixelLogsAndYieldsZero) {
    TempDir dir(true);
    LogCapture log;
    CImage24 image(4, 4);
    Fill(image, RED);
    for (auto [x, y] : {std::pair{4, 0}, {-1, 0}, {0, 4}, {0, -1}}) {
        // Set to something other than 0 before each call, so the zero below must have been written
        // by the failing call.
        ColourValue c = 123;
        EXPECT_FALSE(image.GetPixel(x, y, &c));
        EXPECT_EQ(c, 0u);
        c = 123;
        EXPECT_FALSE(image.GetMirroredPixel(x, y, &c));
        EXPECT_EQ(c, 0u);
        EXPECT_EQ(image.PixelAddress(x, y), nullptr);
    }
    EXPECT_TRUE(log.Contains("Out of range pixel coords"));
}

TEST(Image24, ColourValueIsRedGreenBlueFromTheLowByte) {
    const auto image = Load(k2::Make(2, 1, [](int x, int) { return x ? 0x00332211u : RED; }));
    EXPECT_EQ(At(*image, 0, 0), RED);
    EXPECT_EQ(At(*image, 1, 0), 0x00332211u);
    const uint8_t* p = image->PixelAddress(1, 0);
    EXPECT_EQ(p[0], 0x33); // blue first in memory
    EXPECT_EQ(p[2], 0x11);
}

TEST(Image24, KeyedCopyLeavesKeyPixelsAndCopiesTheRest) {
    // Runs of key and non-key pixels of every length up to 4, ending in either.
    const auto src = Load(k2::Make(11, 3, [](int x, int y) {
        static const int keyed[] = {1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0};
        return keyed[x] && y != 2 ? MAGENTA_COLOUR_KEY : Pattern(x, y);
    }));
    CImage24 dest(11, 3);
    Fill(dest, BLUE);
    // Rows 0 and 1 are broken up by key pixels, while row 2 has none and must arrive whole.
    src->Blit(&dest, 0, 0, 11, 3, 0, 0, MAGENTA_COLOUR_KEY);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 11; ++x) {
            ColourValue s = 0;
            src->GetPixel(x, y, &s);
            EXPECT_EQ(At(dest, x, y), s == MAGENTA_COLOUR_KEY ? BLUE : Pattern(x, y))
                << x << "," << y;
        }
}

TEST(Image24, AllKeySourceChangesNothingUnlessUnkeyed) {
    const auto src = Load(k2::Solid(5, 5, MAGENTA_COLOUR_KEY));
    CImage24 dest(5, 5);
    Fill(dest, GREEN);
    src->Blit(&dest, 0, 0, 5, 5, 0, 0, MAGENTA_COLOUR_KEY);
    src->MirrorBlit(&dest, 0, 0, 5, 5, 0, 0, MAGENTA_COLOUR_KEY);
    EXPECT_EQ(At(dest, 2, 2), GREEN);
    // Without a key the same colour counts as an ordinary pixel and is copied.
    src->Blit(&dest, 0, 0, 5, 5, 0, 0, NoColourKey);
    EXPECT_EQ(At(dest, 0, 0), MAGENTA_COLOUR_KEY);
    EXPECT_EQ(At(dest, 4, 4), MAGENTA_COLOUR_KEY);
}

TEST(Image24, CopiesASubRectangleBetweenDifferentStrides) {
    const auto src = Load(k2::Make(7, 5, Pattern));
    CImage24 dest(10, 6);
    Fill(dest, GREEN);
    // Destination (4, 2), size 3 by 2, source (1, 3): destination x comes from x - 3 and y from y
    // + 1. The rows are 24 bytes long in the source and 32 in the destination, so each side has to
    // step by its own stride.
    src->Blit(&dest, 4, 2, 3, 2, 1, 3, NoColourKey);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 4 && x < 7 && y >= 2 && y < 4;
            EXPECT_EQ(At(dest, x, y), inside ? Pattern(x - 3, y + 1) : GREEN) << x << "," << y;
        }
}

TEST(Image24, MirrorBlitTakesColumnsFromTheRight) {
    const auto src = Load(k2::Make(2, 1, [](int x, int) { return x ? GREEN : RED; }));
    CImage24 dest(2, 1);
    src->MirrorBlit(&dest, 0, 0, 2, 1, 0, 0, NoColourKey);
    EXPECT_EQ(At(dest, 0, 0), GREEN);
    EXPECT_EQ(At(dest, 1, 0), RED);

    // Part of a wider picture: destination column i from source column 5 - 1 - (sx + i).
    const auto wide = Load(k2::Make(5, 2, Pattern));
    CImage24 out(3, 2);
    Fill(out, BLUE);
    // With sx = 1, column 0 comes from 5 - 1 - 1 = 3 and column 1 from 2. The width of 2 leaves
    // column 2 with its fill.
    wide->MirrorBlit(&out, 0, 0, 2, 2, 1, 0, MAGENTA_COLOUR_KEY);
    EXPECT_EQ(At(out, 0, 1), Pattern(3, 1));
    EXPECT_EQ(At(out, 1, 1), Pattern(2, 1));
    EXPECT_EQ(At(out, 2, 1), BLUE);
}

TEST(Image24, CopiesAreCutToBothPictures) {
    // A rectangle reaching outside either picture must not touch memory outside them; the
    // part inside is copied as if the caller had clipped.
    const auto src = Load(k2::Make(4, 4, Pattern));
    CImage24 dest(4, 4);
    Fill(dest, GREEN);
    // Two columns are cut off at the left, so destination column 0 takes source column 2. Column 2
    // would need source column 4, which does not exist, and of the ten rows just the first fits,
    // in row 3.
    src->Blit(&dest, -2, 3, 10, 10, 0, 0, NoColourKey);
    EXPECT_EQ(At(dest, 0, 3), Pattern(2, 0));
    EXPECT_EQ(At(dest, 1, 3), Pattern(3, 0));
    EXPECT_EQ(At(dest, 2, 3), GREEN);
    EXPECT_EQ(At(dest, 0, 2), GREEN);
    src->MirrorBlit(&dest, 0, 0, 6, 1, -1, 0, NoColourKey);
    EXPECT_EQ(At(dest, 0, 0), GREEN); // source column -1 does not exist
    EXPECT_EQ(At(dest, 1, 0), Pattern(3, 0));
    // A null destination and a zero width have no expectation of their own: the calls just have to
    // return.
    src->Blit(nullptr, 0, 0, 4, 4, 0, 0, NoColourKey);
    src->Blit(&dest, 0, 0, 0, 4, 0, 0, NoColourKey);
}

TEST(Image24, CopiesOfRowsWithoutPaddingStayInsideTheMemory) {
    // Width 4 has no row padding, so the top row's last pixel ends the allocation; the
    // sanitizer build catches any read past it.
    const auto src = Load(k2::Make(4, 2, Pattern));
    // The last key is the colour of the top right pixel itself, so the final pixel in memory is
    // once copied as part of a run and once skipped.
    for (ColourValue key : {MAGENTA_COLOUR_KEY, NoColourKey, Pattern(3, 0)}) {
        SCOPED_TRACE(key);
        CImage24 dest(4, 2);
        Fill(dest, GREEN);
        src->Blit(&dest, 0, 0, 4, 2, 0, 0, key);
        EXPECT_EQ(At(dest, 3, 0), key == Pattern(3, 0) ? GREEN : Pattern(3, 0));
        EXPECT_EQ(At(dest, 2, 0), Pattern(2, 0));
        src->MirrorBlit(&dest, 0, 0, 4, 2, 0, 0, key);
        // The mirrored copy goes over the result of the plain one. When source column 3 is the
        // key, (0, 0) therefore still shows Pattern(0, 0) from the first copy.
        EXPECT_EQ(At(dest, 0, 0), key == Pattern(3, 0) ? Pattern(0, 0) : Pattern(3, 0));
        EXPECT_EQ(At(dest, 3, 0), Pattern(0, 0));
        EXPECT_EQ(At(dest, 1, 1), Pattern(2, 1));
    }
}

TEST(Image24, CreateAndAttach) {
    CImage24 image(32, 32);
    // A failed Create gives up the old picture, unlike a failed load: header and pixel addresses
    // are null until the next successful Create.
    EXPECT_FALSE(image.Create(0, 5));
    EXPECT_EQ(image.GetHeader(), nullptr);
    EXPECT_EQ(image.PixelAddress(0, 0), nullptr);
    ASSERT_TRUE(image.Create(6, 2));
    EXPECT_TRUE(image.OwnsPixels());

    std::vector<uint8_t> memory(static_cast<size_t>(Image24Stride(3)) * 2, 0);
    ImageHeader header = *image.GetHeader();
    header.width = 3;
    EXPECT_FALSE(image.Attach(nullptr, memory.data()));
    EXPECT_FALSE(image.Attach(&header, nullptr));
    // An attached picture works directly on the caller's memory and does not own it. The vector
    // frees that memory, so the pixels must not be touched once it is gone.
    ASSERT_TRUE(image.Attach(&header, memory.data()));
    EXPECT_FALSE(image.OwnsPixels());
    EXPECT_EQ(image.GetWidth(), 3);
    image.PixelAddress(0, 1)[0] = 0x7F;
    EXPECT_EQ(memory[0], 0x7F); // the bottom row is the first of the memory
}

class Image24Files : public ::testing::Test {
  protected:
    // Declared before the log capture, so the directory is destroyed after it.
    TempDir m_Dir{true};
    LogCapture m_Log;
};

TEST_F(Image24Files, RefusesWhatItCannotHold) {
    const auto good = k2::Solid(4, 3, RED);
    const struct {
        const char* what;
        size_t field;
        uint32_t value;
        // Chooses a two-byte write for the short fields, so that the bytes next to them in the
        // header keep their good values.
        bool sixteenBits;
    } cases[] = {
        {"signature", 0, 0x4D42, true},
        {"bit count 8", k2::BIT_COUNT, 8, true},
        {"bit count 32", k2::BIT_COUNT, 32, true},
        {"compression", k2::COMPRESSION, 1, false},
        {"zero width", k2::WIDTH, 0, false},
        {"negative width", k2::WIDTH, static_cast<uint32_t>(-4), false},
        {"zero height", k2::HEIGHT, 0, false},
        {"top-down height", k2::HEIGHT, static_cast<uint32_t>(-3), false},
        {"huge width", k2::WIDTH, 0x40000000, false},
        {"huge height", k2::HEIGHT, 100000, false},
        {"offset below 54", k2::PIXEL_OFFSET, 40, false},
        {"offset beyond the file", k2::PIXEL_OFFSET, 1000, false},
        {"pixels short of the header", k2::HEIGHT, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = good;
        if (c.sixteenBits)
            k2::Put16(bytes, c.field, c.value);
        else
            k2::Put32(bytes, c.field, c.value);
        CImage24 image(2, 2);
        // A mark in the old picture: a load that wrote pixels before it had finished checking
        // would overwrite it.
        image.PixelAddress(0, 0)[0] = 0x5A;
        CMemoryFile file(bytes);
        EXPECT_FALSE(image.LoadFromFile(file));
        // A refused file leaves the picture as it was.
        EXPECT_EQ(image.GetWidth(), 2);
        EXPECT_EQ(image.PixelAddress(0, 0)[0], 0x5A);
    }
    EXPECT_TRUE(m_Log.Contains("Not a bitmap file"));
    EXPECT_TRUE(m_Log.Contains("CImage24::LoadFromFile: not a 24-bit uncompressed image"));
    EXPECT_TRUE(m_Log.Contains("CImage24::LoadFromFile: bad width or height 0 x 3"));
    EXPECT_TRUE(m_Log.Contains("CImage24::LoadFromFile: bad pixel data offset 40"));
    EXPECT_TRUE(m_Log.Contains("CImage24::LoadFromFile: the pixel data is short"));
}

TEST_F(Image24Files, TruncatedHeadersAreRefused) {
    const auto good = k2::Solid(4, 3, RED);
    // Nothing, one byte, one byte short of the 14-byte file header, exactly that header, and one
    // byte short of both headers together.
    for (size_t size : {0u, 1u, 13u, 14u, 53u}) {
        SCOPED_TRACE(size);
        CImage24 image(2, 2);
        CMemoryFile file(std::vector<unsigned char>(good.begin(), good.begin() + size));
        EXPECT_FALSE(image.LoadFromFile(file));
    }
}

TEST_F(Image24Files, PixelsStartAtTheirOffset) {
    auto bytes = k2::Make(2, 2, Pattern);
    // Eight filler bytes move the pixels from 54 to 62. A reader that ignored the offset field
    // would take 0xEE bytes for the first pixels.
    bytes.insert(bytes.begin() + 54, 8, 0xEE);
    k2::Put32(bytes, k2::PIXEL_OFFSET, 62);
    const auto image = Load(bytes);
    EXPECT_EQ(At(*image, 0, 0), Pattern(0, 0));
    EXPECT_EQ(At(*image, 1, 1), Pattern(1, 1));
}

TEST_F(Image24Files, LoadFromFileNameUsesTheStartDirectory) {
    std::filesystem::create_directories(m_Dir.File("data002"));
    WriteBytes(m_Dir.File("data002/x0001.dat"), k2::Make(3, 2, Pattern));
    CFileManager::SetStartDirectory(m_Dir.Path());
    CImage24 image(32, 32);
    // The name begins with a backslash and is still looked up below the start directory, not at
    // the root of the drive.
    ASSERT_TRUE(image.LoadFromFileName("\\data002\\x0001.dat"));
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(At(image, 2, 1), Pattern(2, 1));

    EXPECT_FALSE(image.LoadFromFileName("\\data002\\missing.dat"));
    EXPECT_TRUE(m_Log.Contains("Failed to open file"));
    WriteBytes(m_Dir.File("data002/bad.dat"), {'B', 'M', 0, 0});
    EXPECT_FALSE(image.LoadFromFileName("\\data002\\bad.dat"));
    EXPECT_TRUE(m_Log.Contains("Failed to load file"));
    // Still the size from the first load: neither the missing nor the broken file has replaced the
    // picture.
    EXPECT_EQ(image.GetWidth(), 3);
    // The start directory is static and would otherwise carry over into the tests that run later.
    CFileManager::SetStartDirectory("");
}

} // namespace
