#include "files/FolderNames.h"

#include "files/FileManager.h"

#include <vector>

bool CFolderNames::Contains(const std::string& fullPath) {
    const std::string::size_type split = CFileManager::LastSeparator(fullPath);
    // A file at the root keeps its separator as the folder's name.
    const std::string folder = split == std::string::npos ? std::string(".")
                                                          : fullPath.substr(0, split == 0 ? 1 : split);
    const std::string name = split == std::string::npos ? fullPath : fullPath.substr(split + 1);
    auto found = m_Folders.find(folder);
    if (found == m_Folders.end()) {
        std::vector<std::string> names;
        // A folder that cannot be listed holds nothing.
        CFileManager::ListPlainFiles(folder, names);
        std::set<std::string> keys;
        for (const std::string& listed : names)
            keys.insert(CFileManager::FileNameKey(listed));
        found = m_Folders.emplace(folder, std::move(keys)).first;
    }
    return found->second.count(CFileManager::FileNameKey(name)) != 0;
}
