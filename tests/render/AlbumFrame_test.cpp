// The whole screen composed in memory, checked against the data set's own pictures placed
// where the Windows shell draws them.
#include "render/AlbumFrame.h"

#include "album/Catalogue.h"
#include "album/Children.h"
#include "album/PageWay.h"
#include "files/FileManager.h"
#include "render/ChildButtonPlaces.h"
#include "render/PageCues.h"
#include "support/DatasetFiles.h"
#include "support/DatasetStart.h"
#include "support/ImagePixels.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tile tables carry their own file names, so only the marks and the page star build a path
// here. The name gets its folder in front and .bmp behind: "PageStar" becomes \res\PageStar.bmp.
std::string Resource(const char* name) {
    return std::string("\\res\\") + name + ".bmp";
}

// Compose makes a frame from one AlbumShown, and the Expect helpers compare it with pictures
// loaded independently through dataset::Load. GoogleTest builds a new fixture for each test, so no
// frame or composer carries over from one test to the next.
class AlbumFrameTest : public ::testing::Test {
  protected:
    // Declared before the composer and the frames, so it is constructed first and destroyed last.
    CDatasetStart m_Dataset;

    // Each frame is kept for the whole test, so that a test can compare two.
    const CImage24& Compose(const AlbumShown& shown) {
        // A deque keeps references to its elements valid when more are added at the end, so a
        // frame returned earlier can still be read after the next Compose. A vector could move its
        // elements and leave that reference dangling.
        CImage24& frame = m_Frames.emplace_back();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return the frame.
        EXPECT_TRUE(m_Composer.Compose(shown, frame));
        EXPECT_EQ(frame.GetWidth(), SCREEN_WIDTH);
        EXPECT_EQ(frame.GetHeight(), SCREEN_HEIGHT);
        return frame;
    }

    // Every pixel of part w x h of picture at (px, py) shows at (x, y) of the frame, where
    // the picture is not key (NoColourKey: every pixel).
    // With besideButtons, only where no button, label or counter of the playing screen lies
    // over it.
    static void ExpectShows(const CImage24& frame, const dataset::Picture& picture, int px, int py,
                            int w, int h, int x, int y, uint32_t key = NoColourKey,
                            bool besideButtons = false) {
        // Counts every differing pixel, while only the first is reported with its place. A picture
        // that is wrong all over then gives one position and one total instead of thousands of
        // messages.
        int wrong = 0;
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column) {
                const uint32_t want = picture.At(px + column, py + row);
                if (besideButtons && UnderAnother(x + column, y + row))
                    continue;
                // The order of the tests matters: wrong++ is reached only for a pixel that is not
                // the key and differs, and its old value 0 marks the first such pixel.
                if (want != key && At(frame, x + column, y + row) != want && wrong++ == 0)
                    ADD_FAILURE() << "first difference at " << x + column << "," << y + row;
            }
        EXPECT_EQ(wrong, 0);
    }
    // The tile's rectangle says where to cut from the table's picture; x and y say where that cut
    // should lie in the frame. The tile is compared without a key, so each pixel compared has to
    // match.
    static void ExpectTile(const CImage24& frame, const CTileTable& table, int tile, int x, int y,
                           bool besideButtons = false) {
        SCOPED_TRACE(table.fileName);
        const TileRect& t = table.tiles[tile];
        ExpectShows(frame, dataset::Load(table.fileName), t.x, t.y, t.width, t.height, x, y,
                    NoColourKey, besideButtons);
    }
    // With panelToo false the page label and the counter do not count as covering. ExpectMark
    // needs that, since a mark may lie on the label itself.
    static bool UnderAnother(int x, int y, bool panelToo = true) {
        // The right and bottom edges are outside: a place at x 10 with width 5 covers 10 to 14.
        // The lambda is generic so that it takes the place tables as well as the local array
        // below.
        const auto under = [x, y](const auto& places) {
            for (const ButtonPlace& p : places)
                if (x >= p.x && y >= p.y && x < p.x + p.width && y < p.y + p.height)
                    return true;
            return false;
        };
        // Tile 0 gives the size for the whole table here, whichever label or caption the frame
        // shows.
        const TileRect& label = PageLabelsTable.tiles[0];
        const TileRect& counter = CounterCaptionsTable.tiles[0];
        // The leading 0 fills the first field of ButtonPlace, which the lambda does not read.
        const std::array<ButtonPlace, 2> panel = {{
            {0, PAGE_LABEL_X, PAGE_LABEL_Y, label.width, label.height},
            {0, COUNTER_CAPTION_X, COUNTER_Y, counter.width, counter.height},
        }};
        return under(CommandButtonPlaces) || under(SheetTabPlaces) || under(StickerButtonPlaces) ||
               (panelToo && under(panel));
    }
    // The masked mark over what lay under it: where its mask is black the mark's own colour.
    // With besideButtons, only where no button lies over it.
    static void ExpectMark(const CImage24& frame, const char* name, int x, int y,
                           bool besideButtons = false) {
        // Each mark is a pair of files, the picture and one of the same name ending in Mask,
        // compared at the same column and row.
        SCOPED_TRACE(name);
        const dataset::Picture mark = dataset::Load(Resource(name), "BM");
        const dataset::Picture mask =
            dataset::Load(Resource((std::string(name) + "Mask").c_str()), "BM");
        int shown = 0;
        for (int row = 0; row < mark.height; ++row) {
            for (int column = 0; column < mark.width; ++column) {
                // Where the mask is not black nothing is checked here, as what shows there depends
                // on what lay under the mark.
                if (mask.At(column, row) == 0 &&
                    !(besideButtons && UnderAnother(x + column, y + row, false))) {
                    EXPECT_EQ(At(frame, x + column, y + row), mark.At(column, row));
                    ++shown;
                }
            }
        }
        // Without this the test would pass on a mask with no black pixel, or on a mark wholly
        // hidden by buttons.
        EXPECT_GT(shown, 0);
    }

    CAlbumFrame m_Composer;
    std::deque<CImage24> m_Frames;
};

