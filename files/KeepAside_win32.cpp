// Keeping a file aside on Win32: CopyFileW that never replaces, then a flush to the disk; a
// folder by MoveFileExW without replacing. Paths are UTF-8 inside, wide at the calls.

#include "files/FileManager.h"
#include "files/SafeReplace.h"
#include "files/WidePath_win32.h"

#include <windows.h>

namespace {
constexpr int MAX_ASIDE_NAMES = 1000;

bool NameTaken() {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}
} // namespace

std::string CFileManager::KeepAside(const std::string& path, const char* suffix) {
    const std::wstring from = WidePath(path);
    const DWORD attributes =
        from.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(from.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return "";
    const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    for (int number = 1; number <= MAX_ASIDE_NAMES; ++number) {
        const std::string name = AsideName(path, suffix, number);
        const std::wstring to = WidePath(name);
        if (folder) {
            if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
                return name;
        } else if (CopyFileW(from.c_str(), to.c_str(), TRUE)) {
            // The copy takes a read-only page's attributes; it must still be flushed.
            SetFileAttributesW(to.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (FlushFileToDisk(name))
                return name;
            DeleteFileW(to.c_str());
            return "";
        }
        if (!NameTaken())
            return "";
    }
    return "";
}
