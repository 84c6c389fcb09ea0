#include "tools/kit/Commands.h"

#include "sound/MusicCheck.h"

#include <cstdio>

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
