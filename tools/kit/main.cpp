// pastelle-kit: the parents' tool for a data set and a saved album.

#include "base/Assert.h"
#include "tools/kit/Commands.h"

#include <cstdio>
#include <cstring>
#include <exception>

namespace {
// A check that trips inside a command is worth a line, never a box.
AssertAnswer PrintAssert(const char* message) {
    // No one is asked: the answer below is fixed, so a tripped check does not wait for input.
    std::fprintf(stderr, "pastelle-kit: check failed %s\n", message);
    return ASSERT_ANSWER_OK;
}

// Returns 2 as well as printing, so main can end with `return Usage()`; a command that throws ends
// with 1 instead.
int Usage() {
    std::fprintf(stderr, "usage: pastelle-kit COMMAND ARGUMENT\n"
                         "  check-data DIR    check the data set in DIR (data002 and its "
                         "pictures)\n"
                         "  show-save DIR [CHILD]\n"
                         "                    show the saved album in DIR (save002), or that "
                         "child's\n"
                         "  check-music FILE  check a MIDI file\n"
                         "  frame DATASET OUT.bmp [ALBUM [PAGE[:WAY]|title]]\n"
                         "                    the title, or the album's page, as the child "
                         "sees it\n"
                         "  tune-samples FILE RATE\n"
                         "                    the tune's playing time in samples at RATE\n"
                         "  album-file save|open ALBUMS SETTINGS FILE\n"
                         "                    the album saved to an album file, or one opened\n");
    return 2;
}

// main tries the rows in order and compares names exactly, case included. A new command needs a
// row here and its own lines in the Usage text, which is not built from this table.
const struct {
    const char* name;
    int (*run)(int, char**);
} COMMANDS[] = {
    {"check-data", CheckDataCommand},
    {"show-save", ShowSaveCommand},
    {"check-music", CheckMusicCommand},
    {"frame", FrameCommand},
    {"tune-samples", TuneSamplesCommand},
    {"album-file", AlbumFileCommand},
};
} // namespace

int main(int argc, char** argv) {
    SetAssertReporter(PrintAssert);
    if (argc < 2)
        return Usage();
    for (const auto& command : COMMANDS) {
        if (std::strcmp(argv[1], command.name) != 0)
            continue;
        try {
            // The command sees its own name as argv[0]. For `pastelle-kit show-save DIR CHILD`
            // argc is 4 here, and ShowSaveCommand gets 3 with the child in argv[2].
            return command.run(argc - 1, argv + 1);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "pastelle-kit: %s\n", error.what());
        } catch (...) {
            std::fprintf(stderr, "pastelle-kit: %s failed\n", command.name);
        }
        // Reached only after one of the catches, since a command that finishes has already
        // returned its own result.
        return 1;
    }
    std::fprintf(stderr, "pastelle-kit: unknown command: %s\n", argv[1]);
    return Usage();
}
