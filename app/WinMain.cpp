#include <windows.h>

#include "app/Album.h"
#include "app/Program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // The one album of this run; it outlives every window made for it.
    CAlbum album;
    return RunPastelle(album, instance, showCommand);
}
