/*
 * Checks which face a sheet tab or sticker button shows, and what a held button reports about the
 * mouse, by calling the deciding functions directly with plain values. The face tests pass in a
 * DrawAsked and compare the returned state. The last test feeds a HeldButtonSeen to FeedHeldButton
 * and reads the outcome from a recording window. Each case builds its own inputs, so no case
 * depends on the one before it.
 */
#include <gtest/gtest.h>

#include "album/Catalogue.h"
#include "render/TileChoice.h"
#include "ui/ButtonFaceState.h"

namespace {

// Four bools in a row are easy to swap, so keep the order focus, selected, whole selected, whole
// plain when adding cases.
DrawAsked Asked(bool focus, bool selected, bool wholeSelected, bool wholePlain) {
    DrawAsked asked;
    asked.focusGained = focus;
    asked.selectedNow = selected;
    asked.wholeSelected = wholeSelected;
    asked.wholePlain = wholePlain;
    return asked;
}

TEST(ButtonFaceState, ASheetTabFollowsTheFocusThePressAndTheSheetShown) {
    // none is the id for no tab at all, and other is a tab that differs from IDM_SHEET1, the sheet
    // shown in every case below.
    const int32_t none = 0xFFFF, other = IDM_SHEET1 + 3;
    const DrawAsked nothing = Asked(false, false, false, false);
    const struct {
        const char* what;
        DrawAsked asked;
        // focused and pressed are tab ids or flags going in; face -1 is expected where no face is
        // picked, as for a released tab that is neither focused nor shown.
        int32_t id, focused, pressed, face, focusedAfter;
    } cases[] = {
        {"focus arrives", Asked(true, false, false, false), other, none, 0, FACE_STATE_PRESSED,
         other},
        {"focused and held", nothing, other, other, 1, FACE_STATE_PRESSED, other},
        {"focused, dragged off", nothing, other, other, 0, FACE_STATE_RESET, other},
        {"focused sheet shown, dragged off", nothing, IDM_SHEET1, IDM_SHEET1, 0, -1, IDM_SHEET1},
        {"selected", Asked(false, true, false, false), other, none, 0, FACE_STATE_RESET, none},
        {"whole, selected", Asked(false, false, true, false), other, none, 0, FACE_STATE_RESET,
         none},
        {"whole, another tab", Asked(false, false, false, true), other, none, 0, FACE_STATE_RESET,
         none},
        {"whole, the sheet shown", Asked(false, false, false, true), IDM_SHEET1, none, 0,
         FACE_STATE_PRESSED, none},
        {"another tab, released", nothing, other, none, 0, -1, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SheetTabFace may rewrite the focused id through the pointer, so it gets a copy: when
        // focus arrives, none becomes other, while a plain selection leaves none.
        int32_t focused = c.focused;
        EXPECT_EQ(SheetTabFace(c.asked, c.id, IDM_SHEET1, &focused, c.pressed), c.face);
        EXPECT_EQ(focused, c.focusedAfter);
    }
}

TEST(ButtonFaceState, AStickerButtonIsUsedThenResetThenTheMouses) {
    const DrawAsked selected = Asked(false, true, false, false);
    const DrawAsked nothing = Asked(false, false, false, false);
    // Used beats selected and selected beats the mouse, whatever the mouse state, so the look of
    // the mouse shows only when neither applies.
    for (int32_t mouse = FACE_STATE_UP; mouse <= FACE_STATE_CHOSEN; ++mouse) {
        SCOPED_TRACE(mouse);
        EXPECT_EQ(StickerButtonFace(true, selected, mouse), FACE_STATE_USED);
        EXPECT_EQ(StickerButtonFace(true, nothing, mouse), FACE_STATE_USED);
        EXPECT_EQ(StickerButtonFace(false, selected, mouse), FACE_STATE_RESET);
        EXPECT_EQ(StickerButtonFace(false, nothing, mouse), mouse);
    }
}

// What a held button's window was asked: the tab's note (-1 for none) and repaints.
class CRecordedHeldButton : public CHeldButtonWindow {
  public:
    void NoteTabPressed(int32_t pressed) override { noted = pressed; }
    void Invalidate() override { ++repaints; }
    // Starts at -1 so that a missing note differs from a note of 0, which means the mouse is off
    // the tab.
    int32_t noted = -1;
    int repaints = 0;
};

TEST(ButtonFaceState, AHeldTabTellsWhetherTheMouseIsStillOnIt) {
    const struct {
        const char* what;
        bool press, leftHeld, isSheetTab;
        // Unsigned, so a spot left of the button arrives as 0xFFFF and lies beyond the width of
        // 60. The far edge itself still counts as inside: x 60 notes 1, x 61 notes 0.
        uint32_t x, y;
        int32_t noted;
        int repaints;
    } cases[] = {
        {"tab pressed", true, true, true, 10, 10, 1, 1},
        {"tab held, inside", false, true, true, 60, 65, 1, 1},
        {"tab held, right of it", false, true, true, 61, 10, 0, 1},
        {"tab held, below it", false, true, true, 10, 66, 0, 1},
        {"tab held, left of it", false, true, true, 0xFFFF, 10, 0, 1},
        {"tab, mouse up", false, false, true, 10, 10, -1, 0},
        {"command button held", false, true, false, 200, 10, -1, 1},
        {"command button pressed", true, true, false, 10, 10, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeldButtonSeen seen;
        seen.press = c.press;
        seen.leftHeld = c.leftHeld;
        seen.isSheetTab = c.isSheetTab;
        seen.x = c.x;
        seen.y = c.y;
        seen.width = 60;
        seen.height = 65;
        CRecordedHeldButton button;
        FeedHeldButton(seen, button);
        EXPECT_EQ(button.noted, c.noted);
        EXPECT_EQ(button.repaints, c.repaints);
    }
}

} // namespace
