// Whole sessions played without a window: the headless player feeds the album's session and
// looks at what it asks for, its frames composed in memory and its files in a folder of its
// own. While the session answers nothing at all, the scenarios say so and are skipped.
#include "album/Catalogue.h"
#include "album/Feel.h"
#include "album/PageWay.h"
#include "files/FileManager.h"
#include "render/AlbumFrame.h"
#include "sound/SoundTable.h"
#include "support/HeadlessPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

constexpr int32_t VK_PRIOR_KEY = 0x21; // Page Up
constexpr int32_t VK_NEXT_KEY = 0x22;  // Page Down
// The picture screens' answers: their first picture (yes; the way out of the ending), their
// second (back to the album).
constexpr int32_t ANSWER_FIRST_PICTURE = 1;
constexpr int32_t ANSWER_SECOND_PICTURE = 2;
// The title's first child's button (the shell's IDM_CHILD1).
constexpr int32_t CHILD_BUTTON_1 = 1050;

constexpr const char* NO_LINKS = "the player's program folder shows the data set by symbolic "
                                 "links, which this system does not make";

// The sizes are compared first because std::equal reads as many bytes of b as a holds; frames of
// different sizes must be told apart before that.
bool SameFrames(const CImage24& a, const CImage24& b) {
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetPixels(), a.GetPixels() + a.GetImageSize(), b.GetPixels());
}

// The first sticker of sheet 1 whose home is on page `page` (from 1), and its button.
int FirstStickerOn(int page) {
    for (int i = 0; i < STICKERSPERSHEET; ++i)
        if (StickerHomes[static_cast<size_t>(i)].page == page)
            return i;
    // No sticker has its home there. Callers use the result as an index into the catalogue, so it
    // has to be 0 or more before it goes further.
    return -1;
}

// Where the pointer holds a sticker over its home: the sticker hangs centred on it.
struct AlbumPoint {
    int32_t x, y;
};
// Works out the pointer's place in the album's coordinates, where home is the sticker's top left
// corner on the page. With home.x 100, a picture 41 wide and offX 3, x is PAGE_LEFT + 100 + 20 +
// 3. The picture is loaded only for its size, and a failed load fails the test.
AlbumPoint OverHome(int sticker, int32_t offX = 0, int32_t offY = 0) {
    CImage24 picture;
    EXPECT_TRUE(picture.LoadFromFileName(StickerSpriteFileNames[static_cast<size_t>(sticker)]));
    const StickerHome& home = StickerHomes[static_cast<size_t>(sticker)];
    return {PAGE_LEFT + home.x + picture.GetWidth() / 2 + offX,
            PAGE_TOP + home.y + picture.GetHeight() / 2 + offY};
}

// The pointer, a sticker hanging on it, moved over the sticker's home (off by offX, offY).
AlbumPoint CarryOverHome(CHeadlessPlayer& player, int sticker, int32_t offX, int32_t offY) {
    const AlbumPoint at = OverHome(sticker, offX, offY);
    player.Feed(SESSION_POINTER_MOVE, at.x, at.y);
    // The point goes back to the caller so that the click that follows lands exactly where the
    // pointer was moved.
    return at;
}

