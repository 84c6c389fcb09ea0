// The homes as a child meets them, measured from the home table and the generated pictures:
// every home shows whole (no other home covers it, none reaches off its page, no scenery is
// drawn over it), it is a faint print of its own sticker (its lines, its tint), and the rows
// of the first two pages are the album's own.

#include "album/Catalogue.h"
#include "support/DatasetFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace dataset;

// A home's sticker shape on its page: the opaque pixels of its picture at its home.
struct HomeShape {
    int index = 0;
    const Picture* picture = nullptr;
    int opaque = 0;
    bool On(int px, int py) const {
        const int x = px - StickerHomes[index].x, y = py - StickerHomes[index].y;
        return picture->Inside(x, y) && picture->At(x, y) != MAGENTA;
    }
};

class DatasetHomes : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        stickers = new std::vector<Picture>;
        for (const char* name : StickerSpriteFileNames)
            stickers->push_back(Load(name));
    }
    static void TearDownTestSuite() {
        delete stickers;
        stickers = nullptr;
    }
    // The homes of page `page` (from 1), in index order.
    static std::vector<HomeShape> ShapesOn(int page) {
        std::vector<HomeShape> shapes;
        for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
            if (StickerHomes[i].page != page)
                continue;
            HomeShape s{i, &(*stickers)[i], 0};
            for (uint32_t p : s.picture->pixels)
                s.opaque += p != MAGENTA;
            shapes.push_back(s);
        }
        return shapes;
    }
    // Each pixel of the page marked with whether some home's shape of page `page` lies on it.
    static std::vector<uint8_t> ShapesMask(const Picture& scene,
                                           const std::vector<HomeShape>& shapes) {
        std::vector<uint8_t> mask(scene.pixels.size(), 0);
        for (const HomeShape& s : shapes)
            ForEachPixel(s, scene, [&](int px, int py) { mask[Cell(scene, px, py)] = 1; });
        return mask;
    }
    static size_t Cell(const Picture& scene, int px, int py) {
        return static_cast<size_t>(py) * scene.width + px;
    }
    // Calls f(px, py) for each pixel of the shape that lies on the page.
    template <class F> static void ForEachPixel(const HomeShape& s, const Picture& scene, F f) {
        const StickerHome& h = StickerHomes[s.index];
        for (int y = 0; y < s.picture->height; ++y)
            for (int x = 0; x < s.picture->width; ++x)
                if (s.picture->At(x, y) != MAGENTA && scene.Inside(h.x + x, h.y + y))
                    f(h.x + x, h.y + y);
    }
    // The shape grown by `by` pixels in every direction (a square around each pixel), as a
    // mask over the shape's box grown by as much: (x, y) of the page at mask[(y - y0) * w + x -
    // x0].
    struct Grown {
        int x0 = 0, y0 = 0, w = 0, h = 0;
        std::vector<uint8_t> mask;
        bool On(int px, int py) const {
            const int x = px - x0, y = py - y0;
            return x >= 0 && y >= 0 && x < w && y < h && mask[static_cast<size_t>(y) * w + x];
        }
    };
    static Grown Grow(const HomeShape& s, int by) {
        const StickerHome& home = StickerHomes[s.index];
        Grown g{
            home.x - by, home.y - by, s.picture->width + 2 * by, s.picture->height + 2 * by, {}};
        std::vector<uint8_t> rows(static_cast<size_t>(g.w) * g.h, 0);
        g.mask.assign(rows.size(), 0);
        for (int y = 0; y < s.picture->height; ++y)
            for (int x = 0; x < s.picture->width; ++x)
                if (s.picture->At(x, y) != MAGENTA)
                    for (int d = 0; d <= 2 * by; ++d)
                        rows[static_cast<size_t>(y + by) * g.w + x + d] = 1;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                if (rows[static_cast<size_t>(y) * g.w + x])
                    for (int d = -by; d <= by; ++d)
                        if (y + d >= 0 && y + d < g.h)
                            g.mask[static_cast<size_t>(y + d) * g.w + x] = 1;
        return g;
    }
    // How wide a home's outline is, inside its shape.
    static constexpr int OUTLINE = 3;
    // A pixel of a home's shape at (x, y) of its picture and (px, py) of its page.
    struct Inner {
        int x, y, px, py;
    };
    // The pixels of the shape whose every pixel within `depth` (a square around it) is the
    // shape's own, lies on the page and under no other home of it.
    static std::vector<Inner> InnerPixels(const HomeShape& s, const std::vector<HomeShape>& shapes,
                                          const Picture& scene, int depth) {
        const StickerHome& h = StickerHomes[s.index];
        const int w = s.picture->width, ht = s.picture->height;
        std::vector<uint8_t> own(static_cast<size_t>(w) * ht, 0);
        for (int y = 0; y < ht; ++y)
            for (int x = 0; x < w; ++x)
                own[static_cast<size_t>(y) * w + x] =
                    s.picture->At(x, y) != MAGENTA && scene.Inside(h.x + x, h.y + y) &&
                    std::none_of(shapes.begin(), shapes.end(), [&](const HomeShape& t) {
                        return t.index != s.index && t.On(h.x + x, h.y + y);
                    });
        std::vector<Inner> inner;
        for (int y = depth; y < ht - depth; ++y)
            for (int x = depth; x < w - depth; ++x) {
                bool all = true;
                for (int dy = -depth; dy <= depth && all; ++dy)
                    for (int dx = -depth; dx <= depth && all; ++dx)
                        all = own[static_cast<size_t>(y + dy) * w + x + dx];
                if (all)
                    inner.push_back({x, y, h.x + x, h.y + y});
            }
        return inner;
    }
    static std::vector<Picture>* stickers;
};
std::vector<Picture>* DatasetHomes::stickers = nullptr;

