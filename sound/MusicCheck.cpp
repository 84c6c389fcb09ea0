/*
 * Turns one read of a tune into an exit code and a line of text.
 */
#include "sound/MusicCheck.h"

#include <cstdio>

MusicCheckResult CheckMusicFile(const char* path) {
    MidiSong song;
    const MidiReadResult read = ReadMidiFile(path, &song);
    if (!read)
        return {1, read.Problem()};
    // A longer summary would be cut at 159 characters plus the terminator.
    char text[160];
    std::snprintf(text, sizeof text, "music OK: format %d, %d tracks, division %d, %.1f seconds",
                  song.format, song.trackCount, song.division, MidiSongSeconds(song));
    return {0, text};
}
