#include <gtest/gtest.h>

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/StickersUsed.h"
#include "app/Album.h"
#include "app/GamePhase.h"
#include "files/FileManager.h"
#include "page/AnimDoc.h"
#include "page/AnimView.h"
#include "render/PageCues.h"
#include "session/PagePlay.h"
#include "session/PagePort.h"
#include "support/AssertRecorder.h"
#include "support/TempDir.h"
#include "ui/BitmapDialog.h"
#include "ui/CursorState.h"

namespace {

void PutLE(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A plain white page background in the program's image format.
void WriteBackground(const std::string& path) {
    const uint32_t stride = (3 * PAGE_WIDTH + 3) & ~3u, pixels = stride * PAGE_HEIGHT;
    std::vector<unsigned char> file = {'K', '2'};
    PutLE(file, 54 + pixels, 4);
    PutLE(file, 0, 4);
    PutLE(file, 54, 4);
    PutLE(file, 40, 4);
    PutLE(file, PAGE_WIDTH, 4);
    PutLE(file, PAGE_HEIGHT, 4);
    PutLE(file, 1, 2);
    PutLE(file, 24, 2);
    PutLE(file, 0, 4);
    PutLE(file, pixels, 4);
    for (int i = 0; i < 4; ++i)
        PutLE(file, 0, 4);
    file.resize(file.size() + pixels, 0xFF);
    WriteBytes(path, file);
}

// The system's show count says the pointer is shown (read by raising and lowering it).
bool PointerShowing() {
    const int count = ShowCursor(TRUE) - 1;
    ShowCursor(FALSE);
    return count >= 0;
}

// The view of the page window below; its procedure tells it of a lost capture as the album's
// page window does.
CAnimView* s_PageView = nullptr;
LRESULT CALLBACK PageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lParam) != window && s_PageView)
        s_PageView->OnCaptureLost(window);
    return DefWindowProcA(window, message, wParam, lParam);
}

// A hidden page window inside a hidden main window, the view and document linked, and the
// save folder and registry in a temporary start directory.
class AnimViewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "AnimViewTestWindow";
        ASSERT_NE(RegisterClassA(&wc), 0) << GetLastError();
        wc.lpfnWndProc = PageWindowProc;
        wc.lpszClassName = "AnimViewTestPage";
        ASSERT_NE(RegisterClassA(&wc), 0) << GetLastError();
    }
    void SetUp() override {
        m_Main = CreateWindowExA(0, "AnimViewTestWindow", "", WS_POPUP, 0, 0, 1024, 768, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_Main, nullptr) << GetLastError();
        m_Page =
            CreateWindowExA(0, "AnimViewTestPage", "", WS_CHILD, PAGE_LEFT, PAGE_TOP, PAGE_WIDTH,
                            PAGE_HEIGHT, m_Main, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_Main, nullptr) << GetLastError();
        ASSERT_NE(m_Page, nullptr) << GetLastError();
        s_PageView = &m_View;
        CFileManager::SetStartDirectory(m_Dir.Path());
        CFileManager::MakeDirectory(m_Dir.File("save002").c_str());
        Registry.SetFileName(m_Dir.File("save002/page00.sav"));
        Registry.ResetAll();
        m_Doc.Pages().SetCurrent(0);
        CFileManager::MakeDirectory(m_Dir.File("data002").c_str());
        WriteBackground(m_Dir.File("data002/p0001.dat"));
        m_View.SetDocument(&m_Doc);
        m_View.SetHost(&PlayingPhase);
        m_View.SetCursorState(&CursorState);
        m_View.SetPlayer(&m_Port);
        m_Play.SetPage(&m_Doc, &Registry);
        m_Doc.SetView(&m_View);
        m_Doc.SetRegistry(&Registry);
        m_Doc.SetupPage(m_Main, PageBackgroundFileNames[0], nullptr);
        ASSERT_TRUE(m_Doc.IsPageSetUp());
    }
    void TearDown() override {
        m_View.Interrupt(m_Page, CARRY_COMMAND);
        Registry.ResetAll();
        DestroyWindow(m_Main);
        s_PageView = nullptr;
        CFileManager::SetStartDirectory("");
    }
    // The album whose playing screen holds the page; its phase keeps the pick.
    CAlbum m_Album;
    CPlayingPhase& PlayingPhase = m_Album.PlayingPhase;
    CCursorState& CursorState = m_Album.CursorState;
    StickersUsed& Registry = m_Album.Registry;
    // A sticker of the first sheet, 61 by 40, in the document and picked from its button.
    CSprite* Pick(int index, int x, int y) {
        CSprite* sprite = new CSprite(index, index, 0, 0);
        EXPECT_TRUE(sprite->Create(61, 40));
        m_Doc.GetSprites().Add(sprite);
        m_View.PickButton(IDM_STICKERBTN1 + index);
        // Long before the presses that follow: none of them is the rest of a double-click.
        m_View.Take(m_Page, x, y, sprite, false, static_cast<uint32_t>(GetMessageTime()) - 10000);
        return sprite;
    }
    // The first page's file holds its header and one record, of this sticker.
    void ExpectPageFileHoldsOnly(int index) {
        const std::vector<unsigned char> page = ReadBytes(m_Dir.File("save002/page01.sav"));
        ASSERT_EQ(page.size(), 16u + 20u);
        EXPECT_EQ(page[16], index);
    }
    // A sticker whose home is on the first page.
    static int StickerHomedOnFirstPage() {
        for (int i = 0; i < STICKERSPERSHEET; ++i)
            if (StickerHomes[i].page == 1)
                return i;
        return -1;
    }

    TempDir m_Dir;
    HWND m_Main = nullptr;
    HWND m_Page = nullptr;
    CPagePlay m_Play;
    CAnimView m_View;
    CPagePort m_Port{m_Play, m_View};
    CAnimDoc m_Doc;
};

