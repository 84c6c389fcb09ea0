#pragma once
// The program from the single-instance check to the restored display mode.
#include <windows.h>

class CAlbum;

// Runs the album (or the parents' window alone); returns the process exit code.
int RunPastelle(CAlbum& album, HINSTANCE instance, int showCommand);

// Dispatches until WM_QUIT, starting the music once the first screen is drawn and composing
// the album's page while playing and active; returns the last message's wParam.
WPARAM RunMessageLoop(CAlbum& album, HWND window);
