#include "sound/MusicCheck.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

struct TempoChange {
    int64_t tick;
    int32_t tempo;
};

// Walks one track's events the way the player reads them, collecting its tempo changes;
// returns the tick of its end.
int64_t WalkTrack(const MidiTrack& track, std::vector<TempoChange>& changes) {
    const uint8_t* position = track.Begin();
    const uint8_t* const end = track.End();
    int64_t tick = 0;
    uint8_t status = 255;
    for (;;) {
        const int32_t delta = ReadVarLen(position, end);
        if (delta < 0)
            return tick;
        tick += delta;
        int b = ReadByte(position, end);
        if (b < 0)
            return tick;
        if (b == 255) {
            const int type = ReadByte(position, end);
            const int32_t n = ReadVarLen(position, end);
            if (type == 47 || type < 0 || n < 0 || n > end - position)
                return tick;
            if (type == 81 && n >= 3) {
                const int32_t tempo = (position[0] << 16) | (position[1] << 8) | position[2];
                if (tempo > 0)
                    changes.push_back({tick, tempo});
            }
            position += n;
        } else if (b >= 240) {
            const int32_t n = ReadVarLen(position, end);
            if (n < 0 || n > end - position)
                return tick;
            position += n;
        } else {
            if (b >= 128) {
                status = static_cast<uint8_t>(b);
                if (ReadByte(position, end) < 0)
                    return tick;
            }
            const int kind = status & 240;
            if (kind != 192 && kind != 208 && ReadByte(position, end) < 0)
                return tick;
        }
    }
}

} // namespace

double MidiSongSeconds(const MidiSong& song) {
    if (song.division <= 0)
        return 0.0;
    std::vector<TempoChange> changes;
    int64_t lastTick = 0;
    for (const MidiTrack& track : song.tracks)
        lastTick = std::max(lastTick, WalkTrack(track, changes));
    std::stable_sort(changes.begin(), changes.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double microseconds = 0.0;
    int64_t tick = 0;
    int32_t tempo = MIDI_DEFAULT_TEMPO;
    for (const TempoChange& change : changes) {
        if (change.tick >= lastTick)
            break;
        microseconds += double(change.tick - tick) * tempo;
        tick = change.tick;
        tempo = change.tempo;
    }
    microseconds += double(lastTick - tick) * tempo;
    return microseconds / song.division / 1e6;
}

MusicCheckResult CheckMusicFile(const char* path) {
    MidiSong song;
    if (const char* problem = ReadMidiFile(path, &song))
        return {1, problem};
    char text[160];
    std::snprintf(text, sizeof text, "music OK: format %d, %d tracks, division %d, %.1f seconds",
                  song.format, song.trackCount, song.division, MidiSongSeconds(song));
    return {0, text};
}
