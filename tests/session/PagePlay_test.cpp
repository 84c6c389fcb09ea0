#include <gtest/gtest.h>

#include "album/Catalogue.h"
#include "album/PageFile.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "page/AnimDoc.h"
#include "render/PageCues.h"
#include "session/PagePlay.h"
#include "sound/SoundTable.h"
#include "support/AlbumFirstPage.h"
#include "support/FakePageView.h"
#include "support/K2Image.h"
#include "support/ReplaceWitness.h"
#include "support/TempDir.h"

#include <algorithm>
#include <bitset>
#include <filesystem>
#include <vector>

namespace {

constexpr int32_t STICKER_W = 40, STICKER_H = 30;
// Long before the presses that follow: none of them is the rest of a double-click.
constexpr uint32_t PICK_TIME = 1000, LATER = 20000;

// The first sticker of sheet 1 whose home is on page (from 1).
int32_t StickerOnPage(int32_t page) {
    for (int32_t i = 0; i < STICKERSPERSHEET; ++i)
        if (StickerHomes[static_cast<size_t>(i)].page == page)
            return i;
    return -1;
}

bool Has(const SessionEffects& effects, SessionEffectKind kind, int32_t id = -1) {
    return std::any_of(effects.begin(), effects.end(), [&](const SessionEffect& e) {
        return e.kind == kind && (id < 0 || e.id == id);
    });
}

const SessionEffect* Find(const SessionEffects& effects, SessionEffectKind kind) {
    for (const SessionEffect& e : effects)
        if (e.kind == kind)
            return &e;
    return nullptr;
}

// Where each kind first comes in effects, or -1.
int FirstAt(const SessionEffects& effects, SessionEffectKind kind) {
    for (size_t i = 0; i < effects.size(); ++i)
        if (effects[i].kind == kind)
            return static_cast<int>(i);
    return -1;
}

// The page's play on the album's own page document and registry, on files in a start
// directory of their own; a sticker of the first page hangs ready to be taken.
class PagePlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_Index = StickerOnPage(1);
        ASSERT_GE(m_Index, 0);
        SetUpFirstPage(m_Dir, m_Doc, m_View, m_Registry);
        WriteSticker(m_Index);
        ASSERT_TRUE(m_Doc.IsPageSetUp());
        m_Play.SetPage(&m_Doc, &m_Registry);
    }
    void TearDown() override { CFileManager::SetStartDirectory(""); }

    SessionEffects Feed(SessionInputKind kind, int32_t x = 0, int32_t y = 0, uint32_t time = 0,
                        int32_t id = 0, bool repeat = false, CSprite* sprite = nullptr) {
        SessionInput input;
        input.kind = kind;
        input.x = x;
        input.y = y;
        input.time = time;
        input.id = id;
        input.repeat = repeat;
        input.sprite = sprite;
        SessionEffects out;
        m_Play.Feed(input, out);
        return out;
    }
    int32_t Button() const { return IDM_STICKERBTN1 + m_Index; }
    const StickerHome& Home() const { return StickerHomes[static_cast<size_t>(m_Index)]; }
    // The sticker's button picked and its sticker taken at (x, y), as the shell does it.
    CSprite* Take(int32_t x, int32_t y, bool held, uint32_t time = PICK_TIME) {
        return TakeSticker(m_Index, x, y, held, time);
    }
    static void WriteSticker(int32_t index) {
        WriteBytes(CFileManager::MakeFullPath(StickerSpriteFileNames[index]),
                   k2::Solid(STICKER_W, STICKER_H, 0x000000FFu));
    }
    CSprite* TakeSticker(int32_t index, int32_t x, int32_t y, bool held, uint32_t time) {
        WriteSticker(index);
        CSprite* sprite = m_Doc.CreateSprite(StickerSpriteFileNames[index], index, x, y);
        EXPECT_NE(sprite, nullptr);
        Feed(SESSION_PAGE_PICKED, 0, 0, 0, IDM_STICKERBTN1 + index);
        Feed(SESSION_PAGE_TAKE, x, y, time, 0, held, sprite);
        return sprite;
    }
    // The pointer point that holds the taken sticker with its corner at (x, y).
    int32_t PointerX(int32_t x) const { return x + m_Play.GrabX(); }
    int32_t PointerY(int32_t y) const { return y + m_Play.GrabY(); }
    // Every sticker of the first page but the taken one is used already.
    bool AllButOneOfTheFirstPageUsed() {
        std::bitset<NUMBEROFSTICKERGRAPHICS> others;
        for (int32_t i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
            others[static_cast<size_t>(i)] =
                StickerHomes[static_cast<size_t>(i)].page == 1 && i != m_Index;
        return m_Registry.SetUsed(others) == 1;
    }
    std::string PagePath() { return CFileManager::MakeFullPath(PageFileNames[0]); }
    bool OnPage(const CSprite* sprite) {
        CSpriteList& sprites = m_Doc.GetSprites();
        for (CSprite* s = sprites.Last(); s != nullptr; s = sprites.Previous())
            if (s == sprite)
                return true;
        return false;
    }
    // The pointer carries the taken sticker to (x, y) and drops it there, by a press after a
    // click or by the release of a held press.
    SessionEffects DropAt(int32_t x, int32_t y, bool held) {
        Feed(SESSION_POINTER_MOVE, PointerX(x), PointerY(y), LATER);
        Feed(SESSION_CLOCK, 0, 0, LATER + 10);
        return Feed(held ? SESSION_POINTER_UP : SESSION_POINTER_DOWN, PointerX(x), PointerY(y),
                    LATER + 10);
    }

    TempDir m_Dir{true};
    CFakePageView m_View;
    StickersUsed m_Registry;
    CAnimDoc m_Doc;
    CPagePlay m_Play;
    int32_t m_Index = -1;
};

