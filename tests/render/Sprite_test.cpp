/*
 * Drives sprites through pictures built in memory whose pixel colours give away their source
 * column, then reads single page pixels back to see what was drawn. LoadPicture feeds the picture
 * in, Clear gives the page a known background, and At reads the result against BACK or
 * ColumnColour. Recorder stands in as the observer and keeps the change notices in order. The
 * later tests cover the saved record and the framed variant, which shows one cell of a grid laid
 * over its picture.
 */
#include "files/Serializer.h"
#include "render/Sprite.h"
#include "support/K2Image.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Must match the bytes Clear writes: 0x30 first, 0x20 second and 0x10 third in memory read back as
// 0x00302010.
constexpr ColourValue BACK = 0x00302010;

// Every picture column has its own colour, so a drawn pixel names the column it came from.
ColourValue ColumnColour(int x, int) {
    // The added 1 keeps column 0 from being black: it gives 0x0100, and column 59 gives 0x3C00.
    // The row is ignored, so a vertical shift inside the picture goes unnoticed.
    return static_cast<ColourValue>(0x000100 * (x + 1));
}

// One observer call, copied by value. hasSecond tells a missing second rectangle from an empty
// one, since both are stored as Rect().
struct Notice {
    int flags;
    Rect first, second;
    bool hasSecond;
};

class Recorder : public CSpriteObserver {
  public:
    void OnSpriteChanged(CSprite*, int flags, const Rect* first, const Rect* second) override {
        notices.push_back(
            {flags, first ? *first : Rect(), second ? *second : Rect(), second != nullptr});
    }
    std::vector<Notice> notices;
};

// A failed ASSERT_TRUE returns from this helper alone, so the calling test is marked failed but
// still runs on.
template <class S> void LoadPicture(S& sprite, const std::vector<unsigned char>& bytes) {
    CMemoryFile file(bytes);
    ASSERT_TRUE(sprite.Load(file));
}

void Clear(CImage24& page) {
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x) {
            uint8_t* p = page.PixelAddress(x, y);
            p[0] = 0x30, p[1] = 0x20, p[2] = 0x10;
        }
}

ColourValue At(const CImage24& image, int x, int y) {
    ColourValue c = 0;
    image.GetPixel(x, y, &c);
    return c;
}

TEST(Sprite, NewSpritesStartBlankAtDepthTen) {
    // No picture is loaded, so the rectangle comes from the blank 32 by 32 size: 300 + 32 = 332
    // and 200 + 32 = 232.
    CSprite sprite(7, 27, 300, 200);
    EXPECT_EQ(sprite.GetWidth(), 32);
    EXPECT_EQ(sprite.GetDepth(), 10);
    EXPECT_EQ(sprite.GetColourKey(), MAGENTA_COLOUR_KEY);
    EXPECT_TRUE(sprite.IsVisible());
    EXPECT_FALSE(sprite.GetFlipped());
    Rect r;
    sprite.GetRect(&r);
    EXPECT_EQ(r, MakeRect(300, 200, 332, 232));
    CSprite scratch;
    EXPECT_EQ(scratch.GetGraphicIndex(), 0);
    EXPECT_EQ(scratch.GetX(), 0);
}

TEST(Sprite, DrawClipsAndMirrors) {
    // A 60 by 60 picture at -10, 5 over a page clip: page columns 0..49 show picture
    // columns 10..59, or 49..0 when flipped.
    CSprite sprite(0, 0, -10, 5);
    LoadPicture(sprite, k2::Make(60, 60, ColumnColour));
    CImage24 page(100, 80);
    const Rect clip = MakeRect(0, 0, 100, 80);
    // Unflipped, the picture column is page column + 10; flipped it is 59 - (page column + 10), so
    // page column 20 shows 59 - 30 = 29. Vertically the sprite covers page rows 5 to 64, which is
    // why rows 4 and 65 must still be background.
    const struct {
        bool flipped;
        int pageX, pictureX;
    } cases[] = {{false, 0, 10}, {false, 49, 59}, {true, 0, 49}, {true, 49, 0}, {true, 20, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flipped << " " << c.pageX);
        Clear(page);
        sprite.SetFlipped(c.flipped);
        sprite.Draw(&page, &clip);
        EXPECT_EQ(At(page, c.pageX, 5), ColumnColour(c.pictureX, 0));
        EXPECT_EQ(At(page, 50, 5), BACK);
        EXPECT_EQ(At(page, 0, 4), BACK);
        EXPECT_EQ(At(page, 0, 64), ColumnColour(c.flipped ? 49 : 10, 0));
        EXPECT_EQ(At(page, 0, 65), BACK);
    }
}

