#pragma once
// The page window: 844 by 588 at (90, 90) inside the main window, showing the page view.
#include <windows.h>

LRESULT CALLBACK ChildWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the page window object for the main window (once).
void CreateChildWindow(HWND mainWindow);
// Frees the object; its window goes with the main window.
void DestroyChildWindow();
// The page window's handle, or null before it exists.
HWND GetChildWindowHandle();
