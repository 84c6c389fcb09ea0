#pragma once
// Full paths under the start directory, the memory-mapped reading of data files, and the
// save folder. CFile is the interface the image readers take.

#include <cstdint>
#include <string>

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
    ~CFileManager() override; // does not close: Close comes first

    static void StoreStartDirectory();
    // Tests and tools set the start directory directly.
    static void SetStartDirectory(const std::string& directory);
    static const std::string& GetStartDirectory();
    static std::string MakeFullPath(const char* relativeName);
    static bool IsDirectory(const char* path);
    static bool MakeDirectory(const char* path);
    static void CheckForAndCreateDirectory(const char* path);

    int OpenForRead(const char* relativeName) override;
    int OpenForWrite(const char* relativeName) override;
    bool Close() override;
    bool Read(void* buffer, int32_t count, int32_t* got = nullptr) override;
    bool Seek(int32_t offset, int origin) override;
    int32_t GetPosition() override;
    int32_t GetSize() override;
    bool Write(const void* buffer, int32_t count, int32_t* written = nullptr) override;

private:
    // Platform handles, kept opaque so this header needs no system headers.
    intptr_t m_File;
    intptr_t m_Mapping;
    const unsigned char* m_View;
    int32_t m_Size;
    int32_t m_Position;
    bool m_UseMapping;

    static std::string ms_StartDirectory;
};
