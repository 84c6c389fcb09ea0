#include "album/AlbumPages.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "page/AnimDoc.h"
#include "support/FakePageView.h"
#include "support/K2Image.h"
#include "support/LogCapture.h"
#include "support/ReplaceWitness.h"
#include "support/SpriteOrder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Appends a long low byte first, built by hand so that the expected files do not depend on the
// code under test. The cast to unsigned comes before the shift, so a negative value gives its
// two's complement bytes: -1 becomes four times 0xFF.
void PutLong(Bytes& b, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i)));
}

// Builds a whole page file: the text with its length, the version, then the records with no count
// before them. A record is five longs: graphic index, x, y, depth and flipped. With the default
// text the header takes 16 bytes and each record 20, which the tests for cut files rely on.
Bytes PageFile(const std::vector<std::vector<int32_t>>& records, int32_t version = 512,
               const char* text = "MOXTAB02") {
    Bytes b;
    const std::string t = text;
    PutLong(b, static_cast<int32_t>(t.size()));
    b.insert(b.end(), t.begin(), t.end());
    PutLong(b, version);
    for (const auto& r : records)
        for (int32_t v : r)
            PutLong(b, v);
    return b;
}

// A start directory with small page backgrounds, the corner strip and a few stickers; the
// sticker pictures' sizes tell them apart.
class AnimDoc : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(m_Dir.File("data002"));
        std::filesystem::create_directories(m_Dir.File("save002"));
        CFileManager::SetStartDirectory(m_Dir.Path());
        for (int page = 0; page < 3; ++page)
            WriteData(PageBackgroundFileNames[page], k2::Solid(844, 588, 0x00336699u + page));
        WriteData(PageCornersFileName, k2::Solid(32, 8, 0));
        for (int index = 0; index < 4; ++index)
            WriteData(StickerSpriteFileNames[index], k2::Solid(10 + index, 10, 0x000000FFu));
        m_Doc.SetView(&m_View);
        // The registry of this album, nothing used.
        m_Registry.SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
        m_Registry.ResetAll();
        m_Doc.SetRegistry(&m_Registry);
        m_Doc.Pages().SetCurrent(0);
        m_Doc.SetupPage(nullptr, PageBackgroundFileNames[0], PageCornerRecords.data());
    }
    void TearDown() override {
        m_Doc.Pages().SetCount(2);
        m_Doc.Pages().SetCurrent(0);
        CFileManager::SetStartDirectory("");
    }
    void WriteData(const char* relative, const Bytes& bytes) {
        WriteBytes(CFileManager::MakeFullPath(relative), bytes);
    }
    std::string PagePath(int page) { return CFileManager::MakeFullPath(PageFileNames[page]); }
    // Graphic index, x and flipped of every sticker, bottom-most first.
    std::vector<std::vector<int32_t>> Stickers() {
        std::vector<std::vector<int32_t>> out;
        CSpriteList& list = m_Doc.GetSprites();
        for (CSprite* s = list.Last(); s != nullptr; s = list.Previous())
            if (s->GetDepth() > 9)
                out.push_back({s->GetGraphicIndex(), s->GetX(), s->GetFlipped() ? 1 : 0});
        return out;
    }
    int Corners() { return m_Doc.GetSprites().GetCount() - static_cast<int>(Stickers().size()); }

    TempDir m_Dir{true};
    LogCapture m_Log;
    CFakePageView m_View;
    StickersUsed m_Registry;
    CAnimDoc m_Doc;
};

TEST_F(AnimDoc, SetupPageGivesTheViewABackgroundAndFourCorners) {
    EXPECT_EQ(m_View.newBackgrounds, 1);
    EXPECT_EQ(m_View.lastBackground, m_Doc.GetBackground());
    ASSERT_EQ(m_Doc.GetSprites().GetCount(), 4);
    // Place 1 from the front is the second corner. Its x is 836, the page width of 844 less the
    // corner's 8.
    auto* topRight = dynamic_cast<CFramedSprite*>(FrontToBack(m_Doc.GetSprites()).at(1));
    ASSERT_NE(topRight, nullptr);
    EXPECT_EQ(topRight->GetDepth(), 2);
    EXPECT_EQ(topRight->GetColumn(), 1);
    EXPECT_EQ(topRight->GetX(), 836);
    EXPECT_EQ(topRight->GetFrameWidth(), 8);
    EXPECT_TRUE(m_Doc.IsPageSetUp());
}

