/*
 * Checks the list that keeps sprites in depth order, the update rectangles their changes produce,
 * and the rectangle arithmetic those rest on. The list settles a sprite's depth when it is added
 * and owns it until it is removed. Later changes travel from the sprite to the list as its
 * observer, which reorders itself or passes rectangles to the redraw target. The tests read the
 * outcome as serial and depth pairs, deletion counts or merged rectangles.
 */
#include "render/SpriteList.h"
#include "support/LogCapture.h"
#include "support/SpriteOrder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds the reported rectangles into a CUpdateRects, so the counts a test reads are those left
// after merging, not the number of reports.
class RectSink : public CUpdateRectTarget {
  public:
    void AddUpdateRect(const Rect& rect) override { rects.Add(rect); }
    CUpdateRects rects;
};

// Names each sprite by its serial; counts deletions.
class Tracked : public CSprite {
  public:
    Tracked(int serial, int depth, int* deleted) : CSprite(serial, 0), m_Deleted(deleted) {
        SetDepthQuiet(depth);
    }
    ~Tracked() override {
        if (m_Deleted)
            ++*m_Deleted;
    }

  private:
    int* m_Deleted;
};

class SpriteList : public ::testing::Test {
  protected:
    CSprite* Make(int serial, int depth) {
        CSprite* s = new Tracked(serial, depth, &m_Deleted);
        m_List.Add(s);
        return s;
    }
    // Serial and depth from front to back.
    std::vector<std::pair<int, int>> Order() {
        std::vector<std::pair<int, int>> order;
        for (CSprite* s : FrontToBack(m_List))
            order.push_back({s->GetSerial(), s->GetDepth()});
        return order;
    }
    using Order_t = std::vector<std::pair<int, int>>;

    // Must stay declared before m_List: members are destroyed in reverse order, and the list's
    // sprites still count their deletion here while the list goes.
    int m_Deleted = 0;
    CSpriteList m_List;
};

TEST_F(SpriteList, NewStickerGoesInFrontOfStickersBehindCorners) {
    for (int corner = 1; corner <= 4; ++corner)
        Make(corner, corner);
    Make(11, 10);
    Make(12, 10); // becomes 11, pushing 11 to 12
    EXPECT_EQ(Order(), (Order_t{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {12, 11}, {11, 12}}));
    Make(20, 10);
    EXPECT_EQ(Order(), (Order_t{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {20, 11}, {12, 12}, {11, 13}}));
}

TEST_F(SpriteList, CornerGoesToTheFrontAndLeavesStickerDepths) {
    Make(1, 10);
    Make(2, 10);
    Make(3, 3);
    EXPECT_EQ(Order(), (Order_t{{3, 3}, {2, 11}, {1, 12}}));
}

TEST_F(SpriteList, RemoveLeavesGapsUntilTheNextAdd) {
    Make(1, 10);
    CSprite* middle = Make(2, 10);
    Make(3, 10);
    EXPECT_EQ(middle->GetDepth(), 12);
    EXPECT_EQ(m_List.Remove(middle), middle);
    EXPECT_EQ(middle->GetObserver(), nullptr);
    EXPECT_EQ(Order(), (Order_t{{3, 11}, {1, 13}}));
    // Add numbers the stickers afresh from 11, which closes the gap at 12: serial 3 moves from 11
    // to 12 and serial 1 keeps 13. Adding one to each depth would have given 14.
    Make(4, 10);
    EXPECT_EQ(Order(), (Order_t{{4, 11}, {3, 12}, {1, 13}}));
    // The first Remove handed ownership back to the caller, so a second one finds nothing and the
    // test has to delete the sprite itself.
    EXPECT_EQ(m_List.Remove(middle), nullptr);
    delete middle;
}

TEST_F(SpriteList, SetDepthReordersThroughTheList) {
    for (int corner = 1; corner <= 4; ++corner)
        Make(corner, corner);
    Make(10, 10);
    CSprite* back = Make(11, 10);
    Make(12, 10);
    EXPECT_EQ(back->GetDepth(), 12);
    // Serial 11 goes from depth 12 to 5, behind the corners, and serial 10 closes up from 13 to
    // 12.
    back->SetDepth(5);
    EXPECT_EQ(Order(), (Order_t{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {11, 5}, {12, 11}, {10, 12}}));
}

TEST_F(SpriteList, ReorderOfAStrangerOnlyLogs) {
    TempDir dir(true);
    LogCapture log;
    Make(1, 10);
    // Lives on the stack, so the list must not take it in: its destructor would delete it.
    Tracked stranger(9, 10, nullptr);
    m_List.Reorder(&stranger);
    EXPECT_TRUE(log.Contains("CSpriteList::Reorder(): Unable to find sprite"));
    EXPECT_EQ(m_List.GetCount(), 1);
}

TEST_F(SpriteList, IteratesBackToFront) {
    EXPECT_EQ(m_List.Last(), nullptr);
    EXPECT_EQ(m_List.Front(), nullptr);
    CSprite* only = Make(1, 10);
    EXPECT_EQ(m_List.Last(), only);
    EXPECT_EQ(m_List.Previous(), nullptr);
    CSprite* front = Make(2, 10);
    EXPECT_EQ(m_List.Front(), front);
    // Last restarts the walk at the back and Previous steps towards the front. The position is
    // kept in the list, so two walks cannot be nested.
    EXPECT_EQ(m_List.Last(), only);
    EXPECT_EQ(m_List.Previous(), front);
    EXPECT_EQ(m_List.Previous(), nullptr);
}

