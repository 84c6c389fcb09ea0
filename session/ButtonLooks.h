#pragma once
// Which face an owner-drawn button shows for a draw request of the system: the request's
// action and state are the system's own numbers (ODA_*, ODS_*), the faces render's
// FACE_STATE_ looks.

#include "render/TileChoice.h"

// The request's action: the whole button, a change of selection, a change of focus.
constexpr unsigned ITEM_DRAW_ENTIRE = 0x1;
constexpr unsigned ITEM_SELECT = 0x2;
constexpr unsigned ITEM_FOCUS = 0x4;
// The request's state bits.
constexpr unsigned ITEM_SELECTED = 0x1;
constexpr unsigned ITEM_FOCUSED = 0x10;

struct ItemDraw {
    unsigned action = 0;
    unsigned state = 0;
};

// A start or command button: pushed while selected, else up.
int PressLook(ItemDraw item);
// A button drawn up, with the mouse resting on it, shows the hover ring.
bool ShowsHoverRing(int look);
