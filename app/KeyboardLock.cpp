/*
 * Puts a low-level keyboard hook in place and takes it away again as Follow is told whether the
 * lock is wanted and the album is in front. The hook procedure is static and keeps no state: it
 * judges an event by its own fields and by Ctrl and Alt as they are held at that moment.
 */
#include "app/KeyboardLock.h"

#include "base/Log.h"
#include "ui/LockedKeys.h"

bool CKeyboardLock::HoldsBack(DWORD key, DWORD flags, bool controlDown, bool altHeld) {
    // Some input paths leave the event's Alt flag unset: the key's own state tells too.
    return IsLockedKey(key, (flags & LLKHF_ALTDOWN) != 0 || altHeld, controlDown);
}

LRESULT CALLBACK CKeyboardLock::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        const bool controlDown = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
        const bool altHeld = (GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
        if (HoldsBack(event->vkCode, event->flags, controlDown, altHeld)) {
            if (wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN)
                WriteLog("CKeyboardLock: key %lu held back",
                         static_cast<unsigned long>(event->vkCode));
            // A nonzero result without CallNextHookEx swallows the event; key-ups go the same way,
            // only without a log line.
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CKeyboardLock::Follow(bool wanted, bool inFront) {
    if (!(wanted && inFront)) {
        Release();
        return;
    }
    // Follow may be called again while the hook is on; a second hook would overwrite the only
    // handle to the first.
    if (m_Hook != nullptr)
        return;
    m_Hook = SetWindowsHookExW(WH_KEYBOARD_LL, HookProc, GetModuleHandleW(nullptr), 0);
    if (m_Hook == nullptr)
        WriteLog("CKeyboardLock::Follow: SetWindowsHookEx failed");
}

void CKeyboardLock::Release() {
    if (m_Hook != nullptr) {
        UnhookWindowsHookEx(m_Hook);
        m_Hook = nullptr;
    }
}
