#pragma once
// Keeps a child in the album: while it is in front, the keys that take the front away (the
// Windows keys, Alt+Tab, Alt+Esc, Ctrl+Esc) are held back by a low-level keyboard hook. The
// system never lets a program hold back Ctrl+Alt+Del, so the adults' way out stays.
#include <windows.h>

class CKeyboardLock {
  public:
    CKeyboardLock() = default;
    ~CKeyboardLock() { Release(); }
    CKeyboardLock(const CKeyboardLock&) = delete;
    CKeyboardLock& operator=(const CKeyboardLock&) = delete;

    // On while wanted and the album is in front, off otherwise.
    void Follow(bool wanted, bool inFront);
    bool IsHolding() const { return m_Hook != nullptr; }
    // Whether a key event with these fields is one the lock holds back.
    static bool HoldsBack(DWORD key, DWORD flags, bool controlDown, bool altHeld);

  private:
    void Release();
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
    HHOOK m_Hook = nullptr;
};