TEST_F(AnimDoc, SaveAndLoadKeepTheStacking) {
    m_Doc.CreateSprite(StickerSpriteFileNames[0], 0, 100, 10); // A, bottom-most
    m_Doc.CreateSprite(StickerSpriteFileNames[1], 1, 200, 20);
    CSprite* c = m_Doc.CreateSprite(StickerSpriteFileNames[2], 2, 300, 30);
    c->SetFlipped(true);
    ASSERT_EQ(m_Doc.WriteSprites(PagePath(0)), 1);
    EXPECT_EQ(ReadBytes(PagePath(0)),
              PageFile({{0, 100, 10, 13, 0}, {1, 200, 20, 12, 0}, {2, 300, 30, 11, 1}}));

    m_Doc.ChangePage(2);
    EXPECT_EQ(m_Doc.Pages().Current(), 0);
    EXPECT_EQ(Stickers(),
              (std::vector<std::vector<int32_t>>{{0, 100, 0}, {1, 200, 0}, {2, 300, 1}}));
    // The corners stay in front of every sticker.
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(FrontToBack(m_Doc.GetSprites()).at(i)->GetDepth(), 4);
    EXPECT_EQ(FrontToBack(m_Doc.GetSprites()).at(4)->GetGraphicIndex(), 2);
}

TEST_F(AnimDoc, ReadsWhatThePageFileHolds) {
    // The result tells whether the header was accepted, not whether each record was used: bad
    // records are skipped one by one and the result stays 1. A wrong text or version, or an empty
    // file, gives 0 and no stickers. Of two records for the same sticker the first counts. The
    // catalogue ends at index 223, so 224 is the first one outside.
    const struct {
        const char* what;
        Bytes file;
        int result;
        std::vector<std::vector<int32_t>> stickers;
    } cases[] = {
        {"header only", PageFile({}), 1, {}},
        {"a sticker already on the page skipped",
         PageFile({{3, 1, 2, 11, 0}, {3, 5, 6, 99, 1}}),
         1,
         {{3, 1, 0}}},
        {"far outside the page skipped",
         PageFile({{1, 7, 0, 11, 0}, {2, 2000000000, 0, 12, 0}, {3, 0, -2000000000, 13, 0}}),
         1,
         {{1, 7, 0}}},
        {"version 511", PageFile({{1, 1, 1, 11, 0}}, 511), 0, {}},
        {"version 513", PageFile({{1, 1, 1, 11, 0}}, 513), 0, {}},
        {"wrong text", PageFile({{1, 1, 1, 11, 0}}, 512, "MOXTAB01"), 0, {}},
        {"short text", PageFile({{1, 1, 1, 11, 0}}, 512, "MOXTAB0"), 0, {}},
        {"index outside the catalogue skipped",
         PageFile({{1, 7, 0, 11, 0}, {224, 8, 0, 12, 0}, {-1, 9, 0, 13, 0}, {2, 10, 0, 14, 0}}),
         1,
         {{1, 7, 0}, {2, 10, 0}}},
        {"missing picture skipped",
         PageFile({{0, 1, 0, 11, 0}, {50, 2, 0, 11, 0}, {1, 3, 0, 11, 0}}),
         1,
         {{0, 1, 0}, {1, 3, 0}}},
        {"empty file", {}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the page up afresh, which drops the stickers of the case before; the corners must
        // be four again, not eight.
        m_Doc.SetupPage(nullptr, PageBackgroundFileNames[0], PageCornerRecords.data());
        WriteBytes(PagePath(0), c.file);
        EXPECT_EQ(m_Doc.ReadSprites(PagePath(0)), c.result);
        EXPECT_EQ(Stickers(), c.stickers);
        EXPECT_EQ(Corners(), 4);
    }
    EXPECT_EQ(m_Doc.ReadSprites(PagePath(1)), 0); // no file
}

TEST_F(AnimDoc, ShortLastRecordIsDroppedAndLogged) {
    Bytes file = PageFile({{0, 1, 0, 11, 0}, {1, 2, 0, 12, 0}});
    // 56 bytes become 48: the header and the first record fill 36, and 12 bytes of the second
    // remain. That is three of its five longs, so the record cannot be used.
    file.resize(file.size() - 8);
    WriteBytes(PagePath(0), file);
    EXPECT_EQ(m_Doc.ReadSprites(PagePath(0)), 1);
    EXPECT_EQ(Stickers(), (std::vector<std::vector<int32_t>>{{0, 1, 0}}));
    EXPECT_TRUE(m_Log.Contains("ReadPageFile: " + PagePath(0) +
                               " is damaged: the file ends inside a record"));
}

// A sticker stuck before its home moved lies where its page file has it, and saving the page
// leaves the file as it was: the bus stuck at (-12, 381), its home now at (-2, 381).
TEST_F(AnimDoc, AStickerStaysWhereItsFilePutItWhenItsHomeHasMoved) {
    constexpr int32_t BUS = 111;
    // Guards the test's premise: if the home were at -12 too, a sticker moved to its home could
    // not be told from one left in place.
    ASSERT_NE(StickerHomes[BUS].x, -12);
    // The fixture has no picture for this sticker, and without one its record would be skipped.
    WriteData(StickerSpriteFileNames[BUS], k2::Solid(12, 10, 0x000000FFu));
    const Bytes file = PageFile({{BUS, -12, 381, 11, 0}});
    WriteBytes(PagePath(0), file);
    m_Doc.LoadPage();
    CSprite* bus = m_Doc.GetSprites().Last();
    while (bus != nullptr && bus->GetGraphicIndex() != BUS)
        bus = m_Doc.GetSprites().Previous();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->GetX(), -12);
    EXPECT_EQ(bus->GetY(), 381);
    m_Doc.SavePage();
    EXPECT_EQ(ReadBytes(PagePath(0)), file);
}