TEST_F(AnimViewTest, APickCentresTheSpriteAndHidesThePointer) {
    CSprite* sprite = Pick(0, 100, 50);
    EXPECT_TRUE(m_View.IsDragging());
    EXPECT_EQ(m_View.GetCapturedSprite(), sprite);
    EXPECT_EQ(sprite->GetX(), 70); // half of 61 rounds toward zero
    EXPECT_EQ(sprite->GetY(), 30);
    EXPECT_EQ(m_View.GetGrabX(), 30);
    EXPECT_EQ(m_View.GetGrabY(), 20);
    EXPECT_EQ(CursorState.m_Mode, CURSOR_MODE_HIDDEN);
    EXPECT_EQ(GetCapture(), m_Page);
}

TEST_F(AnimViewTest, MoveOutsideKeepsTheSpriteButPutsThePointerOnTheEdge) {
    CSprite* sprite = Pick(0, 100, 50);
    m_View.OnMouseMove(m_Page, 0, 900, 50);
    EXPECT_EQ(sprite->GetX(), 900 - 30);
    POINT edge = {PAGE_WIDTH, 50};
    ClientToScreen(m_Page, &edge);
    POINT pointer;
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.x, edge.x);
    EXPECT_EQ(pointer.y, edge.y);

    m_View.OnMouseMove(m_Page, 0, 10, -40);
    POINT top = {10, 0};
    ClientToScreen(m_Page, &top);
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.y, top.y);
}

TEST_F(AnimViewTest, DropAwayFromHomeThrowsTheStickerAway) {
    const int index = StickerHomedOnFirstPage();
    ASSERT_GE(index, 0);
    const StickerHome& home = StickerHomes[index];
    Pick(index, 0, 0);
    // Far from home on both axes.
    const int x = home.x > 400 ? 10 : 800, y = home.y > 300 ? 10 : 550;
    m_View.OnMouseMove(m_Page, 0, x, y);
    m_View.OnLButtonDown(m_Page, 0, x, y);
    EXPECT_FALSE(m_View.IsDragging());
    EXPECT_EQ(m_View.GetCapturedSprite(), nullptr);
    EXPECT_EQ(m_Doc.GetSprites().GetCount(), 0);
    EXPECT_EQ(Registry.GetStickerUsed(index), SU_NOT_USED);
    EXPECT_EQ(CursorState.m_Mode, CURSOR_MODE_ARROW);
    // On its way back its button still shows it taken; a command lands it at once.
    EXPECT_TRUE(m_View.IsFlyingBack());
    EXPECT_EQ(m_View.GetPickedButton(), IDM_STICKERBTN1 + index);
    m_View.Interrupt(m_Page, CARRY_COMMAND);
    EXPECT_FALSE(m_View.IsFlyingBack());
    EXPECT_EQ(m_View.GetPickedButton(), PHASE_NO_BUTTON);
}

