/*
 * Checks two pure choices by table: the tile a button face shows after a series of state requests,
 * and the caption tile, number tile and x position that stand for a count. In the face test each
 * step starts from the state and tile the step before left, so the order within a row matters.
 */
#include "render/TileChoice.h"

#include <gtest/gtest.h>

TEST(FaceState, SettlesAndChoosesTilesInSequence) {
    // Each row is the next request to the same face; the face starts as a new one (6, 0).
    const struct {
        const char* name;
        int tileCount;
        struct {
            int requested, state, tile;
        } steps[4];
    } cases[] = {
        {"two tiles", 2, {{2, 2, 1}, {1, 1, 1}, {6, 0, 0}, {4, 4, 0}}},
        {"chosen holds", 5, {{3, 3, 3}, {2, 3, 3}, {0, 3, 3}, {4, 4, 4}}},
        {"chosen ends on reset", 5, {{3, 3, 3}, {6, 0, 0}, {1, 1, 1}, {2, 2, 2}}},
        {"five tiles keep for odd states", 5, {{2, 2, 2}, {5, 5, 2}, {-1, -1, 2}, {0, 0, 0}}},
        {"two tiles chosen", 2, {{2, 2, 1}, {3, 3, 1}, {0, 3, 1}, {6, 0, 0}}},
        {"other counts keep the tile", 1, {{2, 2, 0}, {4, 4, 0}, {3, 3, 0}, {6, 0, 0}}},
    };
    for (const auto& c : cases) {
        int state = FACE_STATE_RESET;
        int tile = 0;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << c.name << " step " << i);
            // The settled state, not the request, goes into the tile choice. With five tiles, 3
            // then 2 leaves state 3 and tile 3, since a face in state 3 holds it in these rows
            // until 4 or 6 comes.
            state = SettleFaceState(state, c.steps[i].requested);
            tile = ChooseFaceTile(c.tileCount, state, tile);
            EXPECT_EQ(state, c.steps[i].state);
            EXPECT_EQ(tile, c.steps[i].tile);
        }
    }
}

TEST(CounterDrawing, CaptionAndNumberForEveryRange) {
    const struct {
        int n, caption, number, x;
    } cases[] = {
        {224, 0, -1, 0},
        {223, 0, 223, 440},
        {100, 0, 100, 440},
        {99, 1, -1, 0},
        {98, 1, 98, 436},
        {10, 1, 10, 436},
        {9, 2, -1, 0},
        {8, 2, 8, 433},
        {2, 2, 2, 433},
        {1, 3, -1, 0},
        {0, 4, -1, 0},
        // Counts the registry should never hold.
        {225, 0, -1, 0},
        {-1, -1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const CounterDrawing d = CounterDrawingFor(c.n);
        EXPECT_EQ(d.captionTile, c.caption);
        EXPECT_EQ(d.numberTile, c.number);
        // Where no number tile is expected (-1), the x in the row is a filler and is not compared.
        if (c.number >= 0) {
            EXPECT_EQ(d.numberX, c.x);
        }
    }
}
