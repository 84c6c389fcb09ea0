#include "tools/generator/Scenes.h"

#include "album/Catalogue.h"

#include <algorithm>

namespace {

int Luma(uint32_t p) {
    return (((p >> 16) & 0xFF) * 3 + ((p >> 8) & 0xFF) * 6 + (p & 0xFF)) / 10;
}

uint32_t Towards(uint32_t p, uint32_t target, double t) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int c = (p >> shift) & 0xFF, g = (target >> shift) & 0xFF;
        out |= static_cast<uint32_t>(std::clamp(static_cast<int>(c + (g - c) * t), 0, 255))
               << shift;
    }
    return out;
}

// Lightness at which a shade turns from darkening to lightening: halfway between the dark
// and the pale tones' own lightness, where either moves the scene furthest.
constexpr int TURN = 150;
constexpr uint32_t DARK_FILL = 0x5A4A64, DARK_LINE = 0x3A2A48, PALE_FILL = 0xE8E4F4,
                   PALE_LINE = 0xFFFFFF;

// The inside of one sticker's shadow: one flat tone, the colour of the scene around it taken
// most of the way to dark on a light scene or to pale on a dark one. Flat, so nothing of the
// scenery under the shape shows through it and breaks it up.
uint32_t FillFor(const Raster& scene, int x0, int y0, int w, int h) {
    long sum[3] = {0, 0, 0}, n = 0;
    for (int y = std::max(0, y0); y < std::min(scene.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(scene.width, x0 + w); ++x) {
            const uint32_t p = scene.At(x, y);
            for (int c = 0; c < 3; ++c)
                sum[c] += (p >> (8 * c)) & 0xFF;
            ++n;
        }
    uint32_t mean = 0x808080;
    if (n) {
        mean = 0;
        for (int c = 0; c < 3; ++c)
            mean |= static_cast<uint32_t>(sum[c] / n) << (8 * c);
    }
    return Towards(mean, Luma(mean) > TURN ? DARK_FILL : PALE_FILL, 0.6);
}

} // namespace

void AddSilhouettes(Raster& scene, int page, const std::vector<Sticker>& stickers) {
    const Raster plain = scene;
    // Drawn over all of the scene. Later homes lie over earlier ones, as the stuck stickers
    // will; every home keeps its own outline.
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        const StickerHome& home = StickerHomes[i];
        if (home.page != page + 1)
            continue;
        const Sticker& s = stickers[i];
        const uint32_t fill = FillFor(plain, home.x - 10, home.y - 10, s.picture.width + 20,
                                     s.picture.height + 20);
        auto on = [&s](int x, int y) { return s.picture.Inside(x, y) && s.Opaque(x, y); };
        for (int y = 0; y < s.picture.height; ++y) {
            for (int x = 0; x < s.picture.width; ++x) {
                if (!on(x, y) || !scene.Inside(home.x + x, home.y + y))
                    continue;
                bool edge = false;
                for (int d = 1; d <= 3 && !edge; ++d)
                    edge = !on(x - d, y) || !on(x + d, y) || !on(x, y - d) || !on(x, y + d);
                const uint32_t under = plain.At(home.x + x, home.y + y);
                // The outline turns dark or pale with the scene right under it, so it stands
                // out even where the scene changes along the shape.
                uint32_t p = edge ? (Luma(under) > TURN ? DARK_LINE : PALE_LINE) : fill;
                if (p == under)
                    p ^= 1;
                scene.At(home.x + x, home.y + y) = p;
            }
        }
    }
}
