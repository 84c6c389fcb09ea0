// The file manager on Win32 files and read-only file mappings.

#include "files/FileManager.h"

#include "base/KernelHandles.h"
#include "base/WideText_win32.h"
#include "files/WidePath_win32.h"

#include <windows.h>

#include <vector>

namespace {
HANDLE AsHandle(intptr_t value) {
    return reinterpret_cast<HANDLE>(value);
}
intptr_t FromHandle(HANDLE handle) {
    return reinterpret_cast<intptr_t>(handle);
}
} // namespace

unsigned long FileManagerLastError() {
    return GetLastError();
}

void SetFileManagerLastError(unsigned long code) {
    SetLastError(code);
}

unsigned long FileManagerInvalidParameter() {
    return ERROR_INVALID_PARAMETER;
}

std::string CFileManager::NativeName(const char* relativeName) {
    return relativeName;
}

// A failure at any step leaves ms_StartDirectory as it was.
void CFileManager::StoreStartDirectory() {
    // The wide name: the ANSI one turns every letter its code page lacks into '?'.
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    if (length == 0)
        return;
    std::vector<wchar_t> buffer(length + 1, L'\0');
    const DWORD got = GetCurrentDirectoryW(length, buffer.data());
    // On success the count leaves out the terminator: for C:\a the first call gives 5 and this one
    // 4. A count of length or more means the directory became a longer one in between.
    if (got == 0 || got >= length)
        return;
    ms_StartDirectory = Utf8FromWide(buffer.data(), got);
}

bool CFileManager::IsDirectory(const char* path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so without the first test
    // a missing path would count as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CFileManager::MakeDirectory(const char* path) {
    return CreateDirectoryW(WidePath(path).c_str(), nullptr) != 0;
}

bool CFileManager::PathExists(const std::string& path) {
    return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool CFileManager::IsPlainFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Gives -1 for a folder as well as for a path whose attributes cannot be read, so 0 means an empty
// file.
long long CFileManager::FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return -1;
    // The high half is widened before the shift, which would be undefined on 32 bits. High 1 and
    // low 5 give 4294967301.
    return static_cast<long long>((static_cast<unsigned long long>(data.nFileSizeHigh) << 32) |
                                  data.nFileSizeLow);
}

bool CFileManager::RemoveFile(const std::string& path) {
    return DeleteFileW(WidePath(path).c_str()) != 0;
}

int CFileManager::OpenForRead(const char* relativeName) {
    const std::string path = MakeFullPath(relativeName);
    Close(); // one file at a time: a file still open here would never be let go
    const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    // Kept before the checks below: when one of them returns 0, the handle is still in m_File for
    // the next Close to let go.
    m_File = FromHandle(file);
    const DWORD size = GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
        return 0;
    // A size of 3000000000 turns into -1294967296 here and is refused.
    if (static_cast<int32_t>(size) < 0) {
        // Past what a 32-bit position can reach.
        SetLastError(ERROR_FILE_TOO_LARGE);
        return 0;
    }
    m_Size = static_cast<int32_t>(size);
    // An empty file cannot be mapped, so it opens with success but without a view.
    if (!m_UseMapping || m_Size == 0)
        return 1;
    const HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapping == nullptr)
        return 0;
    m_Mapping = FromHandle(mapping);
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    if (view == nullptr)
        return 0;
    m_View = static_cast<const unsigned char*>(view);
    return 1;
}

int CFileManager::OpenForWrite(const char* relativeName) {
    const std::string path = MakeFullPath(relativeName);
    // CREATE_ALWAYS empties a file already there. The new file is opened before Close, so a
    // failure leaves the one opened earlier in place.
    const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_WRITE,
                                    nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    Close(); // one file at a time
    m_File = FromHandle(file);
    return 1;
}

// Lets go in the reverse order of opening: view, mapping, file. A failed step does not stop the
// later ones, and the first error is the one reported. The fields are reset only when no step
// failed.
bool CFileManager::Close() {
    DWORD error = NO_ERROR;
    bool result = true;
    if (m_View != nullptr && !UnmapViewOfFile(m_View)) {
        error = GetLastError();
        result = false;
    }
    if (m_Mapping != 0 && !CloseHandle(AsHandle(m_Mapping)) && result) {
        error = GetLastError();
        result = false;
    }
    if (m_File != INVALID_FILE && !CloseHandle(AsHandle(m_File)) && result) {
        error = GetLastError();
        result = false;
    }
    if (result)
        ResetFields();
    // Set last, since the calls above may change the code; success leaves NO_ERROR.
    SetLastError(error);
    return result;
}

bool CFileManager::ReadAt(intptr_t file, int32_t position, void* buffer, int32_t count,
                          int32_t& done) {
    done = 0;
    // position is at most 2147483647, so a successful move cannot return 0xFFFFFFFF and the result
    // alone shows failure. A negative position fails here.
    if (SetFilePointer(AsHandle(file), position, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return false;
    DWORD read = 0;
    const bool result =
        ReadFile(AsHandle(file), buffer, static_cast<DWORD>(count), &read, nullptr) != 0;
    // At the end of the file ReadFile succeeds with fewer bytes than asked for, so callers must
    // look at done as well as the result.
    done = static_cast<int32_t>(read);
    return result;
}

bool CFileManager::WriteAt(intptr_t file, int32_t position, const void* buffer, int32_t count,
                           int32_t& done) {
    done = 0;
    if (SetFilePointer(AsHandle(file), position, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return false;
    DWORD written = 0;
    if (!WriteFile(AsHandle(file), buffer, static_cast<DWORD>(count), &written, nullptr))
        return false;
    done = static_cast<int32_t>(written);
    return true;
}

bool CFileManager::ListPlainFiles(const std::string& folder, std::vector<std::string>& names) {
    WIN32_FIND_DATAW found;
    std::string pattern = folder;
    if (pattern.empty() || LastSeparator(pattern) != pattern.size() - 1)
        pattern += '\\';
    pattern += '*';
    const CFindHandle search(FindFirstFileW(WidePath(pattern).c_str(), &found));
    if (!search.IsOpen())
        return false;
    // The opening call has already filled found, so the first entry is handled before the next is
    // asked for. Names are added to what the vector holds.
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.emplace_back(Utf8FromWide(found.cFileName, wcslen(found.cFileName)));
    } while (FindNextFileW(search.Get(), &found));
    return true;
}

std::string CFileManager::FileNameKey(const std::string& name) {
    // File names compare without case; the album's names are plain ASCII.
    std::string key = name;
    // IMG_1.JPG becomes img_1.jpg; bytes outside A to Z stay as they are.
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// Either separator counts: a\b/c gives 3. Without one the result is npos.
std::string::size_type CFileManager::LastSeparator(const std::string& path) {
    return path.find_last_of("\\/");
}
