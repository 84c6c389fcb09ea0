/*
 * Checks StickOnDisk, which writes the page with its new sticker, then counts the sticker in the
 * registry, and takes it off the page again if the count fails. The first two tests pass a fake
 * page and registry that share one journal, so the order of calls across both can be compared as a
 * single list. The StickOnAlbum tests run it on the album's document and registry and look at the
 * files it leaves. In both, the sticker is on the page before the call.
 */
#include "album/AlbumPages.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "page/AnimDoc.h"
#include "page/Stick.h"
#include "support/AlbumFirstPage.h"
#include "support/FakePageView.h"
#include "support/K2Image.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// A page and a registry that write down what the stick does to them, in order, and fail
// where they are told to.
class CJournalPage : public CStickPage {
  public:
    // Keeps a reference to the journal, which must outlive the page, and the address of the one
    // sticker it follows.
    CJournalPage(Journal& journal, CSprite* stuck) : m_Journal(journal), m_Stuck(stuck) {}
    bool HoldsOtherCopy(const CSprite*) override { return otherCopy; }
    // Journals the page as it stands at that moment, then uses up one planned result: with {true,
    // false} the first write works, the second fails and later ones work.
    bool Write() override {
        m_Journal.push_back(m_OnPage ? "page written with it" : "page written without it");
        const bool result = writes.empty() || writes.front();
        if (!writes.empty())
            writes.pop_front();
        return result;
    }
    // Journals the call before judging it, so a refused lift appears in the expected lists too. A
    // refusal leaves the sticker on the page.
    bool Lift(CSprite* sticker) override {
        m_Journal.push_back("lifted");
        if (sticker != m_Stuck || !m_OnPage || !liftable)
            return false;
        m_OnPage = false;
        return true;
    }
    void Lay(CSprite* sticker) override {
        m_Journal.push_back("laid");
        m_OnPage = m_OnPage || sticker == m_Stuck;
    }
    void Discard(CSprite* sticker) override {
        m_Journal.push_back("discarded");
        m_OnPage = m_OnPage && sticker != m_Stuck;
    }
    bool OnPage() const { return m_OnPage; }

    bool otherCopy = false;
    bool liftable = true;
    // The results of the writes in turn; true once they run out.
    std::deque<bool> writes;

  private:
    Journal& m_Journal;
    CSprite* m_Stuck;
    bool m_OnPage = true;
};

class CJournalRegistry : public CStickRegistry {
  public:
    explicit CJournalRegistry(Journal& journal) : m_Journal(journal) {}
    // Leaves no trace in the journal, so the expected lists do not show when it is asked.
    bool IsFree(int) const override { return free; }
    // Journals the attempt even if it fails. An earlier success is kept, so used tells whether the
    // sticker is counted in the end.
    bool Use(int index) override {
        m_Journal.push_back("registry written with " + std::to_string(index));
        used = used || useWorks;
        return useWorks;
    }
    void Unuse(int index) override {
        m_Journal.push_back("registry undone for " + std::to_string(index));
        used = false;
    }

    bool free = true;
    bool useWorks = true;
    bool used = false;

  private:
    Journal& m_Journal;
};

