#include "session/ButtonLooks.h"

namespace {

bool IsExactlySelected(ItemDraw item, unsigned action) {
    return item.action == action && item.state == ITEM_SELECTED;
}

} // namespace

int SheetTabLook(ItemDraw item, int id, int currentSheet, int* focusedTab, int sheetTabPressed) {
    if (item.action == ITEM_FOCUS && (item.state & ITEM_FOCUSED)) {
        *focusedTab = id;
        return FACE_STATE_PRESSED;
    }
    if (*focusedTab == id) {
        if (sheetTabPressed == 1)
            return FACE_STATE_PRESSED;
        if (sheetTabPressed == 0 && id != currentSheet)
            return FACE_STATE_RESET;
        return -1;
    }
    if (IsExactlySelected(item, ITEM_SELECT) || IsExactlySelected(item, ITEM_DRAW_ENTIRE))
        return FACE_STATE_RESET;
    if (id != currentSheet && item.action == ITEM_DRAW_ENTIRE && item.state == 0)
        return FACE_STATE_RESET;
    if (id == currentSheet)
        return FACE_STATE_PRESSED;
    return -1;
}

int StickerButtonLook(bool used, ItemDraw item, int mouseState) {
    if (used)
        return FACE_STATE_USED;
    if (IsExactlySelected(item, ITEM_SELECT))
        return FACE_STATE_RESET;
    return mouseState;
}

int PressLook(ItemDraw item) {
    return (item.state & ITEM_SELECTED) ? FACE_STATE_PRESSED : FACE_STATE_UP;
}

bool ShowsHoverRing(int look) {
    return look == FACE_STATE_UP || look == FACE_STATE_RESET;
}
