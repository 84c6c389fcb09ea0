// Paths on Windows: UTF-16 for the wide calls, whatever the ANSI code page can hold.

#include "files/FilePath.h"

#include "base/WideText_win32.h"
#include "files/NormalPath.h"
#include "files/WidePath_win32.h"

#include <windows.h>

#include <algorithm>

namespace {
// CreateDirectoryW refuses plain names from MAX_PATH - 12 on: room for an 8.3 name.
constexpr size_t LONGEST_PLAIN_PATH = MAX_PATH - 12 - 1;
} // namespace

std::wstring WidePath(const std::string& path) {
    std::wstring wide = WideFromUtf8(path);
    if (wide.size() <= LONGEST_PLAIN_PATH || wide.rfind(L"\\\\?\\", 0) == 0)
        return wide;
    // The long form takes the name exactly as it stands: '\' only, and no ".", ".." or
    // empty names, which only the plain form resolves.
    wide = WideFromUtf8(NormalPath(path));
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    if (wide.size() > 2 && wide[1] == L':' && wide[2] == L'\\')
        return L"\\\\?\\" + wide;
    if (wide.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + wide.substr(2);
    return wide; // a relative name has no long form
}

std::filesystem::path FileSystemPath(const std::string& path) {
    return std::filesystem::path(WidePath(path));
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return _wfopen(WidePath(path).c_str(), WideFromUtf8(mode).c_str());
}
