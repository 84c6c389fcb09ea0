/*
 * Recovers saves whose finished temporary file never reached its real name. Each page file and
 * then the stickers-used file goes through PutInPlace with its own validity test, and one folder
 * listing serves all the look-ups.
 */
#include "album/CutShortSaves.h"

#include "album/Catalogue.h"
#include "album/PageFile.h"
#include "album/StickersUsed.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "files/FolderNames.h"
#include "files/SafeReplace.h"
#include "files/Serializer.h"

#include <string>

namespace {
bool IsWholePageFile(const std::string& fullPath) {
    const PageFileContent content = ReadPlainPageFile(fullPath);
    return content.state == PageFileState::WHOLE && content.skipped == 0;
}

bool PutInPlace(CFolderNames& saved, const std::string& path, bool (*isWhole)(const std::string&)) {
    const std::string temporary = path + SERIALIZER_TEMP_SUFFIX;
    // A file that exists is never replaced. The two name look-ups come first, so a temporary file
    // is read only when it is needed.
    if (saved.Contains(path) || !saved.Contains(temporary) || !isWhole(temporary))
        return false;
    const bool moved = MoveFileOver(temporary, path);
    WriteLog("KeepCompleteTemporaryFiles: %s %s", path.c_str(),
             moved ? "taken from its complete temporary file"
                   : "missing; its complete temporary file could not take its place");
    return moved;
}
} // namespace

int32_t KeepCompleteTemporaryFiles() {
    // One listing of the save folder answers for every file.
    CFolderNames saved;
    int32_t kept = 0;
    // Goes through all 25 names, whatever the album's current page count.
    for (const char* name : PageFileNames)
        if (PutInPlace(saved, CFileManager::MakeFullPath(name), IsWholePageFile))
            ++kept;
    if (PutInPlace(saved, CFileManager::MakeFullPath(StickersUsedFileName),
                   StickersUsed::IsWholeFile))
        ++kept;
    return kept;
}
