#include "sound/MusicCheck.h"

#include <cstdio>

MusicCheckResult CheckMusicFile(const char* path) {
    MidiSong song;
    if (const char* problem = ReadMidiFile(path, &song))
        return {1, problem};
    char text[160];
    std::snprintf(text, sizeof text, "music OK: format %d, %d tracks, division %d, %.1f seconds",
                  song.format, song.trackCount, song.division, MidiSongSeconds(song));
    return {0, text};
}
