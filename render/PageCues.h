#pragma once
// The page's cues in pixels: the glow that lights up a sticker's home while the hanging
// sticker is close enough to stick, the path of a sticker flying back to its button, and
// the sparkles over a page the child has just filled.

#include "album/Catalogue.h"
#include "album/Feel.h"
#include "render/Image24.h"

#include <cstdint>

// Where the page label's star sits: the right end of the label.
constexpr int32_t PAGE_STAR_X = PAGE_LABEL_X + 154, PAGE_STAR_Y = PAGE_LABEL_Y + 6;

// The glow's reach (HOME_GLOW_REACH) and the fly-back's time (FLY_BACK_MS) are in
// album/Feel.h, beside the snap distance they must agree with.

// The glow's colours: a white rim next to the outline, gold beyond it.
constexpr int32_t HOME_GLOW_RIM_REACH = 5;
static_assert(HOME_GLOW_RIM_REACH < HOME_GLOW_REACH, "gold must show beyond the rim");
constexpr ColourValue HOME_GLOW_RIM = 0x00FFFFFF;
constexpr ColourValue HOME_GLOW_COLOUR = 0x0000D6FF; // red 255, green 214, blue 0

constexpr int32_t SPARKLES_MS = 2500;
// The reward's star: it shines large over the page, then flies into the page label, where
// it stays once it lands.
constexpr int32_t STAR_SHINE_MS = 500;
constexpr int32_t STAR_FLIGHT_MS = 1000;
constexpr int32_t STAR_START_SCALE = 3;

// A ring around the opaque pixels of sticker (pixels of the key are clear), HOME_GLOW_REACH
// wide, into glow: HOME_GLOW_REACH larger than the sticker on every side, magenta where
// nothing shows. False when glow cannot be made.
bool MakeHomeGlow(const CImage24& sticker, ColourValue key, CImage24* glow);

struct CuePoint {
    int32_t x, y;
};
// How far along a flight of durationMs is after elapsedMs, 0 to 1: it sets off gently,
// speeds up and settles at the end.
double FlightProgress(int32_t elapsedMs, int32_t durationMs);
// Between a and b at progress 0 to 1.
int32_t Between(int32_t a, int32_t b, double progress);
// Where a sticker flying from `from` to `to` is after elapsed of FLY_BACK_MS milliseconds;
// `to` from FLY_BACK_MS on.
CuePoint FlyBackPosition(CuePoint from, CuePoint to, int32_t elapsedMs);

// The reward's star of size (its picture's width and height) elapsed milliseconds after the
// page was filled: STAR_START_SCALE times as large around `from` while it shines, then
// shrinking to its size on its flight to `to` (centres), where it stays.
Rect StarRectAt(CuePoint from, CuePoint to, CuePoint size, int32_t elapsedMs);
// Where the star starts, its centre, so that it shines beside the last sticker stuck and flies
// to `label` without covering it at any moment; wholly within screen. The rectangles and
// points are in one coordinate system.
CuePoint StarStartBeside(const Rect& sticker, CuePoint size, CuePoint label, const Rect& screen);

// The sparkles that shine elapsed milliseconds after a page was filled, drawn into dest
// within clip (page coordinates); nothing from SPARKLES_MS on.
void DrawSparkles(CImage24* dest, const Rect& clip, int32_t elapsedMs);
