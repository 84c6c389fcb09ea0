// The smallest full-screen Win32 program that shows a screen of pixels of its own, linked as
// the album is: a popup window over the whole screen whose paint sends the screen's pixels
// (all of the one colour of the empty window) to the window in bands of 128 KB, 32 bits a
// pixel, as the album sends its scaled screen. scripts/bench starts it beside the empty
// window: what it takes more is the system's own cost of showing a picture the size of the
// screen, the floor under the album's start-up.

#include "PeerWindow.h"

#include <cstdint>

namespace {
const size_t BAND_BYTES = 128 * 1024;
uint32_t Band[BAND_BYTES / 4];

void SendScreen(HWND window, HDC dc) {
    RECT client = {};
    GetClientRect(window, &client);
    const int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0)
        return;
    // A row wider than a band (no screen is) is cut to the band.
    const int across = width < static_cast<int>(BAND_BYTES / 4) ? width : BAND_BYTES / 4;
    const int rows = static_cast<int>(BAND_BYTES / (4 * static_cast<size_t>(across)));
    const uint32_t pixel = (static_cast<uint32_t>(GetRValue(peer::FILL)) << 16) |
                           (static_cast<uint32_t>(GetGValue(peer::FILL)) << 8) |
                           GetBValue(peer::FILL);
    for (uint32_t& p : Band)
        p = pixel;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = across;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    for (int top = 0; top < height; top += rows) {
        const int count = rows < height - top ? rows : height - top;
        info.bmiHeader.biHeight = -count;
        SetDIBitsToDevice(dc, 0, top, static_cast<DWORD>(across), static_cast<DWORD>(count), 0, 0,
                          0, static_cast<UINT>(count), Band, &info, DIB_RGB_COLORS);
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        if (dc != nullptr)
            SendScreen(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return peer::DefaultMessage(window, message, wParam, lParam);
    }
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    const HWND window =
        peer::CreateAndShow(instance, showCommand, "PictureWindow", WindowProc, nullptr);
    if (window == nullptr)
        return 1;
    UpdateWindow(window);
    return peer::RunMessageLoop();
}
