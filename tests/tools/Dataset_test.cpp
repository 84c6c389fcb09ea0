// Checks the generated data set the way the program and a child meet it: every picture at
// the size its tiles need, stickers cut cleanly out of the key colour, each home marked on
// its page, the counter pieces fitting together, and sounds and music the players accept.

#include "album/Catalogue.h"
#include "sound/MidiFile.h"
#include "sound/MidiProtocol.h"
#include "sound/MusicCheck.h"
#include "sound/SoundTable.h"
#include "support/DatasetFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace dataset;

void ExpectFits(const CTileTable& table) {
    SCOPED_TRACE(table.fileName);
    int w = 0, h = 0;
    for (int i = 0; i < table.tileCount; ++i) {
        w = std::max(w, table.tiles[i].x + table.tiles[i].width);
        h = std::max(h, table.tiles[i].y + table.tiles[i].height);
    }
    const Picture p = Load(table.fileName);
    EXPECT_EQ(p.width, w);
    EXPECT_EQ(p.height, h);
}

TEST(DatasetPictures, MatchTheirTileTables) {
    for (const CTileTable* t :
         {&TitlePictureTable, &TitleBackgroundTable, &HorizontalBandsTable, &VerticalBandsTable,
          &PageLabelsTable, &CounterNumbersTable, &CounterCaptionsTable})
        ExpectFits(*t);
    for (const CTileTable& t : StartButtonTileTables)
        ExpectFits(t);
    for (const CTileTable& t : CommandButtonTileTables)
        ExpectFits(t);
    for (const CTileTable& t : SheetTabTileTables)
        ExpectFits(t);
    for (const CTileTable& t : StickerButtonTileTables)
        ExpectFits(t);
}

TEST(DatasetPictures, PagesAndCornersHaveTheirSizes) {
    for (const char* name : PageBackgroundFileNames) {
        const Picture p = Load(name);
        EXPECT_EQ(p.width, PAGE_WIDTH) << name;
        EXPECT_EQ(p.height, PAGE_HEIGHT) << name;
    }
    const Picture corners = Load(PageCornersFileName);
    ASSERT_EQ(corners.width, 4 * CORNER_SIZE);
    ASSERT_EQ(corners.height, CORNER_SIZE);
    // Each frame is keyed towards the page's inside and solid at the page's own corner.
    const struct {
        int column, cornerX, cornerY;
    } frames[] = {{0, 0, 0}, {1, 7, 0}, {2, 0, 7}, {3, 7, 7}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.column);
        EXPECT_NE(corners.At(f.column * 8 + f.cornerX, f.cornerY), MAGENTA);
        EXPECT_EQ(corners.At(f.column * 8 + 7 - f.cornerX, 7 - f.cornerY), MAGENTA);
    }
}

// Every key pixel touches only key pixels or the white border: no fringe on the page.
TEST(DatasetStickers, AreCutCleanlyOutOfTheKeyColour) {
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        SCOPED_TRACE(StickerSpriteFileNames[i]);
        const Picture p = Load(StickerSpriteFileNames[i]);
        ASSERT_GE(p.width, 48);
        ASSERT_LE(p.width, 120);
        ASSERT_GE(p.height, 48);
        ASSERT_LE(p.height, 120);
        int opaque = 0, fringe = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                if (p.At(x, y) != MAGENTA) {
                    ++opaque;
                    continue;
                }
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (p.Inside(x + dx, y + dy) && p.At(x + dx, y + dy) != MAGENTA &&
                            p.At(x + dx, y + dy) != WHITE)
                            ++fringe;
            }
        EXPECT_EQ(fringe, 0);
        EXPECT_GT(opaque, p.width * p.height / 4);
        // Every drawing fills its sticker alike, whatever margin it was drawn with: the cut
        // shape reaches across nearly all of the picture in its longer direction.
        int x0 = p.width, x1 = -1, y0 = p.height, y1 = -1;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.At(x, y) != MAGENTA) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        EXPECT_GE(10 * (std::max(x1 - x0, y1 - y0) + 1), 9 * p.width);
        // Key all round the edge: the sticker is cut out, not a square.
        EXPECT_EQ(p.At(0, 0), MAGENTA);
        EXPECT_EQ(p.At(p.width - 1, p.height - 1), MAGENTA);
    }
}

