#pragma once
// The hover look of the command buttons and sheet tabs, in the spirit of the sticker
// buttons': a golden ring around the button while the mouse rests on it, the button up.
// The mark lives on the button window itself, so whoever draws the button can ask for it.
#include <windows.h>

// The ring's colour, as the sticker buttons' hover frame.
constexpr COLORREF HOVER_RING_COLOUR = RGB(255, 176, 0);

// Follows the mouse for a button's window procedure: marks the button on the first move
// over it (asking for the leave notice) and clears the mark when it leaves. Both repaint.
void TrackHover(HWND button, UINT message, WPARAM wParam);
bool IsHovered(HWND button);
// The ring, drawn over the button's face in its own device context.
void DrawHoverRing(HDC dc, const RECT& bounds);
