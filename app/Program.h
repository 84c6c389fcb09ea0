#pragma once
// The program from the single-instance check to the restored display mode.
#include <windows.h>

// Returns the process exit code.
int RunPastelle(HINSTANCE instance, int showCommand);

// Dispatches until WM_QUIT, starting the music once the first screen is drawn and composing
// the page while playing and active; returns the last message's wParam.
WPARAM RunMessageLoop(HWND window);
