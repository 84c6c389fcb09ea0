#pragma once
// The kit's subcommands; each returns the process exit code. argv[0] is the command's own
// name, argv[1] its first argument.

int CheckDataCommand(int argc, char** argv);
int ShowSaveCommand(int argc, char** argv);
int CheckMusicCommand(int argc, char** argv);
int FrameCommand(int argc, char** argv);
int TuneSamplesCommand(int argc, char** argv);
int AlbumFileCommand(int argc, char** argv);

#include <cstdint>
#include <string>

// What a picture must hold for check-data: at least (or exactly) this size.
struct PictureNeed {
    int32_t width = 1;
    int32_t height = 1;
    bool exact = false;
};
// An empty text when the file at path is a picture the album loads and big enough for its
// use, else what is wrong with it. `tiled`: read as a tiled bitmap (DIB section), else as a
// 24-bit picture.
std::string PictureProblem(const std::string& path, const PictureNeed& need, bool tiled);
