#pragma once
// The keys a child's locked album holds back while it is in front: those that take the front
// away (the Windows keys, the menu key, Alt+Tab, Alt+Esc, Ctrl+Esc). Ctrl+Alt+Del is never a
// program's to hold back, and Alt+F4 is the adults' way out, so both stay.

// The system's virtual-key codes of those keys.
constexpr unsigned LOCKED_KEY_TAB = 0x09;
constexpr unsigned LOCKED_KEY_ESCAPE = 0x1B;
constexpr unsigned LOCKED_KEY_LEFT_WINDOWS = 0x5B;
constexpr unsigned LOCKED_KEY_RIGHT_WINDOWS = 0x5C;
constexpr unsigned LOCKED_KEY_MENU = 0x5D;

// Whether the lock holds back a key pressed with Alt or Ctrl down (or neither).
bool IsLockedKey(unsigned key, bool altDown, bool controlDown);
