/*
 * Passes startup to RunPastelle, whose result becomes the exit code.
 */
#include <windows.h>

#include "app/Program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    return RunPastelle(instance, showCommand);
}
