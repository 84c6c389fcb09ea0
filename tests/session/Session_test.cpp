/*
 * Feeds a CSession one input at a time and checks the effects it answers with. The tests stand in
 * for the window: nothing an effect asks for is carried out, and its outcome is sent back by hand
 * as a later input such as SESSION_ANSWER, SESSION_SAVED or SESSION_PRINTED. The fixture owns the
 * registry, pages, options, settings and play the session is built over, so a test can change them
 * between two inputs and read them afterwards. Most tests first walk from the title to the playing
 * screen, since the same keys and buttons do other things before that. Effects are mostly compared
 * as whole lists, so their order counts too.
 */
#include "session/Session.h"

#include "album/AlbumPages.h"
#include "album/Children.h"
#include "album/Initialization.h"
#include "album/PageFile.h"
#include "album/ParentSettings.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "session/CommandKeys.h"
#include "sound/SoundTable.h"
#include "ui/CommandRules.h"
#include "ui/HeldAnswer.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using Kinds = std::vector<SessionEffectKind>;

// What id and value carry depends on the kind. For SESSION_ANSWER they are the question and its
// answer, for SESSION_SAVED whether the save worked and whether a failure is to be told, for
// SESSION_PRINTED whether a page was printed and whether there was no printer.
SessionInput In(SessionInputKind kind, int32_t id = 0, int32_t value = 0, uint32_t time = 0) {
    SessionInput input = SessionInputOf(kind, id, value);
    input.time = time;
    return input;
}

// The key code travels in id. Ctrl, Shift, Alt and the time keep their defaults, so a test that
// needs them sets them on the result.
SessionInput Key(unsigned key, bool repeat = false) {
    SessionInput input = In(SESSION_KEY, static_cast<int32_t>(key));
    input.repeat = repeat;
    return input;
}

// A button held down for its full time, as against the click that In(SESSION_BUTTON, id) makes.
// The session answers the two differently for information and quit.
SessionInput Held(int id) {
    SessionInput input = In(SESSION_BUTTON, id);
    input.held = true;
    return input;
}

// Keeps the order and drops ids, values and times. Tests that go on to read an effect by its index
// compare the kinds with ASSERT_EQ first, so a list that is too short stops the test before the
// index runs past its end.
Kinds KindsOf(const SessionEffects& effects) {
    Kinds kinds;
    for (const SessionEffect& effect : effects)
        kinds.push_back(effect.kind);
    return kinds;
}

// Position, value and time do not matter here, but the id must match exactly. Effects that carry
// no id are looked for with 0.
bool Has(const SessionEffects& effects, SessionEffectKind kind, int32_t id) {
    for (const SessionEffect& effect : effects)
        if (effect.kind == kind && effect.id == id)
            return true;
    return false;
}

// A session over an album of its own in a temporary folder, with the parents' settings the
// test changes between inputs as their window would.
class SessionTest : public testing::Test {
  protected:
    // The session member is built before this runs, over a registry without a file name and
    // options not yet opened. Both are made ready here, before the first input is fed.
    void SetUp() override {
        // The two directories are shared by the whole test program, so the old ones are kept for
        // TearDown to put back.
        previousStart = CFileManager::GetStartDirectory();
        previousAlbum = CFileManager::GetAlbumDirectory();
        CFileManager::SetStartDirectory(dir.Path());
        CFileManager::SetAlbumDirectory(dir.Path());
        std::filesystem::create_directory(dir.File("save002"));
        options.Open(dir.Path());
        registry.SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
        pages.SetCount(4);
    }
    // GoogleTest runs this before the fixture's members are destroyed, also after a failed ASSERT,
    // so the shared paths have left the temporary folder by the time dir goes.
    void TearDown() override {
        CFileManager::SetAlbumDirectory(previousAlbum);
        CFileManager::SetStartDirectory(previousStart);
    }

    // Each call starts with an empty list, so the result holds the effects of this one input and
    // nothing from earlier ones.
    SessionEffects Feed(const SessionInput& input) {
        SessionEffects out;
        session.Feed(input, out);
        return out;
    }
    // Title, start, the playing screen painted: the album is playing.
    void Play() {
        Feed(In(SESSION_OPENED));
        Feed(In(SESSION_TITLE_SHOWN));
        Feed(In(SESSION_BUTTON, IDM_START));
        // The start button alone leaves the phase at PLAY_STATE_STARTING; the first paint after it
        // makes it PLAY_STATE_PLAYING.
        Feed(In(SESSION_PAINTED));
        // A failed ASSERT returns from Play, not from the test that called it, though the test is
        // still marked as failed.
        ASSERT_EQ(session.Phase(), PLAY_STATE_PLAYING);
    }
    // Marks the sticker in the registry and writes no page file. That is enough for tests that
    // look at counts and picks; a test that needs the sticker on its page writes the file itself.
    void UseSticker(int32_t index) { registry.SetStickerUsed(index); }

