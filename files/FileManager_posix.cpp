// The file manager on open, fstat and mmap, for the native build.

#include "files/FileManager.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// The native build has no mapping handle; this marks "mapped".
constexpr intptr_t MAPPED = 1;
} // namespace

// Many library calls change errno, so it has to be read right after the failing call.
unsigned long FileManagerLastError() {
    return static_cast<unsigned long>(errno);
}

void SetFileManagerLastError(unsigned long code) {
    errno = static_cast<int>(code);
}

unsigned long FileManagerInvalidParameter() {
    return EINVAL;
}

std::string CFileManager::NativeName(const char* relativeName) {
    std::string name = relativeName;
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return name;
}

// Takes the working directory of the moment, so it belongs before anything changes that directory.
// If getcwd fails, the earlier value stays.
void CFileManager::StoreStartDirectory() {
    std::vector<char> buffer(PATH_MAX + 1, '\0');
    if (getcwd(buffer.data(), buffer.size()) != nullptr)
        ms_StartDirectory = buffer.data();
}

bool CFileManager::IsDirectory(const char* path) {
    struct stat info {};
    // stat follows links, so a link to a folder counts as a folder.
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool CFileManager::MakeDirectory(const char* path) {
    // Makes the last folder of the path only; its parent must exist. A folder already there gives
    // false. The umask narrows the mode.
    return mkdir(path, 0777) == 0;
}

bool CFileManager::PathExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

bool CFileManager::IsPlainFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

long long CFileManager::FileSize(const std::string& path) {
    struct stat info {};
    // A folder has an st_size too, but it is no file size, so it is turned away.
    if (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return -1;
    return static_cast<long long>(info.st_size);
}

bool CFileManager::RemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

int CFileManager::OpenForRead(const char* relativeName) {
    const std::string path = MakeFullPath(relativeName);
    Close(); // one file at a time: a file still open here would never be let go
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    // Recorded before the checks below, so that when one of them fails, Close or the destructor
    // still finds the descriptor to release.
    m_File = fd;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    // The low 32 bits, as the size is kept.
    m_Size = static_cast<int32_t>(static_cast<uint32_t>(info.st_size));
    // A file of 3,000,000,000 bytes comes out as -1,294,967,296 and is refused. The size goes back
    // to 0 because Read and Seek count on it not being negative.
    if (m_Size < 0) {
        m_Size = 0;
        errno = EFBIG;
        return 0;
    }
    // mmap refuses a length of 0, so an empty file opens successfully without a view, and
    // ReadMapped answers with no bytes.
    if (!m_UseMapping || m_Size == 0)
        return 1;
    void* view = mmap(nullptr, static_cast<size_t>(m_Size), PROT_READ, MAP_PRIVATE, fd, 0);
    // MAP_FAILED is not null, so it must be caught before it reaches m_View, where anything but
    // null means a view to unmap.
    if (view == MAP_FAILED)
        return 0;
    m_Mapping = MAPPED;
    m_View = static_cast<const unsigned char*>(view);
    return 1;
}

int CFileManager::OpenForWrite(const char* relativeName) {
    const std::string path = MakeFullPath(relativeName);
    // Opened before the old file is closed, the reverse of OpenForRead: when this open fails, the
    // file already open stays in use.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return 0;
    Close(); // one file at a time
    m_File = fd;
    return 1;
}

bool CFileManager::Close() {
    int error = 0;
    bool result = true;
    // m_Size is also the length of the mapping, so it must not change between mmap and this call.
    // With nothing open, both steps are skipped and the result is true.
    if (m_View != nullptr &&
        munmap(const_cast<unsigned char*>(m_View), static_cast<size_t>(m_Size)) != 0) {
        error = errno;
        result = false;
    }
    // The descriptor is closed even when unmapping failed, but the first error is the one
    // reported.
    if (m_File != INVALID_FILE && close(static_cast<int>(m_File)) != 0 && result) {
        error = errno;
        result = false;
    }
    if (result)
        ResetFields();
    // Sets errno to 0 on success, so a caller that wants an earlier code must save it first.
    errno = error;
    return result;
}

bool CFileManager::ReadAt(intptr_t file, int32_t position, void* buffer, int32_t count,
                          int32_t& done) {
    const ssize_t read =
        pread(static_cast<int>(file), buffer, static_cast<size_t>(count), position);
    done = read < 0 ? 0 : static_cast<int32_t>(read);
    return read >= 0;
}

bool CFileManager::WriteAt(intptr_t file, int32_t position, const void* buffer, int32_t count,
                           int32_t& done) {
    const ssize_t written =
        pwrite(static_cast<int>(file), buffer, static_cast<size_t>(count), position);
    done = written < 0 ? 0 : static_cast<int32_t>(written);
    // A short write counts as success, with done below count; only -1 from pwrite is a failure.
    return written >= 0;
}

bool CFileManager::ListPlainFiles(const std::string& folder, std::vector<std::string>& names) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr)
        return false;
    while (const dirent* entry = readdir(listing)) {
        // The type given with the entry spares a stat call for an ordinary file.
        bool plain = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            // Some file systems do not say; a link counts as what it leads to.
            struct stat info {};
            const std::string path = folder + "/" + entry->d_name;
            plain = stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        }
        // Names are added without the folder, in the order the system lists them, after whatever
        // the vector already held.
        if (plain)
            names.emplace_back(entry->d_name);
    }
    closedir(listing);
    return true;
}

std::string CFileManager::FileNameKey(const std::string& name) {
    // Case counts here, so a name is its own key.
    return name;
}

std::string::size_type CFileManager::LastSeparator(const std::string& path) {
    return path.rfind('/');
}
