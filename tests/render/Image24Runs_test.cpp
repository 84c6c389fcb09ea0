// The keyed and mirrored copies against a plain copy that tests every pixel, over every
// sticker picture of the generated data set: whole, cut at each edge of the destination,
// whole rows from the middle, part of the picture only, a second time (when the runs are
// already known) and after the picture was painted over.

#include "album/Catalogue.h"
#include "files/FileManager.h"
#include "render/Sprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// dest column dx + i, row dy + k from source column sx + i (mirrored: width - 1 - (sx + i)),
// row sy + k, where both pictures hold them and the source is not the key.
void PlainCopy(const CImage24& src, CImage24& dest, int dx, int dy, int w, int h, int sx, int sy,
               ColourValue key, bool mirrored) {
    const int sw = src.GetWidth(), sh = src.GetHeight();
    const int ss = src.GetStride(), ds = dest.GetStride();
    const uint8_t* sp = src.GetPixels();
    uint8_t* dp = dest.GetPixels();
    for (int k = 0; k < h; ++k) {
        const int y = sy + k, ty = dy + k;
        if (y < 0 || y >= sh || ty < 0 || ty >= dest.GetHeight())
            continue;
        const uint8_t* srow = sp + (sh - 1 - y) * ss;
        uint8_t* drow = dp + (dest.GetHeight() - 1 - ty) * ds;
        for (int i = 0; i < w; ++i) {
            const int x = sx + i, tx = dx + i;
            if (x < 0 || x >= sw || tx < 0 || tx >= dest.GetWidth())
                continue;
            const uint8_t* s = srow + 3 * (mirrored ? sw - 1 - x : x);
            const ColourValue c = s[2] | s[1] << 8 | static_cast<ColourValue>(s[0]) << 16;
            if (c != key)
                std::memcpy(drow + 3 * tx, s, 3);
        }
    }
}

void Paint(CImage24& image, uint32_t seed) {
    uint8_t* p = image.GetPixels();
    for (uint32_t i = 0; i < image.GetImageSize(); ++i)
        p[i] = static_cast<uint8_t>((i * 2654435761u + seed) >> 13);
}

void CopyPixels(const CImage24& from, CImage24& to) {
    std::memcpy(to.GetPixels(), from.GetPixels(), from.GetImageSize());
}

struct Placement {
    int dx, dy, w, h, sx, sy;
};

class DataSetStickers : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string dataset = PASTELLE_DATASET_DIR;
        if (dataset.empty() || !std::filesystem::is_directory(dataset + "/data002"))
            GTEST_SKIP() << "no generated data set";
        CFileManager::SetStartDirectory(dataset);
    }
    void TearDown() override { CFileManager::SetStartDirectory(""); }
};

