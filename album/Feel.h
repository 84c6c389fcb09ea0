#pragma once
// How the page feels under a child's hand: how near its home a sticker sticks, how far the
// glow that shows it reaches, and how long a missed sticker takes to fly back. They sit
// together because they must agree; the page (snap) and the cues (glow, flight) read them here.

#include <cstdint>

// A difference below this on both axes snaps: a sticker sticks while its corner is up to
// STICKER_SNAP_DISTANCE - 1 pixels off its home's on each axis, and just then its home glows.
constexpr int32_t STICKER_SNAP_DISTANCE = 20;

// How far the glow reaches beyond the sticker's outline, in pixels. The glow lies under the
// hanging sticker, which is up to STICKER_SNAP_DISTANCE - 1 pixels off its home while it
// glows, so it reaches well out beyond the home's outline to show beside the sticker (on
// every side while the sticker is less than the reach off). It stays short of the snap
// distance: a sticker whose edge lies within the glow always sticks, so the glow promises no
// more than a click gives.
constexpr int32_t HOME_GLOW_REACH = 16;
static_assert(HOME_GLOW_REACH < STICKER_SNAP_DISTANCE,
              "a sticker whose edge lies within the glow must stick");

// Long enough for a child's eyes to follow the sticker home.
constexpr int32_t FLY_BACK_MS = 650;
