#pragma once
// The kit's subcommands; each returns the process exit code.

int CheckDataCommand(int argc, char** argv);
int ShowSaveCommand(int argc, char** argv);
int CheckMusicCommand(int argc, char** argv);