// A pixel's lightness as the eye weighs red, green and blue (0x00BBGGRR), 0 to 255.
double Luma(uint32_t p) {
    return 0.2126 * (p & 0xFF) + 0.7152 * ((p >> 8) & 0xFF) + 0.0722 * ((p >> 16) & 0xFF);
}

// Pearson's correlation of two equally long series; 0 where either does not vary.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= static_cast<double>(a.size());
    mb /= static_cast<double>(b.size());
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// Of two homes on one page, neither may hide more than 5 % of the smaller one's shape: a
// child must see every silhouette, also once the other sticker is stuck.
TEST_F(DatasetHomes, NoHomeCoversAnotherOnItsPage) {
    constexpr int MOST_PERCENT = 5;
    int pairs = 0;
    for (int page = 1; page <= MAX_ALBUM_PAGES; ++page) {
        const std::vector<HomeShape> shapes = ShapesOn(page);
        for (size_t a = 0; a < shapes.size(); ++a)
            for (size_t b = a + 1; b < shapes.size(); ++b) {
                const HomeShape &s = shapes[a], &t = shapes[b];
                ASSERT_GT(s.opaque, 0) << "sticker " << s.index;
                ASSERT_GT(t.opaque, 0) << "sticker " << t.index;
                int common = 0;
                const StickerHome& h = StickerHomes[s.index];
                for (int y = 0; y < s.picture->height; ++y)
                    for (int x = 0; x < s.picture->width; ++x)
                        common += s.picture->At(x, y) != MAGENTA && t.On(h.x + x, h.y + y);
                const int smaller = std::min(s.opaque, t.opaque);
                EXPECT_LE(100 * common, MOST_PERCENT * smaller)
                    << "stickers " << s.index << " and " << t.index << " on page " << page
                    << " cover " << 100.0 * common / smaller << " % of the smaller one";
                ++pairs;
            }
    }
    EXPECT_GT(pairs, 0);
}

// The lightness of a colour as the screen shows it, 0 for black to 1 for white: its red,
// green and blue (0-255) weighed as the eye weighs them. Taken from the colour values as they
// are, not from the light they make: the eye's lightness follows the values far more
// closely, and a ratio of light would call a dark shadow on dark scenery clearer than it is.
double Lightness(double r, double g, double b) {
    return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
}

