#pragma once
// The application object: the main window's class and window, one borderless window that
// covers the whole monitor the album starts on, at that monitor's own pixels. The display
// mode is never changed.
#include <windows.h>

class CWindowClass {
  public:
    // The main window's class: white background, no icons, no cursor; the window is an
    // overlapped, maximised one until its owner overwrites what differs.
    CWindowClass(WNDPROC proc, const char* className, HINSTANCE instance, HWND parent);
    // The page window's class (help cursor), registered and its child window created here.
    CWindowClass(WNDPROC proc, const char* className, HINSTANCE instance, int x, int y, int width,
                 int height, HWND parent, LPVOID param = nullptr);
    CWindowClass(const CWindowClass&) = delete;
    CWindowClass& operator=(const CWindowClass&) = delete;

    ATOM Register();
    HWND Create();

    WNDCLASSEXA m_Class{};
    DWORD m_ExStyle = 0;
    const char* m_ClassName = nullptr;
    const char* m_Title = nullptr;
    DWORD m_Style = 0;
    int m_X = 0, m_Y = 0, m_Width = 0, m_Height = 0;
    HWND m_Parent = nullptr;
    HMENU m_Menu = nullptr;
    HINSTANCE m_Instance = nullptr;
    LPVOID m_Param = nullptr;
    HWND m_Window = nullptr;
};

class CAppWindow {
  public:
    CAppWindow(WNDPROC proc, const char* className, HINSTANCE instance)
        : m_WindowClass(proc, className, instance, nullptr), m_Instance(instance) {}
    virtual ~CAppWindow() = default;
    CAppWindow(const CAppWindow&) = delete;
    CAppWindow& operator=(const CAppWindow&) = delete;

    CWindowClass m_WindowClass;
    HINSTANCE m_Instance;
    HACCEL m_Accelerators = nullptr;
};

class CApplication : public CAppWindow {
  public:
    // param reaches the window procedure in WM_NCCREATE's CREATESTRUCT.
    CApplication(WNDPROC proc, const char* className, const char* title, HINSTANCE instance,
                 int showCommand, int largeIcon, int smallIcon, int width, int height, DWORD style,
                 int unused, const char* acceleratorName, LPVOID param);
    ~CApplication() override;

    HWND getHWnd() const { return m_WindowClass.m_Window; }
};
