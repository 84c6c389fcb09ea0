// Complete-or-nothing replace on Win32: FlushFileBuffers, then MoveFileExW.

#include "files/SafeReplace.h"

#include "base/KernelHandles.h"
#include "files/WidePath_win32.h"

#include <windows.h>

bool FlushFileToDisk(const std::string& path) {
    // FlushFileBuffers needs a handle with write access, though nothing is written here. The
    // writer must have closed the file first, as this open shares reading only.
    CKernelHandle file(CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        return false;
    const bool flushed = FlushFileBuffers(file.Get()) != 0;
    const bool closed = file.Close();
    return flushed && closed;
}

bool MoveFileOver(const std::string& from, const std::string& to) {
    return MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the call fails when something already stands at the new
    // name, and the source stays where it is.
    return MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}
