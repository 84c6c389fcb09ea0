#include <gtest/gtest.h>

#include "ui/TouchInput.h"

namespace {

// The system's touch service reads this property of the window under the finger.
UINT_PTR TabletFlags(HWND window) {
    return reinterpret_cast<UINT_PTR>(GetPropA(window, "MicrosoftTabletPenServiceProperty"));
}

// Held still or pulled quickly, a finger stays the left mouse button over every window of
// the screen, the ones inside windows inside it too.
TEST(TouchInput, NoPressAndHoldNorFlicksAnywhereOnTheScreen) {
    const HWND main = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(main, nullptr);
    const HWND page = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 50, 50, main, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
    const HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 10, 10, page, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    KeepTouchAsMouse(main);
    for (HWND w : {main, page, button}) {
        EXPECT_EQ(TabletFlags(w) & 0x00000001, 0x00000001u) << "press and hold";
        EXPECT_EQ(TabletFlags(w) & 0x00010000, 0x00010000u) << "flicks";
    }
    DestroyWindow(main);
}

} // namespace
