// A child's bash, played natively: a long seeded run of random inputs against a session whose
// files lie in a temporary folder, through a face that answers every screen at random.

#include "session/Session.h"

#include "album/AlbumPages.h"
#include "album/Children.h"
#include "album/Initialization.h"
#include "album/PageFile.h"
#include "album/ParentSettings.h"
#include "album/Reconcile.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "session/CommandKeys.h"
#include "session/SessionFace.h"
#include "ui/HeldAnswer.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <bitset>
#include <filesystem>
#include <random>

namespace {

constexpr int BASH_INPUTS = 100000;

// What the album's pages hold: the stickers on every page file.
std::bitset<NUMBEROFSTICKERGRAPHICS> OnPages() {
    std::bitset<NUMBEROFSTICKERGRAPHICS> on;
    for (const char* name : PageFileNames)
        for (const PageRecord& record : ReadPageFile(CFileManager::MakeFullPath(name)).records)
            on.set(static_cast<size_t>(record.stickerIndex));
    return on;
}

std::bitset<NUMBEROFSTICKERGRAPHICS> InRegistry(const StickersUsed& registry) {
    std::bitset<NUMBEROFSTICKERGRAPHICS> used;
    for (int32_t i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        used.set(static_cast<size_t>(i), registry.GetStickerUsed(i) != SU_NOT_USED);
    return used;
}

// A face that answers at random and remembers what it was asked, for the checks.
class CBashFace : public CSessionFace {
  public:
    CBashFace(std::mt19937& random, StickersUsed& registry, CAlbumPages& pages)
        : m_Random(random), m_Registry(registry), m_Pages(pages) {}

    void Attach(CSession* session) { m_Session = session; }
    // What this input's effects did.
    void Clear() {
        yesToClearAll = false;
        broughtBack = false;
        yesToEnding = false;
        ended = false;
    }

    bool yesToClearAll = false;
    bool broughtBack = false;
    bool yesToEnding = false;
    bool ended = false;
    int pressTimers = 0;

    void ShowTitle() override {}
    void ShowChoice() override {}
    void ShowPlaying() override {}
    void LeaveTitle() override {}
    void OpenChosen(int) override {}
    void ReadAlbum() override { ReconcileAlbum(m_Registry, m_Pages); }
    void End() override { ended = true; }
    void Focus() override {}
    void RestoreWindow() override {}
    void Capture() override {}
    int AskClearAll() override {
        const int answer = HeldAnswerOf();
        yesToClearAll = yesToClearAll || answer == HELD_ANSWER_YES;
        return answer;
    }
    int ShowHint() override { return 1; }
    int ShowInfo() override { return 1 + Choose(2); }
    int ShowEnding() override {
        const int answer = HeldAnswerOf();
        yesToEnding = yesToEnding || answer == HELD_ANSWER_YES;
        return answer;
    }
    bool AskGate() override { return Choose(2) == 0; }
    void OpenParents() override {
        // The parents sometimes bring back the album kept before the last clear all.
        if (Choose(4) != 0)
            return;
        SessionInput bringBack;
        bringBack.kind = SESSION_BRING_BACK;
        PlaySession(*m_Session, *this, bringBack);
        broughtBack = broughtBack || m_Session->BroughtBack();
    }
    void TellNotSaved() override {}
    PrintOutcome Print() override {
        PrintOutcome outcome;
        outcome.printed = Choose(2) == 0;
        outcome.noPrinter = Choose(8) == 0;
        outcome.time = now;
        return outcome;
    }
    void NoPrinter() override {}
    void PostCommand(int) override {}
    void PostClose() override {}
    void ShowPushed(int, bool) override {}
    void StartPressTimer() override { pressTimers = 1; }
    void StopPressTimer() override { pressTimers = 0; }
    void RedrawButton(int) override {}
    void Sound(int) override {}
    void MusicStart() override {}
    void MusicStop() override {}
    void MusicEnd() override {}
    void ToggleMute() override {}
    void KeyboardLock(bool) override {}
    void DropHanging(bool) override {}
    void LetGo() override {}
    bool SavePage() override { return Choose(10) != 0; }
    bool ChangePage(int) override { return Choose(10) != 0; }
    bool TurnTo(int) override { return Choose(10) != 0; }
    void RemoveSprites() override {}
    void ShowAfresh() override {}
    void ShowCount() override {}
    void WayPageShown() override {}
    void SheetTabUp(int) override {}
    void ShowSheet(int) override {}
    void ReleasePick() override {}
    void RedrawStickers() override {}
    void Pick(int) override {}
    void Take(int, bool, uint32_t) override {}

    uint32_t now = 0;

  private:
    int Choose(int choices) { return std::uniform_int_distribution<int>(0, choices - 1)(m_Random); }
    // Mostly the safe answer, now and then the held yes.
    int HeldAnswerOf() { return Choose(10) == 0 ? HELD_ANSWER_YES : HELD_ANSWER_SAFE; }

    std::mt19937& m_Random;
    StickersUsed& m_Registry;
    CAlbumPages& m_Pages;
    CSession* m_Session = nullptr;
};

// One random input of a face: keys (the mute's too), buttons of every screen, the pointer,
// time, the front and the window, a close.
SessionInput RandomInput(std::mt19937& random, uint32_t now) {
    auto pick = [&](int choices) {
        return std::uniform_int_distribution<int>(0, choices - 1)(random);
    };
    static const unsigned keys[] = {'C',    'I',      'P',         'Q',
                                    'M',    'Y',      KEY_RETURN,  KEY_SPACE,
                                    KEY_UP, KEY_DOWN, KEY_PAGE_UP, KEY_PAGE_DOWN};
    static const SessionInputKind others[] = {
        SESSION_ENTER,        SESSION_TITLE_SHOWN,  SESSION_PAINTED,       SESSION_PRESS_SHOWN,
        SESSION_FRONT_LOST,   SESSION_FRONT_GAINED, SESSION_PARENTS_ASKED, SESSION_TIME,
        SESSION_POINTER_MOVE, SESSION_POINTER_UP,   SESSION_RIGHT_DOWN,    SESSION_POINTER_LOST,
    };
    SessionInput input;
    input.time = now;
    switch (pick(8)) {
    case 0:
    case 1:
        input.kind = SESSION_KEY;
        input.id = static_cast<int32_t>(keys[pick(12)]);
        input.repeat = pick(3) == 0;
        input.ctrl = pick(2) == 0;
        input.shift = pick(2) == 0;
        input.alt = pick(4) == 0;
        return input;
    case 2:
    case 3:
        input.kind = SESSION_BUTTON;
        // Every command, sheet tab, sticker button and child's button.
        input.id = pick(5) == 0 ? IDM_CHILD1 + pick(static_cast<int>(MAX_CHILDREN))
                                : IDM_START + pick(IDM_STICKERBTN28 - IDM_START + 1);
        input.held = pick(3) == 0;
        input.repeat = pick(3) == 0;
        return input;
    case 4:
        input.kind = SESSION_POINTER_DOWN;
        input.id = pick(4) == 0 ? pick(MAX_ALBUM_PAGES) : -1;
        input.x = pick(SCREEN_WIDTH);
        input.y = pick(SCREEN_HEIGHT);
        return input;
    case 5:
        input.kind = SESSION_SIZE;
        input.id = pick(2);
        return input;
    case 6:
        input.kind = pick(20) == 0 ? SESSION_CLOSE : others[pick(12)];
        return input;
    default:
        input.kind = SESSION_PRESS_SHOWN;
        return input;
    }
}

TEST(SessionBash, NoStickerIsLostOrDoubledAndOnlyAHeldYesEmptiesOrEndsTheAlbum) {
    TempDir dir;
    const std::string previousStart = CFileManager::GetStartDirectory();
    const std::string previousAlbum = CFileManager::GetAlbumDirectory();
    CFileManager::SetStartDirectory(dir.Path());
    CFileManager::SetAlbumDirectory(dir.Path());
    std::filesystem::create_directory(dir.File("save002"));

    std::mt19937 random(20270105);
    StickersUsed registry;
    registry.SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
    CAlbumPages pages;
    pages.SetCount(MAX_ALBUM_PAGES);
    CInitialization options(dir.Path());
    ParentSettings settings;
    settings.printGap = 5;
    // An album with a few stickers at home.
    for (int32_t index : {0, 1, 30, 31, 100}) {
        const StickerHome home = StickerHomes[static_cast<size_t>(index)];
        std::vector<PageRecord> records =
            ReadPageFile(CFileManager::MakeFullPath(PageFileNames[home.page - 1])).records;
        records.push_back(PageRecord{index, home.x, home.y, 11, 0});
        ASSERT_TRUE(
            WritePageFile(CFileManager::MakeFullPath(PageFileNames[home.page - 1]), records));
    }
    ReconcileAlbum(registry, pages);
    ASSERT_EQ(InRegistry(registry), OnPages());

    CBashFace face(random, registry, pages);
    int ends = 0, clears = 0, bringBacks = 0;
    uint32_t now = 0xFFFF0000u; // the clock wraps during the bash
    for (int round = 0; round < BASH_INPUTS;) {
        // One run of the album, until its ending screen ends it.
        CPagePlay play;
        CSession session{registry, pages, options, settings, play};
        face.Attach(&session);
        SessionInput opened;
        opened.kind = SESSION_OPENED;
        opened.id = std::uniform_int_distribution<int>(0, 3)(random) == 0;
        PlaySession(session, face, opened);
        for (; round < BASH_INPUTS; ++round) {
            now += std::uniform_int_distribution<uint32_t>(0, 400)(random);
            face.now = now;
            face.Clear();
            const std::bitset<NUMBEROFSTICKERGRAPHICS> before = InRegistry(registry);
            const SessionInput input = RandomInput(random, now);
            PlaySession(session, face, input);
            const std::bitset<NUMBEROFSTICKERGRAPHICS> after = InRegistry(registry);
            SCOPED_TRACE(testing::Message()
                         << "input " << round << " kind " << input.kind << " id " << input.id);
            // Every question is answered before the input's effects are done.
            ASSERT_FALSE(session.Asking());
            if (after != before) {
                // Only the held yes empties it; only the parents bring it back.
                ASSERT_TRUE(face.yesToClearAll || face.broughtBack);
                clears += face.yesToClearAll;
                bringBacks += face.broughtBack;
            }
            if (face.yesToClearAll && !face.broughtBack) {
                ASSERT_TRUE(after.none());
            }
            if (after != before || round % 5000 == 0) {
                ASSERT_EQ(after, OnPages()) << "the pages and the registry disagree";
            }
            ASSERT_EQ(face.ended, face.yesToEnding);
            if (face.ended) {
                ++ends;
                ++round;
                break;
            }
        }
        // Nothing is left stuck: every timer can stop, the title can always be left, and a
        // key's press shows once the queue has run out.
        for (int i = 0; i < 20; ++i)
            PlaySession(session, face, SessionInput{SESSION_PRESS_SHOWN, now});
        EXPECT_EQ(face.pressTimers, 0);
    }
    // Every kind of end was reached, so the checks above were tested.
    EXPECT_GT(ends, 0);
    EXPECT_GT(clears, 0);
    EXPECT_GT(bringBacks, 0);

    // The last album still plays: started, painted, a key shows its press.
    CPagePlay lastPlay;
    CSession last{registry, pages, options, settings, lastPlay};
    face.Attach(&last);
    for (SessionInputKind kind : {SESSION_OPENED, SESSION_TITLE_SHOWN})
        PlaySession(last, face, SessionInput{kind, now});
    SessionInput start{SESSION_BUTTON, now};
    start.id = IDM_START;
    PlaySession(last, face, start);
    PlaySession(last, face, SessionInput{SESSION_PAINTED, now});
    EXPECT_EQ(last.Phase(), PLAY_STATE_PLAYING);
    SessionInput key{SESSION_KEY, now};
    key.id = static_cast<int32_t>(KEY_DOWN);
    PlaySession(last, face, key);
    EXPECT_EQ(face.pressTimers, 1);

    CFileManager::SetAlbumDirectory(previousAlbum);
    CFileManager::SetStartDirectory(previousStart);
}

} // namespace
