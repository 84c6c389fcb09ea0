#include "album/AlbumPages.h"
#include "page/AnimDoc.h"
#include "page/StickerOverPosition.h"
#include "support/AssertRecorder.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

namespace {

// Sticker 0 lives on page 1 (page number 0) at 100, 205.
class StickerOverPositionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_View.dragging = true;
        m_View.captured = &m_Sticker;
    }

    // The snap as the view makes it for one drop.
    int Snap() { return StickerOverPosition(&m_View, &m_Doc).SnapToHome(); }

    CFakePageView m_View;
    CAnimDoc m_Doc;
    // The second argument is the sticker index by which the home is looked up.
    CSprite m_Sticker{0, 0};
};

TEST_F(StickerOverPositionTest, SnapsCloserThanTheSnapDistanceOnBothAxes) {
    const int32_t d = STICKER_SNAP_DISTANCE;
    // The corner (dx, dy) off the home of sticker `index`, on page number `page`: just inside
    // and just outside each of the four edges, the other axis on the home.
    const struct {
        int index, page, dx, dy, result;
    } cases[] = {
        {0, 0, d - 1, 0, 1},     {0, 0, d, 0, 0},         // right
        {0, 0, 1 - d, 0, 1},     {0, 0, -d, 0, 0},        // left
        {0, 0, 0, d - 1, 1},     {0, 0, 0, d, 0},         // below
        {0, 0, 0, 1 - d, 1},     {0, 0, 0, -d, 0},        // above
        {0, 0, d - 1, 1 - d, 1}, {0, 0, 1 - d, d - 1, 1}, // the far corners still snap
        {0, 1, 0, 0, 0},                                  // on its home, but another page is shown
        {2, 0, 0, 0, 0},                                  // its home is on page 14
        {4, 18, 0, 0, 1},        {223, 15, 0, 0, 1},      // on their homes on pages 19 and 16
    };
    m_Doc.Pages().SetCount(25); // homes lie on pages 1 to 25
    for (const auto& c : cases) {
        const StickerHome& home = StickerHomes[c.index];
        const int32_t x = home.x + c.dx, y = home.y + c.dy;
        SCOPED_TRACE(testing::Message() << c.index << " off its home by " << c.dx << "," << c.dy);
        CSprite sticker(0, c.index, x, y);
        m_View.captured = &sticker;
        m_Doc.Pages().SetCurrent(c.page);
        // The home lights up exactly where a click would stick.
        EXPECT_EQ(StickerOverPosition::IsNearHome(c.index, x, y, c.page), c.result == 1);
        StickerOverPosition position(&m_View, &m_Doc);
        EXPECT_TRUE(position.IsValid());
        EXPECT_EQ(position.SnapToHome(), c.result);
        EXPECT_EQ(sticker.GetX(), c.result ? home.x : x);
        EXPECT_EQ(sticker.GetY(), c.result ? home.y : y);
    }
}

TEST_F(StickerOverPositionTest, SnapMovesThroughTheListSoItIsRedrawn) {
    m_Doc.SetView(&m_View);
    m_Doc.GetSprites().Add(new CSprite(0, 0, 110, 200));
    CSprite* sticker = m_Doc.GetSprites().Front();
    m_View.captured = sticker;
    EXPECT_EQ(Snap(), 1);
    ASSERT_EQ(m_View.rects.GetCount(), 1u);
    EXPECT_EQ(m_View.rects.GetNewest(0), MakeRect(100, 200, 142, 237));
}

TEST_F(StickerOverPositionTest, NothingDraggedOrBadSpriteAnswersZero) {
    AssertRecorder asserts;
    m_View.dragging = false;
    EXPECT_EQ(Snap(), 0);
    EXPECT_TRUE(asserts.Messages().empty());

    m_View.dragging = true;
    m_View.captured = nullptr;
    EXPECT_EQ(Snap(), 0);
    CSprite stranger(0, 224, 100, 205);
    m_View.captured = &stranger;
    EXPECT_EQ(Snap(), 0);
    EXPECT_EQ(stranger.GetX(), 100);
    ASSERT_EQ(asserts.Messages().size(), 2u);
    EXPECT_NE(asserts.Messages()[0].find("pCapturedSprite"), std::string::npos);
    EXPECT_NE(asserts.Messages()[0].find("59"), std::string::npos);
    EXPECT_NE(asserts.Messages()[1].find("spriteIndex >= STICKER01_01"), std::string::npos);
    EXPECT_NE(asserts.Messages()[1].find("68"), std::string::npos);
}

TEST_F(StickerOverPositionTest, SetUpWithoutViewOrDocumentIsReported) {
    AssertRecorder asserts;
    StickerOverPosition none(nullptr, nullptr);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.SnapToHome(), 0);
    ASSERT_EQ(asserts.Messages().size(), 2u);
    EXPECT_NE(asserts.Messages()[0].find("animView"), std::string::npos);
    EXPECT_NE(asserts.Messages()[0].find("38"), std::string::npos);
    EXPECT_NE(asserts.Messages()[1].find("animDoc"), std::string::npos);
    EXPECT_NE(asserts.Messages()[1].find("39"), std::string::npos);
    EXPECT_FALSE(StickerOverPosition(&m_View, nullptr).IsValid());
    EXPECT_TRUE(StickerOverPosition(&m_View, &m_Doc).IsValid());
}

// Two albums' pages: each snap moves only the sticker its own view carries.
TEST_F(StickerOverPositionTest, EachViewSnapsItsOwnSticker) {
    CFakePageView otherView;
    CAnimDoc otherDoc;
    const StickerHome& home = StickerHomes[0];
    CSprite near(0, 0, home.x + 3, home.y - 2), far(0, 0, home.x + 3, home.y - 2);
    m_View.captured = &near;
    otherView.dragging = true;
    otherView.captured = &far;
    EXPECT_EQ(Snap(), 1);
    EXPECT_EQ(near.GetX(), home.x);
    EXPECT_EQ(far.GetX(), home.x + 3);
    otherView.dragging = false;
    EXPECT_EQ(StickerOverPosition(&otherView, &otherDoc).SnapToHome(), 0);
    EXPECT_EQ(far.GetY(), home.y - 2);
}

} // namespace
