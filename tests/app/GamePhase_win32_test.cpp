#include <gtest/gtest.h>

#include "album/Catalogue.h"
#include "app/Album.h"
#include "app/GamePhase.h"
#include "app/WM_Messages.h"
#include "page/AnimView.h"
#include "ui/ButtonGroup.h"

namespace {

DRAWITEMSTRUCT Item(UINT action, UINT state) {
    DRAWITEMSTRUCT item = {};
    item.itemAction = action;
    item.itemState = state;
    return item;
}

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
        int focused = c.focused;
        EXPECT_EQ(SheetTabDrawState(&item, c.id, IDM_SHEET1, &focused, c.pressed), c.expected);
        EXPECT_EQ(focused, c.focusedAfter);
    }
}

TEST(StickerButtonDrawState, UsedWinsThenResetThenMouse) {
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
WNDPROC g_ButtonProc = nullptr;
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == BM_SETSTATE)
        ++g_SetStateMessages;
    return CallWindowProcA(g_ButtonProc, window, message, wParam, lParam);
}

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

    SetWindowLongPtrA(picked, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_ButtonProc));
    DestroyWindow(parent);
}

TEST(TitlePhase, NeverDrawsStickerButtons) {
    CAlbum album;
    CTitlePhase& title = album.TitlePhase;
    const DRAWITEMSTRUCT item = Item(ODA_DRAWENTIRE, 0);
    EXPECT_EQ(title.DrawStickerButton(&item, IDM_STICKERBTN1, 1), 0);
}

TEST(CommandForKey, MapsTheCommandKeysOnly) {
    const struct {
        unsigned key;
        int command;
    } cases[] = {
        {VK_PRIOR, IDM_PREVPAGE}, {VK_UP, IDM_PREVPAGE}, {VK_NEXT, IDM_NEXTPAGE},
        {VK_DOWN, IDM_NEXTPAGE},  {'C', IDM_CLEARALL},   {'I', IDM_INFO},
        {'P', IDM_PRINT},         {'Q', IDM_QUIT},       {'c', 0},
        {VK_RETURN, 0},           {VK_SPACE, 0},         {VK_LEFT, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(CommandForKey(c.key), c.command);
    }
}

} // namespace
