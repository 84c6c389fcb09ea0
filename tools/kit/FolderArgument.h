#pragma once
// The one argument of the kit's folder commands.

#include <string>

// Sets folder to argv[1] without trailing separators and returns 0; prints the command's
// usage (returns 2) or the missing folder (returns 1) when there is no folder to use.
int ReadFolderArgument(int argc, char** argv, const char* command, std::string& folder);