TEST_F(DataSetStickers, RunCopiesMatchThePlainCopyPixelForPixel) {
    constexpr int DW = 160, DH = 140;
    CImage24 canvas(DW, DH), expected(DW, DH), actual(DW, DH);
    Paint(canvas, 7);
    int stickers = 0;
    for (int index = 0; index < NUMBEROFSTICKERGRAPHICS; ++index) {
        CSprite sticker;
        ASSERT_TRUE(sticker.Load(StickerSpriteFileNames[index])) << StickerSpriteFileNames[index];
        ++stickers;
        const int w = sticker.GetWidth(), h = sticker.GetHeight();
        const Placement placements[] = {
            {10, 10, w, h, 0, 0},                     // whole
            {-w / 3, -h / 4, w, h, 0, 0},             // cut at the left and top
            {11, -h / 4, w, h, 0, 0},                 // the whole width, cut at the top
            {13, DH - h / 3, w, h, 0, 0},             // the whole width, cut at the bottom
            {30, 40, w, h - h / 2, 0, h / 2},         // the whole width of the lower rows
            {DW - w / 2, DH - h / 3, w, h, 0, 0},     // cut at the right and bottom
            {20, 30, w / 2, h / 2, w / 3, h / 5},     // a part from inside the picture
            {5, 5, w, h, -7, -3},                     // starting outside the picture
            {0, 0, 1, h, w - 1, 0},                   // the last column alone
        };
        for (const bool mirrored : {false, true})
            for (const Placement& p : placements)
                for (int pass = 0; pass < 3; ++pass) {
                    SCOPED_TRACE(testing::Message()
                                 << StickerSpriteFileNames[index] << " mirrored " << mirrored
                                 << " at " << p.dx << "," << p.dy << " pass " << pass);
                    if (pass == 2) // painted over: what was known about the pixels goes
                        sticker.PixelAddress(w / 2, h / 2)[1] ^= 0x5A;
                    CopyPixels(canvas, expected);
                    CopyPixels(canvas, actual);
                    PlainCopy(sticker, expected, p.dx, p.dy, p.w, p.h, p.sx, p.sy,
                              MAGENTA_COLOUR_KEY, mirrored);
                    if (mirrored)
                        sticker.MirrorBlit(&actual, p.dx, p.dy, p.w, p.h, p.sx, p.sy,
                                           MAGENTA_COLOUR_KEY);
                    else
                        sticker.Blit(&actual, p.dx, p.dy, p.w, p.h, p.sx, p.sy,
                                     MAGENTA_COLOUR_KEY);
                    ASSERT_EQ(std::memcmp(expected.GetPixels(), actual.GetPixels(),
                                          expected.GetImageSize()),
                              0);
                }
    }
    EXPECT_EQ(stickers, NUMBEROFSTICKERGRAPHICS);
}

TEST_F(DataSetStickers, AnotherKeyAndNoKeyAreWorkedOutAfresh) {
    CSprite sticker;
    ASSERT_TRUE(sticker.Load(StickerSpriteFileNames[0]));
    const int w = sticker.GetWidth(), h = sticker.GetHeight();
    ColourValue corner = 0;
    ASSERT_TRUE(sticker.GetPixel(w / 2, h / 2, &corner));
    CImage24 expected(w, h), actual(w, h);
    for (const bool mirrored : {false, true})
        for (const ColourValue key : {MAGENTA_COLOUR_KEY, corner, NoColourKey, MAGENTA_COLOUR_KEY}) {
            SCOPED_TRACE(testing::Message() << std::hex << key << " mirrored " << mirrored);
            Paint(expected, key);
            Paint(actual, key);
            PlainCopy(sticker, expected, 0, 0, w, h, 0, 0, key, mirrored);
            if (mirrored)
                sticker.MirrorBlit(&actual, 0, 0, w, h, 0, 0, key);
            else
                sticker.Blit(&actual, 0, 0, w, h, 0, 0, key);
            EXPECT_EQ(std::memcmp(expected.GetPixels(), actual.GetPixels(), expected.GetImageSize()),
                      0);
        }
}

} // namespace

namespace {

TEST_F(DataSetStickers, WholeRowsOfAPageMoveAsOneBlock) {
    CImage24 page;
    ASSERT_TRUE(page.LoadFromFileName(PageBackgroundFileNames[0]));
    const int w = page.GetWidth(), h = page.GetHeight();
    ASSERT_EQ(3 * w, page.GetStride()); // rows without padding
    CImage24 canvas(w, h), expected(w, h), actual(w, h);
    Paint(canvas, 3);
    for (const int dy : {0, 37, -20}) {
        SCOPED_TRACE(dy);
        CopyPixels(canvas, expected);
        CopyPixels(canvas, actual);
        PlainCopy(page, expected, 0, dy, w, h, 0, 0, NoColourKey, false);
        page.Blit(&actual, 0, dy, w, h, 0, 0, NoColourKey);
        EXPECT_EQ(std::memcmp(expected.GetPixels(), actual.GetPixels(), expected.GetImageSize()), 0);
    }
}

} // namespace
