#pragma once
// Full paths under the start directory, the memory-mapped reading of data files, and the
// save folder. CFile is the interface the image readers take.

#include <cstdint>
#include <string>
#include <vector>

class CFile {
  public:
    virtual ~CFile() = default;
    virtual int OpenForRead(const char* relativeName) = 0;
    virtual int OpenForWrite(const char* relativeName) = 0;
    virtual bool Close() = 0;
    virtual bool Read(void* buffer, int32_t count, int32_t* got = nullptr) = 0;
    virtual bool Seek(int32_t offset, int origin) = 0;
    virtual int32_t GetPosition() = 0;
    virtual int32_t GetSize() = 0;
    virtual bool Write(const void* buffer, int32_t count, int32_t* written = nullptr) = 0;
};

class CFileManager : public CFile {
  public:
    explicit CFileManager(bool useMapping);
    // Callers Close first; whatever is still recorded is released here so nothing leaks.
    ~CFileManager() override;
    CFileManager(const CFileManager&) = delete;
    CFileManager& operator=(const CFileManager&) = delete;

    static void StoreStartDirectory();
    // Tests and tools set the start directory directly.
    static void SetStartDirectory(const std::string& directory);
    static const std::string& GetStartDirectory();
    // The start directory followed directly by the name; the name unchanged when no start
    // directory is known. Relative names are written with '\'; the native build turns them
    // into its own separator.
    static std::string MakeFullPath(const char* relativeName);
    // Where the album's own files ("\save002\...", "\options02.dta") live: the start
    // directory unless set, so one album beside the program stays where it always was. The
    // data set and the settings stay in the start directory.
    static void SetAlbumDirectory(const std::string& directory);
    static const std::string& GetAlbumDirectory();
    // Whether a relative name is one of the album's own files, which MakeFullPath puts in the
    // album directory.
    static bool IsAlbumName(const char* relativeName);
    // A relative name ("\folder\file") in the platform's separator.
    static std::string NativeName(const char* relativeName);
    // Full paths are UTF-8 in both builds; the Windows half hands them to the wide calls.
    static bool IsDirectory(const char* path);
    // True when anything (a file or a folder) is at the path.
    static bool PathExists(const std::string& path);
    static bool IsPlainFile(const std::string& path);
    // The size of the file at the path, or -1 when it cannot be asked.
    static long long FileSize(const std::string& path);
    // Deletes a plain file; false when it is not there or cannot be deleted.
    static bool RemoveFile(const std::string& path);
    static bool MakeDirectory(const char* path);
    static void CheckForAndCreateDirectory(const char* path);
    // Removes the temporary files an interrupted save left for the files at `fullPaths`
    // ("<path>.writing", regular files only); nothing else is touched. Returns how many.
    static int RemoveLeftoverTemporaryFiles(const std::vector<std::string>& fullPaths);
    // Moves the file or folder at `path` to the first free one of `AsideName`'s names, never
    // over anything kept there before. The name it went to, or empty when it could not move.
    static std::string MoveAside(const std::string& path, const char* suffix);
    // Keeps what lies at `path` aside under the first free one of `AsideName`'s names, so an
    // older copy is never written over: a plain file is copied (`path` stays as it was, and
    // the copy is on the disk before this returns), a folder is moved. The name it was kept
    // under, or empty when it could not be kept.
    static std::string KeepAside(const std::string& path, const char* suffix);
    // The names tried before giving up; far more than a family's album ever collects.
    static constexpr int MAX_ASIDE_NAMES = 1000;
    // The number-th name for keeping `path` aside: `path` + suffix for 1, then `path` +
    // suffix + "2", "3", …
    static std::string AsideName(const std::string& path, const char* suffix, int number);
    // Whether a file name is one of `AsideName`'s names for the file name `kept`.
    static bool IsAsideName(const std::string& name, const std::string& kept, const char* suffix);
    // The names of the plain files in a folder, in one listing; false when it cannot be read.
    static bool ListPlainFiles(const std::string& folder, std::vector<std::string>& names);
    // A file name as the platform compares names (Windows folds case).
    static std::string FileNameKey(const std::string& name);
    // Where the last separator of a full path lies, or npos.
    static std::string::size_type LastSeparator(const std::string& path);

    int OpenForRead(const char* relativeName) override;
    int OpenForWrite(const char* relativeName) override;
    bool Close() override;
    bool Read(void* buffer, int32_t count, int32_t* got = nullptr) override;
    bool Seek(int32_t offset, int origin) override;
    int32_t GetPosition() override;
    int32_t GetSize() override;
    bool Write(const void* buffer, int32_t count, int32_t* written = nullptr) override;

  private:
    bool ReadMapped(void* buffer, int32_t count, int32_t* got);
    bool ReadFromFile(void* buffer, int32_t count, int32_t* got);
    void ResetFields();
    // The platform halves: count bytes at position of an open file; done is what moved.
    static bool ReadAt(intptr_t file, int32_t position, void* buffer, int32_t count, int32_t& done);
    static bool WriteAt(intptr_t file, int32_t position, const void* buffer, int32_t count,
                        int32_t& done);

    // Platform handles, kept opaque so this header needs no system headers. The file is
    // INVALID_FILE when none is open; the mapping is 0 when none is made.
    intptr_t m_File;
    intptr_t m_Mapping;
    const unsigned char* m_View;
    int32_t m_Size;
    int32_t m_Position;
    bool m_UseMapping;

    static std::string ms_StartDirectory;
    static std::string ms_AlbumDirectory;

  public:
    static constexpr intptr_t INVALID_FILE = -1;
};

// The platform's last-error code (GetLastError, or errno natively), so callers and tests
// can look at it without platform headers.
unsigned long FileManagerLastError();
void SetFileManagerLastError(unsigned long code);
// ERROR_INVALID_PARAMETER, or EINVAL natively.
unsigned long FileManagerInvalidParameter();
