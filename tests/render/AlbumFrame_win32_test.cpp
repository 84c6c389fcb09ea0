// The composer against the graphics calls the Windows shell draws with, where the end-to-end
// screenshots cannot hold still: the floating pictures at every size of their flight, and
// the dimmed print button.
#include "render/AlbumFrame.h"

#include "album/Catalogue.h"
#include "files/FileManager.h"
#include "render/ButtonMarks.h"
#include "support/DatasetStart.h"
#include "support/DrawSurface.h"
#include "support/ImagePixels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AlbumFrameWindows : public ::testing::Test {
  protected:
    CDatasetStart m_Dataset;

    CAlbumFrame m_Composer;
};

TEST_F(AlbumFrameWindows, AFlyingStickerIsStretchedAsTheFloatingPictureStretchesIt) {
    CImage24 sticker;
    ASSERT_TRUE(sticker.LoadFromFileName(StickerSpriteFileNames[5]));
    const int w = sticker.GetWidth(), h = sticker.GetHeight();
    // Shrinking to its button, growing (the star's shine) and odd sizes between.
    const struct {
        int width, height;
    } sizes[] = {{w, h},         {w * 50 / 80, h * 50 / 80},
                 {w - 1, h - 3}, {33, 29},
                 {3 * w, 3 * h}, {w + 7, h + 5},
                 {1, 1}};
    AlbumShown under;
    under.screen = FRAME_PLAYING;
    CImage24 without;
    ASSERT_TRUE(m_Composer.Compose(under, without));
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        CDrawSurface surface(size.width, size.height);
        ASSERT_TRUE(surface.Ok());
        SetStretchBltMode(surface.DC(), COLORONCOLOR);
        StretchDIBits(surface.DC(), 0, 0, size.width, size.height, 0, 0, w, h, sticker.GetPixels(),
                      reinterpret_cast<const BITMAPINFO*>(sticker.GetHeader()), DIB_RGB_COLORS,
                      SRCCOPY);
        AlbumShown shown = under;
        shown.flyingSticker = 5;
        const int x0 = 300, y0 = 20;
        shown.flight = MakeRect(x0, y0, x0 + size.width, y0 + size.height);
        CImage24 with;
        ASSERT_TRUE(m_Composer.Compose(shown, with));
        int wrong = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                // The floating window's key colour shows whatever lies below it.
                const uint32_t drawn = surface.At(x, y);
                const uint32_t want =
                    drawn == MAGENTA_COLOUR_KEY ? At(without, x0 + x, y0 + y) : drawn;
                if (At(with, x0 + x, y0 + y) != want && wrong++ == 0)
                    ADD_FAILURE() << "first difference at " << x << "," << y;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(AlbumFrameWindows, TheDimmedPrintButtonIsTheShellsDimming) {
    const ButtonPlace& print = CommandButtonPlaces[IDM_PRINT - IDM_QUIT];
    AlbumShown shown;
    shown.screen = FRAME_PLAYING;
    CImage24 plain, dimmed;
    ASSERT_TRUE(m_Composer.Compose(shown, plain));
    shown.printDimmed = true;
    ASSERT_TRUE(m_Composer.Compose(shown, dimmed));
    // The shell dims the face it drew on the button's own surface.
    CDrawSurface surface(print.width, print.height);
    ASSERT_TRUE(surface.Ok());
    for (int y = 0; y < print.height; ++y)
        for (int x = 0; x < print.width; ++x)
            SetPixelV(surface.DC(), x, y, [&] {
                const ColourValue c = At(plain, print.x + x, print.y + y);
                return RGB(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
            }());
    DimButtonFace(surface.DC(), RECT{0, 0, print.width, print.height});
    for (int y = 0; y < print.height; ++y) {
        for (int x = 0; x < print.width; ++x) {
            ASSERT_EQ(At(dimmed, print.x + x, print.y + y), surface.At(x, y)) << x << "," << y;
        }
    }
}

} // namespace