// Pulled out of its button with the button held: the release is the drop.
TEST_F(AnimViewTest, AStickerTakenHeldIsDroppedByTheRelease) {
    const int index = StickerHomedOnFirstPage();
    ASSERT_GE(index, 0);
    const StickerHome& home = StickerHomes[index];
    CSprite* sprite = new CSprite(index, index, 0, 0);
    ASSERT_TRUE(sprite->Create(61, 40));
    m_Doc.GetSprites().Add(sprite);
    m_View.PickButton(IDM_STICKERBTN1 + index);
    m_View.Take(m_Page, 0, 0, sprite, true, static_cast<uint32_t>(GetMessageTime()));
    EXPECT_EQ(m_View.GetCarryMode(), CARRY_HELD);
    m_View.OnMouseMove(m_Page, MK_LBUTTON, home.x + 30, home.y + 20);
    EXPECT_TRUE(m_View.IsDragging());
    m_View.OnLButtonUp(m_Page, 0, home.x + 30, home.y + 20);
    EXPECT_FALSE(m_View.IsDragging());
    EXPECT_EQ(Registry.GetStickerUsed(index), SU_USED);
    EXPECT_EQ(sprite->GetX(), home.x);
}

// The second press of a double-click on the button lands on the page (it has the mouse);
// it does not drop the sticker just taken.
TEST_F(AnimViewTest, TheSecondPressOfADoubleClickKeepsTheSticker) {
    CSprite* sprite = new CSprite(3, 3, 0, 0);
    ASSERT_TRUE(sprite->Create(61, 40));
    m_Doc.GetSprites().Add(sprite);
    m_View.PickButton(IDM_STICKERBTN1 + 3);
    m_View.Take(m_Page, -40, 300, sprite, false, static_cast<uint32_t>(GetMessageTime()));
    m_View.OnLButtonDown(m_Page, 0, -40, 300);
    EXPECT_TRUE(m_View.IsDragging());
    EXPECT_EQ(m_View.GetCarryMode(), CARRY_CLICKED);
    m_View.OnLButtonUp(m_Page, 0, -40, 300);
    EXPECT_TRUE(m_View.IsDragging());
    m_View.OnLButtonDown(m_Page, 0, 400, 300);
    EXPECT_FALSE(m_View.IsDragging());
    EXPECT_TRUE(m_View.IsFlyingBack());
}

TEST_F(AnimViewTest, DropNearHomeSticksAndTheSavedPageHoldsIt) {
    const int index = StickerHomedOnFirstPage();
    ASSERT_GE(index, 0);
    const StickerHome& home = StickerHomes[index];
    CSprite* sprite = Pick(index, home.x + 30 + 5, home.y + 20 - 4);
    m_View.OnLButtonDown(m_Page, 0, home.x + 35, home.y + 16);
    EXPECT_FALSE(m_View.IsDragging());
    ASSERT_EQ(m_Doc.GetSprites().GetCount(), 1);
    EXPECT_EQ(sprite->GetX(), home.x);
    EXPECT_EQ(sprite->GetY(), home.y);
    EXPECT_EQ(Registry.GetStickerUsed(index), SU_USED);
    // The page file was written when the sticker was stuck: header and one record.
    ExpectPageFileHoldsOnly(index);
}

// A page file copied in while the album ran may hold a sticker whose button is free: stuck
// once more, it is still one sticker on the page and in its file.
TEST_F(AnimViewTest, AStickerStuckWhereItLiesAlreadyIsWrittenOnce) {
    const int index = StickerHomedOnFirstPage();
    ASSERT_GE(index, 0);
    const StickerHome& home = StickerHomes[index];
    CSprite* there = new CSprite(index, index, home.x, home.y);
    ASSERT_TRUE(there->Create(61, 40));
    m_Doc.GetSprites().Add(there);
    Pick(index, home.x + 30, home.y + 20);
    m_View.OnLButtonDown(m_Page, 0, home.x + 30, home.y + 20);
    EXPECT_FALSE(m_View.IsDragging());
    ASSERT_EQ(m_Doc.GetSprites().GetCount(), 1);
    EXPECT_EQ(m_Doc.GetSprites().Front(), there);
    EXPECT_EQ(Registry.GetStickerUsed(index), SU_USED);
    EXPECT_EQ(Registry.GetStickersLeft(), NUMBEROFSTICKERGRAPHICS - 1);
    m_Doc.SavePage();
    ExpectPageFileHoldsOnly(index);
}

