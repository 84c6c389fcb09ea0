/*
 * Works out the page's moving cues from the elapsed time alone: no state is kept between calls, so
 * the same time gives the same frame. FlightProgress and Between drive both the sticker's flight
 * back and the star's. StarStartBeside tries its candidates through StarRectAt, so the path it
 * tests is the path that gets drawn. DrawSparkles rebuilds its list from a fixed seed on each
 * call, and MakeHomeGlow builds a separate picture around a sticker's outline.
 */
#include "render/PageCues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Lays colour over the pixel with a weight of 0 to 256, so a sparkle's edge is soft.
void BlendPixel(CImage24* dest, int x, int y, ColourValue colour, int weight) {
    uint8_t* p = dest->PixelAddress(x, y);
    if (p == nullptr || weight <= 0)
        return;
    weight = std::min(weight, 256);
    // A ColourValue has red in its low byte while pixels start with blue, hence the reversed
    // order. A weight of 256 replaces the pixel; 128 takes 100 and 200 to 150.
    const int channel[3] = {static_cast<int>((colour >> 16) & 0xFF),
                            static_cast<int>((colour >> 8) & 0xFF),
                            static_cast<int>(colour & 0xFF)};
    for (int c = 0; c < 3; ++c)
        p[c] = static_cast<uint8_t>((p[c] * (256 - weight) + channel[c] * weight) >> 8);
}

// A small fixed sequence, so the sparkles fall the same way every time.
uint32_t NextRandom(uint32_t* state) {
    *state = *state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat quickly (the lowest just alternates), so they are
    // dropped.
    return *state >> 8;
}

// Fewer and larger sparkles: each one is seen from a child's seat.
constexpr int SPARKLE_COUNT = 96;
constexpr int SPARKLE_ARM_MIN = 30, SPARKLE_ARM_SPREAD = 22;
constexpr int SPARKLE_LIFE_MS = 560;
// Gold, pink, sky blue, lime and orange (red + 256 green + 65536 blue).
const ColourValue SPARKLE_COLOURS[] = {0x0028C8FF, 0x00C878FF, 0x00FFC85A, 0x003CE696, 0x0030A0FF};

struct Sparkle {
    int x, y, bornMs, size;
    ColourValue colour;
};

// Each sparkle takes three numbers in a fixed order: x, y, size. Changing that order moves the
// sparkles. Births lie about 20 ms apart; the last is at 95 * 1940 / 96 = 1919 ms and is gone at
// 2479, before SPARKLES_MS.
std::vector<Sparkle> SparklesFor(int width, int height) {
    std::vector<Sparkle> out;
    uint32_t state = 0x5EED5EEDu;
    for (int i = 0; i < SPARKLE_COUNT; ++i) {
        Sparkle s;
        s.x = static_cast<int>(NextRandom(&state) % static_cast<uint32_t>(std::max(width, 1)));
        s.y = static_cast<int>(NextRandom(&state) % static_cast<uint32_t>(std::max(height, 1)));
        // Born over the first two thirds, so the last ones fade out as the time ends.
        s.bornMs = i * (SPARKLES_MS - SPARKLE_LIFE_MS) / SPARKLE_COUNT;
        s.size = SPARKLE_ARM_MIN +
                 static_cast<int>(NextRandom(&state) % static_cast<uint32_t>(SPARKLE_ARM_SPREAD));
        s.colour = SPARKLE_COLOURS[i % 5];
        out.push_back(s);
    }
    return out;
}

// A four-pointed star: thin arms along the axes, a bright white heart.
void DrawSparkle(CImage24* dest, const Rect& clip, const Sparkle& s, double scale) {
    const double arm = s.size * scale;
    // Also keeps the divisions by arm below away from zero, which the scale reaches at a sparkle's
    // birth.
    if (arm < 1)
        return;
    const int reach = static_cast<int>(std::ceil(arm));
    for (int dy = -reach; dy <= reach; ++dy) {
        const int y = s.y + dy;
        if (y < clip.top || y >= clip.bottom)
            continue;
        for (int dx = -reach; dx <= reach; ++dx) {
            const int x = s.x + dx;
            if (x < clip.left || x >= clip.right)
                continue;
            // With arm 40, a pixel 20 along the axis has across 0.5 and full colour, and one at 30
            // has 0.75 and half. The white heart ends at 40 / 4.5, about 9 pixels out. Weights
            // above 256 are cut by BlendPixel.
            const double ax = std::fabs(dx) / arm, ay = std::fabs(dy) / arm;
            // Inside an arm when the distance across it is small against the way along it.
            const double across = std::min(ax + ay * 3.0, ay + ax * 3.0);
            const double heart = std::sqrt(ax * ax + ay * ay) * 4.5;
            if (heart < 1)
                BlendPixel(dest, x, y, WHITE_COLOUR, static_cast<int>((1.6 - heart) * 256));
            else if (across < 1)
                BlendPixel(dest, x, y, s.colour, static_cast<int>((1.0 - across) * 512));
        }
    }
}

} // namespace