// Everything but the screen keeps its default, so a test sets only the fields it is about.
AlbumShown Playing() {
    AlbumShown shown;
    shown.screen = FRAME_PLAYING;
    return shown;
}

TEST_F(AlbumFrameTest, TitleIsThePatternTheCardAndTheStartButton) {
    const CImage24& frame = Compose(AlbumShown());
    const dataset::Picture pattern = dataset::Load(TitleBackgroundTable.fileName);
    // The pattern's top-left cell in every 8 by 8 cell round the card.
    for (int y = 0; y < SCREEN_HEIGHT; y += 8) {
        for (int x = 0; x < SCREEN_WIDTH; x += 8) {
            // A cell that the card overlaps even in part is skipped whole, so the loop needs no
            // clipping at the card's edges.
            if (!RectOverlaps(MakeRect(x, y, x + 8, y + 8), TitleCard()))
                ExpectShows(frame, pattern, 0, 0, 8, 8, x, y);
        }
    }
    // The card down to the start button, which lies over it.
    const TileRect& card = TitlePictureTable.tiles[0];
    // The height compared runs from the card's top to the button's top. The rows from there down
    // are left out because the button covers part of them.
    ExpectShows(frame, dataset::Load(TitlePictureTable.fileName), card.x, card.y, card.width,
                StartButtonPlaces[0].y - TITLE_PICTURE_Y, TITLE_PICTURE_X, TITLE_PICTURE_Y);
    ExpectTile(frame, StartButtonTileTables[0], 0, StartButtonPlaces[0].x, StartButtonPlaces[0].y);

    AlbumShown pressed;
    // The same place is checked with the other look: tile 0 is the button at rest and tile 1 the
    // pressed one.
    pressed.startLook = FACE_STATE_PRESSED;
    ExpectTile(Compose(pressed), StartButtonTileTables[0], 1, StartButtonPlaces[0].x,
               StartButtonPlaces[0].y);
}