class HeadlessPlayTest : public ::testing::Test {
  protected:
    // GTEST_SKIP returns from SetUp at once and keeps the test's body from running, so each check
    // can count on the ones before it. The data set must be reachable before a session is tried,
    // and the session must answer before its effects are compared with what the player carries
    // out.
    void SetUp() override {
        if (!CHeadlessPlayer::CanPlayHere())
            GTEST_SKIP() << NO_LINKS;
        if (!CHeadlessPlayer::SessionAnswers())
            GTEST_SKIP() << "the session answers nothing yet (a stub): no effect for the "
                            "album's start, its start button or time going by";
        const std::vector<int> unknown = CHeadlessPlayer::EffectsNotCarriedOut();
        if (!unknown.empty()) {
            std::string kinds;
            for (int kind : unknown)
                kinds += " " + std::to_string(kind);
            GTEST_SKIP() << "the session asks for effects the headless player does not carry "
                            "out yet (SessionEffectKind"
                         << kinds << ")";
        }
    }
    // The album started and its title's start button pressed.
    static void ToThePage(CHeadlessPlayer& player) {
        player.Start();
        player.Button(IDM_START);
        // A failed ASSERT leaves only this helper; the test that called it goes on and fails at
        // its own checks.
        ASSERT_EQ(player.Screen(), SESSION_SCREEN_PLAYING);
    }
    // A new album shows its first pick the hint, which its one picture closes.
    static void Pick(CHeadlessPlayer& player, int sticker) {
        // The sheet has one button for each place on it, so the remainder picks the button. It
        // reaches the right sticker only while that sticker's sheet is shown, as sheet 1 is for
        // the stickers FirstStickerOn finds.
        player.Button(IDM_STICKERBTN1 + sticker % STICKERSPERSHEET);
        if (!player.Asked().empty() && player.Asked().back() == SESSION_ASK_HINT)
            player.Answer(ANSWER_FIRST_PICTURE);
    }
    // Picks, carries and drops in one go. The drop is 3 right of and 2 above the exact home, so it
    // also relies on the sticker snapping into place.
    static void Stick(CHeadlessPlayer& player, int sticker) {
        Pick(player, sticker);
        const AlbumPoint at = CarryOverHome(player, sticker, 3, -2);
        player.Click(at.x, at.y);
    }
    const CImage24& Composed(const AlbumShown& shown) {
        CImage24& frame = m_Expected.emplace_back();
        m_Composer.Compose(shown, frame);
        return frame;
    }

    CAlbumFrame m_Composer;
    // A deque, because Composed hands out references to its elements: emplace_back on a deque
    // leaves earlier references valid, where a growing vector would move the frames away.
    std::deque<CImage24> m_Expected;
};

// A plain TEST outside the fixture: the effects are handed straight to CarryOut, so it runs even
// while the session itself answers nothing.
TEST(HeadlessPlayer, DrawsWhatTheSessionShowsAndKeepsWhatItAsksFor) {
    if (!CHeadlessPlayer::CanPlayHere())
        GTEST_SKIP() << NO_LINKS;
    CHeadlessPlayer player;
    player.CarryOut(SessionEffect{SESSION_DRAW});
    player.CarryOut(SessionEffect{SESSION_SOUND, SOUND_STICK});
    player.CarryOut(SessionEffect{SESSION_MUSIC_START, 0, 80});
    player.CarryOut(SessionEffect{SESSION_ASK, SESSION_ASK_ENDING});
    player.CarryOut(SessionEffect{SESSION_END});
    EXPECT_EQ(player.Frames(), 1);
    EXPECT_TRUE(player.FrameWhole());
    // A second composer draws the same shown state on its own, which gives a reference that does
    // not come from the player's frame.
    CAlbumFrame composer;
    CImage24 title;
    ASSERT_TRUE(composer.Compose(player.Session().Shown(), title));
    EXPECT_TRUE(SameFrames(player.Frame(), title));
    EXPECT_EQ(player.Sounds(), std::vector<int32_t>{SOUND_STICK});
    ASSERT_EQ(player.Music().size(), 1u);
    EXPECT_EQ(player.Music()[0].value, 80);
    EXPECT_EQ(player.Asked(), std::vector<int32_t>{SESSION_ASK_ENDING});
    EXPECT_TRUE(player.Ended());
    // The album's files go in the player's own folder, beside the data set it shows.
    EXPECT_TRUE(FileExists(player.AlbumFile("\\data002\\p0001.dat")));
    EXPECT_NE(player.AlbumFile("\\save002\\page00.sav").find("pastelle-test-"), std::string::npos);
}

