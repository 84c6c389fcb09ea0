/*
 * Maps keys to command ids and, as a separate step, decides whether the settings let a key give
 * its command.
 */
#include "session/CommandKeys.h"

#include "album/Catalogue.h"

int CommandForKey(unsigned key) {
    switch (key) {
    case KEY_PAGE_UP:
    case KEY_UP:
        return IDM_PREVPAGE;
    case KEY_PAGE_DOWN:
    case KEY_DOWN:
        return IDM_NEXTPAGE;
    case 'C':
        return IDM_CLEARALL;
    case 'I':
        return IDM_INFO;
    case 'P':
        return IDM_PRINT;
    case 'Q':
        return IDM_QUIT;
    default:
        return 0;
    }
}

bool CommandKeyAllowed(const ParentSettings& settings, bool mayPrint, unsigned key, int id) {
    // Other keys pass even with the keys setting off, which governs command keys alone.
    if (!IsCommandKey(key))
        return true;
    if (!settings.keys)
        return false;
    // A held quit has no key; a print that may not start now shows nothing.
    if (id == IDM_QUIT && settings.quit == QUIT_BY_HOLD)
        return false;
    if (id == IDM_PRINT && !mayPrint)
        return false;
    return true;
}

// AltGr arrives on Windows as Ctrl with Alt, so refusing Alt keeps AltGr+Shift+M from muting.
bool IsMuteKey(unsigned key, bool ctrl, bool shift, bool alt) {
    return key == MUTE_KEY && ctrl && shift && !alt;
}
