#include "app/Application.h"

#include "base/Log.h"
#include "render/AlbumScreen.h"

namespace {
const int HELP_CURSOR = 32651;
const DWORD MAIN_STYLE = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
} // namespace

// Only fills in the class and window settings. Nothing is registered or created yet, so
// CApplication can still change them.
CWindowClass::CWindowClass(WNDPROC proc, const char* className, HINSTANCE instance, HWND parent)
    : m_ClassName(className), m_Style(MAIN_STYLE), m_X(static_cast<int>(CW_USEDEFAULT)),
      m_Width(static_cast<int>(CW_USEDEFAULT)), m_Parent(parent), m_Instance(instance) {
    m_Class.cbSize = sizeof(WNDCLASSEXA);
    m_Class.style = CS_HREDRAW | CS_VREDRAW;
    m_Class.lpfnWndProc = proc;
    m_Class.hInstance = instance;
    m_Class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    m_Class.lpszClassName = className;
}

CWindowClass::CWindowClass(WNDPROC proc, const char* className, HINSTANCE instance, int x, int y,
                           int width, int height, HWND parent, LPVOID param)
    : CWindowClass(proc, className, instance, parent) {
    m_Class.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(HELP_CURSOR));
    // The page window draws a frame every few milliseconds while a sticker is carried: a DC of
    // its own is not set up afresh for each.
    m_Class.style |= CS_OWNDC;
    Register();
    m_Style = WS_CHILD | WS_VISIBLE;
    m_X = x;
    m_Y = y;
    m_Width = width;
    m_Height = height;
    m_Param = param;
    m_Window = Create();
}

ATOM CWindowClass::Register() {
    return RegisterClassExA(&m_Class);
}

HWND CWindowClass::Create() {
    return CreateWindowExA(m_ExStyle, m_ClassName, m_Title, m_Style, m_X, m_Y, m_Width, m_Height,
                           m_Parent, m_Menu, m_Instance, m_Param);
}

CApplication::CApplication(WNDPROC proc, const char* className, const char* title,
                           HINSTANCE instance, int showCommand, int largeIcon, int smallIcon,
                           int width, int height, DWORD style, int, const char* acceleratorName,
                           LPVOID param)
    : CAppWindow(proc, className, instance) {
    CWindowClass& wc = m_WindowClass;
    wc.m_Window = nullptr;
    wc.m_Class.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(largeIcon));
    wc.m_Class.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(smallIcon));
    wc.m_Class.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.Register();
    // The monitor that holds the pointer, whole: a monitor of the album's size is the album's
    // screen as it always was; any other shows it scaled (render/AlbumScreen.h).
    const RECT monitor = FindAlbumMonitor();
    SetAlbumMonitor(monitor);
    const bool albumSized =
        monitor.right - monitor.left == width && monitor.bottom - monitor.top == height;
    wc.m_X = monitor.left;
    wc.m_Y = monitor.top;
    wc.m_Width = monitor.right - monitor.left;
    wc.m_Height = monitor.bottom - monitor.top;
    // Scaled, the frame is drawn around the buttons, never over them.
    wc.m_Style = albumSized ? style : (style | WS_CLIPCHILDREN);
    wc.m_ExStyle = 0;
    wc.m_Parent = nullptr;
    wc.m_Menu = nullptr;
    wc.m_Title = title;
    wc.m_Param = param;
    wc.m_Window = wc.Create();
    m_Instance = instance;
    if (wc.m_Window != nullptr) {
        ShowWindow(wc.m_Window, showCommand);
        if (acceleratorName != nullptr)
            m_Accelerators = LoadAcceleratorsA(instance, acceleratorName);
    }
}

CApplication::~CApplication() = default;