TEST_F(AlbumFrameTest, TitleOfChildrenShowsTheirPicturesAndNoStartButton) {
    AlbumShown shown;
    shown.children = {"bee", "owl", "frog"};
    // Counts from 0, so the owl is the pressed child, and its card takes the darker colour and the
    // shifted picture below.
    shown.childPressed = 1;
    const CImage24& frame = Compose(shown);
    // Red is the lowest byte: 0x00F4E8FF is red FF, green E8, blue F4.
    const ColourValue card = 0x00F4E8FF, pressedCard = 0x00D8C0E8, rim = 0x00604878;
    for (size_t child = 0; child < shown.children.size(); ++child) {
        SCOPED_TRACE(child);
        const Rect place = ChildButtonPlace(child, shown.children.size());
        EXPECT_EQ(At(frame, place.left, place.top), rim);
        // Six pixels in from the corner is past the rim, on the card's own face.
        EXPECT_EQ(At(frame, place.left + 6, place.top + 6), child == 1 ? pressedCard : card);
        // The picture in its middle, keyed.
        const dataset::Picture sticker = dataset::Load(StickerSpriteFileNames[static_cast<size_t>(
            FindChildPicture(shown.children[child])->sticker)]);
        // On the pressed card the picture sits 3 pixels further right and down than the middle; on
        // the others it is exactly centred.
        const int sink = child == 1 ? 3 : 0;
        ExpectShows(frame, sticker, 0, 0, sticker.width, sticker.height,
                    place.left + (place.Width() - sticker.width) / 2 + sink,
                    place.top + (place.Height() - sticker.height) / 2 + sink, dataset::MAGENTA);
    }
    // The start button's place shows the card or the pattern, not the button.
    const dataset::Picture start = dataset::Load(StartButtonTileTables[0].fileName);
    const ButtonPlace& s = StartButtonPlaces[0];
    int same = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            same += At(frame, s.x + x, s.y + y) == start.At(x, y) ? 1 : 0;
    // Single pixels may match by chance, so the test asks only that the place is not identical to
    // the button throughout.
    EXPECT_LT(same, s.width * s.height);
}

TEST_F(AlbumFrameTest, EmptyPageShowsFrameBackgroundCornersAndButtons) {
    AlbumShown shown = Playing();
    // Pages count from 0: 1 is the second page, which is why background 1 is the one expected
    // below.
    shown.page = 1;
    shown.sheet = 2;
    const CImage24& frame = Compose(shown);
    // Buttons lie partly on the bands, so the covered pixels are left out and checked with the
    // buttons instead.
    ExpectTile(frame, HorizontalBandsTable, 0, 0, 0, true);
    ExpectTile(frame, HorizontalBandsTable, 1, 0, PAGE_TOP + PAGE_HEIGHT, true);
    ExpectTile(frame, VerticalBandsTable, 0, 0, PAGE_TOP, true);
    ExpectTile(frame, VerticalBandsTable, 1, PAGE_LEFT + PAGE_WIDTH, PAGE_TOP, true);
    // The background wherever no corner lies over it.
    const dataset::Picture background = dataset::Load(PageBackgroundFileNames[1]);
    // Only the middle strip is compared, over the full height: a column CORNER_SIZE wide is left
    // out on either side, which takes in the corners.
    ExpectShows(frame, background, CORNER_SIZE, 0, PAGE_WIDTH - 2 * CORNER_SIZE, PAGE_HEIGHT,
                PAGE_LEFT + CORNER_SIZE, PAGE_TOP);
    // Each corner is its frame of the corners' strip, keyed, over the page.
    const dataset::Picture corners = dataset::Load(PageCornersFileName);
    // The record's column picks the frame in the strip, so column 2 starts at 2 * CORNER_SIZE. Its
    // x and y are relative to the page, hence the added PAGE_LEFT and PAGE_TOP.
    for (const CornerRecord& c : PageCornerRecords)
        ExpectShows(frame, corners, c.column * CORNER_SIZE, 0, CORNER_SIZE, CORNER_SIZE,
                    PAGE_LEFT + c.x, PAGE_TOP + c.y, dataset::MAGENTA);
    ExpectTile(frame, PageLabelsTable, 1, PAGE_LABEL_X, PAGE_LABEL_Y, true);
    ExpectTile(frame, CounterCaptionsTable, 0, COUNTER_CAPTION_X, COUNTER_Y);
    for (size_t c = 0; c < CommandButtonPlaces.size(); ++c)
        ExpectTile(frame, CommandButtonTileTables[c], 0, CommandButtonPlaces[c].x,
                   CommandButtonPlaces[c].y);
    // The tab of the sheet shown, here number 2, has tile 1, and the other tabs have tile 0.
    for (size_t t = 0; t < SheetTabPlaces.size(); ++t)
        ExpectTile(frame, SheetTabTileTables[t], t == 2 ? 1 : 0, SheetTabPlaces[t].x,
                   SheetTabPlaces[t].y);
    // The button tables run on through all sheets: button b of sheet 2 is entry 2 *
    // STICKERSPERSHEET + b.
    for (size_t b = 0; b < StickerButtonPlaces.size(); ++b)
        ExpectTile(frame, StickerButtonTileTables[2 * STICKERSPERSHEET + b], 0,
                   StickerButtonPlaces[b].x, StickerButtonPlaces[b].y);
}

