#pragma once
// The page window: 844 by 588 at (90, 90) inside the main window, showing the page view.
#include <windows.h>

class CAlbum;

LRESULT CALLBACK ChildWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the album's page window object for the main window (once); the page window finds
// the album through its window data.
void CreateChildWindow(CAlbum& album, HWND mainWindow);
// Frees the object; its window goes with the main window.
void DestroyChildWindow(CAlbum& album);
// The album's page window's handle, or null before it exists.
HWND GetChildWindowHandle(const CAlbum& album);
