#pragma once
// The ring that fills around a held command button, so that the adult holding it sees the
// hold counting, and a child sees that something is happening.
#include <windows.h>

// Draws the ring over the button's face, filled by `filled` thousandths, clockwise from the
// top; nothing for 0.
void DrawHoldRing(HWND button, int filled);
