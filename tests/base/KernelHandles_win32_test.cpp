/*
 * Checks that a CKernelHandle gives up the handle it holds when it is destroyed, reset or closed,
 * and that it counts both of the system's no-handle values as nothing held. The first test hands
 * named mutexes to an owner and then looks the names up from outside. The process id in the names
 * keeps two runs at once from seeing each other's mutexes.
 */
#include "base/KernelHandles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A named mutex exists while a handle to it is open: whether it can still be opened by its
// name tells whether its owner closed it.
bool NameExists(const std::string& name) {
    const HANDLE opened = OpenMutexA(SYNCHRONIZE, FALSE, name.c_str());
    if (opened == nullptr)
        return false;
    // Left open, this second handle would itself keep the mutex alive, and later checks of the
    // name would go on finding it.
    CloseHandle(opened);
    return true;
}

HANDLE NewMutex(const std::string& name) {
    return CreateMutexA(nullptr, FALSE, name.c_str());
}

TEST(KernelHandle, ClosesWhatItHoldsWhenItGoesOrTakesAnother) {
    const std::string first = "pastelle-test-owner-" + std::to_string(GetCurrentProcessId());
    const std::string second = first + "-second";
    {
        CKernelHandle owner(NewMutex(first));
        ASSERT_TRUE(owner.IsOpen());
        EXPECT_TRUE(NameExists(first));
        owner.Reset(NewMutex(second));
        EXPECT_FALSE(NameExists(first)) << "the one it held before stays open";
        EXPECT_TRUE(NameExists(second));
    }
    EXPECT_FALSE(NameExists(second)) << "left open when its owner went";

    CKernelHandle closed(NewMutex(first));
    EXPECT_TRUE(closed.Close());
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_FALSE(NameExists(first));
}

TEST(KernelHandle, HoldsNoneForEitherOfTheSystemsNoHandleValues) {
    for (const HANDLE none : {static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE}) {
        CKernelHandle owner(none);
        EXPECT_FALSE(owner.IsOpen());
        // A marker: a failing system call would put its own error in its place.
        SetLastError(ERROR_ALREADY_EXISTS);
        EXPECT_TRUE(owner.Close());
        owner.Reset();
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS))
            << "closing nothing called the system";
    }
}

} // namespace
