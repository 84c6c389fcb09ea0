#pragma once
// What the parents' settings let a child do with the command buttons and keys: how a press on
// each button counts, which button rests dimmed, which keys a parent can switch off, and the
// log lines that tell what the settings are.

#include "album/ParentSettings.h"
#include "ui/ButtonHold.h"

#include <cstdint>
#include <string>

// The information button held this long opens the parents' window; the quit button held
// this long quits when quitting asks for a hold. A click on the information button is a
// release within INFO_CLICK_MS.
constexpr uint32_t PARENTS_HOLD_MS = 3000;
constexpr uint32_t INFO_CLICK_MS = 1000;
constexpr uint32_t QUIT_HOLD_MS = 2000;

// How a press on the command button `id` counts: the information button's hold, the quit
// button's hold when quitting asks for one, a print button that rests while it may not print
// (`mayPrintNow`), and a plain press for every other.
HoldRule CommandRule(int id, const ParentSettings& settings, bool mayPrintNow);
// Whether the key is one of the command keys (Q, C, P, I) a parent can switch off.
bool IsCommandKey(unsigned key);
// The print button rests dimmed while printing is off.
bool CommandButtonDimmed(int id, const ParentSettings& settings);

// The log line of the settings read at start.
std::string SettingsLoadedLine(const ParentSettings& settings);
// The log line of the mute key, with the settings it gives.
std::string MuteToggledLine(const ParentSettings& settings);