TEST_F(PagePlayTest, TakingHidesThePointerAndCentresTheStickerOnIt) {
    CSprite* sprite = m_Doc.CreateSprite(StickerSpriteFileNames[m_Index], m_Index, 0, 0);
    ASSERT_NE(sprite, nullptr);
    Feed(SESSION_PAGE_PICKED, 0, 0, 0, Button());
    const SessionEffects out = Feed(SESSION_PAGE_TAKE, 300, 200, PICK_TIME, 0, false, sprite);
    EXPECT_TRUE(Has(out, SESSION_PAGE_CAPTURE));
    EXPECT_TRUE(m_Play.Carry().dragging);
    EXPECT_EQ(m_Play.Carry().sprite, sprite);
    EXPECT_EQ(m_Play.Carry().button, Button());
    EXPECT_EQ(sprite->GetX(), 300 - STICKER_W / 2);
    EXPECT_EQ(sprite->GetY(), 200 - STICKER_H / 2);
    EXPECT_EQ(m_Play.GrabX(), STICKER_W / 2);
    EXPECT_EQ(m_Play.GrabY(), STICKER_H / 2);
}

// A click on the button and a press at home, or a press pulled out of the button and its
// release at home: the page is written before the registry, the stick is heard only then.
TEST_F(PagePlayTest, AStickByClickAndByPressDragWritesThePageAndTheRegistry) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "press-drag" : "click");
        Feed(SESSION_PAGE_CLEARED);
        m_Registry.ResetAll();
        std::filesystem::remove(PagePath());
        CSprite* sprite = Take(300, 200, held);
        const SessionEffects out = DropAt(Home().x + 6, Home().y - 5, held);
        EXPECT_EQ(sprite->GetX(), Home().x);
        EXPECT_EQ(sprite->GetY(), Home().y);
        EXPECT_TRUE(OnPage(sprite));
        EXPECT_EQ(m_Registry.GetStickerUsed(m_Index), SU_USED);
        EXPECT_EQ(ReadPageFile(PagePath()).records.size(), 1u);
        EXPECT_FALSE(m_Play.Carry().dragging);
        EXPECT_EQ(m_Play.Carry().mode, CARRY_NONE);
        // The button stays picked until the screen shows it used.
        EXPECT_EQ(m_Play.Carry().button, Button());
        EXPECT_TRUE(Has(out, SESSION_SOUND, SOUND_STICK));
        EXPECT_LT(FirstAt(out, SESSION_PAGE_LET_GO), FirstAt(out, SESSION_SOUND));
        EXPECT_LT(FirstAt(out, SESSION_SOUND), FirstAt(out, SESSION_STICKER_STUCK));
        EXPECT_FALSE(Has(out, SESSION_FLIGHT_SHOW));
        Feed(SESSION_PAGE_RELEASED);
    }
}

// The page's file cannot be written: the registry must not have been written before it.
TEST_F(PagePlayTest, AStickThePageCannotHoldLeavesTheRegistryAsItWas) {
    const auto registryBefore = ReadBytes(m_Registry.GetFileName());
    BlockTemporaryFile(PagePath());
    CSprite* sprite = Take(300, 200, false);
    const SessionEffects out = DropAt(Home().x, Home().y, false);
    EXPECT_FALSE(OnPage(sprite));
    EXPECT_EQ(m_Registry.GetStickerUsed(m_Index), SU_NOT_USED);
    EXPECT_EQ(ReadBytes(m_Registry.GetFileName()), registryBefore);
    EXPECT_FALSE(Has(out, SESSION_SOUND));
    // Back on its sheet, shown so before the parent is told.
    EXPECT_TRUE(Has(out, SESSION_BUTTON_POP_UP, Button()));
    EXPECT_LT(FirstAt(out, SESSION_PAGE_UPDATE), FirstAt(out, SESSION_TELL_NOT_SAVED));
    EXPECT_EQ(m_Play.Carry().button, CARRY_NO_BUTTON);
}

