#pragma once
// The generated data set as the program's start folder while an object of this lives: the
// pictures are read from it by their relative names, as the program reads its own.

#include "files/FileManager.h"

#include <string>

class CDatasetStart {
  public:
    CDatasetStart() : m_Previous(CFileManager::GetStartDirectory()) {
        CFileManager::SetStartDirectory(PASTELLE_DATASET_DIR);
    }
    ~CDatasetStart() { CFileManager::SetStartDirectory(m_Previous); }
    CDatasetStart(const CDatasetStart&) = delete;
    CDatasetStart& operator=(const CDatasetStart&) = delete;

  private:
    std::string m_Previous;
};