// Nothing is stuck behind an open question: the click on the page comes from a window that
// should not have had the input, and the sticker goes back to its sheet.
TEST_F(AnimViewTest, NothingIsStuckWhileAQuestionIsOpen) {
    const int index = StickerHomedOnFirstPage();
    ASSERT_GE(index, 0);
    const StickerHome& home = StickerHomes[index];
    Pick(index, home.x + 30, home.y + 20);
    // The click arrives while the dialog's own loop runs.
    struct Click {
        CAnimView* view;
        HWND page;
        int x, y;
        bool open;
    };
    static Click click;
    click = {&m_View, m_Page, home.x + 30, home.y + 20, false};
    const DLGPROC clickThenClose = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
        if (message != WM_INITDIALOG)
            return FALSE;
        click.open = IsBitmapDialogOpen();
        click.view->OnLButtonDown(click.page, 0, click.x, click.y);
        EndDialog(dialog, 1);
        return TRUE;
    };
    EXPECT_EQ(ShowBitmapDialog(m_Main, DIALOG_TEMPLATE_YESNO, clickThenClose, "ClearAllDialogBkg"),
              1);
    EXPECT_TRUE(click.open);
    EXPECT_FALSE(IsBitmapDialogOpen());
    EXPECT_FALSE(m_View.IsDragging());
    EXPECT_EQ(m_Doc.GetSprites().GetCount(), 0);
    EXPECT_EQ(Registry.GetStickerUsed(index), SU_NOT_USED);
    EXPECT_FALSE(FileExists(m_Dir.File("save002/page01.sav")));
}

TEST_F(AnimViewTest, ACommandPutsTheStickerBackAndShowsThePointer) {
    Pick(2, 300, 300);
    m_View.Interrupt(m_Page, CARRY_COMMAND);
    EXPECT_FALSE(m_View.IsDragging());
    EXPECT_EQ(m_Doc.GetSprites().GetCount(), 0);
    EXPECT_EQ(CursorState.m_Mode, CURSOR_MODE_ARROW);
    EXPECT_EQ(CursorState.m_HideLatch, 0);
    EXPECT_EQ(m_View.GetPickedButton(), PHASE_NO_BUTTON);
    EXPECT_NE(GetCapture(), m_Page);
}

// The home lights up by the same rule as the snap, and goes dark when the drag ends.
TEST_F(AnimViewTest, HomeLightsWhileTheStickerIsCloseEnoughToStick) {
    const int index = StickerHomedOnFirstPage();
    ASSERT_GE(index, 0);
    const StickerHome& home = StickerHomes[index];
    Pick(index, 0, 0);
    const int gx = m_View.GetGrabX(), gy = m_View.GetGrabY(), d = STICKER_SNAP_DISTANCE;
    const struct {
        int dx, dy;
        bool lit;
    } moves[] = {
        {200, 0, false}, {10, 5, true}, {1 - d, d - 1, true}, {d, 0, false}, {0, -3, true}};
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << m.dx << "," << m.dy << " off the home");
        m_View.OnMouseMove(m_Page, 0, home.x + m.dx + gx, home.y + m.dy + gy);
        EXPECT_EQ(m_View.IsHomeLit(), m.lit);
    }
    m_View.Interrupt(m_Page, CARRY_COMMAND);
    EXPECT_FALSE(m_View.IsHomeLit());
}

