#pragma once
// The one way a path held as UTF-8 reaches the standard library and the C library: as the
// wide name on Windows (past MAX_PATH too), as its own bytes elsewhere. A path's bytes are
// never handed over as a code page's.

#include <cstdio>
#include <filesystem>
#include <string>

std::filesystem::path FileSystemPath(const std::string& path);
// fopen of the path; null, with errno set, when it cannot be opened.
std::FILE* OpenFile(const std::string& path, const char* mode);
