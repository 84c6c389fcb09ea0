#include "tools/generator/Scenes.h"

#include "album/Catalogue.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Luma(uint32_t p) {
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

// Below this lightness of all its homes' surroundings a scene is a dark one (night, space)
// and its shadows are pale; shadows are dark everywhere else, on water too.
constexpr int DARK_SCENE = 100;
// An outline takes its shadow's kind where that still steps this far (in lightness, 0-255)
// from the scene under it, and the other kind where it would melt into the scene.
constexpr int LINE_STEP = 64;
constexpr uint32_t DARK_LINE = 0x3A2A48, PALE_LINE = 0xFFFFFF, DARK_INK = 0x1E1628,
                   PALE_INK = 0xFFFFFF;

// How far around a shape its surroundings reach, and the contrast of a shadow against them
// that a child sees at a glance (the data set's tests ask 1.25; the rest is a margin the eye
// likes on busy scenery).
constexpr int RING = 6;
constexpr double AIM_CONTRAST = 1.35;

// A mean colour as its sums, 0x00RRGGBB.
struct Mean {
    std::array<double, 3> sum{0, 0, 0}; // red, green, blue
    long n = 0;
    void Add(uint32_t p) {
        for (int c = 0; c < 3; ++c)
            sum[c] += static_cast<double>((p >> (16 - 8 * c)) & 0xFF);
        ++n;
    }
    void Add(const Mean& m) {
        for (int c = 0; c < 3; ++c)
            sum[c] += m.sum[c];
        n += m.n;
    }
    // The lightness of the mean colour as the screen shows it, 0 to 1.
    double Lightness() const {
        if (!n)
            return 0;
        return (0.2126 * sum[0] + 0.7152 * sum[1] + 0.0722 * sum[2]) / (255.0 * n);
    }
    uint32_t Colour() const {
        if (!n)
            return 0x808080;
        uint32_t out = 0;
        for (int c = 0; c < 3; ++c)
            out |= static_cast<uint32_t>(sum[c] / n + 0.5) << (16 - 8 * c);
        return out;
    }
};

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// How much of the sticker's own colour a print keeps, and how far its tones go towards the
// ink at the least and at the most (where the sticker is white, the paper of the print takes
// PAPER of that). A pale print on a dark scene starts further towards its ink: chalk, not a
// dim copy of the sticker.
constexpr double TINT = 0.35, PAPER = 0.35, FAINTEST_DARK = 0.3, FAINTEST_PALE = 0.5,
                 STRONGEST = 1.0;

// The tone a print gives one pixel of its sticker: the scene's colour around the home taken
// towards the ink by the pixel's darkness (towards pale ink by its lightness on a dark scene),
// with the pixel's own colour added faintly as a shift away from its grey.
struct Print {
    uint32_t ground;
    bool dark;
    uint32_t Of(uint32_t p, double strength) const {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        const double grey = 0.2126 * r + 0.7152 * g + 0.0722 * b, light = grey / 255;
        const double depth = dark ? 1 - light : light;
        const uint32_t tone =
            Towards(ground, dark ? DARK_INK : PALE_INK, strength * (PAPER + (1 - PAPER) * depth));
        uint32_t out = 0;
        const int own[3] = {r, g, b};
        for (int c = 0; c < 3; ++c) {
            const int t = (tone >> (16 - 8 * c)) & 0xFF;
            out |= static_cast<uint32_t>(
                       std::clamp(static_cast<int>(t + TINT * (own[c] - grey) + 0.5), 0, 255))
                   << (16 - 8 * c);
        }
        return out;
    }
};

// One home's shape at its place on the page.
struct Shape {
    const Sticker* sticker;
    int x, y;
    bool On(int px, int py) const {
        const int sx = px - x, sy = py - y;
        return sticker->picture.Inside(sx, sy) && sticker->Opaque(sx, sy);
    }
};

// The scenery within RING pixels of the shape (a square around each of its pixels) that no
// home's shape of the page lies on: what a child compares the shadow with.
Mean RingOf(const Raster& plain, const Shape& s, const std::vector<uint8_t>& shapes) {
    const int w = s.sticker->picture.width, h = s.sticker->picture.height;
    Mean ring;
    for (int py = std::max(0, s.y - RING); py < std::min(plain.height, s.y + h + RING); ++py)
        for (int px = std::max(0, s.x - RING); px < std::min(plain.width, s.x + w + RING); ++px) {
            if (shapes[static_cast<size_t>(py) * plain.width + px])
                continue;
            bool near = false;
            for (int dy = -RING; dy <= RING && !near; ++dy)
                for (int dx = -RING; dx <= RING && !near; ++dx)
                    near = s.On(px + dx, py + dy);
            if (near)
                ring.Add(plain.At(px, py));
        }
    return ring;
}

} // namespace

