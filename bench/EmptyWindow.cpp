// The smallest full-screen Win32 program, linked as the album is: a 1024 by 768 popup window
// filled with one colour and a message loop that waits. scripts/bench measures the album's
// start-up, idle processor time and memory against it under the same Wine. Built a second time
// with SWITCH_MODE, it also switches the display to 1024 by 768 at 32 bits through DirectDraw
// after showing the window, as the album does: what that switch alone costs.

#include "PeerWindow.h"
#ifdef SWITCH_MODE
#include <ddraw.h>
#endif

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    const HWND window = peer::CreateAndShow(instance, showCommand, "EmptyWindow",
                                            peer::DefaultMessage, CreateSolidBrush(peer::FILL));
    if (window == nullptr)
        return 1;
#ifdef SWITCH_MODE
    IDirectDraw* display = nullptr;
    if (SUCCEEDED(DirectDrawCreate(nullptr, &display, nullptr)) && display != nullptr &&
        SUCCEEDED(display->SetCooperativeLevel(window, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE)))
        display->SetDisplayMode(1024, 768, 32);
#endif
    UpdateWindow(window);
    const int exitCode = peer::RunMessageLoop();
#ifdef SWITCH_MODE
    if (display != nullptr) {
        display->RestoreDisplayMode();
        display->Release();
    }
#endif
    return exitCode;
}