struct MeanColour {
    double sum[3] = {0, 0, 0};
    long n = 0;
    void Add(uint32_t p) {
        for (int c = 0; c < 3; ++c)
            sum[c] += (p >> (8 * c)) & 0xFF;
        ++n;
    }
    // Pixels are 0x00BBGGRR: red is the low byte.
    double Lightness() const { return n ? ::Lightness(sum[0] / n, sum[1] / n, sum[2] / n) : 0; }
};

// The contrast of two lightnesses, 1 for none to 21 for black on white: the lighter + 0.05
// over the darker + 0.05, as screen text is measured.
double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A child spots a silhouette as a patch darker (or paler) than what lies around it.
struct Seen {
    double shadow = 0, around = 0; // lightness of the silhouette's and its ring's mean colour
    double Contrast() const { return ::Contrast(shadow, around); }
};

class DatasetSilhouettes : public DatasetHomes {
  protected:
    // Each silhouette of page `page` as seen: its mean colour over the pixels where no other
    // home's shape lies, against the mean colour of the scenery in a ring RING pixels wide
    // around it that holds no home's shape.
    static std::vector<std::pair<int, Seen>> SeenOn(int page) {
        constexpr int RING = 6;
        std::vector<std::pair<int, Seen>> seen;
        const Picture scene = Load(PageBackgroundFileNames[static_cast<size_t>(page - 1)]);
        if (scene.pixels.empty())
            return seen;
        const std::vector<HomeShape> shapes = ShapesOn(page);
        const std::vector<uint8_t> anyShape = ShapesMask(scene, shapes);
        for (const HomeShape& s : shapes) {
            MeanColour inside, ring;
            ForEachPixel(s, scene, [&](int px, int py) {
                const bool shared =
                    std::any_of(shapes.begin(), shapes.end(), [&](const HomeShape& t) {
                        return t.index != s.index && t.On(px, py);
                    });
                if (!shared)
                    inside.Add(scene.At(px, py));
            });
            const Grown around = Grow(s, RING);
            for (int y = 0; y < around.h; ++y)
                for (int x = 0; x < around.w; ++x) {
                    const int px = around.x0 + x, py = around.y0 + y;
                    if (around.On(px, py) && scene.Inside(px, py) && !anyShape[Cell(scene, px, py)])
                        ring.Add(scene.At(px, py));
                }
            EXPECT_GT(inside.n, 0) << "sticker " << s.index << " on page " << page;
            EXPECT_GT(ring.n, 0) << "sticker " << s.index << " on page " << page;
            seen.push_back({s.index, {inside.Lightness(), ring.Lightness()}});
        }
        return seen;
    }
};

// 1.25 is seen at a glance from a child's seat; below it a shadow melts into busy scenery.
TEST_F(DatasetSilhouettes, EveryOneStandsOutFromTheSceneryAroundIt) {
    constexpr double LEAST_CONTRAST = 1.25;
    double weakest = 21;
    for (int page = 1; page <= MAX_ALBUM_PAGES; ++page) {
        const auto seen = SeenOn(page);
        EXPECT_FALSE(seen.empty()) << "page " << page;
        for (const auto& [index, s] : seen) {
            weakest = std::min(weakest, s.Contrast());
            EXPECT_GE(s.Contrast(), LEAST_CONTRAST)
                << "the silhouette of sticker " << index << " on page " << page
                << " has a contrast of only " << s.Contrast() << " against the scenery around it";
        }
    }
    RecordProperty("weakest_contrast", std::to_string(weakest));
}

// The shadows of one page are of one kind, all darker than their surroundings or all paler:
// two kinds read as two kinds of thing, and a pale shadow on dark water as part of the water.
TEST_F(DatasetSilhouettes, AreOfOneKindOnEachPage) {
    for (int page = 1; page <= MAX_ALBUM_PAGES; ++page) {
        const auto seen = SeenOn(page);
        for (const auto& [index, s] : seen)
            EXPECT_EQ(s.shadow < s.around, seen.front().second.shadow < seen.front().second.around)
                << "the silhouette of sticker " << index << " on page " << page << " is "
                << (s.shadow < s.around ? "darker" : "paler") << " than its surroundings, that of "
                << seen.front().first << " is not";
    }
}

