#pragma once
// A finger on a touch screen reaches the album as the mouse: a tap is a click, a finger
// pulled across is a drag. The system would otherwise turn a finger held still into a
// right click and a quick stroke into a flick (a page or history command), both of which
// break a carry or a held answer; the album asks for neither.
#include <windows.h>

// For the window and every window inside it.
void KeepTouchAsMouse(HWND window);
