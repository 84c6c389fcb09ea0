/*
 * Turns relative names into full paths, moves older files aside, and reads, writes and seeks in
 * one open file at a time, with the system calls left to platform functions. The two directories
 * are static, so all instances share them, and they must be set before the first open that relies
 * on them. Read either copies out of the mapped view or reads from the file handle, as chosen at
 * construction; both ways start at m_Position and move it on.
 */
#include "files/FileManager.h"

#include "base/Log.h"
#include "files/FilePath.h"
#include "files/SafeReplace.h"
#include "files/Serializer.h"

#include <cstring>

std::string CFileManager::ms_StartDirectory;
std::string CFileManager::ms_AlbumDirectory;

CFileManager::CFileManager(bool useMapping)
    : m_File(INVALID_FILE), m_Mapping(0), m_View(nullptr), m_Size(0), m_Position(0),
      m_UseMapping(useMapping) {}

CFileManager::~CFileManager() {
    if (m_File != INVALID_FILE || m_Mapping != 0 || m_View != nullptr) {
        // Close can overwrite the last-error code even when it succeeds, so the code of an earlier
        // failure is kept and put back for the caller to read.
        const unsigned long error = FileManagerLastError();
        Close();
        SetFileManagerLastError(error);
    }
}

// Leaves m_UseMapping alone, so the same object can open another file and read it the same way.
void CFileManager::ResetFields() {
    m_File = INVALID_FILE;
    m_Mapping = 0;
    m_View = nullptr;
    m_Size = 0;
    m_Position = 0;
}

void CFileManager::SetStartDirectory(const std::string& directory) {
    ms_StartDirectory = directory;
}

const std::string& CFileManager::GetStartDirectory() {
    return ms_StartDirectory;
}

std::string CFileManager::MakeFullPath(const char* relativeName) {
    // With start "/a" and album "/b", "\save002\x" gives "/b/save002/x" and "\data\x" gives
    // "/a/data/x". No separator is added: the name brings its own. The test needs the name still
    // written with '\', so it comes before NativeName.
    const std::string& directory = !ms_AlbumDirectory.empty() && IsAlbumName(relativeName)
                                       ? ms_AlbumDirectory
                                       : ms_StartDirectory;
    if (directory.empty())
        return relativeName;
    return directory + NativeName(relativeName);
}

void CFileManager::SetAlbumDirectory(const std::string& directory) {
    ms_AlbumDirectory = directory;
}

const std::string& CFileManager::GetAlbumDirectory() {
    return ms_AlbumDirectory.empty() ? ms_StartDirectory : ms_AlbumDirectory;
}

bool CFileManager::IsAlbumName(const char* relativeName) {
    static const char* const SAVE = "\\save002";
    static const char* const OPTIONS = "\\options02.dta";
    const size_t saveLength = std::strlen(SAVE);
    // The character after the prefix must end the name or the folder, so "\save002\x" matches and
    // "\save0021" does not.
    if (std::strncmp(relativeName, SAVE, saveLength) == 0)
        return relativeName[saveLength] == '\0' || relativeName[saveLength] == '\\';
    return std::strcmp(relativeName, OPTIONS) == 0;
}

void CFileManager::CheckForAndCreateDirectory(const char* path) {
    if (!IsDirectory(path))
        MakeDirectory(path);
    WriteLog("CFileManager::CheckForAndCreateDirectory %s", path);
}

int CFileManager::RemoveLeftoverTemporaryFiles(const std::vector<std::string>& fullPaths) {
    int removed = 0;
    for (const std::string& path : fullPaths) {
        const std::string leftover = path + SERIALIZER_TEMP_SUFFIX;
        // A folder that happens to bear the temporary name is left alone, and a file that could
        // not be deleted is not counted.
        if (IsPlainFile(leftover) && RemoveFile(leftover))
            ++removed;
    }
    return removed;
}

