/*
 * Makes the page window and passes its messages on to the album's page view. The album travels as
 * the creation parameter, is attached to the window at WM_NCCREATE and is looked up again for each
 * later message, so the procedure keeps no state of its own. Mouse positions are turned from
 * window pixels into the page's own before the view sees them.
 */
#include "app/ChildWindow.h"

#include "album/Catalogue.h"
#include "album/StickersUsed.h"
#include "app/Album.h"
#include "app/GamePhase.h"
#include "app/WM_Messages.h"
#include "base/Assert.h"
#include "page/AnimView.h"
#include "render/AlbumScreen.h"
#include "ui/CursorState.h"

#include <memory>

namespace {
const char* const CHILD_CLASS_NAME = "ChildWindowTemplateClass";

// Page-window coordinates are signed: a captured mouse left of or above the page is negative.
// The page works in its own pixels, whatever the scale the screen shows it at.
POINT PagePoint(HWND window, LPARAM lParam) {
    // LOWORD gives an unsigned number: five pixels left of the page arrives as 65531, and the cast
    // to short makes it -5 again.
    return WindowToAlbum(window, static_cast<short>(LOWORD(lParam)),
                         static_cast<short>(HIWORD(lParam)));
}
int SignedX(HWND window, LPARAM lParam) {
    return PagePoint(window, lParam).x;
}
int SignedY(HWND window, LPARAM lParam) {
    return PagePoint(window, lParam).y;
}
} // namespace

void CreateChildWindow(CAlbum& album, HWND mainWindow) {
    if (album.PageWindow != nullptr)
        return;
    const HINSTANCE instance =
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(mainWindow, GWLP_HINSTANCE));
    // The window starts with no size and gets its place from the WM_SIZE case. Messages sent while
    // it is being made arrive before PageWindow is set, so GetChildWindowHandle still returns null
    // during them.
    album.PageWindow = std::make_unique<CWindowClass>(ChildWndProc, CHILD_CLASS_NAME, instance, 0,
                                                      0, 0, 0, mainWindow, &album);
}

void DestroyChildWindow(CAlbum& album) {
    album.PageWindow.reset();
}

HWND GetChildWindowHandle(const CAlbum& album) {
    return album.PageWindow != nullptr ? album.PageWindow->m_Window : nullptr;
}

LRESULT CALLBACK ChildWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        CAlbum::Attach(window, lParam);
    CAlbum* const album = CAlbum::Of(window);
    // Covers messages that come before the album is attached. WM_NCCREATE itself goes on to the
    // default handling below, whose nonzero answer lets the creation continue.
    if (album == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_SIZE:
        PlaceAlbumWindow(
            window, MakeRect(PAGE_LEFT, PAGE_TOP, PAGE_LEFT + PAGE_WIDTH, PAGE_TOP + PAGE_HEIGHT));
        return 0;
    case WM_PAINT: {
        // BeginPaint marks the window as painted; without it Windows would keep sending WM_PAINT.
        // The view is not handed this DC.
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        album->AnimView.Refresh();
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SETCURSOR:
        // Default handling could put the class's help cursor back, so the message ends here in
        // either case.
        if (album->CursorState.m_Mode != CURSOR_MODE_HIDDEN)
            album->CursorState.ApplyCursor(album->CursorState.m_Mode);
        return 0;
    case WM_MOUSEMOVE:
        // Moving over the page takes the keyboard focus back to the main window, for instance from
        // a button that was clicked last.
        if (GetFocus() != window)
            SetFocus(GetParent(window));
        album->AnimView.OnMouseMove(window, static_cast<UINT>(wParam), SignedX(window, lParam),
                                    SignedY(window, lParam));
        return 0;
    case WM_LBUTTONDOWN:
        album->AnimView.OnLButtonDown(window, static_cast<UINT>(wParam), SignedX(window, lParam),
                                      SignedY(window, lParam));
        return 0;
    case WM_LBUTTONUP:
        album->AnimView.OnLButtonUp(window, static_cast<UINT>(wParam), SignedX(window, lParam),
                                    SignedY(window, lParam));
        return 0;
    // Releasing the capture sends this message too, with a null lParam, so OnCaptureLost also runs
    // after an ordinary release and has to cope with no drag being under way.
    case WM_CAPTURECHANGED:
        // lParam is the window that takes the mouse; a drag cannot go on without it.
        if (reinterpret_cast<HWND>(lParam) != window)
            album->AnimView.OnCaptureLost(window);
        return 0;
    case WM_RBUTTONDOWN:
        album->AnimView.OnRButtonDown(window, static_cast<UINT>(wParam), SignedX(window, lParam),
                                      SignedY(window, lParam));
        return 0;
    case WM_TIMER:
        album->AnimView.OnTimer(window, static_cast<UINT_PTR>(wParam));
        return 0;
    // Posted by CPlayingPhase::StickerStuck, so the sticker's button is released only after the
    // message that placed the sticker has been dealt with.
    case WM_STICKERPLACED: {
        album->AnimView.ReleaseStickerButton();
        StickersUsed* stickersUsed = album->OpenRegistry();
        ASSERT_VALID(stickersUsed, "ChildWindow", 291);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
