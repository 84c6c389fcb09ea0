/*
 * Draws tiles cut from pictures on disk and checks which source pixel landed where on an
 * off-screen surface. CDataFolder writes a position-coded picture for a tile table under a
 * temporary start directory, the class under test loads it from there, and TileAt compares the
 * surface with Code. Pictures therefore have to be written before Load is called. The tests climb
 * from single tiles to button faces, the play panel's bands, page label and sticker counter, and
 * the title screen.
 */
#include "render/TiledBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "album/AlbumPages.h"
#include "album/PageWay.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "support/AssertRecorder.h"
#include "support/DrawSurface.h"
#include "support/K2Image.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Every pixel of a test picture tells where in the picture it comes from, so a drawn pixel
// shows which tile was copied and from where.
uint32_t Code(int x, int y) {
    // The low byte holds x, the second y, and the third the high bits: three of x, then five of y.
    // Positions are unique below 2048 by 8192. For 1023,179 the bytes are FF, B3 and 03, giving
    // 0x0003B3FF.
    return uint32_t(x & 0xFF) | uint32_t(y & 0xFF) << 8 |
           uint32_t(((x >> 8) & 7) | ((y >> 8) & 0x1F) << 3) << 16;
}

// A start directory with a data folder of position-coded pictures.
class CDataFolder {
  public:
    CDataFolder() : m_Dir(true) {
        std::filesystem::create_directories(m_Dir.File("data002"));
        std::filesystem::create_directories(m_Dir.File("save002"));
        // The start directory is static state shared by the whole process, so the destructor sets
        // it again, before m_Dir itself is destroyed.
        CFileManager::SetStartDirectory(m_Dir.Path());
    }
    ~CDataFolder() { CFileManager::SetStartDirectory(""); }
    // Writes the picture for table: as large as its tiles reach.
    void Write(const CTileTable& table) {
        // Starting at 1 keeps the picture valid for a table without tiles. TestTable reaches 4 + 2
        // across and 4 + 4 down, so its picture is 6 by 8.
        int width = 1, height = 1;
        for (int i = 0; i < table.tileCount; ++i) {
            width = std::max(width, table.tiles[i].x + table.tiles[i].width);
            height = std::max(height, table.tiles[i].y + table.tiles[i].height);
        }
        // Skips the leading backslash and turns the one at index 7 into a slash:
        // "data002\t0001.dat" becomes "data002/t0001.dat". This holds only for folder names of
        // seven characters.
        WriteBytes(m_Dir.File(std::string(table.fileName + 1).replace(7, 1, "/")),
                   k2::Make(width, height, Code));
    }
    std::string Path() const { return m_Dir.Path(); }

  private:
    TempDir m_Dir;
};

// True when tile index of table shows with its top-left corner at (x, y).
testing::AssertionResult TileAt(const CDrawSurface& s, const CTileTable& table, int index, int x,
                                int y) {
    // Samples the four corners and the middle, not every pixel, and reports the first mismatch. A
    // tile of 2 by 8 is read at offsets 0,0, 1,0, 1,4, 0,7 and 1,7.
    const TileRect& r = table.tiles[index];
    const int dx[] = {0, r.width - 1, r.width / 2, 0, r.width - 1};
    const int dy[] = {0, 0, r.height / 2, r.height - 1, r.height - 1};
    for (int i = 0; i < 5; ++i) {
        const uint32_t got = s.At(x + dx[i], y + dy[i]);
        if (got != Code(r.x + dx[i], r.y + dy[i]))
            return testing::AssertionFailure()
                   << "tile " << index << " at " << x << "," << y << ": pixel +" << dx[i] << ",+"
                   << dy[i] << " is " << std::hex << got;
    }
    return testing::AssertionSuccess();
}

constexpr uint32_t FILL = 0x00123456;

// The third tile differs in size and column from the others, so a draw that uses the wrong entry's
// size or origin shows up in TileAt.
const TileRect TEST_TILES[] = {{0, 0, 4, 4}, {0, 4, 4, 4}, {4, 0, 2, 8}};
const CTileTable TestTable = {3, TEST_TILES, "\\data002\\t0001.dat"};

} // namespace

