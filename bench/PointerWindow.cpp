// The smallest full-screen Win32 program that follows the pointer, linked as the album is: a
// popup window of one colour over the whole screen that paints a square centred on the
// pointer on every WM_MOUSEMOVE, straight into the window, and wipes the square it painted before.
// scripts/bench measures how soon the album's carried sticker shows at a new pointer place against
// how soon this square does, under the same Wine.

#include "PeerWindow.h"

namespace {
const COLORREF SQUARE = RGB(240, 200, 40);
// About a sticker's size.
const int SQUARE_SIZE = 100;

HBRUSH FillBrush = nullptr;
HBRUSH SquareBrush = nullptr;
RECT Painted = {0, 0, 0, 0};

void PaintSquareAt(HWND window, int x, int y) {
    const HDC dc = GetDC(window);
    if (dc == nullptr)
        return;
    FillRect(dc, &Painted, FillBrush);
    Painted = {x - SQUARE_SIZE / 2, y - SQUARE_SIZE / 2, x + SQUARE_SIZE / 2, y + SQUARE_SIZE / 2};
    FillRect(dc, &Painted, SquareBrush);
    ReleaseDC(window, dc);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE) {
        PaintSquareAt(window, static_cast<short>(LOWORD(lParam)),
                      static_cast<short>(HIWORD(lParam)));
        return 0;
    }
    return peer::DefaultMessage(window, message, wParam, lParam);
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    FillBrush = CreateSolidBrush(peer::FILL);
    SquareBrush = CreateSolidBrush(SQUARE);
    const HWND window =
        peer::CreateAndShow(instance, showCommand, "PointerWindow", WindowProc, FillBrush);
    if (window == nullptr)
        return 1;
    UpdateWindow(window);
    return peer::RunMessageLoop();
}
