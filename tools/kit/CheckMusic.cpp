#include "tools/kit/Commands.h"

#include <cstdio>

int CheckMusicCommand(int, char**) {
    std::fprintf(stderr, "check-music is not available yet\n");
    return 1;
}