TEST_F(AlbumFrameTest, StickersLieOnThePageBackToFront) {
    AlbumShown shown = Playing();
    // A home's page counts from 1 and the shown page from 0, so one is taken off.
    shown.page = StickerHomes[0].page - 1;
    const StickerHome& home = StickerHomes[0];
    // Sticker 1 straight, then sticker 0 mirrored in front of it at the same place.
    shown.stickers = {{1, home.x, home.y, false}, {0, home.x, home.y, true}};
    // The last sticker in the list is the front one, so the mirrored sticker 0 must show unbroken
    // although sticker 1 lies at the same place.
    const CImage24& frame = Compose(shown);
    const dataset::Picture front = dataset::Load(StickerSpriteFileNames[0]);
    dataset::Picture mirrored = front;
    for (int y = 0; y < front.height; ++y)
        for (int x = 0; x < front.width; ++x)
            mirrored.pixels[static_cast<size_t>(y) * front.width + x] =
                front.At(front.width - 1 - x, y);
    // Homes are given relative to the page; the frame needs the page's own offset added.
    ExpectShows(frame, mirrored, 0, 0, front.width, front.height, PAGE_LEFT + home.x,
                PAGE_TOP + home.y, dataset::MAGENTA);

    // A sticker hanging near its home: the glow's gold shows round it, the sticker over it.
    AlbumShown lit = Playing();
    lit.page = shown.page;
    lit.stickers = {{0, home.x + 3, home.y + 2, false}};
    lit.homeLit = true;
    const CImage24& glowing = Compose(lit);
    // The glow is counted round the home and not round the sticker, which hangs 3 right and 2
    // below it and hides part of the glow. A lower bound is enough, as the exact number depends on
    // the sticker's outline.
    int gold = 0;
    for (int y = -HOME_GLOW_REACH; y < front.height + HOME_GLOW_REACH; ++y)
        for (int x = -HOME_GLOW_REACH; x < front.width + HOME_GLOW_REACH; ++x)
            gold += At(glowing, PAGE_LEFT + home.x + x, PAGE_TOP + home.y + y) == HOME_GLOW_COLOUR;
    EXPECT_GT(gold, 40);
    ExpectShows(glowing, front, 0, 0, front.width, front.height, PAGE_LEFT + home.x + 3,
                PAGE_TOP + home.y + 2, dataset::MAGENTA);
}

TEST_F(AlbumFrameTest, StickerButtonsShowTheirLooksAndMarks) {
    // Used, pressed, chosen, over, and a marked one up.
    const struct {
        int button, look;
        bool marked;
    } cases[] = {
        {0, FACE_STATE_USED, false}, {1, FACE_STATE_PRESSED, false}, {2, FACE_STATE_CHOSEN, false},
        {3, FACE_STATE_OVER, false}, {4, FACE_STATE_UP, true},
    };
    AlbumShown shown = Playing();
    // Sheet 1 makes button 0 entry STICKERSPERSHEET of the tile tables, while looks and marks are
    // indexed by the button on the sheet.
    shown.sheet = 1;
    for (const auto& c : cases) {
        shown.stickerLooks[static_cast<size_t>(c.button)] = c.look;
        shown.stickerMarks[static_cast<size_t>(c.button)] = c.marked;
    }
    shown.sheetMarks[5] = true;
    const CImage24& frame = Compose(shown);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const ButtonPlace& place = StickerButtonPlaces[static_cast<size_t>(c.button)];
        // The mark hides part of this button's face, so a comparison with the plain tile would
        // fail; only the mark is checked.
        if (c.marked) {
            ExpectMark(frame, "StickerMark", place.x, place.y);
            continue;
        }
        ExpectTile(frame, StickerButtonTileTables[STICKERSPERSHEET + c.button], c.look, place.x,
                   place.y);
    }
    // The tab's mark lies 35 pixels right of and 2 below the tab's top-left corner.
    ExpectMark(frame, "SheetMark", SheetTabPlaces[5].x + 35, SheetTabPlaces[5].y + 2);
}