TEST_F(PagePlayTest, NothingSticksBehindAQuestionOrOnAPageThatDidNotLoad) {
    Take(300, 200, false);
    Feed(SESSION_QUESTION_SHOWN, 0, 0, 0, 0, true);
    const SessionEffects out = DropAt(Home().x, Home().y, false);
    EXPECT_EQ(m_Registry.GetStickerUsed(m_Index), SU_NOT_USED);
    EXPECT_FALSE(FileExists(PagePath()));
    EXPECT_TRUE(Has(out, SESSION_FLIGHT_SHOW));
    EXPECT_EQ(m_Play.Carry().mode, CARRY_FLYING);
}

TEST_F(PagePlayTest, AMissFliesBackToItsButtonAndLands) {
    CSprite* sprite = Take(300, 200, false);
    const int32_t x = 500, y = 300;
    const SessionEffects out = DropAt(x, y, false);
    EXPECT_FALSE(OnPage(sprite));
    EXPECT_EQ(m_Play.Flying(), sprite);
    EXPECT_EQ(m_Play.Carry().mode, CARRY_FLYING);
    EXPECT_FALSE(m_Play.Carry().dragging);
    EXPECT_TRUE(Has(out, SESSION_POINTER_ARROW));
    // Its home is on the page shown: no way to light.
    EXPECT_FALSE(m_Play.Way().IsLit());
    const SessionEffect* shown = Find(out, SESSION_FLIGHT_SHOW);
    ASSERT_NE(shown, nullptr);
    // From the sticker's place, in the album's coordinates, at its own size.
    EXPECT_EQ(shown->rect.left, x + PAGE_LEFT);
    EXPECT_EQ(shown->rect.top, y + PAGE_TOP);
    EXPECT_EQ(shown->rect.Width(), STICKER_W);
    EXPECT_EQ(shown->rect.Height(), STICKER_H);
    EXPECT_LT(FirstAt(out, SESSION_FLIGHT_SHOW), FirstAt(out, SESSION_CUE_TIMER));

    const uint32_t start = LATER + 10;
    const SessionEffects before = Feed(SESSION_TIME, 0, 0, start + FLY_BACK_MS - 1);
    const SessionEffect* moved = Find(before, SESSION_FLIGHT_MOVE);
    ASSERT_NE(moved, nullptr);
    // Nearly at the middle of its button.
    const ButtonPlace& place = StickerButtonPlaces[static_cast<size_t>(m_Index)];
    EXPECT_NEAR((moved->rect.left + moved->rect.right) / 2, place.x + place.width / 2, 2);
    EXPECT_NEAR((moved->rect.top + moved->rect.bottom) / 2, place.y + place.height / 2, 2);
    EXPECT_EQ(m_Play.Carry().button, Button());

    const SessionEffects landed = Feed(SESSION_TIME, 0, 0, start + FLY_BACK_MS);
    EXPECT_TRUE(Has(landed, SESSION_FLIGHT_HIDE));
    EXPECT_TRUE(Has(landed, SESSION_BUTTON_POP_UP, Button()));
    const SessionEffect* timer = Find(landed, SESSION_CUE_TIMER);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->value, 0);
    EXPECT_EQ(m_Play.Flying(), nullptr);
    EXPECT_EQ(m_Play.Carry().mode, CARRY_NONE);
    EXPECT_EQ(m_Play.Carry().button, CARRY_NO_BUTTON);
    // The timer stopped: time moves nothing any more.
    EXPECT_TRUE(Feed(SESSION_TIME, 0, 0, start + 2 * FLY_BACK_MS).empty());
}