    // Declared first, so the folder exists before the members that use it and outlasts them.
    TempDir dir;
    std::string previousStart, previousAlbum;
    StickersUsed registry;
    CAlbumPages pages;
    CInitialization options;
    ParentSettings settings;
    CPagePlay play;
    // Must stay below the five members it is built over: members are constructed in the order they
    // are declared and destroyed in reverse.
    CSession session{registry, pages, options, settings, play};
};

TEST_F(SessionTest, TheTitleLeadsToPlayingOnceAndTheChoiceOpensTheChosenAlbumFirst) {
    // Opening shows nothing by itself. SESSION_ENTER brings the screen, and which one depends on
    // the phase: the title here, the playing screen after the start.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_OPENED))), Kinds{});
    SessionEffects entered = Feed(In(SESSION_ENTER));
    ASSERT_EQ(KindsOf(entered), Kinds{SESSION_SHOW_SCREEN});
    EXPECT_EQ(entered[0].id, SESSION_SCREEN_TITLE);
    // The album is read once, when the title is on the screen.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_TITLE_SHOWN))), Kinds{SESSION_READ_ALBUM});
    EXPECT_EQ(KindsOf(Feed(In(SESSION_TITLE_SHOWN))), Kinds{});
    // The title's page and command keys do nothing; Return and Space start.
    for (unsigned key : {unsigned{'C'}, unsigned{'Q'}, KEY_PAGE_DOWN})
        EXPECT_EQ(KindsOf(Feed(Key(key))), Kinds{}) << key;
    // The key just posts the start command and leaves the phase alone, which is why both keys can
    // be tried in one session. The title is left when the command comes back as a button.
    for (unsigned key : {KEY_RETURN, KEY_SPACE}) {
        const SessionEffects start = Feed(Key(key));
        ASSERT_EQ(KindsOf(start), Kinds{SESSION_POST_COMMAND}) << key;
        EXPECT_EQ(start[0].id, IDM_START);
    }
    EXPECT_EQ(KindsOf(Feed(In(SESSION_BUTTON, IDM_START))), Kinds{SESSION_LEAVE_TITLE});
    EXPECT_EQ(session.Phase(), PLAY_STATE_STARTING);
    entered = Feed(In(SESSION_ENTER));
    ASSERT_EQ(KindsOf(entered), Kinds{SESSION_SHOW_SCREEN});
    EXPECT_EQ(entered[0].id, SESSION_SCREEN_PLAYING);
    // A queued start key finds the title gone.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_BUTTON, IDM_START))), Kinds{});
    Feed(In(SESSION_PAINTED));
    EXPECT_EQ(session.Phase(), PLAY_STATE_PLAYING);
    // The playing screen's Return and Space do nothing.
    EXPECT_EQ(KindsOf(Feed(Key(KEY_RETURN))), Kinds{});
    EXPECT_EQ(KindsOf(Feed(Key(KEY_SPACE))), Kinds{});
}

TEST_F(SessionTest, ATitleThatLetsTheChildrenChooseReadsNothingBeforeTheChoice) {
    // The id 1 makes this a title with a choice of children; the default 0 gives the plain title.
    Feed(In(SESSION_OPENED, 1));
    const SessionEffects entered = Feed(In(SESSION_ENTER));
    ASSERT_EQ(KindsOf(entered), Kinds{SESSION_SHOW_SCREEN});
    EXPECT_EQ(entered[0].id, SESSION_SCREEN_CHOICE);
    EXPECT_EQ(KindsOf(Feed(In(SESSION_TITLE_SHOWN))), Kinds{});
    const SessionEffects chosen = Feed(In(SESSION_BUTTON, IDM_CHILD1 + 2));
    // The chosen album has to be opened before the read, or the read would go to another album.
    // The child's number counts from 0, so IDM_CHILD1 + 2 opens 2.
    ASSERT_EQ(KindsOf(chosen),
              (Kinds{SESSION_OPEN_CHOSEN, SESSION_READ_ALBUM, SESSION_LEAVE_TITLE}));
    EXPECT_EQ(chosen[0].id, 2);
    // The first choice has already left the title, so a second child's button changes nothing.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_BUTTON, IDM_CHILD1))), Kinds{});
}

// The page's inputs reach the one play the album made the session with, and what the session
// shows is that play's.
TEST_F(SessionTest, ThePageInputsReachTheAlbumsOnePlay) {
    Feed(In(SESSION_PAGE_PICKED, IDM_STICKERBTN1 + 3));
    EXPECT_EQ(play.Carry().button, IDM_STICKERBTN1 + 3);
    Feed(In(SESSION_PAGE_RELEASED));
    EXPECT_EQ(play.Carry().button, CARRY_NO_BUTTON);
    // No sticker is written as -1, because 0 is a real sticker index.
    EXPECT_EQ(session.Shown().flyingSticker, -1);
}

