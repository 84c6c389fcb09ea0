/*
 * Sets one property, holding the TOUCH_AS_MOUSE flags, on a window and all its descendants. Child
 * windows made after the call are not marked, so it belongs after they are created.
 */
#include "ui/TouchInput.h"

namespace {
// The window property the system's pen and touch service reads, and its flags.
const char* const TABLET_PROPERTY = "MicrosoftTabletPenServiceProperty";
const DWORD TABLET_DISABLE_PRESSANDHOLD = 0x00000001;
const DWORD TABLET_DISABLE_PENTAPFEEDBACK = 0x00000008;
const DWORD TABLET_DISABLE_PENBARRELFEEDBACK = 0x00000010;
const DWORD TABLET_DISABLE_FLICKS = 0x00010000;
const DWORD TOUCH_AS_MOUSE = TABLET_DISABLE_PRESSANDHOLD | TABLET_DISABLE_PENTAPFEEDBACK |
                             TABLET_DISABLE_PENBARRELFEEDBACK | TABLET_DISABLE_FLICKS;

void Mark(HWND window) {
    SetPropA(window, TABLET_PROPERTY,
             reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(TOUCH_AS_MOUSE)));
}

BOOL CALLBACK MarkChild(HWND window, LPARAM) {
    Mark(window);
    // FALSE would end the enumeration at the first child.
    return TRUE;
}
} // namespace

void KeepTouchAsMouse(HWND window) {
    // With a null parent, EnumChildWindows would go through the desktop's top-level windows
    // instead.
    if (window == nullptr)
        return;
    Mark(window);
    EnumChildWindows(window, MarkChild, 0);
}
