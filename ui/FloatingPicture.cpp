/*
 * Shows a copied picture in a layered, topmost popup that takes neither activation nor mouse hits.
 * SetPicture creates the window on first use, hidden, and stores the pixels with a matching bitmap
 * header; Place then moves, sizes and shows it, and does nothing before a SetPicture has
 * succeeded. Drawing goes through Procedure, which finds the object in the window's user data and
 * calls Paint to stretch the stored pixels over the client area.
 */
#include "ui/FloatingPicture.h"

#include "base/Log.h"
#include "render/AlbumScreen.h"
#include "render/DIBHeader.h"

#include <cstring>

namespace {
const char* const FLOATING_CLASS_NAME = "PastelleFloatingPicture";

bool RegisterFloatingClass(WNDPROC procedure) {
    static bool registered = false;
    if (registered)
        return true;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = FLOATING_CLASS_NAME;
    // A class that already exists counts as registered. After another failure the flag stays
    // false, so the next call tries again.
    registered = RegisterClassA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    return registered;
}

COLORREF KeyColour(ColourValue key) {
    // Keeps the low three bytes, red lowest, and drops the top one: 0xFF123456 becomes 0x00123456.
    return RGB(key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF);
}
} // namespace

CFloatingPicture::~CFloatingPicture() {
    if (m_Window != nullptr)
        DestroyWindow(m_Window);
}

LRESULT CALLBACK CFloatingPicture::Procedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    // Null for the messages sent during CreateWindowExA, because the pointer is stored after that
    // call returns.
    auto* self = reinterpret_cast<CFloatingPicture*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case WM_NCHITTEST:
        // The mouse belongs to whatever lies below.
        return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        // Claims the background is erased, which avoids a flash; Paint covers the whole client
        // area anyway.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        if (self != nullptr && dc != nullptr)
            self->Paint(dc);
        // Runs even when nothing was drawn: BeginPaint and EndPaint validate the window, and
        // without them WM_PAINT would keep coming.
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool CFloatingPicture::SetPicture(HWND owner, const CImage24& picture, ColourValue key) {
    const int32_t w = picture.GetWidth(), h = picture.GetHeight();
    if (w <= 0 || h <= 0 || picture.GetPixels() == nullptr)
        return false;
    if (m_Window == nullptr) {
        if (!RegisterFloatingClass(Procedure))
            return false;
        m_Window = CreateWindowExA(WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW |
                                       WS_EX_NOACTIVATE | WS_EX_TRANSPARENT,
                                   FLOATING_CLASS_NAME, "", WS_POPUP, 0, 0, w, h, owner, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
        if (m_Window == nullptr) {
            WriteLog("CFloatingPicture::SetPicture: CreateWindowExA failed");
            return false;
        }
        SetWindowLongPtrA(m_Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // Set on each call since the key may differ between pictures. The 255 has no effect without
    // LWA_ALPHA.
    SetLayeredWindowAttributes(m_Window, KeyColour(key), 255, LWA_COLORKEY);
    m_Width = w;
    m_Height = h;
    // The copy lets later paints work after the caller's picture is gone.
    m_Pixels.assign(picture.GetPixels(), picture.GetPixels() + picture.GetImageSize());
    std::memset(&m_Header, 0, sizeof m_Header);
    m_Header.size = DIB_INFO_HEADER_SIZE;
    m_Header.width = w;
    // A positive height tells GDI that the first row in memory is the bottom one.
    m_Header.height = h;
    m_Header.planes = 1;
    m_Header.bitCount = 24;
    m_Header.imageSize = picture.GetImageSize();
    InvalidateRect(m_Window, nullptr, FALSE);
    return true;
}

void CFloatingPicture::Paint(HDC dc) const {
    RECT client;
    GetClientRect(m_Window, &client);
    if (m_Pixels.empty())
        return;
    // Nearest pixels only: a blend would make edge colours that are not the key.
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, 0, 0, client.right, client.bottom, 0, 0, m_Width, m_Height, m_Pixels.data(),
                  reinterpret_cast<const BITMAPINFO*>(&m_Header), DIB_RGB_COLORS, SRCCOPY);
}

void CFloatingPicture::Place(int32_t albumX, int32_t albumY, int32_t albumWidth,
                             int32_t albumHeight) {
    if (m_Window == nullptr || albumWidth <= 0 || albumHeight <= 0)
        return;
    const RECT screen = AlbumScreenRect(albumX, albumY, albumWidth, albumHeight);
    const int32_t x = screen.left, y = screen.top;
    const int32_t width = screen.right - screen.left, height = screen.bottom - screen.top;
    RECT before;
    GetWindowRect(m_Window, &before);
    // The popup has no border, so its window size equals the drawn size. A mere move needs no new
    // drawing, while a new size changes the stretch and so invalidates the whole window.
    const bool resized =
        before.right - before.left != width || before.bottom - before.top != height;
    SetWindowPos(m_Window, HWND_TOPMOST, x, y, width, height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW | (resized ? 0 : SWP_NOSIZE));
    m_Shown = true;
    if (resized)
        InvalidateRect(m_Window, nullptr, FALSE);
    // Paints any invalid area now instead of waiting for the message queue, so a caller moving the
    // picture step by step sees each step drawn.
    UpdateWindow(m_Window);
}

void CFloatingPicture::Hide() {
    if (m_Window != nullptr && m_Shown)
        ShowWindow(m_Window, SW_HIDE);
    m_Shown = false;
}