TEST_F(SessionTest, CommandForKeyMapsTheCommandKeysOnly) {
    const struct {
        unsigned key;
        int command;
    } cases[] = {
        {KEY_PAGE_UP, IDM_PREVPAGE},
        {KEY_UP, IDM_PREVPAGE},
        {KEY_PAGE_DOWN, IDM_NEXTPAGE},
        {KEY_DOWN, IDM_NEXTPAGE},
        {'C', IDM_CLEARALL},
        {'I', IDM_INFO},
        {'P', IDM_PRINT},
        {'Q', IDM_QUIT},
        {'c', 0},
        {KEY_RETURN, 0},
        {KEY_SPACE, 0},
        {0x25, 0},
    };
    // The answer 0 means no command. Letters count as capitals only: 'C' gives IDM_CLEARALL and
    // 'c' gives 0. Return and Space give 0 too, although they start the album on the title.
    for (const auto& c : cases)
        EXPECT_EQ(CommandForKey(c.key), c.command) << c.key;
}

TEST_F(SessionTest, EachCommandKeyPressesItsButtonAsTheSettingsAllow) {
    enum Setting { DEFAULTS, KEYS_OFF, QUIT_HELD, PRINT_OFF, JUST_PRINTED };
    const struct {
        Setting setting;
        unsigned key;
        int pressed; // 0: the key does nothing
    } cases[] = {
        {DEFAULTS, 'C', IDM_CLEARALL},
        {DEFAULTS, 'I', IDM_INFO},
        {DEFAULTS, 'P', IDM_PRINT},
        {DEFAULTS, 'Q', IDM_QUIT},
        {DEFAULTS, KEY_DOWN, IDM_NEXTPAGE},
        {DEFAULTS, KEY_PAGE_UP, IDM_PREVPAGE},
        {KEYS_OFF, 'C', 0},
        {KEYS_OFF, 'I', 0},
        {KEYS_OFF, 'P', 0},
        {KEYS_OFF, 'Q', 0},
        {KEYS_OFF, KEY_PAGE_DOWN, IDM_NEXTPAGE},
        {KEYS_OFF, KEY_UP, IDM_PREVPAGE},
        {QUIT_HELD, 'Q', 0},
        {QUIT_HELD, 'C', IDM_CLEARALL},
        {PRINT_OFF, 'P', 0},
        {PRINT_OFF, 'I', IDM_INFO},
        {JUST_PRINTED, 'P', 0},
        {JUST_PRINTED, 'Q', IDM_QUIT},
    };
    // Every case plays a session of its own, so no press still showing and no print gap reaches
    // the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " key " << c.key);
        // The settings belong to the fixture and outlive each case, so they go back to their
        // defaults before the case changes its one setting.
        settings = ParentSettings{};
        settings.keys = c.setting != KEYS_OFF;
        settings.quit = c.setting == QUIT_HELD ? QUIT_BY_HOLD : QUIT_BY_CLICK;
        settings.print = c.setting != PRINT_OFF;
        CPagePlay freshPlay;
        CSession fresh{registry, pages, options, settings, freshPlay};
        SessionEffects out;
        // This paint falls on the title and does not start the play. The second paint, after the
        // start button, is the one that does.
        for (SessionInputKind kind : {SESSION_OPENED, SESSION_TITLE_SHOWN, SESSION_PAINTED})
            fresh.Feed(In(kind), out);
        fresh.Feed(In(SESSION_BUTTON, IDM_START), out);
        fresh.Feed(In(SESSION_PAINTED), out);
        // The page is printed at 1000 and the key comes at 2000. One second later the default gap
        // still runs, so P does nothing while Q works as usual.
        if (c.setting == JUST_PRINTED) {
            fresh.Feed(In(SESSION_BUTTON, IDM_PRINT, 0, 1000), out);
            fresh.Feed(In(SESSION_PRINTED, 1, 0, 1000), out);
        }
        // Drops the effects of the way to the playing screen, leaving those of the key alone.
        out.clear();
        SessionInput key = Key(c.key);
        key.time = 2000;
        fresh.Feed(key, out);
        if (c.pressed == 0) {
            EXPECT_EQ(KindsOf(out), Kinds{});
            continue;
        }
        // A key first shows its button pushed and starts the timer. Its command is not among the
        // effects yet; it follows on SESSION_PRESS_SHOWN.
        ASSERT_EQ(KindsOf(out), (Kinds{SESSION_SHOW_PUSHED, SESSION_PRESS_TIMER}));
        EXPECT_EQ(out[0].id, c.pressed);
        EXPECT_EQ(out[0].value, 1);
    }
}