// Two silhouettes that touch read as one shape: between any two of a page lie at least
// MIN_GAP pixels of scenery, in every direction.
TEST_F(DatasetSilhouettes, NoTwoTouchOnTheirPage) {
    constexpr int MIN_GAP = 4;
    for (int page = 1; page <= MAX_ALBUM_PAGES; ++page) {
        const std::vector<HomeShape> shapes = ShapesOn(page);
        for (size_t a = 0; a < shapes.size(); ++a) {
            const Grown near = Grow(shapes[a], MIN_GAP);
            for (size_t b = a + 1; b < shapes.size(); ++b) {
                const HomeShape& t = shapes[b];
                const StickerHome& h = StickerHomes[t.index];
                int close = 0;
                for (int y = 0; y < t.picture->height; ++y)
                    for (int x = 0; x < t.picture->width; ++x)
                        close += t.picture->At(x, y) != MAGENTA && near.On(h.x + x, h.y + y);
                EXPECT_EQ(close, 0)
                    << "the silhouettes of stickers " << shapes[a].index << " and " << t.index
                    << " on page " << page << " lie closer than " << MIN_GAP << " pixels (" << close
                    << " pixels of " << t.index << ")";
            }
        }
    }
}

// The garden's hills stand in front of its fence: where one rises, the fence behind it is
// hidden, not seen through the hill's fading foot as a pale band across the pickets. Read
// down the middle of each picket (every 36 pixels from x = 16, from the picket's point at
// y = 306 to its foot at 370): a pixel there is the picket's white, the lawn's green, or a
// few of the hill's outline, never a run of lawn faded towards white.
TEST(DatasetGarden, NoFadedBandRunsThroughTheFence) {
    constexpr int GARDEN_PAGE = 16, MOST_MIXED = 4;
    const Picture plain = Load("\\review\\plain-p0016.dat");
    ASSERT_FALSE(plain.pixels.empty());
    for (int x = 16; x < plain.width; x += 36) {
        int mixed = 0;
        for (int y = 306; y < 370; ++y) {
            const uint32_t p = plain.At(x, y);
            const int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
            const bool white = r > 245 && g > 245 && b > 245;
            // Paler than the lawn (0x8ED36E) and still green: the lawn let through.
            mixed += !white && g > r && g > b && r > 0x8E + 6 && b > 0x6E + 6;
        }
        EXPECT_LE(mixed, MOST_MIXED)
            << "a faded band runs through the fence on page " << GARDEN_PAGE << " at x = " << x;
    }
}

// Stuck at home, no sticker is cut by the page's edge.
TEST_F(DatasetHomes, EveryStickerLiesWhollyInsideItsPage) {
    for (int page = 1; page <= MAX_ALBUM_PAGES; ++page)
        for (const HomeShape& s : ShapesOn(page)) {
            const StickerHome& h = StickerHomes[s.index];
            int outside = 0;
            for (int y = 0; y < s.picture->height; ++y)
                for (int x = 0; x < s.picture->width; ++x) {
                    const int px = h.x + x, py = h.y + y;
                    outside += s.picture->At(x, y) != MAGENTA &&
                               (px < 0 || py < 0 || px >= PAGE_WIDTH || py >= PAGE_HEIGHT);
                }
            EXPECT_EQ(outside, 0) << "sticker " << s.index << " on page " << page << " at (" << h.x
                                  << ", " << h.y << ") reaches off the page";
        }
}