TEST(Stick, WritesThePageBeforeTheRegistryAndUndoesEachFailure) {
    const std::string with = "page written with it", without = "page written without it";
    // A false result means the new sticker is gone from the page. True does not promise a count:
    // it also covers a failed registry whose page could not be put right, where used stays false.
    // In the full undo the sticker is lifted, the page written without it, and only then is the
    // sticker laid back and discarded, so a failed second write can still keep it.
    const struct {
        const char* name;
        bool otherCopy, liftable, useWorks, hasRegistry;
        int index;
        std::deque<bool> writes;
        bool result, onPage, used;
        Journal journal;
    } cases[] = {
        {"success",
         false,
         true,
         true,
         true,
         5,
         {true},
         true,
         true,
         true,
         {with, "registry written with 5"}},
        // The registry is never told of a sticker the page file does not hold.
        {"page fails",
         false,
         true,
         true,
         true,
         5,
         {false},
         false,
         false,
         false,
         {with, "discarded"}},
        {"registry fails, the page written back",
         false,
         true,
         false,
         true,
         5,
         {true, true},
         false,
         false,
         false,
         {with, "registry written with 5", "lifted", without, "laid", "discarded",
          "registry undone for 5"}},
        // The sticker stays as the disk has it; the next start's reconciling counts it.
        {"registry fails, the page not written back",
         false,
         true,
         false,
         true,
         5,
         {true, false},
         true,
         true,
         false,
         {with, "registry written with 5", "lifted", without, "laid"}},
        {"registry fails, the sticker not on the page",
         false,
         false,
         false,
         true,
         5,
         {true},
         true,
         true,
         false,
         {with, "registry written with 5", "lifted"}},
        {"no registry", false, true, true, false, 5, {true}, true, true, false, {with}},
        {"no sticker index", false, true, true, true, -1, {true}, true, true, false, {with}},
        // The copy already on the page stands for it; no file needs writing.
        {"another copy on the page",
         true,
         true,
         true,
         true,
         5,
         {},
         true,
         false,
         true,
         {"discarded", "registry written with 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the page and the registry, as both hold a reference to it.
        Journal journal;
        CSprite stuck;
        CJournalPage page(journal, &stuck);
        page.otherCopy = c.otherCopy;
        page.liftable = c.liftable;
        // A copy, since the page uses up its list and the table is const.
        page.writes = c.writes;
        CJournalRegistry registry(journal);
        registry.useWorks = c.useWorks;
        // Without a registry, or with an index of -1, the page alone is written and that is a
        // success.
        EXPECT_EQ(StickOnDisk(page, c.hasRegistry ? &registry : nullptr, &stuck, c.index),
                  c.result);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(page.OnPage(), c.onPage);
        EXPECT_EQ(registry.used, c.used);
    }
}

// With free false the registry is left alone; in the table's row with another copy it is true, and
// the sticker is still counted.
TEST(Stick, AnotherCopyOfAStickerCountedUsedAlreadyWritesNothing) {
    TempDir dir(true);
    LogCapture log;
    Journal journal;
    CSprite stuck;
    CJournalPage page(journal, &stuck);
    page.otherCopy = true;
    CJournalRegistry registry(journal);
    registry.free = false;
    EXPECT_TRUE(StickOnDisk(page, &registry, &stuck, 7));
    EXPECT_EQ(journal, Journal{"discarded"});
    EXPECT_TRUE(log.Contains("CAnimView::StickOnDisk: sticker 7 is on the page already"));
}

// The album's own page document and registry, on files in a start directory of their own.
class StickOnAlbum : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpFirstPage(m_Dir, m_Doc, m_View, m_Registry);
        // The image must be on disk before CreateSprite asks for it by name. Index 2 has to agree
        // in the file name, the sprite and the later StickOnDisk calls.
        WriteBytes(CFileManager::MakeFullPath(StickerSpriteFileNames[2]),
                   k2::Solid(12, 10, 0x000000FFu));
        m_Stuck = m_Doc.CreateSprite(StickerSpriteFileNames[2], 2, 300, 30);
        // A fatal failure here keeps the test body from running with a null sticker.
        ASSERT_NE(m_Stuck, nullptr);
    }
    // Gives up the hold that one test takes and resets the start directory, which is set through a
    // static call and would otherwise carry over to later tests.
    void TearDown() override {
        m_Doc.Pages().Held().Release();
        CFileManager::SetStartDirectory("");
    }
    std::string PagePath() { return CFileManager::MakeFullPath(PageFileNames[0]); }
    // Counts only sprites above the fixed depths, so the page's fixed ones do not add to the
    // result.
    int StickersOnPage() {
        int count = 0;
        CSpriteList& sprites = m_Doc.GetSprites();
        for (CSprite* s = sprites.Last(); s != nullptr; s = sprites.Previous())
            count += s->GetDepth() > SPRITE_MAX_FIXED_DEPTH ? 1 : 0;
        return count;
    }

    // Declared first and so destroyed last, after the document and the registry that have their
    // files in it.
    TempDir m_Dir{true};
    CFakePageView m_View;
    StickersUsed m_Registry;
    CAnimDoc m_Doc;
    CSprite* m_Stuck = nullptr;
};

TEST_F(StickOnAlbum, ASuccessLeavesTheStickerInThePageFileAndTheRegistry) {
    EXPECT_TRUE(StickOnDisk(&m_Doc, &m_Registry, m_Stuck, 2));
    EXPECT_EQ(StickersOnPage(), 1);
    EXPECT_EQ(ReadPageFile(PagePath()).records.size(), 1u);
    EXPECT_EQ(m_Registry.GetStickerUsed(2), SU_USED);
    EXPECT_TRUE(StickersUsed::IsWholeFile(m_Registry.GetFileName()));
}

TEST_F(StickOnAlbum, AHeldPageRefusesTheStickerAndTheRegistryIsLeftAlone) {
    m_Doc.Pages().Held().Hold(0);
    // Read before the call, so that the comparison of bytes also catches a rewrite that leaves
    // sticker 2 unused.
    const auto registryBefore = ReadBytes(m_Registry.GetFileName());
    EXPECT_FALSE(StickOnDisk(&m_Doc, &m_Registry, m_Stuck, 2));
    EXPECT_EQ(StickersOnPage(), 0);
    EXPECT_FALSE(FileExists(PagePath()));
    EXPECT_EQ(m_Registry.GetStickerUsed(2), SU_NOT_USED);
    EXPECT_EQ(ReadBytes(m_Registry.GetFileName()), registryBefore);
}

TEST_F(StickOnAlbum, ARegistryThatCannotBeWrittenTakesTheStickerOffThePageFileAgain) {
    // A registry in a folder that is not there cannot be written, whoever runs the test.
    m_Registry.SetFileName(m_Dir.File("missing/page00.sav"));
    // Unlike on the held page, the first page write works here and has to be taken back, so the
    // page file itself is read again to see that no record stayed.
    EXPECT_FALSE(StickOnDisk(&m_Doc, &m_Registry, m_Stuck, 2));
    EXPECT_EQ(StickersOnPage(), 0);
    EXPECT_TRUE(ReadPageFile(PagePath()).records.empty());
    EXPECT_EQ(m_Registry.GetStickerUsed(2), SU_NOT_USED);
}

} // namespace