TEST_F(SessionTest, KeysWaitTheirTurnAndEachRunsAfterItsPressShowed) {
    Play();
    // Nothing is being pressed yet, so this key shows at once and the ones after it find it in the
    // way.
    Feed(Key(KEY_DOWN));
    // A second key waits; a held key's repeat behind it is let go.
    EXPECT_EQ(KindsOf(Feed(Key(KEY_UP))), Kinds{});
    EXPECT_EQ(KindsOf(Feed(Key(KEY_UP, true))), Kinds{});
    const SessionEffects first = Feed(In(SESSION_PRESS_SHOWN));
    // One input ends a press and begins the next: the timer stops, the next-page button comes up
    // and its command is posted, then the waiting previous-page button goes down and the timer
    // starts again. A value of 1 means down or running, 0 up or stopped.
    ASSERT_EQ(KindsOf(first), (Kinds{SESSION_PRESS_TIMER, SESSION_SHOW_PUSHED, SESSION_POST_COMMAND,
                                     SESSION_SHOW_PUSHED, SESSION_PRESS_TIMER}));
    EXPECT_EQ(first[0].value, 0);
    EXPECT_EQ(first[1].id, IDM_NEXTPAGE);
    EXPECT_EQ(first[1].value, 0);
    EXPECT_EQ(first[2].id, IDM_NEXTPAGE);
    EXPECT_EQ(first[3].id, IDM_PREVPAGE);
    EXPECT_EQ(first[3].value, 1);
    EXPECT_EQ(first[4].value, 1);
    const SessionEffects second = Feed(In(SESSION_PRESS_SHOWN));
    // Three effects and no new press: the repeat of KEY_UP was dropped and did not join the queue.
    ASSERT_EQ(KindsOf(second),
              (Kinds{SESSION_PRESS_TIMER, SESSION_SHOW_PUSHED, SESSION_POST_COMMAND}));
    EXPECT_EQ(second[2].id, IDM_PREVPAGE);
    // Nothing left: the timer stops and nothing runs.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_PRESS_SHOWN))), Kinds{SESSION_PRESS_TIMER});
}

TEST_F(SessionTest, OnlyCtrlShiftMTurnsTheMuteOverOnEveryScreen) {
    const struct {
        bool ctrl, shift, alt;
        unsigned key;
        bool mutes;
    } cases[] = {
        {true, true, false, MUTE_KEY, true},    {true, false, false, MUTE_KEY, false},
        {false, true, false, MUTE_KEY, false},  {true, true, true, MUTE_KEY, false},
        {false, false, false, MUTE_KEY, false}, {true, true, false, 'N', false},
    };
    // The round without Play has to come first, since a session cannot go back from playing. It
    // runs on a session that has had no input at all.
    for (bool playing : {false, true}) {
        if (playing)
            Play();
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << playing << c.ctrl << c.shift << c.alt << c.key);
            SessionInput key = Key(c.key);
            key.ctrl = c.ctrl;
            key.shift = c.shift;
            key.alt = c.alt;
            const SessionEffects out = Feed(key);
            EXPECT_EQ(Has(out, SESSION_TOGGLE_MUTE, 0), c.mutes);
            if (c.mutes) {
                // The mute is the whole answer: the same key must not press a button as well.
                EXPECT_EQ(out.size(), 1u);
            }
        }
    }
}

TEST_F(SessionTest, OnlyAHeldYesEmptiesTheAlbum) {
    Play();
    // At least one sticker must be used, because an empty album is cleared without a question.
    UseSticker(3);
    const int32_t left = registry.GetStickersLeft();
    // Whatever else ends the question keeps the album: the safe picture, a key the dialog
    // turned into its safe answer, a screen that could not be shown.
    for (int32_t answer : {int32_t{HELD_ANSWER_SAFE}, int32_t{HELD_ANSWER_NONE}, int32_t{-1}}) {
        SCOPED_TRACE(answer);
        const SessionEffects asked = Feed(In(SESSION_BUTTON, IDM_CLEARALL));
        ASSERT_EQ(KindsOf(asked), (Kinds{SESSION_DROP_HANGING, SESSION_ASK}));
        EXPECT_EQ(asked[1].id, SESSION_ASK_CLEAR_ALL);
        EXPECT_TRUE(session.Asking());
        // Keys and presses while the question waits take and answer nothing.
        for (unsigned key : {KEY_RETURN, KEY_SPACE, unsigned{'C'}, unsigned{'Y'}})
            EXPECT_FALSE(Has(Feed(Key(key)), SESSION_REMOVE_SPRITES, 0));
        // A sticker button pressed while the question is open is swallowed, not kept for later.
        EXPECT_EQ(KindsOf(Feed(In(SESSION_BUTTON, IDM_STICKERBTN1))), Kinds{});
        EXPECT_EQ(KindsOf(Feed(In(SESSION_ANSWER, SESSION_ASK_CLEAR_ALL, answer))), Kinds{});
        EXPECT_FALSE(session.Asking());
        EXPECT_EQ(registry.GetStickersLeft(), left);
    }
    Feed(In(SESSION_BUTTON, IDM_CLEARALL));
    const SessionEffects cleared = Feed(In(SESSION_ANSWER, SESSION_ASK_CLEAR_ALL, HELD_ANSWER_YES));
    EXPECT_EQ(KindsOf(cleared),
              (Kinds{SESSION_SOUND, SESSION_REMOVE_SPRITES, SESSION_SHOW_AFRESH, SESSION_FOCUS}));
    EXPECT_EQ(cleared[0].id, SOUND_CLEAR);
    EXPECT_EQ(registry.GetStickersLeft(), NUMBEROFSTICKERGRAPHICS);
    // An empty album asks nothing.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_BUTTON, IDM_CLEARALL))),
              (Kinds{SESSION_DROP_HANGING, SESSION_FOCUS}));
}

