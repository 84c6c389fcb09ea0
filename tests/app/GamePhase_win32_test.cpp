/*
 * Checks which picture the sheet tabs and sticker buttons choose to show, and how a press travels
 * between an album's view, its phases and real Win32 buttons. The draw-state tests hand made-up
 * DRAWITEMSTRUCTs to the deciding functions and need no window. Two of the album tests create real
 * buttons under a parent that is not shown and watch them through a window procedure. Such a
 * procedure has no argument for the test's own data, so it works through the globals here, which
 * have to be set before the first message that uses them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "album/Catalogue.h"
#include "app/Album.h"
#include "app/GamePhase.h"
#include "app/WM_Messages.h"
#include "page/AnimView.h"
#include "ui/ButtonGroup.h"

namespace {

// Everything but the action and state stays zero, the device context and window handle too, so the
// item suits only code that decides from these two fields without drawing.
DRAWITEMSTRUCT Item(UINT action, UINT state) {
    DRAWITEMSTRUCT item = {};
    item.itemAction = action;
    item.itemState = state;
    return item;
}

// The focused id is both input and output: when focus arrives at 1009 it goes from none to 1009,
// and the other cases leave it alone. For a focused tab the pressed argument decides: the same
// ODA_SELECT with ODS_FOCUS on 1009 gives 2 while pressed is 1 and 6 once it is 0. With no state
// flags, a whole draw gives 2 for the current tab, 1007, and 6 for 1010.
TEST(SheetTabDrawState, FollowsFocusPressAndSelection) {
    const int none = PHASE_NO_BUTTON;
    const struct {
        const char* what;
        UINT action, state;
        int id, focused, pressed, expected, focusedAfter;
    } cases[] = {
        {"focus arrives", ODA_FOCUS, ODS_FOCUS, 1009, none, 0, 2, 1009},
        {"focused and held", ODA_SELECT, ODS_FOCUS, 1009, 1009, 1, 2, 1009},
        {"focused, dragged off", ODA_SELECT, ODS_FOCUS, 1009, 1009, 0, 6, 1009},
        {"focused current tab, dragged off", ODA_SELECT, 0, 1007, 1007, 0, -1, 1007},
        {"set state true", ODA_SELECT, ODS_SELECTED, 1010, none, 0, 6, none},
        {"whole, selected", ODA_DRAWENTIRE, ODS_SELECTED, 1010, none, 0, 6, none},
        {"whole, other tab", ODA_DRAWENTIRE, 0, 1010, none, 0, 6, none},
        {"whole, current tab", ODA_DRAWENTIRE, 0, 1007, none, 0, 2, none},
        {"other tab, released", ODA_SELECT, 0, 1010, none, 0, -1, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DRAWITEMSTRUCT item = Item(c.action, c.state);
        // The function writes through this pointer, so each case works on its own copy of the
        // table's const value.
        int focused = c.focused;
        EXPECT_EQ(SheetTabDrawState(&item, c.id, IDM_SHEET1, &focused, c.pressed), c.expected);
        EXPECT_EQ(focused, c.focusedAfter);
    }
}

// The checks have a fixed order. A used sticker gives 4 whatever the item or mouse says, an unused
// one selected without focus gives 6, and only a focused press lets the mouse value through. With
// mouse at 3 the four results are 4, 4, 6 and 3.
TEST(StickerButtonDrawState, UsedWinsThenResetThenMouse) {
    // The two items differ only in ODS_FOCUS: a click gives a button the focus, while BM_SETSTATE
    // highlights it without doing so.
    const DRAWITEMSTRUCT setState = Item(ODA_SELECT, ODS_SELECTED);
    const DRAWITEMSTRUCT press = Item(ODA_SELECT, ODS_SELECTED | ODS_FOCUS);
    for (int mouse = 0; mouse <= 3; ++mouse) {
        SCOPED_TRACE(mouse);
        EXPECT_EQ(StickerButtonDrawState(true, &press, mouse), 4);
        EXPECT_EQ(StickerButtonDrawState(true, &setState, mouse), 4);
        EXPECT_EQ(StickerButtonDrawState(false, &setState, mouse), 6);
        EXPECT_EQ(StickerButtonDrawState(false, &press, mouse), mouse);
    }
}

// The index is the sheet's place times 28 plus the button's place, both counted from 0. The last
// button of sheet 8 is 7 * 28 + 27 = 223, and the sixth button of the second sheet is 28 + 5 = 33.
TEST(PlayingPhase, StickerIndexDependsOnTheSheet) {
    CAlbum album;
    CPlayingPhase& phase = album.PlayingPhase;
    EXPECT_EQ(phase.StickerIndexOf(IDM_STICKERBTN1), 0);
    phase.SetCurrentSheet(IDM_SHEET8);
    EXPECT_EQ(phase.StickerIndexOf(IDM_STICKERBTN28), 223);
    phase.SetCurrentSheet(1008);
    EXPECT_EQ(phase.StickerIndexOf(1020), 33);
}

// Counts the button-state messages that reach a real sticker button window.
int g_SetStateMessages = 0;
// The button's own procedure, kept so that CountingProc can pass each message on and the button
// goes on working.
WNDPROC g_ButtonProc = nullptr;
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == BM_SETSTATE)
        ++g_SetStateMessages;
    // CallWindowProcA is needed because the value SetWindowLongPtrA returns may be a special
    // handle and not an address that can be called.
    return CallWindowProcA(g_ButtonProc, window, message, wParam, lParam);
}

// Three releases give counts of 0, 1 and 1: only the one that follows a pick sends BM_SETSTATE,
// and it also clears the pick, so repeating it does nothing.
TEST(PlayingPhase, ReleaseReachesOnlyThePickedButton) {
    const HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1024, 768, nullptr,
                                        nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    CAlbum album;
    album.StickerButtonGroup.CreateButtons(parent, album.StickerButtonLayout.data());
    const HWND picked = album.StickerButtonGroup.WindowOf(IDM_STICKERBTN1 + 5);
    ASSERT_NE(picked, nullptr);
    g_ButtonProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(picked, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
    g_SetStateMessages = 0;

    // The view keeps the pick; the phase pops the button up when the view gives it up.
    CAnimView& view = album.AnimView;
    view.ReleaseStickerButton();
    EXPECT_EQ(g_SetStateMessages, 0);
    view.PickButton(IDM_STICKERBTN1 + 5);
    view.ReleaseStickerButton();
    EXPECT_EQ(g_SetStateMessages, 1);
    EXPECT_EQ(view.GetPickedButton(), PHASE_NO_BUTTON);
    view.ReleaseStickerButton();
    EXPECT_EQ(g_SetStateMessages, 1);

    // The button gets its own procedure back before its parent, and the button with it, is
    // destroyed.
    SetWindowLongPtrA(picked, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_ButtonProc));
    DestroyWindow(parent);
}

// A main window of the test's own: it keeps the commands it is given, and what each command
// button showed when it came; its press timer ends the shown press, as the album's does.
CAlbum* g_PressAlbum = nullptr;
// The button states are copied when a command arrives, because they change again before the test
// looks at them.
struct CommandSeen {
    int id;
    bool nextPushed, previousPushed;
};
std::vector<CommandSeen> g_Commands;

// BM_GETSTATE also reports check, focus and hover bits, so the pushed bit is masked out of the
// answer.
bool IsPushed(CAlbum& album, int id) {
    const HWND button = album.CommandButtonGroup.WindowOf(id);
    return (SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

LRESULT CALLBACK PressWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The wParam of WM_TIMER is the timer's id, so other timers fall through to the default
    // handling.
    if (message == WM_TIMER && wParam == PRESS_TIMER) {
        g_PressAlbum->PlayingPhase.PressShown(window);
        return 0;
    }
    if (message == WM_COMMAND) {
        g_Commands.push_back({LOWORD(wParam), IsPushed(*g_PressAlbum, IDM_NEXTPAGE),
                              IsPushed(*g_PressAlbum, IDM_PREVPAGE)});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Follows two presses through the queue. The first pushes its button and the second waits. When
// the timer message is dispatched, PressShown lets the first button up, shows the second pushed
// and delivers the first command; the next timer does the same for the second.
TEST(PlayingPhase, AKeyPressShowsByATimerAndTheNextKeyWaitsItsTurn) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = PressWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "PressTestWindow";
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowExA(0, "PressTestWindow", "", WS_POPUP, 0, 0, 1024, 768,
                                        nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    CAlbum album;
    // PressWindowProc uses this pointer without a null check, so it is set before the buttons
    // exist and cleared only after the window is destroyed.
    g_PressAlbum = &album;
    g_Commands.clear();
    album.CommandButtonGroup.CreateButtons(window, album.CommandButtonLayout.data());

    // The call returns at once with the button pushed; nothing runs before the timer.
    album.PlayingPhase.PressButton(window, IDM_NEXTPAGE, false);
    EXPECT_TRUE(IsPushed(album, IDM_NEXTPAGE));
    album.PlayingPhase.PressButton(window, IDM_PREVPAGE, false);
    // A held key's repeat behind a waiting key is let go.
    album.PlayingPhase.PressButton(window, IDM_PREVPAGE, true);
    EXPECT_FALSE(IsPushed(album, IDM_PREVPAGE));
    EXPECT_TRUE(g_Commands.empty());

    // The timer runs only while messages are dispatched, so the test pumps them itself. The
    // three-second limit turns a command that never comes into a failure instead of a hang.
    const DWORD end = GetTickCount() + 3000;
    MSG message = {};
    while (g_Commands.size() < 2 && GetTickCount() < end) {
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    // This has to be an ASSERT, since the lines below index both entries.
    ASSERT_EQ(g_Commands.size(), 2u);
    // Each command comes after its button came back up; the second key's button shows
    // pushed while the first key's command runs.
    EXPECT_EQ(g_Commands[0].id, IDM_NEXTPAGE);
    EXPECT_FALSE(g_Commands[0].nextPushed);
    EXPECT_TRUE(g_Commands[0].previousPushed);
    EXPECT_EQ(g_Commands[1].id, IDM_PREVPAGE);
    EXPECT_FALSE(g_Commands[1].nextPushed);
    EXPECT_FALSE(g_Commands[1].previousPushed);

    DestroyWindow(window);
    g_PressAlbum = nullptr;
}

// The title phase answers 0 even to a request for a whole draw, the one that would paint a button
// in full.
TEST(TitlePhase, NeverDrawsStickerButtons) {
    CAlbum album;
    CTitlePhase& title = album.TitlePhase;
    const DRAWITEMSTRUCT item = Item(ODA_DRAWENTIRE, 0);
    EXPECT_EQ(title.DrawStickerButton(&item, IDM_STICKERBTN1, 1), 0);
}

} // namespace
