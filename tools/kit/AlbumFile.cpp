// pastelle-kit album-file save|open ALBUMS SETTINGS FILE: the album in ALBUMS (with its settings
// file SETTINGS) saved to the album file FILE, or FILE opened into it, by the album's own code,
// so that a test or a parent moves an album between the Windows album and the browser's.

#include "album/AlbumBackup.h"
#include "tools/kit/Commands.h"

#include <cstdio>
#include <string>

int AlbumFileCommand(int argc, char** argv) {
    const std::string how = argc == 5 ? argv[1] : "";
    if (how != "save" && how != "open") {
        std::fprintf(stderr, "usage: pastelle-kit album-file save|open ALBUMS SETTINGS FILE\n");
        return 2;
    }
    AlbumFolders place;
    place.albumsFolder = argv[2];
    place.settingsPath = argv[3];
    const bool opening = how == "open";
    const AlbumFileFault fault =
        opening ? OpenAlbumFile(place, argv[4]).fault : SaveAlbumFile(place, argv[4]);
    std::string told = AlbumFileOutcome(opening, fault);
    const size_t file = told.find("{file}");
    if (file != std::string::npos)
        told.replace(file, 6, argv[4]);
    std::printf("%s\n", told.c_str());
    return fault == AlbumFileFault::NONE ? 0 : 1;
}