// The first two pages are the album every copy shows: their homes never move, and no other
// sticker moves onto them.
TEST(DatasetHomeTable, KeepsTheRowsOfPagesOneAndTwo) {
    const struct {
        int index, page, x, y;
    } rows[] = {
        {0, 1, 100, 205},  {1, 1, 634, 252},  {8, 2, 463, 390},  {13, 2, 558, 229},
        {17, 2, 644, 386}, {18, 2, 370, 206}, {20, 1, 237, 368}, {32, 1, 275, 160},
        {33, 1, 436, 160}, {63, 2, 256, 265}, {64, 2, 118, 387}, {65, 2, 11, 296},
        {67, 1, 449, 379}, {88, 1, 116, 417},
    };
    std::set<int> listed;
    for (const auto& r : rows) {
        listed.insert(r.index);
        const StickerHome& h = StickerHomes[r.index];
        EXPECT_EQ(h.page, r.page) << "sticker " << r.index;
        EXPECT_EQ(h.x, r.x) << "sticker " << r.index << " on page " << r.page;
        EXPECT_EQ(h.y, r.y) << "sticker " << r.index << " on page " << r.page;
    }
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        if (listed.count(i) == 0) {
            EXPECT_GT(StickerHomes[i].page, 2)
                << "sticker " << i << " moved onto page " << StickerHomes[i].page;
        }
    }
}

// Inside its outline a home is a print of its sticker and nothing else: a pixel's tone comes
// from the sticker's pixel there alone, so one colour of the sticker shows as one tone
// wherever it lies. Scenery drawn through a home would give one colour of the sticker many
// tones. The outline (3 pixels, dark or pale with the scene under it) is left out.
TEST_F(DatasetHomes, NoSceneryShowsThroughAHome) {
    for (int page = 1; page <= MAX_ALBUM_PAGES; ++page) {
        const Picture scene = Load(PageBackgroundFileNames[static_cast<size_t>(page - 1)]);
        ASSERT_FALSE(scene.pixels.empty()) << "page " << page;
        const std::vector<HomeShape> shapes = ShapesOn(page);
        for (const HomeShape& s : shapes) {
            std::map<uint32_t, uint32_t> tone;
            int through = 0;
            for (const Inner& p : InnerPixels(s, shapes, scene, OUTLINE + 1)) {
                const uint32_t shown = scene.At(p.px, p.py) & ~1u; // marked even where equal
                through += tone.emplace(s.picture->At(p.x, p.y), shown).first->second != shown;
            }
            EXPECT_EQ(through, 0) << "scenery shows through the home of sticker " << s.index
                                  << " on page " << page << " (" << through << " pixels)";
        }
    }
}

// A child matches a home's picture, not only its outline: inside it, the page draws its own
// sticker's lines and shading. Measured on the shape eroded by 4 pixels, so the outline does
// not count: the luminance steps across and down the page (to the next pixel on either side)
// against the sticker's own there, correlated over the home. A faithful faint print scores
// close to 1 (its tones are the sticker's, scaled), a flat shadow or scenery 0; at 0.7 at
// least half the variation of the page's steps (0.7 squared) is the sticker's.
TEST_F(DatasetHomes, EachShowsItsOwnStickersLines) {
    constexpr double LEAST_CORRELATION = 0.7;
    double weakest = 1;
    for (int page = 1; page <= MAX_ALBUM_PAGES; ++page) {
        const Picture scene = Load(PageBackgroundFileNames[static_cast<size_t>(page - 1)]);
        ASSERT_FALSE(scene.pixels.empty()) << "page " << page;
        const std::vector<HomeShape> shapes = ShapesOn(page);
        for (const HomeShape& s : shapes) {
            // A pixel counts where its neighbours, too, are the home's own.
            const std::vector<Inner> inner = InnerPixels(s, shapes, scene, OUTLINE + 2);
            std::vector<double> own, shown;
            for (const Inner& p : inner)
                for (const auto& d : {std::pair{1, 0}, std::pair{0, 1}}) {
                    own.push_back(Luma(s.picture->At(p.x + d.first, p.y + d.second)) -
                                  Luma(s.picture->At(p.x - d.first, p.y - d.second)));
                    shown.push_back(Luma(scene.At(p.px + d.first, p.py + d.second)) -
                                    Luma(scene.At(p.px - d.first, p.py - d.second)));
                }
            ASSERT_FALSE(own.empty()) << "sticker " << s.index << " on page " << page;
            const double r = Correlation(own, shown);
            weakest = std::min(weakest, r);
            EXPECT_GE(r, LEAST_CORRELATION)
                << "the home of sticker " << s.index << " on page " << page
                << " shows its sticker's lines with a correlation of only " << r;
        }
    }
    RecordProperty("weakest_correlation", std::to_string(weakest));
}

