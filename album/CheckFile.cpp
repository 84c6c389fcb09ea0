/*
 * Looks up the required data files group by group and keeps the path of the first one missing.
 * CCheckFile walks the groups and makes a check object for each; the object does its look-ups in
 * its constructor, and IsOk then only reads the result.
 */
#include "album/CheckFile.h"

#include "album/Catalogue.h"
#include "files/FileManager.h"

#include <memory>

// Without a shared listing m_Names points at the object's own member, so a copy of the object
// would still point into the original.
CFileCheck::CFileCheck(const std::string& folder, CFolderNames* names)
    : m_Folder(folder), m_Names(names != nullptr ? names : &m_OwnNames) {}

void CFileCheck::SetPath(const char* relativeName) {
    m_Path = m_Folder + CFileManager::NativeName(relativeName);
}

bool CFileCheck::TryOpen() {
    // Opening each file took seconds under a slow file system at every start; one listing
    // of the folder answers the same question for all of them.
    const bool there = m_Names->Contains(m_Path);
    m_Status = there ? 2 : 1;
    return there;
}

CFileListCheck::CFileListCheck(const std::string& folder, const char* const* names, int32_t count,
                               CFolderNames* listing)
    : CFileCheck(folder, listing) {
    // Stopping at once leaves the missing file's path in m_Path for the report. A count of 0 would
    // leave the status at 0, which IsOk treats as a failure.
    for (int32_t i = 0; i < count; ++i) {
        SetPath(names[i]);
        if (!TryOpen())
            break;
    }
}

CSingleFileCheck::CSingleFileCheck(const std::string& folder, const char* relativeName,
                                   CFolderNames* listing)
    : CFileCheck(folder, listing) {
    SetPath(relativeName);
    TryOpen();
}

const std::array<RequiredFileGroup, 12>& RequiredFileGroups() {
    // Only the first two page backgrounds are required; CountAlbumPages finds the others.
    static const std::array<RequiredFileGroup, 12> groups = {{
        {StickerSpriteFileNames.data(), NUMBEROFSTICKERGRAPHICS, false},
        {PageBackgroundFileNames.data(), MIN_ALBUM_PAGES, false},
        {CommandButtonFileNames.data(), static_cast<int32_t>(CommandButtonFileNames.size()), false},
        {SheetTabFileNames.data(), static_cast<int32_t>(SheetTabFileNames.size()), false},
        {StickerButtonFileNames.data(), NUMBEROFSTICKERGRAPHICS, false},
        {&HorizontalBandsFileName, 1, true},
        {&VerticalBandsFileName, 1, true},
        {&TitlePictureFileName, 1, true},
        {&TitleBackgroundFileName, 1, true},
        {&PageLabelsFileName, 1, true},
        {&PageCornersFileName, 1, true},
        {&StartButtonFileName, 1, true},
    }};
    return groups;
}

CCheckFile::CCheckFile(const std::string& folder, CFolderNames* listing) : m_Folder(folder) {
    CheckMissingFiles(listing);
}

void CCheckFile::CheckMissingFiles(CFolderNames* shared) {
    // Cleared first so that a repeated check doesn't keep an earlier result.
    m_Missing = 0;
    m_MissingPath.clear();
    CFolderNames own;
    CFolderNames& listing = shared != nullptr ? *shared : own;
    for (const RequiredFileGroup& group : RequiredFileGroups()) {
        std::unique_ptr<CFileCheck> check;
        if (group.single)
            check = std::make_unique<CSingleFileCheck>(m_Folder, group.names[0], &listing);
        else
            check = std::make_unique<CFileListCheck>(m_Folder, group.names, group.count, &listing);
        if (!check->IsOk()) {
            m_Missing = 1;
            m_MissingPath = check->GetPath();
            return;
        }
    }
}