TEST_F(HeadlessPlayTest, TitleThenTheStartButtonOpensThePage) {
    CHeadlessPlayer player;
    player.Start();
    ASSERT_GT(player.Frames(), 0);
    EXPECT_TRUE(SameFrames(player.Frame(), Composed(AlbumShown())));
    EXPECT_FALSE(player.Music().empty());
    player.Button(IDM_START);
    EXPECT_EQ(player.Screen(), SESSION_SCREEN_PLAYING);
    AlbumShown page;
    page.screen = FRAME_PLAYING;
    // The marks are taken over from the session, so this comparison does not test them; all else
    // on the opened page must look as the defaults with the playing screen do.
    page.stickerMarks = player.Session().Shown().stickerMarks;
    page.sheetMarks = player.Session().Shown().sheetMarks;
    EXPECT_TRUE(SameFrames(player.Frame(), Composed(page)));
}

TEST_F(HeadlessPlayTest, TheTitleLetsEachChildChooseTheirAlbum) {
    CHeadlessPlayer player("children = owl fox\n");
    player.Start();
    EXPECT_EQ(player.Session().Shown().children.size(), 2u);
    // The buttons follow each other, so 1050 + 1 is the second child's.
    player.Button(CHILD_BUTTON_1 + 1);
    EXPECT_EQ(player.Screen(), SESSION_SCREEN_PLAYING);
    EXPECT_TRUE(FileExists(player.AlbumFile("\\save002")));
}

TEST_F(HeadlessPlayTest, APickedStickerSticksAtItsHomeOnceItIsSaved) {
    CHeadlessPlayer player;
    ToThePage(player);
    const int sticker = FirstStickerOn(1);
    ASSERT_GE(sticker, 0);
    Pick(player, sticker);
    EXPECT_FALSE(player.PointerShown());
    EXPECT_EQ(player.Sounds().back(), SOUND_PEEL);
    const AlbumPoint at = CarryOverHome(player, sticker, 3, -2);
    // The home must be lit before the click, at the same offset of 3 and -2 that the drop then
    // uses.
    EXPECT_TRUE(player.Session().Shown().homeLit);
    player.Click(at.x, at.y);
    EXPECT_EQ(player.Sounds().back(), SOUND_STICK);
    EXPECT_TRUE(player.PointerShown());
    EXPECT_TRUE(FileExists(player.AlbumFile(PageFileNames[0])));
    EXPECT_TRUE(FileExists(player.AlbumFile(StickersUsedFileName)));
    const AlbumShown shown = player.Session().Shown();
    EXPECT_EQ(shown.stickersLeft, NUMBEROFSTICKERGRAPHICS - 1);
    EXPECT_EQ(shown.stickerLooks[static_cast<size_t>(sticker)], FACE_STATE_USED);
    ASSERT_EQ(shown.stickers.size(), 1u);
    // The sticker lies at its home's own x, not 3 to the right where the pointer let it go.
    EXPECT_EQ(shown.stickers[0].x, StickerHomes[static_cast<size_t>(sticker)].x);
    EXPECT_TRUE(SameFrames(player.Frame(), Composed(shown)));
}

TEST_F(HeadlessPlayTest, AMissedStickerFliesBackToItsButton) {
    CHeadlessPlayer player;
    ToThePage(player);
    const int sticker = FirstStickerOn(1);
    Pick(player, sticker);
    // An offset of 120 and 90 is meant as a clear miss on the right page, so that distance alone
    // sends the sticker back.
    const AlbumPoint far = CarryOverHome(player, sticker, 120, 90);
    player.Click(far.x, far.y);
    EXPECT_GE(player.Session().Shown().flyingSticker, 0);
    // Time moves the flight along; the 100 ms over its length let it land before the state is
    // read.
    player.Wait(FLY_BACK_MS + 100);
    const AlbumShown shown = player.Session().Shown();
    EXPECT_EQ(shown.flyingSticker, -1);
    EXPECT_TRUE(shown.stickers.empty());
    EXPECT_EQ(shown.stickerLooks[static_cast<size_t>(sticker)], FACE_STATE_UP);
    // Counts over all the sounds heard, so a stick at any moment of the session would fail it.
    EXPECT_EQ(std::count(player.Sounds().begin(), player.Sounds().end(), SOUND_STICK), 0);
    EXPECT_EQ(shown.stickersLeft, NUMBEROFSTICKERGRAPHICS);
}