// What ends a carry at once, and what each leaves of the pick.
TEST_F(PagePlayTest, TheRightButtonACommandOrALostMouseSendTheStickerBack) {
    struct Case {
        const char* name;
        SessionInputKind kind;
        int32_t event;
        bool popsUp;
    };
    const Case cases[] = {
        {"right button", SESSION_RIGHT_DOWN, 0, true},
        {"lost mouse", SESSION_POINTER_LOST, 0, true},
        {"command", SESSION_PAGE_INTERRUPT, CARRY_COMMAND, true},
        {"front lost", SESSION_FRONT_LOST, 0, true},
        // The next pick pops the button itself.
        {"new pick", SESSION_PAGE_INTERRUPT, CARRY_NEW_PICK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSprite* sprite = Take(300, 200, false);
        const SessionEffects out = Feed(c.kind, 10, 10, LATER, c.event);
        EXPECT_FALSE(OnPage(sprite));
        EXPECT_FALSE(m_Play.Carry().dragging);
        EXPECT_EQ(m_Play.Carry().sprite, nullptr);
        EXPECT_TRUE(Has(out, SESSION_PAGE_LET_GO));
        EXPECT_TRUE(Has(out, SESSION_POINTER_ARROW));
        EXPECT_EQ(Has(out, SESSION_BUTTON_POP_UP, Button()), c.popsUp);
        EXPECT_EQ(m_Play.Carry().button, c.popsUp ? CARRY_NO_BUTTON : Button());
        EXPECT_FALSE(FileExists(PagePath()));
        Feed(SESSION_PAGE_RELEASED);
    }
    // Without a sticker on the pointer the right button changes nothing.
    EXPECT_TRUE(Feed(SESSION_RIGHT_DOWN, 10, 10, LATER).empty());
}

TEST_F(PagePlayTest, ACommandDuringAFlightLandsItAtOnce) {
    Take(300, 200, false);
    DropAt(500, 300, false);
    ASSERT_EQ(m_Play.Carry().mode, CARRY_FLYING);
    const SessionEffects out = Feed(SESSION_PAGE_INTERRUPT, 0, 0, LATER + 50, CARRY_COMMAND);
    EXPECT_TRUE(Has(out, SESSION_FLIGHT_HIDE));
    EXPECT_TRUE(Has(out, SESSION_BUTTON_POP_UP, Button()));
    EXPECT_EQ(m_Play.Flying(), nullptr);
    EXPECT_EQ(m_Play.Carry().mode, CARRY_NONE);
}

TEST_F(PagePlayTest, AClickedStickerKeepsThePointerOnThePageAndAHeldOneToo) {
    Take(300, 200, false);
    // Away from the pick, so no second press can belong to the click.
    Feed(SESSION_POINTER_MOVE, 400, 300, LATER);
    const SessionEffects out = Feed(SESSION_POINTER_MOVE, -30, PAGE_HEIGHT + 40, LATER + 10);
    const SessionEffect* to = Find(out, SESSION_POINTER_TO);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->rect.left, 0);
    EXPECT_EQ(to->rect.top, PAGE_HEIGHT);
    // The sticker follows all the same.
    EXPECT_EQ(m_Play.Carry().sprite->GetX(), -30 - m_Play.GrabX());
}

