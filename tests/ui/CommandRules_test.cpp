/*
 * Checks how the parents' settings turn into a press rule and a dimmed look for each command
 * button, which keys count as command keys, and the exact wording of the settings log lines. The
 * functions are called directly with ParentSettings values, so nothing is loaded or drawn.
 */
#include "ui/CommandRules.h"

#include "album/Catalogue.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandRules, EachCommandButtonCountsItsPressAsTheSettingsSay) {
    ParentSettings byHold;
    byHold.quit = QUIT_BY_HOLD;
    ParentSettings noPrint;
    noPrint.print = false;
    const struct {
        const char* what;
        int id;
        ParentSettings settings;
        // Separate from the print setting: either one makes the print button rest, but only
        // printing switched off also dims it. The clear button ignores both.
        bool mayPrint;
        HoldRule rule;
        bool dimmed;
    } cases[] = {
        {"information: a click, or the parents' hold",
         IDM_INFO,
         {},
         true,
         {false, PARENTS_HOLD_MS, INFO_CLICK_MS},
         false},
        {"quit by a click", IDM_QUIT, {}, true, PLAIN_PRESS, false},
        {"quit by a hold", IDM_QUIT, byHold, true, {false, QUIT_HOLD_MS, 0}, false},
        {"print", IDM_PRINT, {}, true, PLAIN_PRESS, false},
        {"print within the gap rests", IDM_PRINT, {}, false, {true, 0, 0}, false},
        {"printing off rests dimmed", IDM_PRINT, noPrint, false, {true, 0, 0}, true},
        {"clear all", IDM_CLEARALL, noPrint, false, PLAIN_PRESS, false},
    };
    for (const auto& c : cases) {
        const HoldRule rule = CommandRule(c.id, c.settings, c.mayPrint);
        EXPECT_EQ(rule.rests, c.rule.rests) << c.what;
        EXPECT_EQ(rule.holdMs, c.rule.holdMs) << c.what;
        EXPECT_EQ(rule.clickMs, c.rule.clickMs) << c.what;
        EXPECT_EQ(CommandButtonDimmed(c.id, c.settings), c.dimmed) << c.what;
    }
    for (unsigned key : {unsigned('Q'), unsigned('C'), unsigned('P'), unsigned('I')})
        EXPECT_TRUE(IsCommandKey(key)) << static_cast<char>(key);
    // Letters match in upper case only, so a lower-case q is refused although Q is accepted.
    for (unsigned key : {unsigned('M'), unsigned('q'), unsigned(' '), 0x25u})
        EXPECT_FALSE(IsCommandKey(key)) << key;
}

TEST(CommandRules, TheSettingsLogLinesKeepTheirWords) {
    ParentSettings settings;
    settings.mute = true;
    settings.keys = false;
    // Music and gap are read from the settings, so their defaults may change freely; the other
    // numbers are spelled out, and a changed default there breaks this line.
    EXPECT_EQ(SettingsLoadedLine(settings),
              "CParentsCorner::Load: music " + std::to_string(static_cast<int>(settings.music)) +
                  " sounds 1 keys 0 print 1 gap " + std::to_string(settings.printGap) +
                  " quit 0 front 0 mute 1");
    EXPECT_EQ(MuteToggledLine(settings), "CParentsCorner::ToggleMute: muted");
    settings.mute = false;
    EXPECT_EQ(MuteToggledLine(settings), "CParentsCorner::ToggleMute: unmuted");
}

} // namespace
