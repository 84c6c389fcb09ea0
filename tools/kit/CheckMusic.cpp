#include "tools/kit/Commands.h"

#include "sound/MusicCheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// pastelle-kit check-music FILE (argv[0] is the command's name): prints the tune's shape or
// exactly the reader's error text, so a tune can be checked before it replaces the album's.
int CheckMusicCommand(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pastelle-kit check-music FILE\n");
        return 2;
    }
    const MusicCheckResult result = CheckMusicFile(argv[1]);
    std::printf("%s\n", result.text.c_str());
    return result.exitCode;
}

// pastelle-kit tune-samples FILE RATE: the tune's playing time in samples at RATE per second,
// where a rendering of it loops (the web build's tune).
int TuneSamplesCommand(int argc, char** argv) {
    const long rate = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 0;
    if (rate <= 0) {
        std::fprintf(stderr, "usage: pastelle-kit tune-samples FILE RATE\n");
        return 2;
    }
    MidiSong song;
    const MidiReadResult read = ReadMidiFile(argv[1], &song);
    if (!read) {
        std::printf("%s\n", read.Problem());
        return 1;
    }
    std::printf("%lld\n", std::llround(MidiSongSeconds(song) * static_cast<double>(rate)));
    return 0;
}