void AddSilhouettes(Raster& scene, int page, const std::vector<Sticker>& stickers) {
    const Raster plain = scene;
    std::vector<Shape> shapes;
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        if (StickerHomes[i].page == page + 1)
            shapes.push_back({&stickers[i], StickerHomes[i].x, StickerHomes[i].y});
    // How many shapes lie on each pixel: where two do, the later one shows.
    std::vector<uint8_t> count(plain.pixels.size(), 0);
    for (const Shape& s : shapes)
        for (int y = 0; y < s.sticker->picture.height; ++y)
            for (int x = 0; x < s.sticker->picture.width; ++x)
                if (s.On(s.x + x, s.y + y) && plain.Inside(s.x + x, s.y + y))
                    ++count[static_cast<size_t>(s.y + y) * plain.width + s.x + x];

    std::vector<Mean> rings;
    Mean page_ring;
    for (const Shape& s : shapes) {
        rings.push_back(RingOf(plain, s, count));
        page_ring.Add(rings.back());
    }
    // One kind of shadow on a page, dark on a light scene and pale on a dark one: two kinds
    // read as two kinds of thing, and a pale one on dark water as part of the water.
    const bool dark = page_ring.Lightness() * 255 > DARK_SCENE;

    // Drawn over all of the scene. Later homes lie over earlier ones, as the stuck stickers
    // will; every home keeps its own outline.
    for (size_t k = 0; k < shapes.size(); ++k) {
        const Shape& s = shapes[k];
        auto on = [&s](int x, int y) { return s.On(s.x + x, s.y + y); };
        auto edge = [&on](int x, int y) {
            for (int d = 1; d <= 3; ++d)
                if (!on(x - d, y) || !on(x + d, y) || !on(x, y - d) || !on(x, y + d))
                    return true;
            return false;
        };
        // The outline turns dark or pale with the scene right under it, so it stands out even
        // where the scene changes along the shape.
        auto line = [dark](uint32_t under) {
            if (dark)
                return Luma(under) >= Luma(DARK_LINE) + LINE_STEP ? DARK_LINE : PALE_LINE;
            return Luma(under) <= Luma(PALE_LINE) - LINE_STEP ? PALE_LINE : DARK_LINE;
        };
        // What shows of this home's outline once drawn.
        Mean lines;
        for (int y = 0; y < s.sticker->picture.height; ++y)
            for (int x = 0; x < s.sticker->picture.width; ++x) {
                if (!on(x, y) || !plain.Inside(s.x + x, s.y + y) ||
                    count[static_cast<size_t>(s.y + y) * plain.width + s.x + x] != 1)
                    continue;
                if (edge(x, y))
                    lines.Add(line(plain.At(s.x + x, s.y + y)));
            }
        // The inside: a faint print of the sticker itself, so a child matches its picture and
        // not only its outline. Every tone is the colour of the scene around the shape taken
        // towards dark (or pale) ink, further where the sticker is darker (or lighter), with a
        // little of the sticker's own colour in it: its lines and shading read, the red and
        // the blue butterfly differ, and with no white border nor full colour it does not
        // pass for a sticker already stuck. Only the sticker decides a tone, so nothing of
        // the scenery under the shape shows through and breaks it up. The print is taken
        // stronger until it is seen against its surroundings.
        const Mean& ring = rings[k];
        const Print print{ring.Colour(), dark};
        std::vector<uint32_t> showing; // the sticker's pixels the print shows
        for (int y = 0; y < s.sticker->picture.height; ++y)
            for (int x = 0; x < s.sticker->picture.width; ++x)
                if (on(x, y) && plain.Inside(s.x + x, s.y + y) &&
                    count[static_cast<size_t>(s.y + y) * plain.width + s.x + x] == 1 && !edge(x, y))
                    showing.push_back(s.sticker->picture.At(x, y));
        auto seen = [&](double strength) {
            Mean shown = lines;
            for (uint32_t p : showing)
                shown.Add(print.Of(p, strength));
            return Contrast(shown.Lightness(), ring.Lightness()) >= AIM_CONTRAST;
        };
        // Every tone only deepens as the print grows stronger, so the faintest print that is
        // seen lies between a faint one and a strong one: halve the gap a few times.
        const double faintest = dark ? FAINTEST_DARK : FAINTEST_PALE;
        double strength = STRONGEST;
        if (seen(faintest)) {
            strength = faintest;
        } else {
            double weak = faintest;
            for (int step = 0; step < 12; ++step) {
                const double mid = (weak + strength) / 2;
                (seen(mid) ? strength : weak) = mid;
            }
        }
        for (int y = 0; y < s.sticker->picture.height; ++y)
            for (int x = 0; x < s.sticker->picture.width; ++x) {
                if (!on(x, y) || !scene.Inside(s.x + x, s.y + y))
                    continue;
                const uint32_t under = plain.At(s.x + x, s.y + y);
                uint32_t p =
                    edge(x, y) ? line(under) : print.Of(s.sticker->picture.At(x, y), strength);
                if (p == under)
                    p ^= 1;
                scene.At(s.x + x, s.y + y) = p;
            }
    }
}
