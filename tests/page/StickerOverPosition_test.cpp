/*
 * Checks when a dragged sticker snaps to its home, using a fake page view, whose dragging flag and
 * captured sprite the tests set directly, and a real document. StickerOverPosition finds both
 * through a pair registered with SetViewAndDocument, so registration has to come before an object
 * is used. The current page and the page count are shared beyond a single test and are put back
 * after each one.
 */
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
        StickerOverPosition::SetViewAndDocument(&m_View, &m_Doc);
        m_View.dragging = true;
        m_View.captured = &m_Sticker;
        SetCurrentPage(0);
    }
    // The table test raises the page count to 25 and changes the page; tests that run later must
    // not inherit that.
    void TearDown() override {
        SetAlbumPageCount(2);
        SetCurrentPage(0);
    }

    CFakePageView m_View;
    CAnimDoc m_Doc;
    // The second argument is the sticker index by which the home is looked up.
    CSprite m_Sticker{0, 0};
};

// Both axes must be less than 20 pixels off. Sticker 0 at 119, 186 is 19 off on each and snaps; at
// 120, 205 it is 20 off on one and stays. Lying exactly on the home does not help on another page,
// as the row with page 1 shows.
TEST_F(StickerOverPositionTest, SnapsWithinNineteenPixels) {
    const struct {
        int index, page, x, y, result;
    } cases[] = {
        {0, 0, 119, 186, 1}, {0, 0, 81, 224, 1},   {0, 0, 120, 205, 0},
        {0, 0, 100, 185, 0}, {0, 0, 80, 205, 0},   {0, 1, 100, 205, 0},
        {2, 0, 318, 257, 0}, {4, 18, 700, 265, 1}, {223, 15, 537, 134, 1},
    };
    SetAlbumPageCount(25); // homes lie on pages 1 to 25
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " at " << c.x << "," << c.y);
        CSprite sticker(0, c.index, c.x, c.y);
        m_View.captured = &sticker;
        SetCurrentPage(c.page);
        // The home lights up exactly where a click would stick.
        EXPECT_EQ(StickerOverPosition::IsNearHome(c.index, c.x, c.y), c.result == 1);
        StickerOverPosition position;
        EXPECT_TRUE(position.IsValid());
        EXPECT_EQ(position.SnapToHome(), c.result);
        const StickerHome& home = StickerHomes[c.index];
        // A refused snap must leave the sticker where it was dropped.
        EXPECT_EQ(sticker.GetX(), c.result ? home.x : c.x);
        EXPECT_EQ(sticker.GetY(), c.result ? home.y : c.y);
    }
}

// The sticker moves from 110, 200 to 100, 205. The view gets one rectangle covering both the old
// and the new place, so its left comes from the new position and its top from the old.
TEST_F(StickerOverPositionTest, SnapMovesThroughTheListSoItIsRedrawn) {
    m_Doc.SetView(&m_View);
    m_Doc.GetSprites().Add(new CSprite(0, 0, 110, 200));
    CSprite* sticker = m_Doc.GetSprites().Front();
    m_View.captured = sticker;
    EXPECT_EQ(StickerOverPosition().SnapToHome(), 1);
    ASSERT_EQ(m_View.rects.GetCount(), 1u);
    EXPECT_EQ(m_View.rects.GetNewest(0), MakeRect(100, 200, 142, 237));
}

// Having nothing dragged is a normal state and answers 0 silently. A drag without a sprite, or
// with an index past the last sticker, also answers 0 but reports one assertion each. The messages
// are matched by their text, so rewording those conditions breaks this test.
TEST_F(StickerOverPositionTest, NothingDraggedOrBadSpriteAnswersZero) {
    AssertRecorder asserts;
    m_View.dragging = false;
    EXPECT_EQ(StickerOverPosition().SnapToHome(), 0);
    EXPECT_TRUE(asserts.Messages().empty());

    m_View.dragging = true;
    m_View.captured = nullptr;
    EXPECT_EQ(StickerOverPosition().SnapToHome(), 0);
    // It lies on sticker 0's home on the current page, so only the index can be the reason for the
    // refusal.
    CSprite stranger(0, 224, 100, 205);
    m_View.captured = &stranger;
    EXPECT_EQ(StickerOverPosition().SnapToHome(), 0);
    EXPECT_EQ(stranger.GetX(), 100);
    ASSERT_EQ(asserts.Messages().size(), 2u);
    EXPECT_NE(asserts.Messages()[0].find("pCapturedSprite"), std::string::npos);
    EXPECT_NE(asserts.Messages()[0].find("59"), std::string::npos);
    EXPECT_NE(asserts.Messages()[1].find("spriteIndex >= STICKER01_01"), std::string::npos);
    EXPECT_NE(asserts.Messages()[1].find("68"), std::string::npos);
}

TEST_F(StickerOverPositionTest, SetUpWithoutViewOrDocumentIsReported) {
    AssertRecorder asserts;
    StickerOverPosition::SetViewAndDocument(nullptr, nullptr);
    EXPECT_FALSE(StickerOverPosition().IsValid());
    EXPECT_EQ(StickerOverPosition().SnapToHome(), 0);
    ASSERT_EQ(asserts.Messages().size(), 2u);
    EXPECT_NE(asserts.Messages()[0].find("animView"), std::string::npos);
    EXPECT_NE(asserts.Messages()[1].find("animDoc"), std::string::npos);
    // The failed set-up leaves nothing behind: registering a proper pair is enough to make new
    // objects valid.
    StickerOverPosition::SetViewAndDocument(&m_View, &m_Doc);
    EXPECT_TRUE(StickerOverPosition().IsValid());
}

} // namespace