// LoadPage alone does all of this; no save is called here. The unreadable file is copied aside
// with its bytes unchanged, and a page with just a header takes its place.
TEST_F(AnimDoc, BadVersionLoadsEmptyAndIsKeptAsideBeforeTheSave) {
    WriteBytes(PagePath(0), PageFile({{1, 1, 1, 11, 0}}, 511));
    m_Doc.LoadPage();
    EXPECT_EQ(ReadBytes(PagePath(0) + ".damaged"), PageFile({{1, 1, 1, 11, 0}}, 511));
    EXPECT_TRUE(Stickers().empty());
    EXPECT_TRUE(m_Log.Contains("\\save002\\page01.sav"));
    EXPECT_EQ(ReadBytes(PagePath(0)), PageFile({}));
}

// A page file damaged while the album runs: turning to it keeps a copy beside the older
// copies and replaces the file at once with what reads of it, so the page always has a file
// that holds its readable stickers.
TEST_F(AnimDoc, ADamagedPageIsCopiedAsideThenReplacedOnThePageTurn) {
    Bytes cut = PageFile({{0, 1, 0, 11, 0}, {1, 2, 0, 12, 0}});
    cut.resize(cut.size() - 8);
    WriteBytes(PagePath(1), cut);
    WriteBytes(PagePath(1) + ".damaged", {9});
    // From page 0 this turns to page 1, whose second record was cut short above.
    m_Doc.ChangePage(1);
    EXPECT_EQ(Stickers(), (std::vector<std::vector<int32_t>>{{0, 1, 0}}));
    EXPECT_EQ(ReadBytes(PagePath(1) + ".damaged"), Bytes({9}));
    EXPECT_EQ(ReadBytes(PagePath(1) + ".damaged2"), cut);
    EXPECT_EQ(ReadBytes(PagePath(1)), PageFile({{0, 1, 0, 11, 0}}));
}