// On each page, the pixels that differ from the plain scene are exactly those under the
// stickers whose home is there, so a stuck sticker hides its outline completely.
TEST(DatasetPages, MarkEveryHomeUnderItsSticker) {
    std::vector<Picture> stickers;
    for (const char* name : StickerSpriteFileNames)
        stickers.push_back(Load(name));
    for (int k = 0; k < MAX_ALBUM_PAGES; ++k) {
        SCOPED_TRACE(k + 1);
        const Picture page = Load(PageBackgroundFileNames[k]);
        char plainName[40];
        std::snprintf(plainName, sizeof plainName, "\\review\\plain-p%04d.dat", k + 1);
        const Picture plain = Load(plainName);
        ASSERT_FALSE(page.pixels.empty());
        ASSERT_EQ(plain.pixels.size(), page.pixels.size());
        std::vector<uint8_t> covered(page.pixels.size(), 0);
        int homes = 0;
        for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
            if (StickerHomes[i].page != k + 1)
                continue;
            ++homes;
            const Picture& s = stickers[i];
            int unmarked = 0, inside = 0, opaque = 0;
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) {
                    const int px = StickerHomes[i].x + x, py = StickerHomes[i].y + y;
                    opaque += s.At(x, y) != MAGENTA;
                    if (s.At(x, y) == MAGENTA || !page.Inside(px, py))
                        continue;
                    ++inside;
                    covered[static_cast<size_t>(py) * page.width + px] = 1;
                    unmarked += page.At(px, py) == plain.At(px, py);
                }
            // At home a sticker lies mostly on its page, even where its home is near an edge.
            EXPECT_GE(4 * inside, 3 * opaque) << "sticker " << i << " lies off its page";
            EXPECT_EQ(unmarked, 0) << "sticker " << i;
        }
        EXPECT_GT(homes, 0);
        int strays = 0;
        for (size_t j = 0; j < covered.size(); ++j)
            strays += !covered[j] && page.pixels[j] != plain.pixels[j];
        EXPECT_EQ(strays, 0);
    }
}

int Luma(uint32_t bgr) {
    return ((bgr & 0xFF) * 3 + ((bgr >> 8) & 0xFF) * 6 + ((bgr >> 16) & 0xFF)) / 10;
}

// A child finds a sticker's place by its shadow, so every shadow must stand out from what
// lies around it. Measured across its outline: for each shadow pixel next to a pixel outside
// the shape, the difference in lightness (0-255) between the two. Another home's shadow
// counts as surroundings, so of two overlapping shadows each one's own outline must read;
// only the part of an outline that a later home's shadow does not cover is measured.
// Most of the outline must be clear: the median step has to reach 60, a step plainly seen
// on a screen at arm's length (about 24% of the full range, well above the 5-10% at which
// children start to miss an edge), and no more than a fifth of it may fall below 30.
TEST(DatasetPages, SilhouettesStandOutFromTheirSurroundings) {
    constexpr int MEDIAN_AT_LEAST = 60, WEAK_BELOW = 30;
    std::vector<Picture> stickers;
    for (const char* name : StickerSpriteFileNames)
        stickers.push_back(Load(name));
    int weakest = 255;
    for (int k = 0; k < MAX_ALBUM_PAGES; ++k) {
        const Picture page = Load(PageBackgroundFileNames[k]);
        ASSERT_FALSE(page.pixels.empty());
        // The last home whose shape covers each pixel.
        std::vector<int> top(page.pixels.size(), -1);
        for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
            if (StickerHomes[i].page != k + 1)
                continue;
            const Picture& s = stickers[i];
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                    if (s.At(x, y) != MAGENTA &&
                        page.Inside(StickerHomes[i].x + x, StickerHomes[i].y + y))
                        top[static_cast<size_t>(StickerHomes[i].y + y) * page.width +
                            StickerHomes[i].x + x] = i;
        }
        for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
            if (StickerHomes[i].page != k + 1)
                continue;
            const Picture& s = stickers[i];
            const int hx = StickerHomes[i].x, hy = StickerHomes[i].y;
            auto shape = [&s](int x, int y) { return s.Inside(x, y) && s.At(x, y) != MAGENTA; };
            auto covered = [&](int px, int py) {
                return top[static_cast<size_t>(py) * page.width + px] > i;
            };
            std::vector<int> steps;
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) {
                    if (!shape(x, y) || !page.Inside(hx + x, hy + y) || covered(hx + x, hy + y))
                        continue;
                    const int inside = Luma(page.At(hx + x, hy + y));
                    const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                    for (const auto& o : d) {
                        const int ox = x + o[0], oy = y + o[1];
                        if (shape(ox, oy) || !page.Inside(hx + ox, hy + oy))
                            continue;
                        steps.push_back(std::abs(inside - Luma(page.At(hx + ox, hy + oy))));
                    }
                }
            ASSERT_FALSE(steps.empty()) << "sticker " << i;
            std::sort(steps.begin(), steps.end());
            const int median = steps[steps.size() / 2];
            const size_t weak = static_cast<size_t>(
                std::lower_bound(steps.begin(), steps.end(), WEAK_BELOW) - steps.begin());
            weakest = std::min(weakest, median);
            EXPECT_GE(median, MEDIAN_AT_LEAST) << "sticker " << i << " on page " << k + 1;
            EXPECT_LE(5 * weak, steps.size()) << "sticker " << i << " on page " << k + 1;
        }
    }
    RecordProperty("weakest_median_step", weakest);
}

