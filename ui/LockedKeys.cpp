/*
 * Judges one key by its code and the Alt and Ctrl state given; Tab with Ctrl alone passes.
 */
#include "ui/LockedKeys.h"

bool IsLockedKey(unsigned key, bool altDown, bool controlDown) {
    switch (key) {
    case LOCKED_KEY_LEFT_WINDOWS:
    case LOCKED_KEY_RIGHT_WINDOWS:
    case LOCKED_KEY_MENU:
        return true;
    case LOCKED_KEY_TAB:
        return altDown;
    case LOCKED_KEY_ESCAPE:
        return altDown || controlDown;
    default:
        return false;
    }
}