// Every name a copy of the page could take is taken, as on a disk that is full: the damaged
// file is the only record of its stickers, so the page is held as it is for the run, shown,
// and never written; the other pages go on.
TEST_F(AnimDoc, ADamagedPageWithoutACopyIsShownAndNeverWrittenOver) {
    Bytes cut = PageFile({{0, 1, 0, 11, 0}, {1, 2, 0, 12, 0}});
    cut.resize(cut.size() - 8);
    WriteBytes(PagePath(1), cut);
    for (int number = 1; number <= CFileManager::MAX_ASIDE_NAMES; ++number)
        WriteBytes(CFileManager::AsideName(PagePath(1), ".damaged", number), {9});
    m_Doc.ChangePage(1);
    EXPECT_TRUE(m_Doc.Pages().Held().IsHeld(1));
    EXPECT_FALSE(m_Doc.Pages().Held().IsHeld(0));
    EXPECT_EQ(Stickers(), (std::vector<std::vector<int32_t>>{{0, 1, 0}}));
    EXPECT_EQ(m_Registry.GetStickerUsed(0), SU_USED);
    // Leaving and coming back neither writes nor tries again; a new sticker is refused.
    EXPECT_TRUE(m_Doc.ChangePage(1));
    EXPECT_TRUE(m_Doc.ChangePage(0));
    EXPECT_EQ(ReadBytes(PagePath(1)), cut);
    CSprite* added = m_Doc.CreateSprite(StickerSpriteFileNames[2], 2, 300, 30);
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(m_Doc.SavePage());
    EXPECT_EQ(ReadBytes(PagePath(1)), cut);
    delete m_Doc.GetSprites().Remove(added);
    EXPECT_TRUE(m_Doc.SavePage());
    EXPECT_EQ(ReadBytes(PagePath(1)), cut);
    EXPECT_FALSE(FileExists(
        CFileManager::AsideName(PagePath(1), ".damaged", CFileManager::MAX_ASIDE_NAMES + 1)));
    // Another page takes its stickers as ever.
    m_Doc.ChangePage(0);
    ASSERT_NE(m_Doc.CreateSprite(StickerSpriteFileNames[3], 3, 40, 50), nullptr);
    EXPECT_TRUE(m_Doc.SavePage());
    EXPECT_EQ(ReadBytes(PagePath(0)), PageFile({{3, 40, 50, 11, 0}}));
    m_Doc.Pages().Held().Release();
}

TEST_F(AnimDoc, APageFileCopiedInBringsItsStickersIntoTheRegistry) {
    StickersUsed* registry = &m_Registry;
    registry->SetStickerUsed(1);
    WriteBytes(PagePath(1), PageFile({{1, 5, 5, 12, 0}, {2, 6, 6, 11, 0}}));
    m_Doc.ChangePage(1);
    EXPECT_EQ(registry->GetStickerUsed(2), SU_USED);
    EXPECT_EQ(registry->GetStickersLeft(), 222);
    EXPECT_TRUE(StickersUsed::IsWholeFile(registry->GetFileName()));
    EXPECT_TRUE(m_Log.Contains("CAnimDoc::LoadPage: 1 stickers lie on the page but were free, "
                               "now used"));
    // A sticker stuck once more where it lies already is one sticker on the page.
    CSprite* again = m_Doc.CreateSprite(StickerSpriteFileNames[2], 2, 6, 6);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(m_Doc.HoldsOtherCopy(again));
    const std::vector<CSprite*> order = FrontToBack(m_Doc.GetSprites());
    ASSERT_EQ(order.size(), 7u);
    EXPECT_TRUE(m_Doc.HoldsOtherCopy(order.at(5))); // the one that was there
    EXPECT_EQ(order.at(6)->GetGraphicIndex(), 1);
    EXPECT_FALSE(m_Doc.HoldsOtherCopy(order.at(6)));
}