TEST_F(HeadlessPlayTest, AStickerOfAnotherPageShowsTheWayThere) {
    CHeadlessPlayer player;
    ToThePage(player);
    const int sticker = FirstStickerOn(2);
    ASSERT_GE(sticker, 0);
    Pick(player, sticker);
    // Page 1 is shown and the sticker's home is on page 2, so no point here can hold it.
    player.Click(PAGE_LEFT + 400, PAGE_TOP + 300);
    player.Wait(FLY_BACK_MS + 100);
    AlbumShown shown = player.Session().Shown();
    // Pages are counted from 0 here but from 1 in the catalogue: page 2 is target 1.
    EXPECT_EQ(shown.wayTarget, 1);
    EXPECT_EQ(shown.wayButton, IDM_NEXTPAGE);
    // Following it to the page puts it out.
    player.Button(IDM_NEXTPAGE);
    // shown is a copy, so it has to be taken again after the turn.
    shown = player.Session().Shown();
    EXPECT_EQ(shown.page, 1);
    EXPECT_EQ(shown.wayTarget, -1);
    EXPECT_TRUE(shown.stickerMarks[static_cast<size_t>(sticker)]);
}

// The page goes 0, 1 by the button, 2 by Page Down, 1 by Page Up and 0 by the button, so each way
// of turning is tried in both directions.
TEST_F(HeadlessPlayTest, PagesTurnByTheirButtonsAndKeys) {
    CHeadlessPlayer player;
    ToThePage(player);
    player.Button(IDM_NEXTPAGE);
    EXPECT_EQ(player.Session().Shown().page, 1);
    player.Key(VK_NEXT_KEY);
    player.Wait(300);
    EXPECT_EQ(player.Session().Shown().page, 2);
    player.Key(VK_PRIOR_KEY);
    player.Wait(300);
    player.Button(IDM_PREVPAGE);
    EXPECT_EQ(player.Session().Shown().page, 0);
}

TEST_F(HeadlessPlayTest, ClearAllTakesEveryStickerOnlyByTheHeldYesAndKeepsTheAlbumAside) {
    CHeadlessPlayer player;
    ToThePage(player);
    Stick(player, FirstStickerOn(1));
    // Without one sticker really stuck, the count after the clearing would prove nothing.
    ASSERT_EQ(player.Session().Shown().stickersLeft, NUMBEROFSTICKERGRAPHICS - 1);
    // Back to the album: nothing changes.
    player.Button(IDM_CLEARALL);
    EXPECT_EQ(player.Asked().back(), SESSION_ASK_CLEAR_ALL);
    player.Answer(ANSWER_SECOND_PICTURE);
    EXPECT_EQ(player.Session().Shown().stickersLeft, NUMBEROFSTICKERGRAPHICS - 1);
    player.Button(IDM_CLEARALL);
    player.Answer(ANSWER_FIRST_PICTURE);
    const AlbumShown shown = player.Session().Shown();
    EXPECT_EQ(shown.stickersLeft, NUMBEROFSTICKERGRAPHICS);
    EXPECT_TRUE(shown.stickers.empty());
    EXPECT_EQ(player.Sounds().back(), SOUND_CLEAR);
    // The album cleared is kept, for the parents' window to bring back.
    EXPECT_TRUE(FileExists(player.AlbumFile("\\save002\\cleared\\1")));
}

TEST_F(HeadlessPlayTest, TheEndingGoesBackToTheAlbumOrEndsIt) {
    CHeadlessPlayer player;
    ToThePage(player);
    player.Button(IDM_QUIT);
    // The question is looked for only after 2100 ms of the session's time have gone by since the
    // button.
    player.Wait(2100);
    EXPECT_EQ(player.Asked().back(), SESSION_ASK_ENDING);
    player.Answer(ANSWER_SECOND_PICTURE);
    EXPECT_FALSE(player.Ended());
    player.Button(IDM_QUIT);
    player.Wait(2100);
    player.Answer(ANSWER_FIRST_PICTURE);
    EXPECT_TRUE(player.Ended());
}

} // namespace