bool MakeHomeGlow(const CImage24& sticker, ColourValue key, CImage24* glow) {
    const int w = sticker.GetWidth(), h = sticker.GetHeight();
    const int r = HOME_GLOW_REACH;
    if (w <= 0 || h <= 0 || !glow->Create(w + 2 * r, h + 2 * r))
        return false;
    std::vector<uint8_t> opaque(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ColourValue c = 0;
            sticker.GetPixel(x, y, &c);
            opaque[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                c != key ? 1 : 0;
        }
    auto isOpaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h &&
               opaque[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    for (int gy = 0; gy < h + 2 * r; ++gy)
        for (int gx = 0; gx < w + 2 * r; ++gx) {
            const int x = gx - r, y = gy - r;
            // Squared distance to the nearest opaque pixel; r * r + 1 means none in reach. The
            // search stops at 1, the least a clear pixel can have. An offset of 3, 4 gives 25 and
            // is still rim; 1, 5 gives 26 and is gold.
            int nearest = r * r + 1;
            if (!isOpaque(x, y))
                for (int dy = -r; dy <= r && nearest > 1; ++dy)
                    for (int dx = -r; dx <= r; ++dx)
                        if (dx * dx + dy * dy < nearest && isOpaque(x + dx, y + dy))
                            nearest = dx * dx + dy * dy;
            ColourValue c = MAGENTA_COLOUR_KEY;
            if (!isOpaque(x, y) && nearest <= r * r)
                c = nearest <= HOME_GLOW_RIM_REACH * HOME_GLOW_RIM_REACH ? HOME_GLOW_RIM
                                                                         : HOME_GLOW_COLOUR;
            glow->SetPixel(gx, gy, c);
        }
    return true;
}

double FlightProgress(int32_t elapsedMs, int32_t durationMs) {
    if (durationMs <= 0 || elapsedMs >= durationMs)
        return 1;
    // A negative time counts as 0, which StarRectAt relies on while the star shines. A quarter of
    // the time gives 0.0625 * 2.5 = 0.156, half gives 0.5.
    const double t = std::max(0, elapsedMs) / static_cast<double>(durationMs);
    return t * t * (3 - 2 * t);
}

int32_t Between(int32_t a, int32_t b, double progress) {
    return a + static_cast<int32_t>(std::lround((b - a) * progress));
}

CuePoint FlyBackPosition(CuePoint from, CuePoint to, int32_t elapsedMs) {
    const double p = FlightProgress(elapsedMs, FLY_BACK_MS);
    return CuePoint{Between(from.x, to.x, p), Between(from.y, to.y, p)};
}

void DrawSparkles(CImage24* dest, const Rect& clip, int32_t elapsedMs) {
    if (dest == nullptr || elapsedMs < 0 || elapsedMs >= SPARKLES_MS)
        return;
    Rect r;
    dest->GetRect(&r);
    if (!RectIntersect(&r, r, clip))
        return;
    // Places come from the whole picture's size, not the clip, so a partial redraw matches the
    // pixels around it.
    for (const Sparkle& s : SparklesFor(dest->GetWidth(), dest->GetHeight())) {
        const int age = elapsedMs - s.bornMs;
        if (age < 0 || age >= SPARKLE_LIFE_MS)
            continue;
        DrawSparkle(dest, r, s, std::sin(3.14159265358979 * age / SPARKLE_LIFE_MS));
    }
}

Rect StarRectAt(CuePoint from, CuePoint to, CuePoint size, int32_t elapsedMs) {
    // Progress stays 0 until STAR_SHINE_MS. A star 20 wide is 60 wide until 500 ms, 40 at 1000 and
    // 20 from 1500 on.
    const double p = FlightProgress(elapsedMs - STAR_SHINE_MS, STAR_FLIGHT_MS);
    const int32_t w = Between(size.x * STAR_START_SCALE, size.x, p),
                  h = Between(size.y * STAR_START_SCALE, size.y, p);
    const int32_t x = Between(from.x, to.x, p) - w / 2, y = Between(from.y, to.y, p) - h / 2;
    return MakeRect(x, y, x + w, y + h);
}

namespace {
constexpr int32_t STAR_GAP = 6;
constexpr int32_t STAR_PATH_STEP_MS = 10;

int32_t ClampInto(int32_t centre, int32_t half, int32_t low, int32_t high) {
    // The low side wins when the range is narrower than the star.
    return std::max(low + half, std::min(centre, high - half));
}

bool PathCovers(const Rect& sticker, CuePoint from, CuePoint to, CuePoint size) {
    Rect r;
    for (int32_t t = 0; t <= STAR_SHINE_MS + STAR_FLIGHT_MS; t += STAR_PATH_STEP_MS)
        if (RectIntersect(&r, StarRectAt(from, to, size, t), sticker))
            return true;
    return false;
}
} // namespace

CuePoint StarStartBeside(const Rect& sticker, CuePoint size, CuePoint label, const Rect& screen) {
    // The extra 1 covers odd sizes: a star 63 wide reaches 31 left of its centre but 32 right.
    const int32_t halfW = size.x * STAR_START_SCALE / 2 + 1,
                  halfH = size.y * STAR_START_SCALE / 2 + 1;
    const int32_t cx = (sticker.left + sticker.right) / 2, cy = (sticker.top + sticker.bottom) / 2;
    const int32_t right = sticker.right + STAR_GAP + halfW, left = sticker.left - STAR_GAP - halfW;
    const bool labelRight = label.x >= cx;
    // Below first: the label is below the page, so from there the star only moves away. Then
    // beside it, the label's side first, then above.
    const CuePoint candidates[] = {
        {cx, sticker.bottom + STAR_GAP + halfH},
        {labelRight ? right : left, cy},
        {labelRight ? left : right, cy},
        {cx, sticker.top - STAR_GAP - halfH},
    };
    CuePoint first{};
    bool haveFirst = false;
    for (const CuePoint& c : candidates) {
        // Clamping can push a candidate back over the sticker, so the path is tested from the
        // clamped point.
        const CuePoint at{ClampInto(c.x, halfW, screen.left, screen.right),
                          ClampInto(c.y, halfH, screen.top, screen.bottom)};
        if (!haveFirst) {
            first = at;
            haveFirst = true;
        }
        if (!PathCovers(sticker, at, label, size))
            return at;
    }
    // With no clear path, the clamped place below the sticker is used.
    return first;
}