TEST_F(AnimDoc, APageIsWrittenOnlyWhenItsFileWouldChange) {
    // A file this test wrote long ago: a save that leaves it alone keeps its time.
    const auto untouched = [&](const Bytes& bytes) {
        WriteBytes(PagePath(0), bytes);
        std::filesystem::last_write_time(
            PagePath(0), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        // Read back, as the file system keeps it.
        const auto old = std::filesystem::last_write_time(PagePath(0));
        m_Doc.SavePage();
        return std::filesystem::last_write_time(PagePath(0)) == old;
    };
    EXPECT_TRUE(untouched(PageFile({})));
    ASSERT_NE(m_Doc.CreateSprite(StickerSpriteFileNames[2], 2, 40, 10), nullptr);
    // The page now holds a sticker the planted file lacks, so the save must write.
    EXPECT_FALSE(untouched(PageFile({})));
    const Bytes written = ReadBytes(PagePath(0));
    EXPECT_EQ(written, PageFile({{2, 40, 10, 11, 0}}));
    EXPECT_TRUE(untouched(written));
    // Anything else in the file is written over: other depths, a record more or less, a
    // short or a longer file, another version.
    const Bytes others[] = {
        PageFile({{2, 40, 10, 12, 0}}),
        PageFile({{2, 40, 10, 11, 1}}),
        PageFile({{2, 40, 10, 11, 0}, {1, 0, 0, 12, 0}}),
        PageFile({}),
        PageFile({{2, 40, 10, 11, 0}}, 511),
        Bytes(written.begin(), written.end() - 1),
        [&] {
            Bytes longer = written;
            longer.push_back(0);
            return longer;
        }(),
    };
    // Each round plants a file that differs in one respect, and the save must bring back exactly
    // the bytes written before.
    for (const Bytes& other : others) {
        EXPECT_FALSE(untouched(other));
        EXPECT_EQ(ReadBytes(PagePath(0)), written);
    }
    // A missing file counts as different, so the save creates it.
    std::filesystem::remove(PagePath(0));
    m_Doc.SavePage();
    EXPECT_EQ(ReadBytes(PagePath(0)), written);
    // A page turn to the same page reads the stickers back: written again only when their
    // depths came back different.
    m_Doc.ChangePage(2);
    const Bytes again = ReadBytes(PagePath(0));
    m_Doc.ChangePage(2);
    EXPECT_EQ(ReadBytes(PagePath(0)), again);
    EXPECT_TRUE(untouched(again));
}

TEST_F(AnimDoc, PagesWrapBothWays) {
    const struct {
        int from, direction, to;
    } cases[] = {{0, 1, 1}, {1, 1, 0}, {0, 0, 1}, {1, 0, 0}, {1, 2, 1}, {0, 7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.direction);
        m_Doc.Pages().SetCurrent(c.from);
        m_Doc.ChangePage(c.direction);
        EXPECT_EQ(m_Doc.Pages().Current(), c.to);
        EXPECT_EQ(m_View.lastBackground, m_Doc.GetBackground());
    }
    m_Doc.Pages().SetCount(3);
    m_Doc.Pages().SetCurrent(0);
    m_Doc.Pages().Previous();
    EXPECT_EQ(m_Doc.Pages().Current(), 2);
    m_Doc.Pages().Next();
    EXPECT_EQ(m_Doc.Pages().Current(), 0);
}

// No save is called: each page turn has to store the stickers of the page it leaves before it
// loads the others.
TEST_F(AnimDoc, EachPageKeepsItsOwnStickers) {
    m_Doc.CreateSprite(StickerSpriteFileNames[0], 0, 100, 10);
    m_Doc.ChangePage(1);
    EXPECT_TRUE(Stickers().empty());
    m_Doc.CreateSprite(StickerSpriteFileNames[1], 1, 50, 10);
    m_Doc.ChangePage(1);
    EXPECT_EQ(Stickers(), (std::vector<std::vector<int32_t>>{{0, 100, 0}}));
    m_Doc.ChangePage(0);
    EXPECT_EQ(Stickers(), (std::vector<std::vector<int32_t>>{{1, 50, 0}}));
    EXPECT_EQ(Corners(), 4);
}

// The way's shortcut: over the pages between, which are neither read nor written.
TEST_F(AnimDoc, TurnsStraightToAPageAndBack) {
    m_Doc.Pages().SetCount(3);
    m_Doc.CreateSprite(StickerSpriteFileNames[0], 0, 100, 10);
    EXPECT_TRUE(m_Doc.TurnTo(2));
    EXPECT_EQ(m_Doc.Pages().Current(), 2);
    EXPECT_EQ(m_View.lastBackground, m_Doc.GetBackground());
    EXPECT_TRUE(Stickers().empty());
    EXPECT_FALSE(std::filesystem::exists(PagePath(1)));
    m_Doc.TurnTo(0);
    EXPECT_EQ(m_Doc.Pages().Current(), 0);
    EXPECT_EQ(Stickers(), (std::vector<std::vector<int32_t>>{{0, 100, 0}}));
    m_Doc.TurnTo(3); // beyond the album
    EXPECT_EQ(m_Doc.Pages().Current(), 0);
    EXPECT_EQ(Stickers(), (std::vector<std::vector<int32_t>>{{0, 100, 0}}));
}

TEST_F(AnimDoc, APageWithoutItsBackgroundNeverTakesAnotherPagesStickers) {
    m_Doc.CreateSprite(StickerSpriteFileNames[0], 0, 100, 10);
    const Bytes second = PageFile({{1, 5, 5, 11, 0}});
    WriteBytes(PagePath(1), second);
    std::filesystem::remove(CFileManager::MakeFullPath(PageBackgroundFileNames[1]));
    CImage24* oldBackground = m_Doc.GetBackground();

    m_Doc.ChangePage(1);
    EXPECT_EQ(m_Doc.Pages().Current(), 1);
    EXPECT_FALSE(m_Doc.IsPageSetUp());
    EXPECT_EQ(m_Doc.GetBackground(), oldBackground);
    EXPECT_TRUE(Stickers().empty());
    EXPECT_EQ(Corners(), 4);
    m_Doc.ChangePage(2);
    EXPECT_EQ(ReadBytes(PagePath(1)), second); // left alone
    // The first page was saved when it was left and comes back whole.
    m_Doc.ChangePage(1);
    EXPECT_TRUE(m_Doc.IsPageSetUp());
    EXPECT_EQ(Stickers(), (std::vector<std::vector<int32_t>>{{0, 100, 0}}));
}

TEST_F(AnimDoc, SavingAPageReplacesItsFileWhole) {
    ASSERT_NE(m_Doc.CreateSprite(StickerSpriteFileNames[2], 2, 40, 10), nullptr);
    ASSERT_TRUE(m_Doc.SavePage());
    ASSERT_NE(m_Doc.CreateSprite(StickerSpriteFileNames[3], 3, 60, 20), nullptr);
    const Bytes two = PageFile({{2, 40, 10, 12, 0}, {3, 60, 20, 11, 0}});
    // Its temporary file's place taken, the page cannot be saved and stays as it was.
    BlockTemporaryFile(PagePath(0));
    const WriteSeen blocked = SeeWrite(PagePath(0), [&] { EXPECT_FALSE(m_Doc.SavePage()); });
    EXPECT_EQ(blocked.after, blocked.before);
    std::filesystem::remove(PagePath(0) + SERIALIZER_TEMP_SUFFIX);
    // Saved, the page is a new file: what it was stays whole under its second name.
    const WriteSeen saved = SeeWrite(PagePath(0), [&] { EXPECT_TRUE(m_Doc.SavePage()); });
    EXPECT_EQ(saved.after, two);
    if (saved.linked) {
        EXPECT_EQ(saved.witness, saved.before) << "the page was written into";
    }
    EXPECT_FALSE(saved.temporaryLeft);
}

TEST_F(AnimDoc, UnwritablePageFileReportsFailure) {
    std::filesystem::remove_all(m_Dir.File("save002"));
    WriteBytes(m_Dir.File("save002"), {1}); // a file where the folder should be
    // The failure comes back as 0; an exception leaving WriteSprites would fail the test.
    EXPECT_EQ(m_Doc.WriteSprites(PagePath(0)), 0);
}

TEST_F(AnimDoc, BackgroundNeedsAView) {
    CAnimDoc lonely;
    EXPECT_EQ(lonely.SetBackground(nullptr, nullptr), 0);
    // The call returns 0 for want of a view, yet the document takes the image over, so the caller
    // must not delete it.
    EXPECT_EQ(lonely.SetBackground(nullptr, new CImage24(4, 4)), 0);
    EXPECT_TRUE(m_Log.Contains("CAnimView not available in CAnimDocBase::SetBackground"));
    EXPECT_NE(lonely.GetBackground(), nullptr); // owned and freed by the document
    // A new document works without a view and brings its own background, 320 wide.
    EXPECT_EQ(lonely.NewDocument(nullptr), 1);
    EXPECT_EQ(lonely.GetBackground()->GetWidth(), 320);
    lonely.DeleteContents();
    EXPECT_EQ(lonely.GetBackground(), nullptr);
}

TEST_F(AnimDoc, CreateSpriteFailsWithoutItsPicture) {
    EXPECT_EQ(m_Doc.CreateSprite("\\data002\\s0999.dat", 5, 0, 0), nullptr);
    EXPECT_TRUE(m_Log.Contains("Failed to load Sprite; LPSTR"));
    // A failed call adds nothing to the list: just the corners are there.
    EXPECT_EQ(m_Doc.GetSprites().GetCount(), 4);
    CSprite* s = m_Doc.CreateSprite(StickerSpriteFileNames[3], 3, 7, 8);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetDepth(), 11);
    // 13 is 10 plus the index 3, so the right picture was loaded.
    EXPECT_EQ(s->GetWidth(), 13);
    // Cleared so that creating the sprite does not count, just the move that follows.
    m_View.rects.Clear();
    s->SetPosition(9, 9);
    EXPECT_EQ(m_View.rects.GetCount(), 1u); // the list reports to the view
}

} // namespace