TEST(Sprite, DrawKeepsKeyPixelsAndHonoursClipAndVisibility) {
    CSprite sprite(0, 0, 10, 10);
    LoadPicture(sprite, k2::Make(4, 4, [](int x, int) {
                    return x == 1 ? MAGENTA_COLOUR_KEY : 0x00ABCDEFu;
                }));
    CImage24 page(100, 80);
    Clear(page);
    // The sprite covers page columns 10 to 13 and this clip starts at 12, so the first two picture
    // columns are cut and page column 12 shows picture column 2.
    const Rect clip = MakeRect(12, 0, 100, 80);
    sprite.Draw(&page, &clip);
    EXPECT_EQ(At(page, 10, 10), BACK); // cut by the clip
    EXPECT_EQ(At(page, 12, 10), 0x00ABCDEFu);
    sprite.Draw(&page, nullptr);
    EXPECT_EQ(At(page, 10, 10), 0x00ABCDEFu);
    EXPECT_EQ(At(page, 11, 10), BACK); // key pixel
    // The unclipped draw painted 10,10, so without this the next check would see old pixels.
    Clear(page);
    const Rect away = MakeRect(50, 50, 60, 60);
    sprite.Draw(&page, &away);
    EXPECT_EQ(At(page, 10, 10), BACK);
    sprite.Hide();
    sprite.Draw(&page, nullptr);
    EXPECT_EQ(At(page, 10, 10), BACK);
    sprite.Draw(nullptr, nullptr);
}

TEST(Sprite, HitTestExcludesLeftAndTopEdgesAndKeyPixels) {
    CSprite sprite(0, 0, 10, 20);
    LoadPicture(sprite, k2::Make(5, 5, [](int x, int) {
                    return x == 3 ? MAGENTA_COLOUR_KEY : 0x00112233u;
                }));
    sprite.Hide(); // not consulted
    // The 5 by 5 picture at 10,20 can be hit at x 11 to 14 and y 21 to 24. Flipping moves the key
    // column: x 13 is offset 3, the key, but mirrored it reads column 4 - 3 = 1 and hits, while x
    // 11 then reads column 3 and misses.
    const struct {
        int x, y;
        bool flipped, hit;
    } cases[] = {{10, 20, false, false}, {11, 21, false, true},  {15, 22, false, false},
                 {14, 22, false, true},  {13, 22, false, false}, {13, 22, true, true},
                 {11, 22, true, false},  {14, 25, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.flipped);
        sprite.SetFlipped(c.flipped);
        EXPECT_EQ(sprite.HitTest(c.x, c.y), c.hit);
    }
}

TEST(Sprite, ChangesAreReported) {
    CSprite sprite(0, 0, 5, 6);
    Recorder observer;
    sprite.SetPosition(5, 6); // no observer yet: silent
    sprite.SetObserver(&observer);
    // Setting the same position still notifies, with equal rectangles, whereas setting the same
    // depth does not.
    sprite.SetPosition(5, 6);
    sprite.SetPosition(8, 9);
    sprite.SetDepth(10); // unchanged: nothing
    sprite.SetDepth(12);
    sprite.RequestRedraw(MakeRect(1, 2, 3, 4));
    // Neither hiding nor flipping notifies, so the count stays at four.
    sprite.Hide();
    sprite.SetFlipped(true);
    ASSERT_EQ(observer.notices.size(), 4u);
    EXPECT_EQ(observer.notices[0].flags, SPRITE_MOVED);
    EXPECT_EQ(observer.notices[0].first, observer.notices[0].second);
    EXPECT_EQ(observer.notices[1].first, MakeRect(5, 6, 37, 38));
    EXPECT_EQ(observer.notices[1].second, MakeRect(8, 9, 40, 41));
    EXPECT_EQ(observer.notices[2].flags, SPRITE_DEPTH_CHANGED);
    EXPECT_FALSE(observer.notices[2].hasSecond);
    EXPECT_EQ(sprite.GetDepth(), 12);
    EXPECT_EQ(observer.notices[3].flags, SPRITE_REDRAW);
    EXPECT_EQ(observer.notices[3].first, MakeRect(1, 2, 3, 4));
}