TEST(TiledBitmap, DrawsTilesByNumberAndRefusesOthers) {
    CDataFolder data;
    data.Write(TestTable);
    CTiledBitmap bitmap;
    EXPECT_FALSE(bitmap.DrawTile(nullptr, 0, POINT{0, 0})); // no table yet
    // The table comes before Load because it names the picture file.
    bitmap.SetTileTable(&TestTable);
    bitmap.Load(nullptr);
    CDrawSurface s(20, 20, FILL);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(bitmap.DrawTile(s.DC(), i, POINT{10, 6}));
        EXPECT_TRUE(TileAt(s, TestTable, i, 10, 6));
    }
    CDrawSurface untouched(20, 20, FILL);
    // The valid numbers are 0 to 2, so 3 is the first one past the end.
    EXPECT_FALSE(bitmap.DrawTile(untouched.DC(), 3, POINT{0, 0}));
    EXPECT_FALSE(bitmap.DrawTile(untouched.DC(), -1, POINT{0, 0}));
    EXPECT_EQ(untouched.At(0, 0), FILL);
}

TEST(TiledBitmap, MissingPictureOnlyLogs) {
    CDataFolder data;
    LogCapture log;
    CTiledBitmap bitmap;
    bitmap.SetTileTable(&TestTable);
    bitmap.Load(nullptr);
    CDrawSurface s(8, 8, FILL);
    EXPECT_FALSE(bitmap.DrawTile(s.DC(), 0, POINT{0, 0}));
    EXPECT_EQ(s.At(0, 0), FILL);
    EXPECT_TRUE(log.Contains("CDIBSection::ReadSection: Bad file read."));
}

TEST(ButtonFace, DrawsTheTileOfEachSettledState) {
    CDataFolder data;
    const CTileTable& five = StickerButtonTileTables[0];
    const CTileTable& two = CommandButtonTileTables[0];
    data.Write(five);
    data.Write(two);
    // The face remembers its state, so the order of requests matters. After 3, requests 2 and 1
    // leave tile 3 showing, while a fresh face answers 1 and 2 with tiles 1 and 2. Hence one face
    // for each row of the table, kept through its five steps.
    const struct {
        const CTileTable* table;
        int requests[5];
        int tiles[5];
    } cases[] = {
        {&five, {3, 2, 1, 4, 6}, {3, 3, 3, 4, 0}},
        {&five, {1, 2, 0, 5, 4}, {1, 2, 0, 0, 4}},
        {&two, {2, 1, 6, 3, 0}, {1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        CButtonFace face;
        face.SetTileTable(c.table);
        face.Load(nullptr);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << c.table->fileName << " step " << i);
            // A new surface for each step: SetState has to draw even when the tile stays the same,
            // and a tile left from the step before cannot pass for it.
            CDrawSurface s(200, 100, FILL);
            EXPECT_TRUE(face.SetState(s.DC(), c.requests[i], POINT{3, 2}));
            EXPECT_EQ(face.GetShownTile(), c.tiles[i]);
            EXPECT_TRUE(TileAt(s, *c.table, c.tiles[i], 3, 2));
        }
    }
}

class PlayPanelTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const CTileTable* t : {&HorizontalBandsTable, &VerticalBandsTable, &PageLabelsTable,
                                    &CounterNumbersTable, &CounterCaptionsTable})
            m_Data.Write(*t);
        m_Panel.Load(nullptr);
        m_Panel.SetRegistry(&m_Registry);
        m_Panel.SetPages(&m_Pages);
        // The full path depends on the start directory, which m_Data has already set in its
        // constructor.
        m_Registry.SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
        m_Registry.ResetAll();
    }
    void TearDown() override {
        // The page label test raises the count and ends on the last page, so both values are put
        // back after each test.
        m_Pages.SetCount(2);
        m_Pages.SetCurrent(0);
    }

    CDataFolder m_Data;
    StickersUsed m_Registry;
    CAlbumPages m_Pages;
    CPlayPanel m_Panel;
};

