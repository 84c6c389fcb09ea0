#pragma once
// What the peer windows of scripts/bench share: a popup window of one colour over the whole
// screen, as the album's is, that Escape closes, and a message loop that waits.
#include <windows.h>

namespace peer {
// The colour scripts/bench waits for: the window has painted.
const COLORREF FILL = RGB(32, 96, 160);

// Escape closes the window and closing it ends the loop; the rest goes to DefWindowProc.
inline LRESULT DefaultMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// The window, filled with background, shown but not yet painted; null on failure.
inline HWND CreateAndShow(HINSTANCE instance, int showCommand, const char* className,
                          WNDPROC procedure, HBRUSH background) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    if (!RegisterClassA(&windowClass))
        return nullptr;
    const HWND window =
        CreateWindowExA(0, className, className, WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                        GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
    if (window != nullptr)
        ShowWindow(window, showCommand);
    return window;
}

inline int RunMessageLoop() {
    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
} // namespace peer
