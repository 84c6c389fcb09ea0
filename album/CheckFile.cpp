#include "album/CheckFile.h"

#include "album/Catalogue.h"
#include "files/FileManager.h"
#include "files/Serializer.h"

#include <memory>

CFileCheck::CFileCheck(const std::string& folder) : m_Folder(folder) {}

void CFileCheck::SetPath(const char* relativeName) {
    m_Path = m_Folder + CFileManager::NativeName(relativeName);
}

bool CFileCheck::TryOpen() {
    try {
        DeSerializer probe(m_Path);
    } catch (...) {
        m_Status = 1;
        return false;
    }
    m_Status = 2;
    return true;
}

CFileListCheck::CFileListCheck(const std::string& folder, const char* const* names, int32_t count)
    : CFileCheck(folder) {
    for (int32_t i = 0; i < count; ++i) {
        SetPath(names[i]);
        if (!TryOpen())
            break;
    }
}

CSingleFileCheck::CSingleFileCheck(const std::string& folder, const char* relativeName)
    : CFileCheck(folder) {
    SetPath(relativeName);
    TryOpen();
}

const std::array<RequiredFileGroup, 12>& RequiredFileGroups() {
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

CCheckFile::CCheckFile(const std::string& folder) : m_Folder(folder) {
    CheckMissingFiles();
}

void CCheckFile::CheckMissingFiles() {
    m_Missing = 0;
    m_MissingPath.clear();
    for (const RequiredFileGroup& group : RequiredFileGroups()) {
        std::unique_ptr<CFileCheck> check;
        if (group.single)
            check = std::make_unique<CSingleFileCheck>(m_Folder, group.names[0]);
        else
            check = std::make_unique<CFileListCheck>(m_Folder, group.names, group.count);
        if (!check->IsOk()) {
            m_Missing = 1;
            m_MissingPath = check->GetPath();
            return;
        }
    }
}
