#pragma once
// The tune check a parent runs before putting a tune in place of the program's own: reads
// the file as the player would and reports its shape and playing time.

#include "sound/MidiFile.h"

#include <string>

struct MusicCheckResult {
    int exitCode;     // 0 when the tune reads, 1 when it does not
    std::string text; // "music OK: ..." or the reader's error text
};

MusicCheckResult CheckMusicFile(const char* path);