TEST_F(PlayPanelTest, DrawAllPutsBandsLabelAndCounterInPlace) {
    CDrawSurface s(SCREEN_WIDTH, SCREEN_HEIGHT, FILL);
    m_Pages.SetCurrent(0);
    m_Panel.DrawAll(s.DC());
    EXPECT_TRUE(TileAt(s, HorizontalBandsTable, 0, 0, 0));
    // The page label covers the middle of the bottom band.
    EXPECT_EQ(s.At(0, 678), Code(0, 90));
    // The bottom band starts at screen row 678 and picture row 90, so screen row 767 shows 767 -
    // 678 + 90 = 179 and row 720 shows 132. Column 413 is the last one before the label.
    EXPECT_EQ(s.At(1023, 767), Code(1023, 179));
    EXPECT_EQ(s.At(413, 720), Code(413, 132));
    EXPECT_TRUE(TileAt(s, VerticalBandsTable, 0, 0, 90));
    EXPECT_TRUE(TileAt(s, VerticalBandsTable, 1, 934, 90));
    EXPECT_TRUE(TileAt(s, PageLabelsTable, 0, 414, 705));
    // All 224 left: the caption alone.
    EXPECT_TRUE(TileAt(s, CounterCaptionsTable, 0, 417, 52));
    // The page stays untouched.
    EXPECT_EQ(s.At(90, 90), FILL);
    // With 90,90 this makes the two opposite corners of the page window, just inside the bands.
    EXPECT_EQ(s.At(933, 677), FILL);
}

TEST_F(PlayPanelTest, CounterShowsCaptionAndNumberForEveryRange) {
    // The rows take the ends of each range: caption 0 from 224 down to 100, caption 1 from 99 to
    // 10, caption 2 from 9 to 2, then one caption each for 1 and 0. numberX is where the number
    // starts, or -1 where the caption stands alone, as it does at 224, 99 and 9.
    const struct {
        int n, caption, numberX;
    } cases[] = {
        {224, 0, -1}, {223, 0, 440}, {100, 0, 440}, {99, 1, -1}, {98, 1, 436}, {10, 1, 436},
        {9, 2, -1},   {8, 2, 433},   {2, 2, 433},   {1, 3, -1},  {0, 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        CDrawSurface s(SCREEN_WIDTH, 100, FILL);
        m_Panel.DrawStickersLeftCount(s.DC(), c.n);
        const TileRect& caption = CounterCaptionsTable.tiles[c.caption];
        if (c.numberX < 0) {
            EXPECT_TRUE(TileAt(s, CounterCaptionsTable, c.caption, 417, 52));
            continue;
        }
        EXPECT_TRUE(TileAt(s, CounterNumbersTable, c.n, c.numberX, 52));
        // Left of the number the caption shows.
        const int left = c.numberX - 1;
        // The number is laid over the caption, which starts at column 417. With the number at 440,
        // column 439 must show caption column 22.
        EXPECT_EQ(s.At(left, 52), Code(caption.x + left - 417, caption.y));
        EXPECT_EQ(s.At(416, 52), FILL);
    }
}

TEST_F(PlayPanelTest, PageLabelIsTheTileOfTheCurrentPage) {
    // The count is raised first so that the last page index lies within it.
    m_Pages.SetCount(MAX_ALBUM_PAGES);
    for (int page : {0, 1, 13, MAX_ALBUM_PAGES - 1}) {
        SCOPED_TRACE(page);
        m_Pages.SetCurrent(page);
        CDrawSurface s(SCREEN_WIDTH, SCREEN_HEIGHT, FILL);
        m_Panel.DrawPageCaption(s.DC());
        EXPECT_TRUE(TileAt(s, PageLabelsTable, page, 414, 705));
    }
}

// While the way is lit the label still names the page shown; the way's page's small picture
// lies beside the number, and nothing else of the way's label shows.
TEST_F(PlayPanelTest, TheLitLabelNamesThePageShownWithTheWaysPictureBeside) {
    // X and Y are the screen position of the slot for the way's picture, and W and H its size.
    constexpr int X = PAGE_LABEL_X + LABEL_WAY_PICTURE_X, Y = PAGE_LABEL_Y + LABEL_WAY_PICTURE_Y;
    constexpr int W = LABEL_PICTURE_WIDTH, H = LABEL_PICTURE_HEIGHT;
    const struct { int shown, target; } cases[] = {{0, 13}, {MAX_ALBUM_PAGES - 1, 1}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " to " << c.target);
        CDrawSurface s(SCREEN_WIDTH, SCREEN_HEIGHT, FILL);
        m_Panel.DrawWayLabel(s.DC(), c.shown, c.target);
        const TileRect& shown = PageLabelsTable.tiles[c.shown];
        const TileRect& target = PageLabelsTable.tiles[c.target];
        // Turns a screen position into the code expected from the shown page's label: subtract the
        // label's origin, add the tile's.
        const auto ofShown = [&](int x, int y) {
            return Code(shown.x + x - PAGE_LABEL_X, shown.y + y - PAGE_LABEL_Y);
        };
        // Inside the slot the source is the picture's place within the target's own label, which
        // is not the place it is drawn to, so the two offsets differ.
        const auto ofTarget = [&](int x, int y) {
            return Code(target.x + LABEL_PICTURE_X + x - X, target.y + LABEL_PICTURE_Y + y - Y);
        };
        // The page shown: its own picture, its number, the label's ends.
        for (const POINT p : {POINT{PAGE_LABEL_X + 30, PAGE_LABEL_Y + 20},
                              POINT{PAGE_LABEL_X + 110, PAGE_LABEL_Y + 20}, POINT{X - 1, Y},
                              POINT{X + W, Y + H - 1}, POINT{X, Y + H},
                              POINT{PAGE_LABEL_X + PAGE_LABEL_WIDTH - 1, PAGE_LABEL_Y}})
            EXPECT_EQ(s.At(p.x, p.y), ofShown(p.x, p.y)) << p.x << "," << p.y;
        for (const POINT p : {POINT{X, Y}, POINT{X + W - 1, Y + H - 1}, POINT{X + W / 2, Y + 3}})
            EXPECT_EQ(s.At(p.x, p.y), ofTarget(p.x, p.y)) << p.x << "," << p.y;
    }
    // A page beyond the labels: the label of the page shown alone.
    CDrawSurface s(SCREEN_WIDTH, SCREEN_HEIGHT, FILL);
    // tileCount is one past the last label.
    m_Panel.DrawWayLabel(s.DC(), 2, PageLabelsTable.tileCount);
    EXPECT_TRUE(TileAt(s, PageLabelsTable, 2, 414, 705));
}

