#include <gtest/gtest.h>

#include "app/SingleInstance.h"

namespace {

const char* const CLASS_NAME = "KRVClassTest";

HWND MakeWindow() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = CLASS_NAME;
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, CLASS_NAME, "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// Another program file's copy shares no section with this one: only the window class leads
// to the running album, once its window shows.
TEST(SingleInstance, FindsTheRunningWindowByItsClassOnceItShows) {
    SetSharedMainWindow(nullptr);
    EXPECT_EQ(RunningMainWindow(CLASS_NAME), nullptr);
    const HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(RunningMainWindow(CLASS_NAME), nullptr) << "still being made";
    ShowWindow(window, SW_SHOWNORMAL);
    EXPECT_EQ(RunningMainWindow(CLASS_NAME), window);
    ShowWindow(window, SW_MINIMIZE);
    EXPECT_EQ(RunningMainWindow(CLASS_NAME), window) << "minimised";
    // A shared value left by a window that is gone is passed over.
    const HWND gone = MakeWindow();
    DestroyWindow(gone);
    SetSharedMainWindow(gone);
    EXPECT_EQ(RunningMainWindow(CLASS_NAME), window);
    DestroyWindow(window);
    SetSharedMainWindow(nullptr);
    EXPECT_EQ(RunningMainWindow(CLASS_NAME), nullptr);
}

// The guard is held for as long as its owner lives, and let go with it: a later copy then
// starts.
TEST(SingleInstance, HoldsTheGuardUntilItsOwnerGoes) {
    const char* const guard = "-guard-test";
    {
        CSingleInstance running;
        ASSERT_TRUE(running.IsFirstInstance(CLASS_NAME, guard));
        CSingleInstance second;
        EXPECT_FALSE(second.IsFirstInstance(CLASS_NAME, guard));
    }
    CSingleInstance later;
    EXPECT_TRUE(later.IsFirstInstance(CLASS_NAME, guard));
}

} // namespace
