/*
 * Turns a requested face state or a stickers-left number into tile numbers, from the arguments
 * alone. CButtonFace::SetState settles the state first and passes the result on to the tile
 * choice.
 */
#include "render/TileChoice.h"

#include "album/Catalogue.h"

int32_t SettleFaceState(int32_t present, int32_t requested) {
    if (requested == FACE_STATE_RESET)
        return FACE_STATE_UP;
    if (requested == FACE_STATE_USED)
        return FACE_STATE_USED;
    if (present == FACE_STATE_CHOSEN)
        return FACE_STATE_CHOSEN;
    // Used does not hold like chosen: a used face asked for over goes to over.
    return requested;
}

// A two-tile face has tiles for up and pressed alone; over, chosen and used leave the tile it last
// showed.
int32_t ChooseFaceTile(int32_t tileCount, int32_t state, int32_t shownTile) {
    if (tileCount == 2) {
        if (state == FACE_STATE_UP)
            return 0;
        if (state == FACE_STATE_PRESSED)
            return 1;
        return shownTile;
    }
    if (tileCount == 5 && state >= FACE_STATE_UP && state <= FACE_STATE_USED)
        return state;
    return shownTile;
}

CounterDrawing CounterDrawingFor(int32_t n) {
    // Each caption covers the place of every number drawn over it.
    if (n == NUMBEROFSTICKERGRAPHICS)
        return {0, -1, 0};
    if (n >= 100 && n < NUMBEROFSTICKERGRAPHICS)
        return {0, n, 440};
    if (n == 99)
        return {1, -1, 0};
    // For example, 42 gives caption 1 with number tile 42 at x 436.
    if (n >= 10 && n <= 98)
        return {1, n, 436};
    if (n == 9)
        return {2, -1, 0};
    if (n >= 2 && n <= 8)
        return {2, n, 433};
    if (n == 1)
        return {3, -1, 0};
    if (n == 0)
        return {4, -1, 0};
    // Outside 0 to 224 the check has already spoken: above draws caption 0 alone, below
    // draws nothing.
    if (n > NUMBEROFSTICKERGRAPHICS)
        return {0, -1, 0};
    return {-1, -1, 0};
}
