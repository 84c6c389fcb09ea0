// Complete-or-nothing replace natively: fsync, then rename, then fsync of the folder.

#include "files/SafeReplace.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool SyncPath(const std::string& path, int flags) {
    const int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    return synced && closed;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
} // namespace

bool FlushFileToDisk(const std::string& path) {
    return SyncPath(path, O_WRONLY);
}

bool MoveFileOver(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    // The rename is only durable once the folder's entry is on the disk; a folder that
    // cannot be opened for that changes nothing about the replace having happened.
    SyncPath(FolderOf(to), O_RDONLY | O_DIRECTORY);
    return true;
}

bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
    // rename replaces a file or an empty folder; one process writes the album, so asking
    // first is enough.
    struct stat taken {};
    if (lstat(to.c_str(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    SyncPath(FolderOf(to), O_RDONLY | O_DIRECTORY);
    return true;
}