TEST_F(SessionTest, TheAlbumKeptBeforeClearAllComesBackAfterThePageShownIsSaved) {
    Play();
    // Sticker 5 stuck at its home, on its page and in the registry.
    const StickerHome home = StickerHomes[5];
    // The sticker goes both on its page file and in the registry, so the album kept by the clear
    // all agrees with itself.
    ASSERT_TRUE(WritePageFile(CFileManager::MakeFullPath(PageFileNames[home.page - 1]),
                              {PageRecord{5, home.x, home.y, 11, 0}}));
    UseSticker(5);
    Feed(In(SESSION_BUTTON, IDM_CLEARALL));
    Feed(In(SESSION_ANSWER, SESSION_ASK_CLEAR_ALL, HELD_ANSWER_YES));
    ASSERT_EQ(registry.GetStickersLeft(), NUMBEROFSTICKERGRAPHICS);
    // Bringing back takes two steps. The input itself only asks for the shown page to be saved;
    // the album changes when SESSION_SAVED reports that this is done.
    const SessionEffects asked = Feed(In(SESSION_BRING_BACK));
    ASSERT_EQ(KindsOf(asked), Kinds{SESSION_SAVE_PAGE});
    // Nothing comes back before the page is saved.
    EXPECT_EQ(registry.GetStickersLeft(), NUMBEROFSTICKERGRAPHICS);
    // The value from SESSION_SAVE_PAGE is handed back unchanged with the outcome, and id 1 says
    // the save worked.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_SAVED, 1, asked[0].value))),
              (Kinds{SESSION_REMOVE_SPRITES, SESSION_SHOW_AFRESH}));
    EXPECT_TRUE(session.BroughtBack());
    EXPECT_NE(registry.GetStickerUsed(5), SU_NOT_USED);
    // Later saves are saves again.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_SAVED, 0, 1))), Kinds{SESSION_TELL_NOT_SAVED});
}

TEST_F(SessionTest, TheEndingScreenEndsTheAlbumForAnyAnswerButTheWayBack) {
    Play();
    EXPECT_EQ(KindsOf(Feed(In(SESSION_CLOSE))), (Kinds{SESSION_DROP_HANGING, SESSION_ASK}));
    // A second close inside the first one's screen leaves it to the first.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_CLOSE))), Kinds{});
    EXPECT_EQ(KindsOf(Feed(In(SESSION_ANSWER, SESSION_ASK_ENDING, HELD_ANSWER_SAFE))),
              Kinds{SESSION_FOCUS});
    // Back in the album, the music still follows the front.
    EXPECT_TRUE(Has(Feed(In(SESSION_FRONT_GAINED)), SESSION_MUSIC_START, 0));
    // The reverse of the clear all question: there anything but a held yes keeps the album, here
    // anything but the safe answer ends it. So -1, a screen that could not be shown, does not hold
    // the album open.
    for (int32_t answer : {int32_t{HELD_ANSWER_YES}, int32_t{0}, int32_t{-1}}) {
        SCOPED_TRACE(answer);
        // An ended session stays ended, so each answer needs a new one.
        CPagePlay closingPlay;
        CSession closing{registry, pages, options, settings, closingPlay};
        SessionEffects out;
        closing.Feed(In(SESSION_CLOSE), out);
        out.clear();
        closing.Feed(In(SESSION_ANSWER, SESSION_ASK_ENDING, answer), out);
        ASSERT_EQ(KindsOf(out), (Kinds{SESSION_SAVE_PAGE, SESSION_MUSIC_END, SESSION_END}));
        // The value 0 asks for silence: a SESSION_SAVED that failed with value 0 brings no
        // message, as the last test shows.
        EXPECT_EQ(out[0].value, 0);
        // Ending, the album starts no music and opens no parents' window.
        out.clear();
        // These four inputs share one list, so the checks below cover them all. On a playing
        // session, gaining the front or coming back from minimised would start the music, and the
        // held button would ask the adults' question.
        closing.Feed(In(SESSION_FRONT_GAINED), out);
        closing.Feed(In(SESSION_SIZE, 1), out);
        closing.Feed(In(SESSION_SIZE, 0), out);
        closing.Feed(Held(IDM_INFO), out);
        EXPECT_FALSE(Has(out, SESSION_MUSIC_START, 0));
        EXPECT_FALSE(Has(out, SESSION_OPEN_PARENTS, 0));
        EXPECT_FALSE(Has(out, SESSION_ASK, SESSION_ASK_GATE));
    }
}

TEST_F(SessionTest, ACloseBeforeTheStartReadsTheAlbumFirst) {
    Feed(In(SESSION_OPENED));
    // SESSION_TITLE_SHOWN has not come yet, and it is what normally brings the read. The close
    // therefore asks for the read itself, ahead of the question.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_CLOSE))),
              (Kinds{SESSION_READ_ALBUM, SESSION_DROP_HANGING, SESSION_ASK}));
}

