#pragma once
// Which tile a face or the stickers-left counter shows: plain rules, kept apart from the
// drawing so they are the same in every build.

#include <cstdint>

// Drawing states a button face is asked for.
enum {
    FACE_STATE_UP = 0,
    FACE_STATE_OVER = 1,
    FACE_STATE_PRESSED = 2,
    FACE_STATE_CHOSEN = 3,
    FACE_STATE_USED = 4,
    FACE_STATE_RESET = 6,
};

// The state a face settles in when `requested` arrives while it is in `present`: a reset
// gives up, used wins, and chosen holds until one of those two.
int32_t SettleFaceState(int32_t present, int32_t requested);
// The tile a face of tileCount tiles shows in state; shownTile when the state has no tile.
int32_t ChooseFaceTile(int32_t tileCount, int32_t state, int32_t shownTile);

// What the counter draws for n stickers left: a caption tile (or none) and over it the
// number tile n at numberX, y 52 (or none).
struct CounterDrawing {
    int32_t captionTile; // -1: none
    int32_t numberTile;  // -1: none
    int32_t numberX;
};
CounterDrawing CounterDrawingFor(int32_t stickersLeft);
