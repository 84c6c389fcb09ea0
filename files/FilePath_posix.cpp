// Paths natively: the bytes are the name.

#include "files/FilePath.h"

std::filesystem::path FileSystemPath(const std::string& path) {
    return std::filesystem::path(path);
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}
