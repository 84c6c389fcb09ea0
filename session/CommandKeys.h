#pragma once
// The keys of the playing screen's commands, and what the parents' settings let them do.
// Keys are virtual-key codes, the same numbers on every face.

#include "album/ParentSettings.h"
#include "ui/CommandRules.h"

// The page keys.
constexpr unsigned KEY_PAGE_UP = 0x21;
constexpr unsigned KEY_PAGE_DOWN = 0x22;
constexpr unsigned KEY_UP = 0x26;
constexpr unsigned KEY_DOWN = 0x28;
// The title's start keys.
constexpr unsigned KEY_RETURN = 0x0D;
constexpr unsigned KEY_SPACE = 0x20;
// The mute key, with Ctrl and Shift held: music and sounds off and on together.
constexpr unsigned MUTE_KEY = 'M';

// The command a key stands for on the playing screen, or 0 for none.
int CommandForKey(unsigned key);
// Whether the parents' settings let the key give command id now; mayPrint: a print may
// start now (printing on, the gap over).
bool CommandKeyAllowed(const ParentSettings& settings, bool mayPrint, unsigned key, int id);
// Ctrl+Shift+M, without Alt.
bool IsMuteKey(unsigned key, bool ctrl, bool shift, bool alt);
