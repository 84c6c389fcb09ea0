/*
 * Picks button looks and decides held-button repaints from plain values. The caller keeps the
 * state between calls: the focused tab, and the pressed flag that FeedHeldButton reports through
 * NoteTabPressed.
 */
#include "ui/ButtonFaceState.h"

#include "render/TileChoice.h"

int32_t SheetTabFace(const DrawAsked& asked, int32_t id, int32_t currentSheet, int32_t* focusedTab,
                     int32_t sheetTabPressed) {
    if (asked.focusGained) {
        *focusedTab = id;
        return FACE_STATE_PRESSED;
    }
    // For the focused tab the mouse decides: once it has left, the current sheet's tab gets -1 and
    // another tab is reset.
    if (*focusedTab == id) {
        if (sheetTabPressed == 1)
            return FACE_STATE_PRESSED;
        if (sheetTabPressed == 0 && id != currentSheet)
            return FACE_STATE_RESET;
        return -1;
    }
    if (asked.selectedNow || asked.wholeSelected)
        return FACE_STATE_RESET;
    if (id != currentSheet && asked.wholePlain)
        return FACE_STATE_RESET;
    if (id == currentSheet)
        return FACE_STATE_PRESSED;
    return -1;
}

int32_t StickerButtonFace(bool used, const DrawAsked& asked, int32_t mouseState) {
    if (used)
        return FACE_STATE_USED;
    if (asked.selectedNow)
        return FACE_STATE_RESET;
    return mouseState;
}

void FeedHeldButton(const HeldButtonSeen& seen, CHeldButtonWindow& window) {
    if (!seen.press && !seen.leftHeld)
        return;
    if (seen.isSheetTab) {
        // A press counts as on the tab wherever it lies; for a move, x equal to the width is still
        // inside.
        const bool outside = !seen.press && (seen.x > seen.width || seen.y > seen.height);
        window.NoteTabPressed(outside ? 0 : 1);
    }
    window.Invalidate();
}