TEST_F(SessionTest, TheHintComesWithTheFirstPickOnlyAndIsKeptInTheOptions) {
    Play();
    SessionInput pick = In(SESSION_BUTTON, IDM_STICKERBTN1 + 4, 0, 777);
    const SessionEffects first = Feed(pick);
    // The take comes in the same answer as the hint, so the sticker is taken whatever the hint
    // returns, and the hint's own answer brings no effects.
    ASSERT_EQ(KindsOf(first), (Kinds{SESSION_DROP_HANGING, SESSION_PICK, SESSION_SOUND, SESSION_ASK,
                                     SESSION_TAKE, SESSION_FOCUS}));
    EXPECT_EQ(first[0].value, 0);
    EXPECT_EQ(first[3].id, SESSION_ASK_HINT);
    EXPECT_EQ(first[4].id, 4);
    // The take carries the time of the press that caused it.
    EXPECT_EQ(first[4].time, 777u);
    EXPECT_EQ(KindsOf(Feed(In(SESSION_ANSWER, SESSION_ASK_HINT, 1))), Kinds{});
    // A second object reads the folder afresh, so the 0 shows that the option reached the file and
    // not just the object in memory.
    CInitialization reread(dir.Path());
    EXPECT_EQ(reread.m_ShowNewStickerHint, 0);
    // The same button can be picked again because the take was not carried out, so sticker 4 is
    // still free in the registry.
    EXPECT_FALSE(Has(Feed(pick), SESSION_ASK, SESSION_ASK_HINT));
    // A used sticker takes nothing.
    UseSticker(4);
    EXPECT_EQ(KindsOf(Feed(pick)), Kinds{});
}

TEST_F(SessionTest, TheSheetChosenDecidesTheStickerOfEachButton) {
    Play();
    // This sheet is already the chosen one, so nothing is dropped or redrawn and there is no
    // sound.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_BUTTON, IDM_SHEET1))), Kinds{SESSION_FOCUS});
    const SessionEffects chosen = Feed(In(SESSION_BUTTON, IDM_SHEET1 + 2));
    ASSERT_EQ(KindsOf(chosen),
              (Kinds{SESSION_DROP_HANGING, SESSION_SOUND, SESSION_SHEET_TAB_UP, SESSION_SHOW_SHEET,
                     SESSION_RELEASE_PICK, SESSION_REDRAW_STICKERS, SESSION_FOCUS}));
    EXPECT_EQ(chosen[1].id, SOUND_SELECT);
    // The tab that comes up is that of the sheet being left; the sheet shown is the new one.
    EXPECT_EQ(chosen[2].id, IDM_SHEET1);
    EXPECT_EQ(chosen[3].id, IDM_SHEET1 + 2);
    EXPECT_EQ(session.Sheet(), IDM_SHEET1 + 2);
    // The third sheet's second button: two whole sheets are skipped, then one sticker, which gives
    // 2 * STICKERSPERSHEET + 1.
    EXPECT_TRUE(
        Has(Feed(In(SESSION_BUTTON, IDM_STICKERBTN1 + 1)), SESSION_TAKE, 2 * STICKERSPERSHEET + 1));
}

TEST_F(SessionTest, InformationScreenAndTheParentsHold) {
    Play();
    EXPECT_EQ(KindsOf(Feed(In(SESSION_BUTTON, IDM_INFO))),
              (Kinds{SESSION_DROP_HANGING, SESSION_SAVE_PAGE, SESSION_ASK}));
    EXPECT_EQ(KindsOf(Feed(In(SESSION_ANSWER, SESSION_ASK_INFO, 1))), Kinds{SESSION_FOCUS});
    // One button serves two purposes, so its rule has both times: a click opens the information
    // screen and a long hold leads to the parents.
    const HoldRule info = session.RuleFor(IDM_INFO, 0);
    EXPECT_FALSE(info.rests);
    EXPECT_EQ(info.holdMs, PARENTS_HOLD_MS);
    EXPECT_EQ(info.clickMs, INFO_CLICK_MS);
    // The hold asks the adults' question first; a wrong answer opens nothing.
    const SessionEffects held = Feed(Held(IDM_INFO));
    ASSERT_EQ(KindsOf(held), (Kinds{SESSION_DROP_HANGING, SESSION_ASK}));
    EXPECT_EQ(held[1].id, SESSION_ASK_GATE);
    EXPECT_EQ(KindsOf(Feed(In(SESSION_ANSWER, SESSION_ASK_GATE, 0))), Kinds{SESSION_FOCUS});
    Feed(Held(IDM_INFO));
    EXPECT_EQ(KindsOf(Feed(In(SESSION_ANSWER, SESSION_ASK_GATE, 1))), Kinds{SESSION_OPEN_PARENTS});
    // One parents' window at a time.
    EXPECT_EQ(KindsOf(Feed(Held(IDM_INFO))), Kinds{});
    EXPECT_EQ(KindsOf(Feed(In(SESSION_PARENTS_ASKED))), Kinds{});
    // Closing the window also frees the way for the next one, which is why the same request
    // succeeds just below.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_PARENTS_CLOSED))),
              (Kinds{SESSION_REDRAW_BUTTON, SESSION_FOCUS}));
    // The parents' own entry asks nothing, but never over a question.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_PARENTS_ASKED))),
              (Kinds{SESSION_DROP_HANGING, SESSION_OPEN_PARENTS}));
    Feed(In(SESSION_PARENTS_CLOSED));
    // Leaves the information screen's question unanswered, so the parents' entry now finds a
    // question open.
    Feed(In(SESSION_BUTTON, IDM_INFO));
    EXPECT_EQ(KindsOf(Feed(In(SESSION_PARENTS_ASKED))), Kinds{});
}

