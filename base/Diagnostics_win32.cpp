#include "base/Diagnostics.h"

#include <windows.h>
#include <mmsystem.h>

#include "base/WideText_win32.h"

unsigned PlatformMilliseconds() { return timeGetTime(); }

// A folder of any language: the wide form of the path, in text mode as the log always was.
std::FILE* PlatformOpenLog(const std::string& path) {
    return _wfopen(WideFromUtf8(path).c_str(), L"a+");
}

AssertAnswer PlatformAssertBox(void* owner, const char* message) {
    MessageBeep(MB_OK);
    const int answer = MessageBoxA(static_cast<HWND>(owner), message,
                                   "ASSERTION FAILURE: Value tested to 0",
                                   MB_OKCANCEL | MB_ICONERROR | MB_TASKMODAL);
    // Only Cancel counts as cancel; a box that could not be shown returns 0 and reads as OK.
    return answer == IDCANCEL ? ASSERT_ANSWER_CANCEL : ASSERT_ANSWER_OK;
}

void PlatformDestroyWindow(void* window) { DestroyWindow(static_cast<HWND>(window)); }