TEST_F(PagePlayTest, TheHomeLightsOnlyWhileTheStickerWouldStick) {
    Take(300, 200, false);
    Feed(SESSION_POINTER_MOVE, 400, 300, LATER);
    const int32_t near = STICKER_SNAP_DISTANCE - 1, far = STICKER_SNAP_DISTANCE;
    struct Case {
        int32_t dx, dy;
        bool lit;
    };
    for (const Case& c :
         {Case{near, -near, true}, Case{far, 0, false}, Case{0, 0, true}, Case{0, -far, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        Feed(SESSION_POINTER_MOVE, PointerX(Home().x + c.dx), PointerY(Home().y + c.dy), LATER);
        EXPECT_EQ(m_Play.IsHomeLit(), c.lit);
    }
    // The drag's end puts the glow out.
    Feed(SESSION_RIGHT_DOWN, 0, 0, LATER);
    EXPECT_FALSE(m_Play.IsHomeLit());
}

TEST_F(PagePlayTest, TheLastStickerOfAPageStartsTheRewardAndTheStar) {
    ASSERT_TRUE(AllButOneOfTheFirstPageUsed());
    Take(300, 200, false);
    const SessionEffects out = DropAt(Home().x, Home().y, false);
    ASSERT_EQ(m_Registry.GetStickerUsed(m_Index), SU_USED);
    EXPECT_TRUE(m_Play.IsSparkling());
    EXPECT_TRUE(Has(out, SESSION_STAR_SHOW));
    EXPECT_TRUE(Has(out, SESSION_CUE_TIMER));
    EXPECT_LT(FirstAt(out, SESSION_STICKER_STUCK), FirstAt(out, SESSION_STAR_SHOW));

    // The face answers with its star's picture; the star starts beside the sticker.
    const SessionEffects ready = Feed(SESSION_STAR_READY, 40, 38, 0, 0, true);
    const SessionEffect* star = Find(ready, SESSION_STAR_MOVE);
    ASSERT_NE(star, nullptr);

    const uint32_t start = LATER + 10;
    EXPECT_FALSE(Has(Feed(SESSION_TIME, 0, 0, start + 30), SESSION_SOUND));
    EXPECT_TRUE(Has(Feed(SESSION_TIME, 0, 0, start + 70), SESSION_SOUND, SOUND_REWARD));
    EXPECT_FALSE(Has(Feed(SESSION_TIME, 0, 0, start + 90), SESSION_SOUND));
    const SessionEffects landed = Feed(SESSION_TIME, 0, 0, start + STAR_SHINE_MS + STAR_FLIGHT_MS);
    EXPECT_TRUE(Has(landed, SESSION_LABEL_REDRAW));
    EXPECT_TRUE(Has(landed, SESSION_STAR_HIDE));
    EXPECT_TRUE(m_Play.IsSparkling());
    const SessionEffects over = Feed(SESSION_TIME, 0, 0, start + SPARKLES_MS);
    EXPECT_FALSE(m_Play.IsSparkling());
    const SessionEffect* timer = Find(over, SESSION_CUE_TIMER);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->value, 0);
}

TEST_F(PagePlayTest, AStarCutShortLandsWhenTheAlbumGoesToTheBack) {
    ASSERT_TRUE(AllButOneOfTheFirstPageUsed());
    Take(300, 200, false);
    DropAt(Home().x, Home().y, false);
    Feed(SESSION_STAR_READY, 40, 38, 0, 0, true);
    const SessionEffects out = Feed(SESSION_FRONT_LOST, 0, 0, LATER + 100);
    EXPECT_TRUE(Has(out, SESSION_LABEL_REDRAW));
    EXPECT_TRUE(Has(out, SESSION_STAR_HIDE));
    // A page turn ends the sparkles and the timer.
    const SessionEffects turned = Feed(SESSION_PAGE_TURN, 0, 0, LATER + 120, 1);
    EXPECT_FALSE(m_Play.IsSparkling());
    EXPECT_TRUE(Has(turned, SESSION_CUE_TIMER));
}

// A sticker of another page can only fly back; the way to its page lights until that page
// is shown or another sticker is taken.
TEST_F(PagePlayTest, TheWayLeadsToTheMissedStickersPageUntilItIsShown) {
    const int32_t other = StickerOnPage(2);
    ASSERT_GE(other, 0);
    for (const bool turn : {true, false}) {
        SCOPED_TRACE(turn ? "page turned" : "another taken");
        TakeSticker(other, 300, 200, false, PICK_TIME);
        const SessionEffects out = DropAt(400, 300, false);
        EXPECT_TRUE(Has(out, SESSION_WAY_REDRAW));
        ASSERT_TRUE(m_Play.Way().IsLit());
        EXPECT_EQ(m_Play.Way().Target(), 1);
        EXPECT_EQ(m_Play.Way().Button(0, m_Doc.Pages().Count()), IDM_NEXTPAGE);
        Feed(SESSION_TIME, 0, 0, LATER + 10 + FLY_BACK_MS);
        if (turn) {
            const SessionEffects turned = Feed(SESSION_PAGE_TURN, 0, 0, LATER + 2000, 1);
            EXPECT_FALSE(m_Play.Way().IsLit());
            EXPECT_TRUE(Has(turned, SESSION_WAY_REDRAW));
            EXPECT_TRUE(Has(turned, SESSION_MARKS_REDRAW));
        } else {
            // A turn to a page on the way keeps it lit; a pick puts it out.
            Feed(SESSION_PAGE_TURN, 0, 0, LATER + 2000, 0);
            EXPECT_TRUE(m_Play.Way().IsLit());
            const SessionEffects picked = Feed(SESSION_PAGE_PICKED, 0, 0, 0, Button());
            EXPECT_FALSE(m_Play.Way().IsLit());
            EXPECT_TRUE(Has(picked, SESSION_WAY_REDRAW));
            Feed(SESSION_PAGE_RELEASED);
        }
    }
}

TEST_F(PagePlayTest, ClearingThePageForgetsTheHangingSticker) {
    Take(300, 200, false);
    Feed(SESSION_PAGE_CLEARED, 0, 0, LATER);
    EXPECT_EQ(m_Doc.GetSprites().GetCount(), 0);
    EXPECT_EQ(m_Play.Carry().sprite, nullptr);
    // A press afterwards finds nothing to stick and nothing to free twice.
    Feed(SESSION_POINTER_DOWN, 10, 10, LATER + 10);
    EXPECT_FALSE(FileExists(PagePath()));
}

} // namespace
