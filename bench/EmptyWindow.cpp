// The smallest full-screen Win32 program, linked as the album is: a 1024 by 768 popup window
// filled with one colour and a message loop that waits. scripts/bench measures the album's
// start-up, idle processor time and memory against it under the same Wine. Built a second time
// with SWITCH_MODE, it also switches the display to 1024 by 768 at 32 bits through DirectDraw
// after showing the window, as the album does: what that switch alone costs.

#include <windows.h>
#ifdef SWITCH_MODE
#include <ddraw.h>
#endif

namespace {
// The colour scripts/bench waits for: the window has painted.
const COLORREF FILL = RGB(32, 96, 160);

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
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
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = CreateSolidBrush(FILL);
    windowClass.lpszClassName = "EmptyWindow";
    if (!RegisterClassA(&windowClass))
        return 1;
    const HWND window = CreateWindowExA(0, "EmptyWindow", "Empty", WS_POPUP, 0, 0, 1024, 768,
                                        nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    ShowWindow(window, showCommand);
#ifdef SWITCH_MODE
    IDirectDraw* display = nullptr;
    if (SUCCEEDED(DirectDrawCreate(nullptr, &display, nullptr)) && display != nullptr &&
        SUCCEEDED(display->SetCooperativeLevel(window, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE)))
        display->SetDisplayMode(1024, 768, 32);
#endif
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
#ifdef SWITCH_MODE
    if (display != nullptr) {
        display->RestoreDisplayMode();
        display->Release();
    }
#endif
    return static_cast<int>(message.wParam);
}
