// Keeping a file aside on Win32: a copy into a name created new (never over another), checked
// byte for byte in count and flushed to the disk; a folder by MoveFileExW without replacing.
// Paths are UTF-8 inside, wide at the calls.

#include "base/KernelHandles.h"
#include "files/FileManager.h"
#include "files/WidePath_win32.h"

#include <windows.h>

namespace {
constexpr int MAX_ASIDE_NAMES = CFileManager::MAX_ASIDE_NAMES;

bool NameTaken() {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

// Every byte of `from` into `to`, on the disk; false at the first short or failed step. A
// full disk can let a write seem to succeed and leave less behind, so the count is checked
// against the source's size as well.
bool CopyAllBytes(HANDLE from, HANDLE to) {
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(from, &size))
        return false;
    LONGLONG copied = 0;
    char chunk[8192];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(from, chunk, sizeof chunk, &got, nullptr))
            return false;
        if (got == 0)
            break;
        DWORD put = 0;
        if (!WriteFile(to, chunk, got, &put, nullptr) || put != got)
            return false;
        copied += got;
    }
    LARGE_INTEGER written = {};
    return copied == size.QuadPart && FlushFileBuffers(to) && GetFileSizeEx(to, &written) &&
           written.QuadPart == size.QuadPart;
}

std::string CopyAside(const std::string& path, const std::wstring& from, const char* suffix) {
    CKernelHandle source(CreateFileW(from.c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!source.IsOpen())
        return "";
    for (int number = 1; number <= MAX_ASIDE_NAMES; ++number) {
        const std::string name = CFileManager::AsideName(path, suffix, number);
        const std::wstring to = WidePath(name);
        CKernelHandle target(CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!target.IsOpen()) {
            if (NameTaken())
                continue;
            return "";
        }
        // The name is ours from here: what is not a complete copy does not stay under it.
        const bool copied = CopyAllBytes(source.Get(), target.Get());
        if (target.Close() && copied)
            return name;
        DeleteFileW(to.c_str());
        return "";
    }
    return "";
}
} // namespace

std::string CFileManager::KeepAside(const std::string& path, const char* suffix) {
    const std::wstring from = WidePath(path);
    const DWORD attributes =
        from.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(from.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return "";
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return CopyAside(path, from, suffix);
    for (int number = 1; number <= MAX_ASIDE_NAMES; ++number) {
        const std::string name = AsideName(path, suffix, number);
        if (MoveFileExW(from.c_str(), WidePath(name).c_str(), MOVEFILE_WRITE_THROUGH))
            return name;
        if (!NameTaken())
            return "";
    }
    return "";
}
