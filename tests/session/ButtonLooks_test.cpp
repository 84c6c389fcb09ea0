#include "session/ButtonLooks.h"

#include "album/Catalogue.h"

#include <gtest/gtest.h>

namespace {

constexpr int NO_TAB = 0xFFFF;

TEST(SheetTabLook, FollowsFocusPressAndSelection) {
    const struct {
        const char* what;
        unsigned action, state;
        int id, focused, pressed, expected, focusedAfter;
    } cases[] = {
        {"focus arrives", ITEM_FOCUS, ITEM_FOCUSED, 1009, NO_TAB, 0, 2, 1009},
        {"focused and held", ITEM_SELECT, ITEM_FOCUSED, 1009, 1009, 1, 2, 1009},
        {"focused, dragged off", ITEM_SELECT, ITEM_FOCUSED, 1009, 1009, 0, 6, 1009},
        {"focused current tab, dragged off", ITEM_SELECT, 0, 1007, 1007, 0, -1, 1007},
        {"set state true", ITEM_SELECT, ITEM_SELECTED, 1010, NO_TAB, 0, 6, NO_TAB},
        {"whole, selected", ITEM_DRAW_ENTIRE, ITEM_SELECTED, 1010, NO_TAB, 0, 6, NO_TAB},
        {"whole, other tab", ITEM_DRAW_ENTIRE, 0, 1010, NO_TAB, 0, 6, NO_TAB},
        {"whole, current tab", ITEM_DRAW_ENTIRE, 0, 1007, NO_TAB, 0, 2, NO_TAB},
        {"other tab, released", ITEM_SELECT, 0, 1010, NO_TAB, 0, -1, NO_TAB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int focused = c.focused;
        EXPECT_EQ(SheetTabLook(ItemDraw{c.action, c.state}, c.id, IDM_SHEET1, &focused, c.pressed),
                  c.expected);
        EXPECT_EQ(focused, c.focusedAfter);
    }
}

TEST(StickerButtonLook, UsedWinsThenResetThenMouse) {
    const ItemDraw setState{ITEM_SELECT, ITEM_SELECTED};
    const ItemDraw press{ITEM_SELECT, ITEM_SELECTED | ITEM_FOCUSED};
    for (int mouse = 0; mouse <= 3; ++mouse) {
        SCOPED_TRACE(mouse);
        EXPECT_EQ(StickerButtonLook(true, press, mouse), FACE_STATE_USED);
        EXPECT_EQ(StickerButtonLook(true, setState, mouse), FACE_STATE_USED);
        EXPECT_EQ(StickerButtonLook(false, setState, mouse), FACE_STATE_RESET);
        EXPECT_EQ(StickerButtonLook(false, press, mouse), mouse);
    }
}

TEST(PressLook, PushedWhileSelectedAndTheRingOnlyOverAnUpFace) {
    EXPECT_EQ(PressLook(ItemDraw{ITEM_SELECT, ITEM_SELECTED | ITEM_FOCUSED}), FACE_STATE_PRESSED);
    EXPECT_EQ(PressLook(ItemDraw{ITEM_DRAW_ENTIRE, ITEM_FOCUSED}), FACE_STATE_UP);
    EXPECT_TRUE(ShowsHoverRing(FACE_STATE_UP));
    EXPECT_TRUE(ShowsHoverRing(FACE_STATE_RESET));
    EXPECT_FALSE(ShowsHoverRing(FACE_STATE_PRESSED));
    EXPECT_FALSE(ShowsHoverRing(FACE_STATE_USED));
}

} // namespace