TEST_F(SessionTest, TheParentsEntryFindsNoWindowOnTheTitle) {
    Feed(In(SESSION_OPENED));
    // On the playing screen the same input opens the parents' window.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_PARENTS_ASKED))), Kinds{});
}

TEST_F(SessionTest, TheQuitButtonQuitsByClickOrByHoldAsTheSettingsSay) {
    Play();
    // Quitting merely posts a close. The ending question comes later, when that close arrives as
    // SESSION_CLOSE.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_BUTTON, IDM_QUIT))), Kinds{SESSION_POST_CLOSE});
    EXPECT_EQ(session.RuleFor(IDM_QUIT, 0).holdMs, 0u);
    // The change counts from the next input on, so the session must look at the settings each time
    // and not keep a copy from when it was built.
    settings.quit = QUIT_BY_HOLD;
    EXPECT_EQ(KindsOf(Feed(In(SESSION_BUTTON, IDM_QUIT))), Kinds{});
    EXPECT_EQ(KindsOf(Feed(Held(IDM_QUIT))), Kinds{SESSION_POST_CLOSE});
    const HoldRule quit = session.RuleFor(IDM_QUIT, 0);
    EXPECT_EQ(quit.holdMs, QUIT_HOLD_MS);
    EXPECT_EQ(quit.clickMs, 0u);
}

TEST_F(SessionTest, OnlyAPagePrintedStartsTheGap) {
    Play();
    settings.printGap = 30;
    // The start lies 4096 ms before the 32-bit clock wraps, so 30000 ms later the clock reads
    // 25904, far below the start. The time gone by comes out right only as an unsigned difference.
    const uint32_t start = 0xFFFFF000u; // the clock wraps during the gap
    const Kinds prints{SESSION_DROP_HANGING, SESSION_SAVE_PAGE, SESSION_PRINT};
    EXPECT_EQ(KindsOf(Feed(In(SESSION_BUTTON, IDM_PRINT, 0, start))), prints);
    // A cancelled print lets the next press print.
    Feed(In(SESSION_PRINTED, 0, 0, start));
    EXPECT_EQ(KindsOf(Feed(In(SESSION_BUTTON, IDM_PRINT, 0, start))), prints);
    EXPECT_EQ(KindsOf(Feed(In(SESSION_PRINTED, 1, 0, start))), Kinds{});
    const struct {
        uint32_t after;
        bool prints;
    } cases[] = {{0, false}, {29999, false}, {30000, true}, {90000, true}};
    // The prints asked for in this loop are not answered with SESSION_PRINTED, so the gap is still
    // counted from the start in each case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        const uint32_t now = start + c.after;
        EXPECT_EQ(session.MayPrintAt(now), c.prints);
        // The rule and MayPrintAt must agree, or the button would look ready while its press did
        // nothing.
        EXPECT_EQ(session.RuleFor(IDM_PRINT, now).rests, !c.prints);
        const SessionEffects out = Feed(In(SESSION_BUTTON, IDM_PRINT, 0, now));
        EXPECT_EQ(KindsOf(out), c.prints ? prints : Kinds{SESSION_FOCUS});
        SessionInput key = Key('P');
        key.time = now;
        EXPECT_EQ(Feed(key).empty(), !c.prints);
        // Ends the press the P key may have begun. Left showing, it would make the next case's key
        // wait in the queue and answer with nothing.
        Feed(In(SESSION_PRESS_SHOWN));
    }
    // No printer at all is told to the parents' window.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_PRINTED, 0, 1, start))), Kinds{SESSION_NO_PRINTER});
    // A gap of 0 lets the next print follow at the very moment of the last one.
    settings.printGap = 0;
    EXPECT_TRUE(session.MayPrintAt(start));
    settings.print = false;
    // The time is well past any gap here, so it is the setting alone that forbids the print.
    EXPECT_FALSE(session.MayPrintAt(start + 100000));
    EXPECT_TRUE(session.RuleFor(IDM_PRINT, start + 100000).rests);
}