std::string CFileManager::MoveAside(const std::string& path, const char* suffix) {
    if (!PathExists(path))
        return "";
    // Never over what an earlier move kept: the first free name, as KeepAside takes it.
    for (int number = 1; number <= MAX_ASIDE_NAMES; ++number) {
        const std::string name = AsideName(path, suffix, number);
        if (PathExists(name))
            continue;
        // The name can be taken between the test above and this move, so the move's own result
        // decides.
        if (MoveWithoutReplacing(path, name))
            return name;
        // Taken meanwhile: the next one; anything else will not move at all.
        if (!PathExists(name) || !PathExists(path))
            return "";
    }
    return "";
}

bool CFileManager::Read(void* buffer, int32_t count, int32_t* got) {
    // Checked before either way of reading: ReadAt turns the count into a size_t, where -1 would
    // become an enormous length.
    if (count < 0) {
        // A negative count can only be a caller's fault; treat it as nothing asked.
        if (got != nullptr)
            *got = 0;
        SetFileManagerLastError(FileManagerInvalidParameter());
        return false;
    }
    if (m_UseMapping)
        return ReadMapped(buffer, count, got);
    return ReadFromFile(buffer, count, got);
}

bool CFileManager::ReadMapped(void* buffer, int32_t count, int32_t* got) {
    bool result = true;
    if (m_Size == 0 || m_View == nullptr) {
        // No bytes are mapped (an empty file, or an open that failed part-way).
        count = 0;
        result = false;
    }
    // m_Position stays within 0 and m_Size, so the subtraction cannot overflow. With size 100 and
    // position 90, asking for 20 copies 10, sets got to 10 and returns false.
    if (count > m_Size - m_Position) {
        count = m_Size - m_Position;
        SetFileManagerLastError(FileManagerInvalidParameter());
        result = false;
    }
    if (count > 0) {
        std::memcpy(buffer, m_View + m_Position, static_cast<size_t>(count));
        m_Position += count;
    }
    if (got != nullptr)
        *got = count;
    return result;
}

bool CFileManager::ReadFromFile(void* buffer, int32_t count, int32_t* got) {
    bool result = true;
    if (m_File == INVALID_FILE || m_Position == m_Size) {
        count = 0;
        result = false;
    } else {
        int32_t done = 0;
        result = ReadAt(m_File, m_Position, buffer, count, done);
        // Unlike the mapped way, a short read succeeds here: 20 asked with 10 left gives true and
        // got 10, and the next call, at the end, gives false and 0.
        if (result)
            m_Position += done;
        count = done;
    }
    if (got != nullptr)
        *got = count;
    return result;
}

bool CFileManager::Write(const void* buffer, int32_t count, int32_t* written) {
    if (m_File == INVALID_FILE || count < 0)
        return false;
    int32_t done = 0;
    // True means only that the call did not fail; fewer bytes than count may have gone out, which
    // written tells. On failure written is left untouched.
    if (!WriteAt(m_File, m_Position, buffer, count, done))
        return false;
    m_Position += done;
    if (written != nullptr)
        *written = done;
    return true;
}

bool CFileManager::Seek(int32_t offset, int origin) {
    int64_t target = 0;
    switch (origin) {
    case 0:
        target = offset;
        break;
    case 1:
        target = static_cast<int64_t>(m_Position) + offset;
        break;
    case 2:
        // The offset counts back from the end: size 100 and offset 10 give 90. The 64-bit target
        // keeps extreme offsets from overflowing.
        target = static_cast<int64_t>(m_Size) - offset;
        break;
    default:
        return false;
    }
    bool result = true;
    if (target < 0 || target > m_Size) {
        SetFileManagerLastError(FileManagerInvalidParameter());
        result = false;
    }
    // A target out of range still moves the position, to the nearer end, though the result is
    // false; an unknown origin moves nothing.
    if (target < 0)
        target = 0;
    if (target > m_Size)
        target = m_Size;
    m_Position = static_cast<int32_t>(target);
    return result;
}

int32_t CFileManager::GetPosition() {
    return m_Position;
}

int32_t CFileManager::GetSize() {
    return m_Size;
}
