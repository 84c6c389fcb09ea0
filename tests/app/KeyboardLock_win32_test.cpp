/*
 * Checks the keyboard lock in two parts: the choice of keys to hold back, which depends only on
 * the arguments and needs no hook, and the hook, which Follow sets and removes.
 */
#include "app/KeyboardLock.h"

#include <gtest/gtest.h>

namespace {

// Alt counts if either the event's flag or the key state reports it. Tab and Esc are held only
// together with a modifier, while Alt+F4 and Delete pass even with Alt down.
TEST(KeyboardLock, HoldsBackOnlyTheKeysThatTakeTheFrontAway) {
    const struct {
        const char* what;
        DWORD key, flags;
        bool control, alt, held;
    } cases[] = {
        {"left Windows key", VK_LWIN, 0, false, false, true},
        {"right Windows key", VK_RWIN, 0, false, false, true},
        {"menu key", VK_APPS, 0, false, false, true},
        {"Alt+Tab by the event's flag", VK_TAB, LLKHF_ALTDOWN, false, false, true},
        {"Alt+Tab by the key's state", VK_TAB, 0, false, true, true},
        {"Tab alone", VK_TAB, 0, false, false, false},
        {"Ctrl+Esc", VK_ESCAPE, 0, true, false, true},
        {"Alt+Esc", VK_ESCAPE, LLKHF_ALTDOWN, false, false, true},
        {"Esc alone answers a question", VK_ESCAPE, 0, false, false, false},
        {"Alt+F4, the adults' way out", VK_F4, LLKHF_ALTDOWN, false, true, false},
        {"Delete of Ctrl+Alt+Del", VK_DELETE, LLKHF_ALTDOWN, true, true, false},
        {"a page key", VK_NEXT, 0, false, false, false},
        {"the mute key", 'M', 0, true, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKeyboardLock::HoldsBack(c.key, c.flags, c.control, c.alt), c.held) << c.what;
}

// Follow takes wanted first and in front second. Either one alone holds nothing, and losing the
// front releases a hook already set.
TEST(KeyboardLock, HooksOnlyWhileWantedAndInFront) {
    CKeyboardLock lock;
    lock.Follow(true, false);
    EXPECT_FALSE(lock.IsHolding());
    lock.Follow(false, true);
    EXPECT_FALSE(lock.IsHolding());
    lock.Follow(true, true);
    EXPECT_TRUE(lock.IsHolding());
    lock.Follow(true, false);
    EXPECT_FALSE(lock.IsHolding());
}

} // namespace
