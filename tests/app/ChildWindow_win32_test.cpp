#include <gtest/gtest.h>

#include "app/Album.h"
#include "app/ChildWindow.h"
#include "app/GamePhase.h"
#include "page/AnimDoc.h"
#include "page/AnimView.h"
#include "render/Sprite.h"
#include "ui/CursorState.h"

namespace {

// The album's own page window in a plain main window: another window taking the mouse in
// the middle of a drag sends the hanging sticker back and shows the pointer again.
TEST(ChildWindow, LosingTheMouseEndsTheDrag) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ChildWindowTestMain";
    ASSERT_NE(RegisterClassA(&wc), 0) << GetLastError();
    const HWND main = CreateWindowExA(0, "ChildWindowTestMain", "", WS_POPUP, 0, 0, 1024, 768,
                                      nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(main, nullptr) << GetLastError();
    CAlbum album;
    CreateChildWindow(album, main);
    const HWND page = GetChildWindowHandle(album);
    ASSERT_NE(page, nullptr);

    CSprite* sprite = new CSprite(1, 1, 0, 0);
    ASSERT_TRUE(sprite->Create(40, 40));
    album.AnimDoc.GetSprites().Add(sprite);
    album.AnimView.PickButton(IDM_STICKERBTN1 + 1);
    album.AnimView.Take(page, 200, 200, sprite, false, static_cast<uint32_t>(GetMessageTime()));
    ASSERT_TRUE(album.AnimView.IsDragging());
    ASSERT_EQ(GetCapture(), page);

    SetCapture(main);
    EXPECT_FALSE(album.AnimView.IsDragging());
    EXPECT_EQ(album.AnimDoc.GetSprites().GetCount(), 0);
    EXPECT_EQ(album.CursorState.m_Mode, CURSOR_MODE_ARROW);
    EXPECT_EQ(album.AnimView.GetPickedButton(), PHASE_NO_BUTTON);
    EXPECT_EQ(GetCapture(), main);

    ReleaseCapture();
    DestroyChildWindow(album);
    DestroyWindow(main);
}

} // namespace