TEST_F(SpriteList, ClearAndDestructionDeleteTheSprites) {
    Make(1, 10);
    Make(2, 1);
    m_List.Clear();
    EXPECT_EQ(m_Deleted, 2);
    EXPECT_EQ(m_List.GetCount(), 0);
    {
        CSpriteList list;
        list.Add(new Tracked(3, 10, &m_Deleted));
    }
    EXPECT_EQ(m_Deleted, 3);
}

TEST_F(SpriteList, ChangesBecomeUpdateRectangles) {
    RectSink sink;
    CSprite* s = Make(1, 10);
    s->SetPosition(10, 10); // no target yet: nothing, and nothing breaks
    m_List.SetRedrawTarget(&sink);
    s->SetPosition(15, 12); // old and new overlap: one rectangle
    ASSERT_EQ(sink.rects.GetCount(), 1u);
    EXPECT_EQ(sink.rects.GetNewest(0), MakeRect(10, 10, 47, 44));
    // The old place, 15,12 to 47,44, lies within the rectangle already recorded and merges into
    // it; only the new place adds one.
    s->SetPosition(200, 200); // far away: a second one
    EXPECT_EQ(sink.rects.GetCount(), 2u);
    EXPECT_EQ(sink.rects.GetNewest(0), MakeRect(200, 200, 232, 232));
    sink.rects.Clear();
    s->RequestRedraw(MakeRect(0, 0, 5, 5));
    m_List.OnSpriteChanged(s, 16, nullptr, nullptr); // unknown flag: ignored
    s->SetDepth(4);
    ASSERT_EQ(sink.rects.GetCount(), 2u);
    EXPECT_EQ(sink.rects.GetNewest(1), MakeRect(0, 0, 5, 5));
    EXPECT_EQ(sink.rects.GetNewest(0), MakeRect(200, 200, 232, 232));
}

TEST(UpdateRects, MergesOnlyWithTheNewestOverlap) {
    const Rect a = MakeRect(10, 10, 20, 20);
    // In the growing drag, the first two rectangles become 10..25 across. The third starts at 22,
    // so it overlaps that union although it does not touch the first rectangle, and the result is
    // 10..32.
    const struct {
        const char* what;
        std::vector<Rect> added;
        std::vector<Rect> newestFirst;
    } cases[] = {
        {"overlap merges", {a, MakeRect(15, 15, 30, 30)}, {MakeRect(10, 10, 30, 30)}},
        {"touching edges stay apart", {a, MakeRect(20, 10, 30, 20)}, {MakeRect(20, 10, 30, 20), a}},
        {"only the newest is compared",
         {a, MakeRect(50, 50, 60, 60), MakeRect(12, 12, 18, 18)},
         {MakeRect(12, 12, 18, 18), MakeRect(50, 50, 60, 60), a}},
        {"a growing drag stays one",
         {a, MakeRect(15, 10, 25, 20), MakeRect(22, 10, 32, 20)},
         {MakeRect(10, 10, 32, 20)}},
        {"an empty rectangle never merges",
         {a, MakeRect(12, 12, 12, 18)},
         {MakeRect(12, 12, 12, 18), a}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CUpdateRects rects;
        for (const Rect& r : c.added)
            rects.Add(r);
        ASSERT_EQ(rects.GetCount(), c.newestFirst.size());
        std::vector<Rect> seen;
        rects.ForEachNewestFirst([&seen](const Rect& r) { seen.push_back(r); });
        EXPECT_EQ(seen, c.newestFirst);
    }
}

TEST(Rect, IntersectionAndUnionAsThePlatformDefinesThem) {
    // Empty but not all zero, so the next check shows that a failed intersection resets the
    // output.
    Rect out = MakeRect(1, 1, 1, 1);
    EXPECT_FALSE(RectIntersect(&out, MakeRect(0, 0, 10, 10), MakeRect(10, 0, 20, 10)));
    EXPECT_EQ(out, Rect());
    EXPECT_TRUE(RectIntersect(&out, MakeRect(-5, -5, 10, 10), MakeRect(0, 2, 844, 588)));
    EXPECT_EQ(out, MakeRect(0, 2, 10, 10));
    EXPECT_FALSE(RectIntersect(&out, MakeRect(0, 0, 0, 10), MakeRect(-5, -5, 10, 10)));
    EXPECT_FALSE(RectOverlaps(MakeRect(0, 0, 10, 10), MakeRect(0, 10, 10, 20)));
    // An empty rectangle adds nothing to a union, not even its corner at 0,0.
    EXPECT_TRUE(RectUnion(&out, MakeRect(0, 0, 0, 0), MakeRect(3, 4, 5, 6)));
    EXPECT_EQ(out, MakeRect(3, 4, 5, 6));
    EXPECT_TRUE(RectUnion(&out, MakeRect(0, 0, 2, 2), MakeRect(5, 5, 6, 9)));
    EXPECT_EQ(out, MakeRect(0, 0, 6, 9));
    // A right edge at 2 before a left edge at 4 counts as empty too.
    EXPECT_FALSE(RectUnion(&out, MakeRect(4, 4, 2, 2), Rect()));
    EXPECT_EQ(out, Rect());
}

} // namespace
