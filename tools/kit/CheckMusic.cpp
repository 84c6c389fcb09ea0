#include "tools/kit/Commands.h"

#include "sound/MusicCheck.h"

#include <cstdio>
#include <cstring>

// pastelle-kit check-music FILE: the file is the last argument, whether or not the
// command's own name is passed along.
int CheckMusicCommand(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[argc - 1], "check-music") == 0) {
        std::fprintf(stderr, "usage: pastelle-kit check-music FILE\n");
        return 2;
    }
    const MusicCheckResult result = CheckMusicFile(argv[argc - 1]);
    std::printf("%s\n", result.text.c_str());
    return result.exitCode;
}
