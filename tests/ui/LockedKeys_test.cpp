/*
 * Checks IsLockedKey against a table of keys with the state of Alt and Ctrl, covering both
 * combinations that must be held back and similar ones that must pass.
 */
#include "ui/LockedKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(LockedKeys, OnlyTheKeysThatTakeTheFrontAway) {
    const unsigned F4 = 0x73, DELETE_KEY = 0x2E, PAGE_DOWN = 0x22, RETURN_KEY = 0x0D;
    // The modifiers decide differently for each key. Tab is locked with Alt, and stays so when
    // Ctrl is added, but passes with Ctrl alone; Escape is locked with either one. The Windows
    // keys and the menu key are locked without any modifier.
    const struct {
        const char* what;
        unsigned key;
        bool alt, control, locked;
    } cases[] = {
        {"left Windows key", LOCKED_KEY_LEFT_WINDOWS, false, false, true},
        {"right Windows key", LOCKED_KEY_RIGHT_WINDOWS, false, false, true},
        {"menu key", LOCKED_KEY_MENU, false, false, true},
        {"Windows key with Ctrl", LOCKED_KEY_LEFT_WINDOWS, false, true, true},
        {"Alt+Tab", LOCKED_KEY_TAB, true, false, true},
        {"Ctrl+Alt+Tab", LOCKED_KEY_TAB, true, true, true},
        {"Tab alone", LOCKED_KEY_TAB, false, false, false},
        {"Ctrl+Tab", LOCKED_KEY_TAB, false, true, false},
        {"Ctrl+Esc", LOCKED_KEY_ESCAPE, false, true, true},
        {"Alt+Esc", LOCKED_KEY_ESCAPE, true, false, true},
        {"Esc alone answers a question", LOCKED_KEY_ESCAPE, false, false, false},
        {"Alt+F4, the adults' way out", F4, true, false, false},
        {"Delete of Ctrl+Alt+Del", DELETE_KEY, true, true, false},
        {"a page key", PAGE_DOWN, false, false, false},
        {"Alt+Return", RETURN_KEY, true, false, false},
        {"the mute key", 'M', false, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLockedKey(c.key, c.alt, c.control), c.locked) << c.what;
}

} // namespace
