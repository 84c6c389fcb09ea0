#include "app/SingleInstance.h"

#include "app/ParentsWindow.h"
#include "app/WM_Messages.h"
#include "ui/RunningCopy.h"

#include <string>
#include <vector>

const char* const MUTEX_TEXT = "S-7c3e91a4-5b2d-4f10-8e6a-3d9b2c47e015";
CSingleInstance SingleInstance;

// One value in a section the loader maps once for every copy of the image.
static volatile LONG SharedMainWindow __attribute__((section(".shr"), shared)) = 0;

HWND GetSharedMainWindow() {
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(SharedMainWindow));
}

void SetSharedMainWindow(HWND window) {
    SharedMainWindow = static_cast<LONG>(reinterpret_cast<LONG_PTR>(window));
}

namespace {

HWND WindowOf(CopyWindow window) {
    return reinterpret_cast<HWND>(window);
}

CopyWindow CopyWindowOf(HWND window) {
    return reinterpret_cast<CopyWindow>(window);
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM data) {
    reinterpret_cast<std::vector<CopyWindow>*>(data)->push_back(CopyWindowOf(window));
    return TRUE;
}

// The system's windows as the running copy is looked for.
class CSystemCopyWindows : public CCopyWindows {
  public:
    explicit CSystemCopyWindows(const char* className) : m_ClassName(className) {}
    CopyWindow SharedMainWindow() override { return CopyWindowOf(GetSharedMainWindow()); }
    CopyWindow MainWindowByClass() override {
        return CopyWindowOf(FindWindowA(m_ClassName, nullptr));
    }
    CopyWindow ParentsWindow() override {
        return CopyWindowOf(FindWindowW(L"#32770", PARENTS_WINDOW_TITLE));
    }
    bool Exists(CopyWindow window) override { return IsWindow(WindowOf(window)) != FALSE; }
    bool IsVisible(CopyWindow window) override {
        return IsWindowVisible(WindowOf(window)) != FALSE;
    }
    bool IsEnabled(CopyWindow window) override {
        return IsWindowEnabled(WindowOf(window)) != FALSE;
    }
    bool IsMinimised(CopyWindow window) override { return IsIconic(WindowOf(window)) != FALSE; }
    std::vector<CopyWindow> TopLevelWindows() override {
        std::vector<CopyWindow> windows;
        EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
        return windows;
    }
    CopyWindow OwnerOf(CopyWindow window) override {
        return CopyWindowOf(GetWindow(WindowOf(window), GW_OWNER));
    }
    void Restore(CopyWindow window) override { ShowWindow(WindowOf(window), SW_RESTORE); }
    void BringToFront(CopyWindow window) override { SetForegroundWindow(WindowOf(window)); }
    void Enable(CopyWindow window) override { EnableWindow(WindowOf(window), TRUE); }
    void AskForParents(CopyWindow window) override {
        PostMessageA(WindowOf(window), WM_OPENPARENTS, 0, 0);
    }

  private:
    const char* m_ClassName;
};

} // namespace

HWND WindowToBringForward(HWND mainWindow) {
    // Top-level windows come in their order from the front; the first one the main window
    // owns is the question, message or screen that waits for an answer.
    CSystemCopyWindows windows(nullptr);
    return WindowOf(WindowToBringForward(windows, CopyWindowOf(mainWindow)));
}

HWND RunningMainWindow(const char* className) {
    CSystemCopyWindows windows(className);
    return WindowOf(RunningMainWindow(windows));
}

void AskRunningAlbumForParents(const char* className) {
    CSystemCopyWindows windows(className);
    AskRunningAlbumForParents(windows);
}

bool CSingleInstance::IsFirstInstance(const char* className, const char* mutexText) {
    const std::string name = std::string(className) + mutexText;
    // The old guard goes before the new one is asked for, so that the error read next is
    // the new one's own.
    m_Mutex.Close();
    m_Mutex.Reset(CreateMutexA(nullptr, TRUE, name.c_str()));
    const DWORD error = GetLastError();
    if (m_Mutex.IsOpen())
        ReleaseMutex(m_Mutex.Get());
    if (error != ERROR_ALREADY_EXISTS)
        return true;
    CSystemCopyWindows windows(className);
    BringRunningCopyForward(windows);
    return false;
}
