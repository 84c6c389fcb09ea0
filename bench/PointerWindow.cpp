// The smallest full-screen Win32 program that follows the pointer, linked as the album is: a
// 1024 by 768 popup window of one colour that paints a square centred on the pointer on every
// WM_MOUSEMOVE, straight into the window, and wipes the square it painted before. scripts/bench
// measures how soon the album's carried sticker shows at a new pointer place against how soon
// this square does, under the same Wine.

#include <windows.h>

namespace {
const COLORREF FILL = RGB(32, 96, 160);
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
    switch (message) {
    case WM_MOUSEMOVE:
        PaintSquareAt(window, static_cast<short>(LOWORD(lParam)),
                      static_cast<short>(HIWORD(lParam)));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    FillBrush = CreateSolidBrush(FILL);
    SquareBrush = CreateSolidBrush(SQUARE);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = FillBrush;
    windowClass.lpszClassName = "PointerWindow";
    if (!RegisterClassA(&windowClass))
        return 1;
    const HWND window = CreateWindowExA(0, "PointerWindow", "Pointer", WS_POPUP, 0, 0, 1024, 768,
                                        nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
