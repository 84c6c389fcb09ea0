// Keeping a file aside natively: an exclusive create, a copy, fsync; a folder by rename.

#include "files/FileManager.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The names tried before giving up; far more than a family's album ever collects.
constexpr int MAX_ASIDE_NAMES = CFileManager::MAX_ASIDE_NAMES;

// read gives 0 at the end of the file, the one way to success. An interrupted call is repeated.
bool CopyBytes(int from, int to) {
    char chunk[8192];
    for (;;) {
        const ssize_t got = read(from, chunk, sizeof chunk);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take less than it was given: if 5000 of 8192 bytes go out, the next call sends
        // the other 3192 from chunk + 5000.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(to, chunk + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

// The new name only lasts once the folder's entry is on the disk.
void SyncFolderOf(const std::string& path) {
    // a/b gives a, /b gives /, and b alone gives the current folder.
    const std::string::size_type slash = path.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

std::string CopyAside(const std::string& path, const char* suffix) {
    const int from = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return "";
    std::string kept;
    for (int number = 1; number <= MAX_ASIDE_NAMES && kept.empty(); ++number) {
        const std::string name = CFileManager::AsideName(path, suffix, number);
        // O_EXCL refuses a name that already exists, so an earlier copy is not overwritten and the
        // next number is tried. Another error ends the search.
        const int to = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (to < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        const bool copied = CopyBytes(from, to) && fsync(to) == 0;
        // close stands first so that it runs even after a failed copy, and its own error counts
        // too. A partial copy is removed.
        if (close(to) == 0 && copied)
            kept = name;
        else
            std::remove(name.c_str());
        break;
    }
    close(from);
    if (!kept.empty())
        SyncFolderOf(kept);
    return kept;
}

std::string MoveAsideFolder(const std::string& path, const char* suffix) {
    for (int number = 1; number <= MAX_ASIDE_NAMES; ++number) {
        const std::string name = CFileManager::AsideName(path, suffix, number);
        struct stat taken;
        // rename could replace an empty folder, so a name already taken is passed over. lstat also
        // sees a link that leads nowhere.
        if (lstat(name.c_str(), &taken) == 0)
            continue;
        if (std::rename(path.c_str(), name.c_str()) != 0)
            return "";
        SyncFolderOf(name);
        return name;
    }
    return "";
}
} // namespace

std::string CFileManager::KeepAside(const std::string& path, const char* suffix) {
    struct stat what;
    // stat follows links, so a link to a folder goes to MoveAsideFolder, where rename moves the
    // link itself.
    if (stat(path.c_str(), &what) != 0)
        return "";
    if (S_ISDIR(what.st_mode))
        return MoveAsideFolder(path, suffix);
    return CopyAside(path, suffix);
}
