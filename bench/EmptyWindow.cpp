// The smallest full-screen Win32 program, linked as the album is: a popup window over the
// whole screen filled with one colour and a message loop that waits. scripts/bench measures
// the album's start-up, idle processor time and memory against it under the same Wine.
// Neither changes the display mode. Started with the word "music", it asks for the MIDI
// outputs as the album's music does at start, which loads the system's sound stack: the
// bench's floor for the album's memory with its music.

#include "PeerWindow.h"

#include <cstring>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    const HWND window = peer::CreateAndShow(instance, showCommand, "EmptyWindow",
                                            peer::DefaultMessage, CreateSolidBrush(peer::FILL));
    if (window == nullptr)
        return 1;
    UpdateWindow(window);
    // Loaded only when asked, so that the plain empty window starts as it always did.
    if (commandLine != nullptr && std::strstr(commandLine, "music") != nullptr) {
        if (const HMODULE multimedia = LoadLibraryA("winmm.dll")) {
            using CountOutputs = UINT(WINAPI*)();
            if (const auto count = reinterpret_cast<CountOutputs>(
                    reinterpret_cast<void*>(GetProcAddress(multimedia, "midiOutGetNumDevs"))))
                count();
        }
    }
    return peer::RunMessageLoop();
}
