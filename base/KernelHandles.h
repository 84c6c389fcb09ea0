#pragma once
// Small owners for the kernel handles the shell and the files' Windows halves open (files,
// mutexes, processes, searches): each closes its handle when it goes out of scope, so no
// early return can leak one.
#include <windows.h>

// A kernel object's handle, closed with its owner. The system answers "no handle" with null
// from some calls and INVALID_HANDLE_VALUE from others; both mean none here.
class CKernelHandle {
  public:
    explicit CKernelHandle(HANDLE handle = nullptr) : m_Handle(handle) {}
    ~CKernelHandle() { Close(); }
    CKernelHandle(const CKernelHandle&) = delete;
    CKernelHandle& operator=(const CKernelHandle&) = delete;
    bool IsOpen() const { return m_Handle != nullptr && m_Handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_Handle; }
    // Closes the one held, then holds the one given. Holding none, it calls nothing, so the
    // thread's last error stays the one the call that made the new handle set.
    void Reset(HANDLE handle = nullptr) {
        Close();
        m_Handle = handle;
    }
    // Closes now; false when the close itself failed (a file's last writes may be lost).
    bool Close() {
        const HANDLE handle = m_Handle;
        m_Handle = nullptr;
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
            return true;
        return CloseHandle(handle) != 0;
    }

  private:
    HANDLE m_Handle;
};

// A file search of FindFirstFileW, ended with FindClose when the owner goes away.
class CFindHandle {
  public:
    explicit CFindHandle(HANDLE search) : m_Search(search) {}
    ~CFindHandle() {
        if (IsOpen())
            FindClose(m_Search);
    }
    CFindHandle(const CFindHandle&) = delete;
    CFindHandle& operator=(const CFindHandle&) = delete;
    bool IsOpen() const { return m_Search != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_Search; }

  private:
    HANDLE m_Search;
};
