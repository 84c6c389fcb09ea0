/*
 * Picks a button's look from the selected bit alone; up and reset looks take the ring.
 */
#include "session/ButtonLooks.h"

int PressLook(ItemDraw item) {
    return (item.state & ITEM_SELECTED) ? FACE_STATE_PRESSED : FACE_STATE_UP;
}

bool ShowsHoverRing(int look) {
    return look == FACE_STATE_UP || look == FACE_STATE_RESET;
}