TEST(Sprite, LoadKeepsPlaceAndResetsTheKey) {
    TempDir dir(true);
    LogCapture log;
    CSprite sprite(1, 2, 30, 40);
    sprite.SetDepth(5);
    LoadPicture(sprite, k2::Solid(6, 7, 0));
    EXPECT_EQ(sprite.GetWidth(), 6);
    EXPECT_EQ(sprite.GetX(), 30);
    EXPECT_EQ(sprite.GetDepth(), 5);
    // The bitmap signature with nothing after it. Each Load overload logs its own text, which the
    // two log checks tell apart.
    CMemoryFile bad({'B', 'M'});
    EXPECT_FALSE(sprite.Load(bad));
    EXPECT_TRUE(log.Contains("Failed to load Sprite; CFile"));
    EXPECT_FALSE(sprite.Load("\\data002\\none.dat"));
    EXPECT_TRUE(log.Contains("Failed to load Sprite; LPSTR"));
}

TEST(Sprite, RecordIsFiveLongs) {
    TempDir dir;
    CSprite sprite(3, 27, 300, 200);
    sprite.SetDepthQuiet(11);
    const std::string path = dir.File("sprite.sav");
    sprite.SaveSprite(path.c_str());
    // Five little-endian 32-bit values: graphic index 27, x 300 (44 + 1 * 256), y 200, depth 11
    // and the flipped flag 0.
    const std::vector<unsigned char> expected = {27, 0, 0,  0, 44, 1, 0, 0, 200, 0,
                                                 0,  0, 11, 0, 0,  0, 0, 0, 0,   0};
    EXPECT_EQ(ReadBytes(path), expected);

    CSprite back;
    // Flipping and negative coordinates check that the fifth value carries the flag and that x and
    // y keep their sign.
    sprite.SetFlipped(true);
    sprite.SetPosition(-5, -7);
    sprite.SaveSprite(path.c_str());
    back.LoadSprite(path.c_str());
    EXPECT_EQ(back.GetGraphicIndex(), 27);
    EXPECT_EQ(back.GetX(), -5);
    EXPECT_EQ(back.GetY(), -7);
    EXPECT_EQ(back.GetDepth(), 11);
    EXPECT_TRUE(back.GetFlipped());
    EXPECT_EQ(back.GetSerial(), 0);

    // Two of the five values: a short record throws instead of returning a failure.
    WriteBytes(path, {1, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_THROW(back.LoadSprite(path.c_str()), FileError);
}

// The page corners: a 32 by 8 strip of four 8 by 8 frames.
class FramedSprite : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadPicture(m_Corner, k2::Make(32, 8, [](int x, int y) {
                        return y == 0 && x % 8 == 1 ? MAGENTA_COLOUR_KEY : ColumnColour(x, y);
                    }));
    }
    TempDir m_Dir{true};
    LogCapture m_Log;
    CFramedSprite m_Corner{0, 0};
};

