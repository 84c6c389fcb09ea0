/*
 * Windows side of the diagnostics: the millisecond clock, the assertion box and window
 * destruction.
 */
#include "base/Diagnostics.h"

#include <windows.h>
#include <mmsystem.h>

unsigned PlatformMilliseconds() { return timeGetTime(); }

AssertAnswer PlatformAssertBox(void* owner, const char* message) {
    MessageBeep(MB_OK);
    const int answer = MessageBoxA(static_cast<HWND>(owner), message,
                                   "ASSERTION FAILURE: Value tested to 0",
                                   MB_OKCANCEL | MB_ICONERROR | MB_TASKMODAL);
    // Only Cancel counts as cancel; a box that could not be shown returns 0 and reads as OK.
    return answer == IDCANCEL ? ASSERT_ANSWER_CANCEL : ASSERT_ANSWER_OK;
}

void PlatformDestroyWindow(void* window) { DestroyWindow(static_cast<HWND>(window)); }
