#include <gtest/gtest.h>

#include "ui/CursorState.h"

namespace {

// The thread's show count, left as it was.
int ShowCount() {
    const int count = ShowCursor(TRUE);
    ShowCursor(FALSE);
    return count - 1;
}

class CursorStateTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Leave the shared count where it started even when a case fails.
        while (ShowCount() < m_Start)
            ShowCursor(TRUE);
        while (ShowCount() > m_Start)
            ShowCursor(FALSE);
    }
    // A drag as the page view runs it: hide at the start, clear the latch and show at the end.
    void StartDrag() { m_State.SetCursorMode(CURSOR_MODE_HIDDEN, false); }
    void EndDrag() {
        m_State.m_HideLatch = 0;
        m_State.SetCursorMode(CURSOR_MODE_ARROW, false);
    }

    int m_Start = ShowCount();
    CCursorState m_State;
};

TEST_F(CursorStateTest, DragHidesOnceAndEndShowsOnce) {
    StartDrag();
    EXPECT_EQ(ShowCount(), m_Start - 1);
    EXPECT_EQ(m_State.m_Mode, CURSOR_MODE_HIDDEN);
    EXPECT_EQ(m_State.m_HideLatch, 1);
    // Moves during the drag ask for the hidden mode again: the count must not move.
    for (int i = 0; i < 3; ++i)
        m_State.SetCursorMode(CURSOR_MODE_HIDDEN, true);
    EXPECT_EQ(ShowCount(), m_Start - 1);
    EndDrag();
    EXPECT_EQ(ShowCount(), m_Start);
    EXPECT_EQ(m_State.m_Mode, CURSOR_MODE_ARROW);
}

TEST_F(CursorStateTest, PointerVisibleAfterManyDrags) {
    for (int i = 0; i < 5; ++i) {
        StartDrag();
        EndDrag();
    }
    EXPECT_EQ(ShowCount(), m_Start);
}

TEST_F(CursorStateTest, HiddenTwiceWithoutLatchKeepsTheCount) {
    m_State.SetCursorMode(CURSOR_MODE_HIDDEN, false);
    m_State.m_HideLatch = 0;
    m_State.SetCursorMode(CURSOR_MODE_HIDDEN, false);
    EXPECT_EQ(ShowCount(), m_Start - 1);
}

TEST_F(CursorStateTest, ArrowWhileHiddenShowsAgainAndApplies) {
    const HCURSOR arrow = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    ASSERT_NE(arrow, nullptr);
    // A copy, so the state may destroy its own.
    m_State.SetSlot(0, CopyCursor(arrow));
    StartDrag();
    // The main window's left button: arrow with the latch still set.
    m_State.SetCursorMode(CURSOR_MODE_ARROW, true);
    EXPECT_EQ(ShowCount(), m_Start);
    EXPECT_EQ(GetCursor(), m_State.GetSlot(0));
    // A second arrow request changes nothing.
    m_State.SetCursorMode(CURSOR_MODE_ARROW, true);
    EXPECT_EQ(ShowCount(), m_Start);
}

} // namespace