TEST_F(AlbumFrameTest, CounterLabelStarAndWay) {
    // The counter's caption and number as the shell picks them.
    for (int left : {NUMBEROFSTICKERGRAPHICS, 150, 42, 7, 1, 0}) {
        // The values run from the full count through three, two and one digits down to nothing
        // left.
        SCOPED_TRACE(left);
        AlbumShown shown = Playing();
        shown.stickersLeft = left;
        const CImage24& frame = Compose(shown);
        const CounterDrawing counter = CounterDrawingFor(left);
        // A numberTile below 0 means that no number is drawn and the caption tile has to tell the
        // count.
        if (counter.numberTile >= 0)
            ExpectTile(frame, CounterNumbersTable, counter.numberTile, counter.numberX, COUNTER_Y);
        else
            ExpectTile(frame, CounterCaptionsTable, counter.captionTile, COUNTER_CAPTION_X,
                       COUNTER_Y);
    }
    AlbumShown shown = Playing();
    shown.page = 3;
    shown.pageFilled = true;
    // Compose has drawn its frame by the time it returns, so changing shown afterwards does not
    // touch this one.
    ExpectMark(Compose(shown), "PageStar", PAGE_STAR_X, PAGE_STAR_Y);
    // Lit, the way's picture of the page it leads to lies over the star.
    shown.wayTarget = 5;
    // The button is given by its command id and the target by its page number, which also picks
    // tile 5 of the labels.
    shown.wayButton = IDM_NEXTPAGE;
    const CImage24& frame = Compose(shown);
    const TileRect& target = PageLabelsTable.tiles[5];
    ExpectMark(frame, "LabelWayMark", PAGE_LABEL_X, PAGE_LABEL_Y, true);
    const dataset::Picture labels = dataset::Load(PageLabelsTable.fileName);
    const dataset::Picture mask = dataset::Load(Resource("LabelWayMarkMask"), "BM");
    for (int y = 0; y < LABEL_PICTURE_HEIGHT; ++y) {
        for (int x = 0; x < LABEL_PICTURE_WIDTH; ++x) {
            const int lx = LABEL_WAY_PICTURE_X + x, ly = LABEL_WAY_PICTURE_Y + y;
            // The mask splits the work: white pixels let the target page's picture through and are
            // compared here, black ones belong to the mark and were compared by ExpectMark.
            if (mask.At(lx, ly) != dataset::WHITE)
                continue;
            // Both sides step through the same x and y, one from the picture's place within the
            // way mark and the other from its place within label tile 5.
            ASSERT_EQ(At(frame, PAGE_LABEL_X + lx, PAGE_LABEL_Y + ly),
                      labels.At(target.x + LABEL_PICTURE_X + x, target.y + LABEL_PICTURE_Y + y));
        }
    }
    // The command ids follow the order of the button places from IDM_QUIT on, so the difference is
    // the index.
    ExpectMark(frame, "PageWayMark", CommandButtonPlaces[IDM_NEXTPAGE - IDM_QUIT].x,
               CommandButtonPlaces[IDM_NEXTPAGE - IDM_QUIT].y);
}