TEST_F(SessionTest, TheMusicFollowsTheFrontAndTheWindowShown) {
    Play();
    const struct {
        SessionInput input;
        Kinds music; // the music's effects among the answer's
    } steps[] = {
        {In(SESSION_FRONT_LOST), {SESSION_MUSIC_STOP}},
        {In(SESSION_FRONT_GAINED), {SESSION_MUSIC_START}},
        {In(SESSION_SIZE, 1), {SESSION_MUSIC_STOP}},
        {In(SESSION_SIZE, 1), {}},
        {In(SESSION_SIZE, 0), {SESSION_MUSIC_START}},
        {In(SESSION_SIZE, 0), {}},
        // Minimised behind another program: it comes back with the front, not the window.
        {In(SESSION_FRONT_LOST), {SESSION_MUSIC_STOP}},
        {In(SESSION_SIZE, 1), {SESSION_MUSIC_STOP}},
        {In(SESSION_SIZE, 0), {}},
        {In(SESSION_FRONT_GAINED), {SESSION_MUSIC_START}},
    };
    // The steps run on one session and each builds on the one before, so their order is part of
    // the test. A size of 1 is minimised and 0 is shown again.
    for (const auto& step : steps) {
        const SessionEffects out = Feed(step.input);
        Kinds music;
        for (const SessionEffect& effect : out)
            if (effect.kind == SESSION_MUSIC_START || effect.kind == SESSION_MUSIC_STOP)
                music.push_back(effect.kind);
        // Compares the music's effects alone, in order; an empty list means the step must neither
        // start nor stop it.
        EXPECT_EQ(music, step.music) << step.input.kind << " " << step.input.id;
    }
    // The front's other effects: the carry ends as the front goes; the window comes back and
    // the system keys are held back with it.
    const SessionEffects lost = Feed(In(SESSION_FRONT_LOST));
    // The carry is let go first, and the lock's value 0 gives the system keys back to the other
    // program.
    EXPECT_EQ(KindsOf(lost), (Kinds{SESSION_LET_GO, SESSION_MUSIC_STOP, SESSION_KEYBOARD_LOCK}));
    EXPECT_EQ(lost[2].value, 0);
    const SessionEffects gained = Feed(In(SESSION_FRONT_GAINED));
    EXPECT_EQ(KindsOf(gained),
              (Kinds{SESSION_RESTORE_WINDOW, SESSION_MUSIC_START, SESSION_KEYBOARD_LOCK}));
    EXPECT_EQ(gained[2].value, 1);
}

TEST_F(SessionTest, APageTurnTellsWhatItFound) {
    Play();
    const SessionEffects next = Feed(In(SESSION_BUTTON, IDM_NEXTPAGE));
    ASSERT_EQ(KindsOf(next), (Kinds{SESSION_DROP_HANGING, SESSION_CHANGE_PAGE}));
    EXPECT_EQ(next[1].id, PAGE_NEXT);
    // The id tells whether the page being left was saved. It was, and the registry has not changed
    // since, so there is neither a count to show nor a failure to tell.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_PAGE_TURNED, 1))),
              (Kinds{SESSION_WAY_PAGE_SHOWN, SESSION_FOCUS}));
    const SessionEffects back = Feed(In(SESSION_BUTTON, IDM_PREVPAGE));
    EXPECT_EQ(back[1].id, PAGE_PREVIOUS);
    // A page file copied in brought a sticker the registry did not count; the page could
    // not be saved on the way.
    UseSticker(9);
    EXPECT_EQ(
        KindsOf(Feed(In(SESSION_PAGE_TURNED, 0))),
        (Kinds{SESSION_SHOW_COUNT, SESSION_TELL_NOT_SAVED, SESSION_WAY_PAGE_SHOWN, SESSION_FOCUS}));
    // The lit page label turns straight to the way's page; elsewhere a press is only kept.
    SessionInput label = In(SESSION_POINTER_DOWN, 3);
    // The id is the page whose label was hit, and -1 means the pointer went down elsewhere.
    const SessionEffects turned = Feed(label);
    ASSERT_EQ(KindsOf(turned), (Kinds{SESSION_DROP_HANGING, SESSION_TURN_TO}));
    EXPECT_EQ(turned[1].id, 3);
    EXPECT_EQ(KindsOf(Feed(In(SESSION_POINTER_DOWN, -1))), Kinds{SESSION_CAPTURE});
    // With the information screen's question open, the same label no longer turns the page and the
    // press is just captured.
    Feed(In(SESSION_BUTTON, IDM_INFO));
    EXPECT_EQ(KindsOf(Feed(label)), Kinds{SESSION_CAPTURE});
}

TEST_F(SessionTest, ASaveThatFailsIsToldOnlyWhereItWasAsked) {
    // The value decides whether a failure is told: 1 tells it, 0 keeps quiet. No Play comes first,
    // so this holds for a session that has not been opened.
    EXPECT_EQ(KindsOf(Feed(In(SESSION_SAVED, 0, 1))), Kinds{SESSION_TELL_NOT_SAVED});
    EXPECT_EQ(KindsOf(Feed(In(SESSION_SAVED, 0, 0))), Kinds{});
    EXPECT_EQ(KindsOf(Feed(In(SESSION_SAVED, 1, 1))), Kinds{});
}

} // namespace
