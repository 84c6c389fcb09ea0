#include "app/SingleInstance.h"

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

CMutexHandle::~CMutexHandle() {
    if (m_Mutex != nullptr)
        CloseHandle(m_Mutex);
}

bool CSingleInstance::IsFirstInstance(const char* className, const char* mutexText) {
    const std::string name = std::string(className) + mutexText;
    if (m_Mutex != nullptr)
        CloseHandle(m_Mutex);
    m_Mutex = CreateMutexA(nullptr, TRUE, name.c_str());
    const DWORD error = GetLastError();
    if (m_Mutex != nullptr)
        ReleaseMutex(m_Mutex);
    if (error != ERROR_ALREADY_EXISTS)
        return true;
    const HWND other = GetSharedMainWindow();
    if (other == nullptr)
        return false;
    if (IsIconic(other))
        ShowWindow(other, SW_RESTORE);
    SetForegroundWindow(other);
    EnableWindow(other, TRUE);
    return false;
}