// An empty home must not pass for its sticker already stuck: a child sees at a glance that
// the place still waits. Over the inside of each home (its outline left out), the page's
// colour lies on average at least 40 (of 255, as the distance of red, green and blue) from
// the sticker's own there, a shade plainly paler or darker; a stuck sticker lies at 0.
TEST_F(DatasetHomes, NoHomePassesForItsStickerStuck) {
    constexpr double LEAST_DISTANCE = 40;
    double nearest = 255;
    for (int page = 1; page <= MAX_ALBUM_PAGES; ++page) {
        const Picture scene = Load(PageBackgroundFileNames[static_cast<size_t>(page - 1)]);
        ASSERT_FALSE(scene.pixels.empty()) << "page " << page;
        const std::vector<HomeShape> shapes = ShapesOn(page);
        for (const HomeShape& s : shapes) {
            const std::vector<Inner> inner = InnerPixels(s, shapes, scene, OUTLINE + 1);
            ASSERT_FALSE(inner.empty()) << "sticker " << s.index << " on page " << page;
            double sum = 0;
            for (const Inner& p : inner) {
                const uint32_t a = s.picture->At(p.x, p.y), b = scene.At(p.px, p.py);
                double d2 = 0;
                for (int c = 0; c < 3; ++c) {
                    const double d = static_cast<double>((a >> (8 * c)) & 0xFF) -
                                     static_cast<double>((b >> (8 * c)) & 0xFF);
                    d2 += d * d;
                }
                sum += std::sqrt(d2);
            }
            const double mean = sum / static_cast<double>(inner.size());
            nearest = std::min(nearest, mean);
            EXPECT_GE(mean, LEAST_DISTANCE)
                << "the home of sticker " << s.index << " on page " << page
                << " looks like the sticker stuck (" << mean << " from its colours)";
        }
    }
    RecordProperty("nearest_to_stuck", std::to_string(nearest));
}

// Stickers of one outline differ at home by their colours: each home holds a faint tint of its
// own sticker's, so the difference of two homes' mean colours leans the way the difference of
// their stickers' does (a positive dot product, in red, green and blue).
TEST_F(DatasetHomes, StickersOfOneOutlineDifferByTheirTint) {
    const struct {
        const char* what;
        int a, b;
    } pairs[] = {
        {"the red and the blue butterfly", 32, 33},
        {"the taxi and the police car", 220, 103},
        {"the apple and the orange", 214, 204},
        {"the lemon and the orange", 127, 204},
    };
    for (const auto& pair : pairs) {
        const int page = StickerHomes[pair.a].page;
        ASSERT_EQ(StickerHomes[pair.b].page, page) << pair.what;
        const Picture scene = Load(PageBackgroundFileNames[static_cast<size_t>(page - 1)]);
        ASSERT_FALSE(scene.pixels.empty()) << "page " << page;
        const std::vector<HomeShape> shapes = ShapesOn(page);
        auto means = [&](int index) {
            const HomeShape& s = *std::find_if(
                shapes.begin(), shapes.end(), [&](const HomeShape& h) { return h.index == index; });
            std::array<double, 6> m{}; // the sticker's red, green, blue; the home's
            const std::vector<Inner> inner = InnerPixels(s, shapes, scene, OUTLINE + 1);
            for (const Inner& p : inner)
                for (int c = 0; c < 3; ++c) {
                    m[c] += (s.picture->At(p.x, p.y) >> (8 * c)) & 0xFF;
                    m[3 + c] += (scene.At(p.px, p.py) >> (8 * c)) & 0xFF;
                }
            for (double& v : m)
                v /= std::max<size_t>(1, inner.size());
            return m;
        };
        const auto a = means(pair.a), b = means(pair.b);
        double lean = 0;
        for (int c = 0; c < 3; ++c)
            lean += (a[c] - b[c]) * (a[3 + c] - b[3 + c]);
        EXPECT_GT(lean, 0) << "the homes of " << pair.what << " (stickers " << pair.a << " and "
                           << pair.b << ") on page " << page << " do not differ as they do";
    }
}

} // namespace
