/*
 * Checks that selection, not focus, gives a button its pressed face, and that the hover ring goes
 * over up and reset faces but not pressed or used ones.
 */
#include "session/ButtonLooks.h"

#include <gtest/gtest.h>

namespace {

TEST(PressLook, PushedWhileSelectedAndTheRingOnlyOverAnUpFace) {
    EXPECT_EQ(PressLook(ItemDraw{ITEM_SELECT, ITEM_SELECTED | ITEM_FOCUSED}), FACE_STATE_PRESSED);
    EXPECT_EQ(PressLook(ItemDraw{ITEM_DRAW_ENTIRE, ITEM_FOCUSED}), FACE_STATE_UP);
    EXPECT_TRUE(ShowsHoverRing(FACE_STATE_UP));
    EXPECT_TRUE(ShowsHoverRing(FACE_STATE_RESET));
    EXPECT_FALSE(ShowsHoverRing(FACE_STATE_PRESSED));
    EXPECT_FALSE(ShowsHoverRing(FACE_STATE_USED));
}

} // namespace
