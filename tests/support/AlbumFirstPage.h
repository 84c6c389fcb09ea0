#pragma once
// The album's own page document and registry on the files of a start directory of its own:
// the first page's background and corners in data002, the registry in save002, the first
// page set up with view as its view.

#include "album/Catalogue.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "page/AnimDoc.h"
#include "page/PageView.h"
#include "support/K2Image.h"
#include "support/TempDir.h"

#include <filesystem>

inline void SetUpFirstPage(const TempDir& dir, CAnimDoc& doc, CPageView& view,
                           StickersUsed& registry) {
    std::filesystem::create_directories(dir.File("data002"));
    std::filesystem::create_directories(dir.File("save002"));
    CFileManager::SetStartDirectory(dir.Path());
    WriteBytes(CFileManager::MakeFullPath(PageBackgroundFileNames[0]),
               k2::Solid(PAGE_WIDTH, PAGE_HEIGHT, 0x00336699u));
    WriteBytes(CFileManager::MakeFullPath(PageCornersFileName), k2::Solid(32, 8, 0));
    doc.SetView(&view);
    doc.SetRegistry(&registry);
    registry.SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
    registry.ResetAll();
    doc.Pages().SetCurrent(0);
    doc.SetupPage(nullptr, PageBackgroundFileNames[0], PageCornerRecords.data());
}
