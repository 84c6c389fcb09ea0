#pragma once
// The page's cues in pixels: the glow that lights up a sticker's home while the hanging
// sticker is close enough to stick, the path of a sticker flying back to its button, and
// the sparkles over a page the child has just filled.

#include "render/Image24.h"

#include <cstdint>

// How far the glow reaches beyond the sticker's outline, in pixels.
constexpr int32_t HOME_GLOW_REACH = 6;
// The glow's colours: a white rim next to the outline, gold beyond it.
constexpr ColourValue HOME_GLOW_RIM = 0x00F0FFFF;    // red 255, green 255, blue 240
constexpr ColourValue HOME_GLOW_COLOUR = 0x0000D6FF; // red 255, green 214, blue 0

constexpr int32_t FLY_BACK_MS = 300;
constexpr int32_t SPARKLES_MS = 1500;

// A ring around the opaque pixels of sticker (pixels of the key are clear), HOME_GLOW_REACH
// wide, into glow: HOME_GLOW_REACH larger than the sticker on every side, magenta where
// nothing shows. False when glow cannot be made.
bool MakeHomeGlow(const CImage24& sticker, ColourValue key, CImage24* glow);

struct CuePoint {
    int32_t x, y;
};
// Where a sticker flying from `from` to `to` is after elapsed of FLY_BACK_MS milliseconds:
// fast at first, settling at the end; `to` from FLY_BACK_MS on.
CuePoint FlyBackPosition(CuePoint from, CuePoint to, int32_t elapsedMs);

// The sparkles that shine elapsed milliseconds after a page was filled, drawn into dest
// within clip (page coordinates); nothing from SPARKLES_MS on.
void DrawSparkles(CImage24* dest, const Rect& clip, int32_t elapsedMs);