// A miss takes the sticker off the page at once (nothing can save it there) and flies it
// back to its button; after the flight it is gone.
TEST_F(AnimViewTest, MissedStickerFliesBackToItsButton) {
    Pick(3, 400, 300);
    m_View.OnLButtonDown(m_Page, 0, 400, 300);
    EXPECT_FALSE(m_View.IsDragging());
    EXPECT_EQ(m_Doc.GetSprites().GetCount(), 0);
    EXPECT_TRUE(m_View.IsFlyingBack());
    // Drawn above the screen, starting where the sticker was dropped.
    ASSERT_TRUE(m_View.GetFlightPicture().IsShown());
    RECT r;
    GetWindowRect(m_View.GetFlightPicture().GetWindow(), &r);
    POINT dropped = {400 - 30, 300 - 20};
    ClientToScreen(m_Page, &dropped);
    EXPECT_EQ(r.left, dropped.x);
    EXPECT_EQ(r.top, dropped.y);
    m_View.OnTimer(m_Page, CAnimView::CUE_TIMER);
    EXPECT_TRUE(m_View.IsFlyingBack());
    EXPECT_EQ(m_View.GetPickedButton(), IDM_STICKERBTN1 + 3);
    Sleep(FLY_BACK_MS + 30);
    m_View.OnTimer(m_Page, CAnimView::CUE_TIMER);
    // The system's tick count can lag behind on a loaded machine: the flight ends at the
    // first tick that reads its time as over, within a moment.
    for (int waited = 0; m_View.IsFlyingBack() && waited < 2000; waited += 10) {
        Sleep(10);
        m_View.OnTimer(m_Page, CAnimView::CUE_TIMER);
    }
    EXPECT_FALSE(m_View.IsFlyingBack());
    EXPECT_FALSE(m_View.GetFlightPicture().IsShown());
    // Landed: the button shows its sticker again.
    EXPECT_EQ(m_View.GetPickedButton(), PHASE_NO_BUTTON);
}

// Only the sticker that fills its page brings the reward; a new page ends it.
TEST_F(AnimViewTest, TheLastStickerOfAPageStartsTheReward) {
    std::vector<int> first;
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        if (StickerHomes[i].page == 1 && i < STICKERSPERSHEET)
            first.push_back(i);
    ASSERT_GE(first.size(), 2u);
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        if (StickerHomes[i].page == 1 && i != first[0] && i != first[1])
            Registry.SetStickerUsed(i);
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "one left after it" : "the last one");
        const StickerHome& home = StickerHomes[first[k]];
        Pick(first[k], home.x + 30, home.y + 20);
        m_View.OnLButtonDown(m_Page, 0, home.x + 30, home.y + 20);
        ASSERT_EQ(Registry.GetStickerUsed(first[k]), SU_USED);
        EXPECT_EQ(m_View.IsSparkling(), k == 1);
    }
    m_View.StopCues();
    EXPECT_FALSE(m_View.IsSparkling());
}

TEST_F(AnimViewTest, LosingTheMouseSendsTheStickerBackAndShowsThePointer) {
    // Another window taking the mouse (a system key, another program) tells the page window.
    Pick(2, 300, 300);
    ASSERT_EQ(CursorState.m_Mode, CURSOR_MODE_HIDDEN);
    EXPECT_FALSE(PointerShowing());
    SetCapture(m_Main);
    EXPECT_TRUE(PointerShowing());
    EXPECT_FALSE(m_View.IsDragging());
    EXPECT_EQ(m_View.GetCapturedSprite(), nullptr);
    EXPECT_EQ(m_Doc.GetSprites().GetCount(), 0);
    EXPECT_EQ(CursorState.m_Mode, CURSOR_MODE_ARROW);
    EXPECT_EQ(CursorState.m_HideLatch, 0);
    EXPECT_EQ(m_View.GetPickedButton(), PHASE_NO_BUTTON);
    EXPECT_EQ(GetCapture(), m_Main) << "the window that took the mouse keeps it";
    ReleaseCapture();
    // A second pick hangs as usual.
    Pick(3, 300, 300);
    EXPECT_TRUE(m_View.IsDragging());
    EXPECT_EQ(GetCapture(), m_Page);
}

TEST_F(AnimViewTest, RightClickWithoutDragChangesNothing) {
    CSprite* sprite = new CSprite(0, 0, 5, 5);
    sprite->Create(10, 10);
    m_Doc.GetSprites().Add(sprite);
    m_View.OnRButtonDown(m_Page, 0, 5, 5);
    EXPECT_EQ(m_Doc.GetSprites().GetCount(), 1);
    m_View.RemoveAllSprites();
    EXPECT_EQ(m_Doc.GetSprites().GetCount(), 0);
}

} // namespace
