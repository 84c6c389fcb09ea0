/*
 * Registers and creates windows, and runs the main window in a full-screen DirectDraw mode. The
 * application constructor starts making the DirectDraw object on a thread, builds the window
 * meanwhile, then waits for the thread and switches the mode. The destructor restores the display
 * mode and releases the object. Failures in DirectDraw are logged and the constructor carries on.
 */
#include "app/Application.h"

#include <ddraw.h>

#include "base/Log.h"

CApplication* Application = nullptr;
bool ApplicationActive = true;

namespace {
const int HELP_CURSOR = 32651;
const DWORD MAIN_STYLE = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
// DirectDraw accepts exclusive mode only together with full screen, so the two flags go as a pair.
const DWORD FULL_SCREEN_EXCLUSIVE = DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE;
const DWORD DISPLAY_BITS = 32;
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
                           int width, int height, HWND parent)
    : CWindowClass(proc, className, instance, parent) {
    m_Class.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(HELP_CURSOR));
    // The page window draws a frame every few milliseconds while a sticker is carried: a DC of
    // its own is not set up afresh for each.
    m_Class.style |= CS_OWNDC;
    // Windows copies the class at registration, so the cursor and the style flag have to be set
    // before this. The values below belong to the window and are needed only by Create.
    Register();
    m_Style = WS_CHILD | WS_VISIBLE;
    m_X = x;
    m_Y = y;
    m_Width = width;
    m_Height = height;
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
                           int width, int height, DWORD style, int, const char* acceleratorName)
    : CAppWindow(proc, className, instance) {
    // Started first so that it overlaps with the loading of icons and the making of the window.
    // The thread writes into this object, so it must be waited for; SetFullScreenMode does that at
    // the end, even when no window was made.
    BeginDirectDrawCreate();
    CWindowClass& wc = m_WindowClass;
    wc.m_Window = nullptr;
    wc.m_Class.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(largeIcon));
    wc.m_Class.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(smallIcon));
    wc.m_Class.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.Register();
    wc.m_X = 0;
    wc.m_Y = 0;
    wc.m_Width = width;
    wc.m_Height = height;
    wc.m_Style = style;
    wc.m_ExStyle = 0;
    wc.m_Parent = nullptr;
    wc.m_Menu = nullptr;
    wc.m_Title = title;
    // The window procedure already receives messages inside this call, while m_Window is still
    // null.
    wc.m_Window = wc.Create();
    m_Instance = instance;
    if (wc.m_Window != nullptr) {
        ShowWindow(wc.m_Window, showCommand);
        if (acceleratorName != nullptr)
            m_Accelerators = LoadAcceleratorsA(instance, acceleratorName);
    }
    m_DirectDraw = nullptr;
    SetFullScreenMode(wc.m_Window, width, height);
}

CApplication::~CApplication() {
    RestoreScreenMode();
}

void CApplication::BeginDirectDrawCreate() {
    // The lambda captures nothing, so it can serve as a thread function; the object reaches it
    // through the thread's parameter. Until the thread has been waited for, m_DirectDrawResult and
    // m_CreatedDirectDraw belong to it.
    const auto create = [](LPVOID self) -> DWORD {
        CApplication* application = static_cast<CApplication*>(self);
        application->m_DirectDrawResult =
            DirectDrawCreate(nullptr, &application->m_CreatedDirectDraw, nullptr);
        return 0;
    };
    // Without a thread the object is made when it is needed.
    m_DirectDrawThread = CreateThread(nullptr, 0, create, this, 0, nullptr);
}

// Hands the created object over to the caller and clears the member, so there is one owner. A
// later call finds neither thread nor object and creates a new one on the spot.
IDirectDraw* CApplication::EndDirectDrawCreate() {
    if (m_DirectDrawThread != nullptr) {
        // Once the wait is over the thread's results can be read. Clearing the handle keeps a
        // later call from waiting on it again.
        WaitForSingleObject(m_DirectDrawThread, INFINITE);
        CloseHandle(m_DirectDrawThread);
        m_DirectDrawThread = nullptr;
    } else if (m_CreatedDirectDraw == nullptr) {
        // Asked again later: made here and now.
        m_DirectDrawResult = DirectDrawCreate(nullptr, &m_CreatedDirectDraw, nullptr);
    }
    IDirectDraw* created = m_CreatedDirectDraw;
    m_CreatedDirectDraw = nullptr;
    if (FAILED(m_DirectDrawResult) || created == nullptr) {
        WriteLog("DirectDrawCreateEx Failed");
        return nullptr;
    }
    return created;
}

bool CApplication::SetFullScreenMode(HWND window, int width, int height) {
    m_DirectDraw = EndDirectDrawCreate();
    if (m_DirectDraw == nullptr)
        return false;
    // The cooperative level has to come before the mode change, which needs exclusive access. If
    // either step fails m_DirectDraw is kept, so RestoreScreenMode can still release it.
    if (FAILED(m_DirectDraw->SetCooperativeLevel(window, FULL_SCREEN_EXCLUSIVE))) {
        WriteLog("SetCooperativeLevel Failed");
        return false;
    }
    if (FAILED(m_DirectDraw->SetDisplayMode(width, height, DISPLAY_BITS))) {
        WriteLog("SetDisplayMode Failed");
        return false;
    }
    return true;
}

// Does nothing when no object was made or it has already been released. The mode is restored first
// because that call needs the object.
void CApplication::RestoreScreenMode() {
    if (m_DirectDraw == nullptr)
        return;
    if (FAILED(m_DirectDraw->RestoreDisplayMode())) {
        WriteLog("RestoreDisplayMode Failed");
        return;
    }
    // Release answers the remaining reference count; the object is gone at zero.
    if (m_DirectDraw->Release() != 0) {
        WriteLog("Release Failed");
        return;
    }
    m_DirectDraw = nullptr;
}
