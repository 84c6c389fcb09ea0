#include "tools/generator/Scenes.h"

#include "album/Catalogue.h"

namespace {

// Each channel moves a third of the way towards a shade: dark places lighten, light places
// darken, so every marked pixel differs from the scene under it.
uint32_t Mark(uint32_t p, bool edge) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    const int luma = (r * 3 + g * 6 + b) / 10;
    const double t = edge ? 0.42 : 0.22;
    const int target = luma > 110 ? 40 : 255;
    auto move = [&](int c) {
        int v = static_cast<int>(c + (target - c) * t);
        if (v == c)
            v += target > c ? 1 : -1;
        return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    return (move(r) << 16) | (move(g) << 8) | move(b);
}

} // namespace

void AddSilhouettes(Raster& scene, int page, const std::vector<Sticker>& stickers) {
    // 0 untouched, 1 inside a silhouette, 2 on its edge; overlapping homes merge.
    std::vector<uint8_t> marks(scene.pixels.size(), 0);
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        const StickerHome& home = StickerHomes[i];
        if (home.page != page + 1)
            continue;
        const Sticker& s = stickers[i];
        auto on = [&s](int x, int y) { return s.picture.Inside(x, y) && s.Opaque(x, y); };
        for (int y = 0; y < s.picture.height; ++y) {
            for (int x = 0; x < s.picture.width; ++x) {
                if (!on(x, y) || !scene.Inside(home.x + x, home.y + y))
                    continue;
                const bool edge = !on(x - 1, y) || !on(x + 1, y) || !on(x, y - 1) ||
                                  !on(x, y + 1) || !on(x - 2, y) || !on(x + 2, y) ||
                                  !on(x, y - 2) || !on(x, y + 2);
                uint8_t& m = marks[static_cast<size_t>(home.y + y) * scene.width + home.x + x];
                m = static_cast<uint8_t>(edge ? 2 : (m == 2 ? 2 : 1));
            }
        }
    }
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i])
            scene.pixels[i] = Mark(scene.pixels[i], marks[i] == 2);
}