TEST_F(AlbumFrameTest, DimmedPrintButtonWhitensEveryOtherPixel) {
    AlbumShown shown = Playing();
    shown.printDimmed = true;
    const CImage24& frame = Compose(shown);
    const ButtonPlace& print = CommandButtonPlaces[IDM_PRINT - IDM_QUIT];
    const dataset::Picture face =
        dataset::Load(CommandButtonTileTables[IDM_PRINT - IDM_QUIT].fileName);
    // The pattern starts with white at the button's own top-left corner: (0, 0) and (1, 1) are
    // white, (1, 0) and (0, 1) keep the face. It counts from the button and not from the screen,
    // so it does not depend on where the button lies.
    for (int y = 0; y < print.height; ++y)
        for (int x = 0; x < print.width; ++x)
            ASSERT_EQ(At(frame, print.x + x, print.y + y),
                      (x + y) % 2 == 0 ? dataset::WHITE : face.At(x, y))
                << x << "," << y;
}

TEST_F(AlbumFrameTest, FlightAndStarFloatOverEverything) {
    AlbumShown shown = Playing();
    shown.flyingSticker = 0;
    const dataset::Picture sticker = dataset::Load(StickerSpriteFileNames[0]);
    // At its own size the flying sticker is the sticker itself, over the frame's band.
    shown.flight = MakeRect(20, 10, 20 + sticker.width, 10 + sticker.height);
    // The rectangle is 84 by 84, which at three times the size stands for a star of 28 by 28.
    shown.star = MakeRect(600, 300, 684, 384);
    const CImage24& frame = Compose(shown);
    ExpectShows(frame, sticker, 0, 0, sticker.width, sticker.height, 20, 10, dataset::MAGENTA);
    // The star three times its size: each of its pixels a 3 x 3 block.
    const dataset::Picture star = dataset::Load(Resource("PageStar"), "BM");
    const dataset::Picture mask = dataset::Load(Resource("PageStarMask"), "BM");
    for (int y = 0; y < star.height; ++y) {
        for (int x = 0; x < star.width; ++x) {
            // Pixels of the key colour are left out as well as masked ones, since the key is not
            // drawn.
            if (mask.At(x, y) == 0 && star.At(x, y) != dataset::MAGENTA) {
                // One pixel of each block is sampled, its middle column and bottom row: star pixel
                // (10, 4) is looked up at (631, 314).
                ASSERT_EQ(At(frame, 600 + 3 * x + 1, 300 + 3 * y + 2), star.At(x, y));
            }
        }
    }
}

TEST_F(AlbumFrameTest, MissingPicturesDrawNothingAndSaySo) {
    // Set after the fixture is built, so the composer's later loads look in a folder that does not
    // exist.
    CFileManager::SetStartDirectory(std::string(PASTELLE_DATASET_DIR) + "/no-such-folder");
    CImage24 frame;
    // Calls the composer directly, because the fixture's Compose expects success. Both screens
    // have to report the failure.
    EXPECT_FALSE(m_Composer.Compose(Playing(), frame));
    EXPECT_FALSE(m_Composer.Compose(AlbumShown(), frame));
    // Even a failed Compose leaves a frame of the screen's width.
    EXPECT_EQ(frame.GetWidth(), SCREEN_WIDTH);
}

TEST_F(AlbumFrameTest, ACanvasTakesTheFrameTopRowFirstInRedGreenBlueAndOpaque) {
    const CImage24& frame = Compose(Playing());
    // Four bytes for each pixel, rows without padding; FrameToRGBA gets only the pointer, so the
    // buffer must have its full size beforehand.
    std::vector<uint8_t> rgba(static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT * 4);
    FrameToRGBA(frame, rgba.data());
    // The four corners and one point inside. The first entry is spelt std::pair so that the type
    // of the list can be deduced; the plain braces after it could not give it.
    for (const auto& [x, y] : {std::pair{0, 0},
                               {SCREEN_WIDTH - 1, 0},
                               {500, 400},
                               {0, SCREEN_HEIGHT - 1},
                               {SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1}}) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * SCREEN_WIDTH + x) * 4];
        // Puts the bytes together with red lowest, as At gives a colour: 0x12, 0x34, 0x56 become
        // 0x563412.
        EXPECT_EQ(p[0] | p[1] << 8 | p[2] << 16, At(frame, x, y)) << x << "," << y;
        EXPECT_EQ(p[3], 0xFF);
    }
}

} // namespace
