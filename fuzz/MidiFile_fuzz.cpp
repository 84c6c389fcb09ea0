// The MIDI reader on any bytes: it refuses with a text or gives a song whose every track
// walks cleanly to its end, never reading past its data.
#include "fuzz/MidiFuzzInput.h"
#include "sound/MidiFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MidiFuzzFile input(data, size);
    if (!input.Written())
        return 0;
    MidiSong song;
    const char* problem = ReadMidiFile(MidiFuzzFile::Path().c_str(), &song);
    if (problem != nullptr) {
        if (!song.tracks.empty())
            std::abort(); // a refusal releases the tracks
        return 0;
    }
    if (song.format < 0 || song.format > 1 || song.division <= 0 ||
        song.tracks.size() != size_t(song.trackCount))
        std::abort();
    if (!(MidiSongSeconds(song) >= 0.001))
        std::abort(); // a song that takes no time is refused
    for (size_t j = 0; j < song.tracks.size(); ++j) {
        MidiTrack& track = song.tracks[j];
        // A track the reader kept checks again the same way.
        if (CheckTrack(&song, &track, int(j)) != nullptr)
            std::abort();
    }
    FreeTracks(&song);
    FreeTracks(&song);
    return 0;
}
