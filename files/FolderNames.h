#pragma once
// Which plain files exist, answered from one listing per folder: a check over hundreds of
// data files asks the file system once instead of opening every file.

#include <map>
#include <set>
#include <string>

class CFolderNames {
  public:
    // True when the full path names a plain file (not a folder). Its folder is listed the
    // first time it is asked about; later changes to the folder are not seen.
    bool Contains(const std::string& fullPath);

  private:
    std::map<std::string, std::set<std::string>> m_Folders;
};
