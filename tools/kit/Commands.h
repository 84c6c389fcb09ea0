#pragma once
// The kit's subcommands; each returns the process exit code. argv[0] is the command's own
// name, argv[1] its first argument.

int CheckDataCommand(int argc, char** argv);
int ShowSaveCommand(int argc, char** argv);
int CheckMusicCommand(int argc, char** argv);