TEST_F(PlayPanelTest, CounterFollowsTheRegistryAndChecksIt) {
    // One sticker used of 224 leaves 223, so number tile 223 is expected.
    m_Registry.SetStickerUsed(5);
    CDrawSurface s(SCREEN_WIDTH, 100, FILL);
    AssertRecorder asserts;
    m_Panel.DrawStickersLeft(s.DC());
    EXPECT_TRUE(TileAt(s, CounterNumbersTable, 223, 440, 52));
    EXPECT_TRUE(asserts.Messages().empty());

    // A registry without its file is not valid: the check names this unit and line.
    m_Registry.SetFileName("");
    // The recorder collects the message and the call returns. The count of one also shows that the
    // valid registry raised none.
    m_Panel.DrawStickersLeft(s.DC());
    ASSERT_EQ(asserts.Messages().size(), 1u);
    // The whole text is compared, line number included, so a change to any part of the message
    // fails here.
    EXPECT_EQ(asserts.Messages()[0], "at line 299 in file TiledBitmap: \"(stickersUsed) != NULL "
                                     "&& (stickersUsed)->IsValid()\": OK to continue.");
}

TEST(TitlePanel, ComposesPatternAndPictureInOneSurface) {
    CDataFolder data;
    data.Write(TitlePictureTable);
    data.Write(TitleBackgroundTable);
    CTitlePanel panel;
    panel.Load(nullptr);
    CDrawSurface s(SCREEN_WIDTH, SCREEN_HEIGHT, FILL);
    const auto start = std::chrono::steady_clock::now();
    panel.Compose(s.DC());
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    // The time is recorded with the test result and not checked, so a slow machine cannot fail the
    // test.
    RecordProperty("compose_ms", static_cast<int>(ms));
    // Every 8 by 8 cell outside the picture holds the pattern's top-left cell.
    const int points[][2] = {{0, 0},     {7, 7},      {8, 0},     {101, 53}, {281, 150},
                             {742, 617}, {1023, 767}, {500, 700}, {1016, 8}};
    // The pattern repeats from the screen's corner: 101,53 shows cell pixel 5,5. Point 281,150 is
    // the column just left of the picture and shows 1,6.
    for (const auto& p : points)
        EXPECT_EQ(s.At(p[0], p[1]), Code(p[0] % 8, p[1] % 8)) << p[0] << "," << p[1];
    EXPECT_TRUE(TileAt(s, TitlePictureTable, 0, 282, 150));
}