// The number tiles go over the caption's own number: their edges must be the caption's pill.
TEST(DatasetCounter, NumbersBlendIntoTheirCaptions) {
    const Picture captions = Load(CounterCaptionsFileName);
    const Picture numbers = Load(CounterNumbersFileName);
    ASSERT_FALSE(captions.pixels.empty());
    ASSERT_FALSE(numbers.pixels.empty());
    const struct {
        int caption, numberX, first, last;
    } groups[] = {{0, 440, 100, 223}, {1, 436, 10, 98}, {2, 433, 2, 8}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.caption);
        const int cx = g.numberX - COUNTER_CAPTION_X;
        const int cy = CounterCaptionsTable.tiles[g.caption].y;
        for (int n = g.first; n <= g.last; ++n) {
            const TileRect& t = CounterNumbersTable.tiles[n];
            int differ = 0, inked = 0;
            for (int x = 0; x < t.width; ++x)
                for (int y : {0, 1, t.height - 2, t.height - 1})
                    differ += numbers.At(t.x + x, t.y + y) != captions.At(cx + x, cy + y);
            for (int y = 0; y < t.height; ++y)
                for (int x = 0; x < t.width; ++x)
                    inked += numbers.At(t.x + x, t.y + y) != numbers.At(t.x, t.y + t.height / 2);
            EXPECT_EQ(differ, 0) << n;
            EXPECT_GT(inked, 20) << n << " shows no number";
        }
        // The caption's own number lies wholly inside the tiles' area: the columns just
        // left and right of it are plain pill.
        for (int col : {cx - 1, cx + 30}) {
            int inked = 0;
            for (int y = 3; y < 21; ++y)
                inked += captions.At(col, cy + y) != captions.At(col, cy + 12);
            EXPECT_EQ(inked, 0) << "column " << col;
        }
    }
}

TEST(DatasetResources, DialogPicturesAreBitmapsOfTheirSizes) {
    for (const ResourceBitmap& b : DialogBitmaps) {
        const Picture p = Load(std::string("\\res\\") + b.name + ".bmp", "BM");
        EXPECT_EQ(p.width, b.width) << b.name;
        EXPECT_EQ(p.height, b.height) << b.name;
    }
}

TEST(DatasetResources, SoundsArePcmMono22050Of8Bits) {
    const char* const files[] = {"clear.wav", "peel.wav", "stick.wav", "select.wav", "reward.wav"};
    static_assert(std::size(files) == SoundTable.size(), "one file per sound");
    for (int s = 0; s < static_cast<int>(SoundTable.size()); ++s) {
        SCOPED_TRACE(files[s]);
        const std::vector<uint8_t> b = ReadBytes(DatasetPath(std::string("/res/") + files[s]));
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(Le32(b, 4), b.size() - 8);
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(Le32(b, 16), 16u);
        EXPECT_EQ(Le16(b, 20), 1u); // PCM
        EXPECT_EQ(Le16(b, 22), 1u); // mono
        EXPECT_EQ(Le32(b, 24), static_cast<uint32_t>(SOUND_SAMPLE_RATE));
        EXPECT_EQ(Le16(b, 34), 8u);
        EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
        EXPECT_EQ(Le32(b, 40), static_cast<uint32_t>(SoundTable[s].sampleBytes));
        // Not silence: the samples leave the middle line.
        const auto [lo, hi] = std::minmax_element(b.begin() + 44, b.end());
        EXPECT_GT(*hi - *lo, 60);
    }
}

TEST(DatasetMusic, ReadsAsTheProgramReadsIt) {
    MidiSong song;
    const std::string path = DatasetPath("/KRV02.mid");
    const MidiReadResult read = ReadMidiFile(path.c_str(), &song);
    ASSERT_TRUE(read) << read.Problem();
    EXPECT_EQ(song.format, 1);
    EXPECT_GE(song.trackCount, 3);
    const double seconds = MidiSongSeconds(song);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
    // Every track ends together, so the loop has no gap, and each instrument track sets its
    // program before its first note.
    for (size_t t = 0; t < song.tracks.size(); ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(song.tracks[t].totalTicks, song.tracks[0].totalTicks);
        const std::vector<uint8_t>& d = song.tracks[t].data;
        const auto firstNote = std::find_if(
            d.begin(), d.end(), [](uint8_t b) { return (b & MIDI_KIND_MASK) == MIDI_NOTE_ON; });
        if (firstNote != d.end()) {
            const auto program = std::find_if(d.begin(), d.end(), [](uint8_t b) {
                return (b & MIDI_KIND_MASK) == MIDI_PROGRAM_CHANGE;
            });
            EXPECT_LT(program, firstNote);
        }
    }
    FreeTracks(&song);
}

} // namespace
