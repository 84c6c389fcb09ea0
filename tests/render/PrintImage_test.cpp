/*
 * Checks pixel by pixel how a page is put together from a background and sprites, and how a
 * finished page buffer becomes a larger, framed image. Each test fills images with plain colours,
 * runs the function and reads back pixels on either side of the borders.
 */
#include "render/ComposePage.h"
#include "render/PrintImage.h"
#include "support/ImagePixels.h"
#include "support/K2Image.h"

#include <gtest/gtest.h>

namespace {

constexpr ColourValue PAGE = 0x00406080, STICKER = 0x000000FF;

TEST(PrintImage, FrameAndRoundedCorners) {
    CImage24 buffer(844, 588);
    Fill(buffer, PAGE);
    auto image = BuildPrintImage(&buffer);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 848);
    EXPECT_EQ(image->GetHeight(), 592);
    // The image is 4 larger each way, so buffer pixel x, y lands at x + 2, y + 2. In the top row
    // white ends at 5; mirrored, it starts again at 848 - 6 = 842.
    const struct {
        int x, y;
        ColourValue colour;
    } cases[] = {
        {0, 0, WHITE_COLOUR},
        {5, 0, WHITE_COLOUR},
        {6, 0, BLACK_COLOUR},
        {0, 5, WHITE_COLOUR},
        {0, 6, BLACK_COLOUR},
        {1, 1, WHITE_COLOUR},
        {847, 0, WHITE_COLOUR},
        {842, 591, WHITE_COLOUR},
        {841, 591, BLACK_COLOUR},
        {2, 2, BLACK_COLOUR},
        {8, 2, BLACK_COLOUR},
        {9, 2, PAGE},
        {2, 8, BLACK_COLOUR},
        {2, 9, PAGE},
        {2, 12, PAGE},
        {845, 589, BLACK_COLOUR},
        {100, 1, BLACK_COLOUR},
        {100, 2, PAGE},
        {846, 300, BLACK_COLOUR},
        {845, 300, PAGE},
        {424, 296, PAGE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(*image, c.x, c.y), c.colour) << c.x << "," << c.y;
    // The buffer's own corners were painted too; the view composes them again.
    EXPECT_EQ(At(buffer, 0, 0), BLACK_COLOUR);
    EXPECT_EQ(At(buffer, 843, 587), BLACK_COLOUR);
}

TEST(ComposePage, BackgroundThenSpritesBackToFrontInsideTheClip) {
    auto background = std::make_unique<CImage24>(40, 30);
    Fill(*background, PAGE);
    CSpriteList sprites;
    auto* under = new CSprite(0, 0, 5, 5);
    CMemoryFile file(k2::Solid(10, 10, 0x0000FF00));
    ASSERT_TRUE(under->Load(file));
    sprites.Add(under);
    auto* over = new CSprite(1, 0, 10, 10);
    CMemoryFile file2(
        k2::Make(10, 10, [](int x, int) { return x < 5 ? MAGENTA_COLOUR_KEY : STICKER; }));
    ASSERT_TRUE(over->Load(file2));
    sprites.Add(over);

    // The back sprite covers columns 5..14 and the front one 10..19, with key pixels in 10..14.
    CImage24 buffer(40, 30);
    Fill(buffer, 0);
    ComposePage(&buffer, background.get(), sprites, nullptr);
    EXPECT_EQ(At(buffer, 0, 0), PAGE);
    EXPECT_EQ(At(buffer, 12, 12), 0x0000FF00u); // through the key pixels of the front one
    EXPECT_EQ(At(buffer, 16, 12), STICKER);
    EXPECT_EQ(At(buffer, 19, 19), STICKER);

    Fill(buffer, 0);
    // Right and bottom are exclusive, and 60 lies beyond the 40 wide buffer, so the clip must also
    // be cut to the page.
    const Rect clip = MakeRect(15, 0, 60, 13);
    ComposePage(&buffer, background.get(), sprites, &clip);
    EXPECT_EQ(At(buffer, 14, 12), 0u);
    EXPECT_EQ(At(buffer, 16, 12), STICKER);
    EXPECT_EQ(At(buffer, 16, 13), 0u);
    EXPECT_EQ(At(buffer, 39, 0), PAGE);

    Fill(buffer, 0);
    // Without a background nothing is drawn, not even the sprites.
    ComposePage(&buffer, nullptr, sprites, nullptr);
    EXPECT_EQ(At(buffer, 16, 12), 0u);
}

} // namespace