TEST_F(FramedSprite, ShowsOneFrameOfTheGrid) {
    EXPECT_EQ(m_Corner.GetFrameWidth(), 32); // until the grid is set
    ASSERT_TRUE(m_Corner.SetColumns(4));
    // Needed even for a single row: the frame height stays at the blank sprite's 32 until SetRows
    // succeeds, whatever the picture's height, as RefusesBadGridsAndFrames shows.
    ASSERT_TRUE(m_Corner.SetRows(1));
    EXPECT_TRUE(m_Corner.SetColumn(2));
    m_Corner.SetPosition(20, 30);
    Rect r;
    m_Corner.GetRect(&r);
    EXPECT_EQ(r, MakeRect(20, 30, 28, 38));
    CImage24 page(100, 80);
    Clear(page);
    // Mirrored, the frame would show picture column 23 at page column 20 instead of 16. Unlike
    // CSprite, the framed sprite also draws while hidden.
    m_Corner.SetFlipped(true); // not consulted
    m_Corner.Hide();
    m_Corner.Draw(&page, nullptr);
    EXPECT_EQ(At(page, 20, 30), ColumnColour(16, 0));
    EXPECT_EQ(At(page, 27, 37), ColumnColour(23, 7));
    EXPECT_EQ(At(page, 21, 30), BACK); // key pixel
    EXPECT_EQ(At(page, 28, 30), BACK);
    const Rect clip = MakeRect(0, 0, 25, 35);
    Clear(page);
    m_Corner.Draw(&page, &clip);
    EXPECT_EQ(At(page, 24, 34), ColumnColour(20, 4));
    EXPECT_EQ(At(page, 25, 34), BACK);

    EXPECT_TRUE(m_Corner.HitTest(21, 31));
    EXPECT_FALSE(m_Corner.HitTest(20, 31));
    EXPECT_FALSE(m_Corner.HitTest(28, 31));
    m_Corner.SetColumn(1);
    EXPECT_FALSE(m_Corner.HitTest(21, 30 + 0)); // on the top edge
}

TEST_F(FramedSprite, RefusesBadGridsAndFrames) {
    m_Corner.SetColumns(4);
    EXPECT_FALSE(m_Corner.SetRows(0));
    EXPECT_TRUE(m_Log.Contains("Invalid number of rows"));
    // 8 / 9 is zero in whole pixels, so the grid is refused and the old one kept.
    EXPECT_FALSE(m_Corner.SetRows(9));
    EXPECT_TRUE(m_Log.Contains("Can't make them that small"));
    EXPECT_EQ(m_Corner.GetRows(), 1);
    EXPECT_EQ(m_Corner.GetFrameHeight(), 32); // unchanged by the refusals
    EXPECT_TRUE(m_Corner.SetRows(2));
    EXPECT_EQ(m_Corner.GetFrameHeight(), 4);
    EXPECT_FALSE(m_Corner.SetColumns(0));
    EXPECT_FALSE(m_Corner.SetColumns(33));
    EXPECT_EQ(m_Corner.GetColumns(), 4);

    Recorder observer;
    m_Corner.SetObserver(&observer);
    EXPECT_FALSE(m_Corner.SetRow(2));
    EXPECT_TRUE(m_Log.Contains("Invalid row"));
    EXPECT_FALSE(m_Corner.SetColumn(-1));
    EXPECT_TRUE(m_Log.Contains("Invalid column"));
    // False covers both a bad row and no change; here nothing is reported to the observer either.
    EXPECT_FALSE(m_Corner.SetRow(0)); // already shown
    EXPECT_TRUE(observer.notices.empty());
    EXPECT_TRUE(m_Corner.SetRow(1));
    ASSERT_EQ(observer.notices.size(), 1u);
    EXPECT_EQ(observer.notices[0].flags, SPRITE_FRAME_CHANGED);
    EXPECT_EQ(observer.notices[0].first, MakeRect(0, 0, 8, 4));
}

TEST(FramedSpriteRows, FrameHeightRoundsDown) {
    CFramedSprite strip(0, 0);
    LoadPicture(strip, k2::Solid(2, 588, 0));
    EXPECT_TRUE(strip.SetRows(4));
    EXPECT_EQ(strip.GetFrameHeight(), 147);
    // 588 / 5 leaves 117 with 3 picture rows unused. The height is worked out afresh from the
    // picture, not from the 147 of the grid before.
    EXPECT_TRUE(strip.SetRows(5));
    EXPECT_EQ(strip.GetFrameHeight(), 117);
}

} // namespace
