// The smallest full-screen Win32 program, linked as the album is: a popup window over the
// whole screen filled with one colour and a message loop that waits. scripts/bench measures
// the album's start-up, idle processor time and memory against it under the same Wine.
// Neither changes the display mode.

#include "PeerWindow.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    const HWND window = peer::CreateAndShow(instance, showCommand, "EmptyWindow",
                                            peer::DefaultMessage, CreateSolidBrush(peer::FILL));
    if (window == nullptr)
        return 1;
    UpdateWindow(window);
    return peer::RunMessageLoop();
}
