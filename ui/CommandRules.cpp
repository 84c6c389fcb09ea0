/*
 * Decides from a button's id and the current settings how its press counts and whether it is
 * dimmed, and words the settings for the log. No state is kept, so a changed setting shows at the
 * next call.
 */
#include "ui/CommandRules.h"

#include "album/Catalogue.h"

HoldRule CommandRule(int id, const ParentSettings& settings, bool mayPrintNow) {
    switch (id) {
    case IDM_INFO:
        return HoldRule{false, PARENTS_HOLD_MS, INFO_CLICK_MS};
    case IDM_QUIT:
        // With clickMs 0 no release is a click: letting go at 1999 ms does nothing, at 2000 ms the
        // hold acts.
        return settings.quit == QUIT_BY_HOLD ? HoldRule{false, QUIT_HOLD_MS, 0} : PLAIN_PRESS;
    case IDM_PRINT:
        // settings.print isn't read here, so the button can rest without being dimmed.
        return mayPrintNow ? PLAIN_PRESS : HoldRule{true, 0, 0};
    default:
        return PLAIN_PRESS;
    }
}

bool IsCommandKey(unsigned key) {
    // Only capitals match, as in virtual-key codes; 'q' gives false.
    return key == 'Q' || key == 'C' || key == 'P' || key == 'I';
}

bool CommandButtonDimmed(int id, const ParentSettings& settings) {
    return id == IDM_PRINT && !settings.print;
}

std::string SettingsLoadedLine(const ParentSettings& s) {
    return "CParentsCorner::Load: music " + std::to_string(static_cast<int>(s.music)) + " sounds " +
           std::to_string(s.sounds ? 1 : 0) + " keys " + std::to_string(s.keys ? 1 : 0) +
           " print " + std::to_string(s.print ? 1 : 0) + " gap " +
           std::to_string(static_cast<int>(s.printGap)) + " quit " +
           std::to_string(static_cast<int>(s.quit)) + " front " +
           std::to_string(s.keepInFront ? 1 : 0) + " mute " + std::to_string(s.mute ? 1 : 0);
}

std::string MuteToggledLine(const ParentSettings& settings) {
    return std::string("CParentsCorner::ToggleMute: ") + (settings.mute ? "muted" : "unmuted");
}
