// The homes as a child meets them, measured from the home table and the generated pictures:
// every home shows whole (no other home covers it, none reaches off its page, no scenery is
// drawn over its silhouette), and the rows of the first two pages are the album's own.

#include "album/Catalogue.h"
#include "support/DatasetFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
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
    static std::vector<Picture>* stickers;
};
std::vector<Picture>* DatasetHomes::stickers = nullptr;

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

// A silhouette lies over all of its scene: inside it nothing of the scenery shows, only the
// silhouette's own flat tone and its outline (dark on a light scene, pale on a dark one).
// Scenery drawn through a shape would bring the scene's many colours into it.
TEST_F(DatasetHomes, NoSceneryShowsThroughASilhouette) {
    constexpr size_t MOST_COLOURS = 3; // one fill, a dark and a pale outline
    for (int page = 1; page <= MAX_ALBUM_PAGES; ++page) {
        const Picture scene = Load(PageBackgroundFileNames[static_cast<size_t>(page - 1)]);
        ASSERT_FALSE(scene.pixels.empty()) << "page " << page;
        const std::vector<HomeShape> shapes = ShapesOn(page);
        for (const HomeShape& s : shapes) {
            const StickerHome& h = StickerHomes[s.index];
            std::set<uint32_t> colours;
            for (int y = 0; y < s.picture->height; ++y)
                for (int x = 0; x < s.picture->width; ++x) {
                    const int px = h.x + x, py = h.y + y;
                    if (s.picture->At(x, y) == MAGENTA || !scene.Inside(px, py))
                        continue;
                    // Where another home's shape lies over this one, that one's colours show.
                    const bool shared =
                        std::any_of(shapes.begin(), shapes.end(), [&](const HomeShape& t) {
                            return t.index != s.index && t.On(px, py);
                        });
                    if (!shared)
                        colours.insert(scene.At(px, py) & ~1u); // marked even where equal
                }
            EXPECT_LE(colours.size(), MOST_COLOURS)
                << "scenery shows through sticker " << s.index << " on page " << page;
        }
    }
}

} // namespace
