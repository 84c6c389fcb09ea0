#pragma once
// The start-up check that the data files the album needs are there: each is looked up in its
// folder's listing, in a fixed order, and the first that is not there is reported.

#include "files/FolderNames.h"

#include <array>
#include <cstdint>
#include <string>

class CFileCheck {
  public:
    // `names` answers the look-ups (shared by the checks of one run); without one the check
    // lists the folder itself.
    CFileCheck(const std::string& folder, CFolderNames* names);
    virtual ~CFileCheck() = default;
    virtual bool IsOk() const = 0;
    virtual const char* GetPathText() const { return m_Path.c_str(); }
    virtual std::string GetPath() const { return m_Path; }

  protected:
    void SetPath(const char* relativeName);
    bool TryOpen();

    std::string m_Folder;
    std::string m_Path;
    int32_t m_Status = 0; // 0 nothing tried, 1 the last file is missing, 2 it is there

  private:
    CFolderNames m_OwnNames;
    CFolderNames* m_Names;
};

class CFileListCheck : public CFileCheck {
  public:
    // Stops at the first entry that will not open.
    CFileListCheck(const std::string& folder, const char* const* names, int32_t count,
                   CFolderNames* listing = nullptr);
    bool IsOk() const override { return m_Status == 2; }
};

class CSingleFileCheck : public CFileCheck {
  public:
    CSingleFileCheck(const std::string& folder, const char* relativeName,
                     CFolderNames* listing = nullptr);
    bool IsOk() const override { return m_Status == 2; }
};

// One step of the check: a name table, or a single name (count 1 and single set).
struct RequiredFileGroup {
    const char* const* names;
    int32_t count;
    bool single;
};
// The steps in the order they are tried. Every sticker picture is required: each of the
// 224 can be placed on a page.
const std::array<RequiredFileGroup, 12>& RequiredFileGroups();

class CCheckFile {
  public:
    // `folder` is the start directory, as MakeFullPath of an empty name gives it; `listing`
    // answers the look-ups when the caller lists the same folders for more (null: its own).
    explicit CCheckFile(const std::string& folder, CFolderNames* listing = nullptr);
    virtual ~CCheckFile() = default;

    void CheckMissingFiles(CFolderNames* listing = nullptr);
    int32_t IsMissing() const { return m_Missing; }
    const std::string& GetMissingPath() const { return m_MissingPath; }

  private:
    std::string m_Folder;
    int32_t m_Missing = 0;
    std::string m_MissingPath;
};
