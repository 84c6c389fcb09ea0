#include "app/SingleInstance.h"

#include "app/ParentsWindow.h"

#include <string>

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
struct OwnedSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindOwnedWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<OwnedSearch*>(data);
    if (!IsWindowVisible(window) || !IsWindowEnabled(window))
        return TRUE;
    for (HWND owner = GetWindow(window, GW_OWNER); owner != nullptr;
         owner = GetWindow(owner, GW_OWNER)) {
        if (owner == search->owner) {
            search->found = window;
            return FALSE;
        }
    }
    return TRUE;
}
} // namespace

HWND WindowToBringForward(HWND mainWindow) {
    // Top-level windows come in their order from the front; the first one the main window
    // owns is the question, message or screen that waits for an answer.
    OwnedSearch search = {mainWindow, nullptr};
    EnumWindows(FindOwnedWindow, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr ? search.found : mainWindow;
}

HWND RunningMainWindow(const char* className) {
    // The shared section is only shared by copies of the same program file; a copy started
    // from another folder (the installed album and the portable one) finds the window by its
    // class instead.
    HWND window = GetSharedMainWindow();
    if (window == nullptr || !IsWindow(window))
        window = FindWindowA(className, nullptr);
    // Not shown yet: the running copy is still making its window and is left to finish.
    if (window == nullptr || !IsWindowVisible(window))
        return nullptr;
    return window;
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
    const HWND other = RunningMainWindow(className);
    if (other == nullptr) {
        // The copy that runs may be the parents' window alone: the click on the album's icon
        // shows it in front rather than doing nothing.
        const HWND parents = FindWindowW(L"#32770", PARENTS_WINDOW_TITLE);
        if (parents != nullptr)
            SetForegroundWindow(parents);
        return false;
    }
    if (IsIconic(other))
        ShowWindow(other, SW_RESTORE);
    const HWND front = WindowToBringForward(other);
    SetForegroundWindow(front);
    // While a question is open the main window is disabled by it; enabling it then would
    // let the album be played behind the question.
    if (front == other)
        EnableWindow(other, TRUE);
    return false;
}
