#include "album/Reconcile.h"

#include "album/AlbumPages.h"
#include "album/PageFile.h"
#include "album/StickersUsed.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "files/FolderNames.h"

#include <vector>

ReconcileResult ReconcileAlbum(StickersUsed& registry, CAlbumPages& pages) {
    ReconcileResult result;
    // One listing of the save folder answers which pages are plain files; only the others
    // (absent, or something else in a page's place) are asked about one by one.
    CFolderNames saved;
    for (int32_t page = 0; page < MAX_ALBUM_PAGES; ++page) {
        const std::string path =
            CFileManager::MakeFullPath(PageFileNames[static_cast<size_t>(page)]);
        PageFileContent content =
            saved.Contains(path) ? ReadPlainPageFile(path) : ReadPageFile(path);
        if (content.state == PageFileState::ABSENT)
            continue;
        std::vector<PageRecord> kept;
        kept.reserve(content.records.size());
        bool changed = content.skipped > 0;
        result.repairs += content.skipped;
        for (const PageRecord& record : content.records) {
            const size_t index = static_cast<size_t>(record.stickerIndex);
            if (result.used[index]) {
                WriteLog("ReconcileAlbum: sticker %i lies on an earlier page, taken off page %i",
                         static_cast<int>(record.stickerIndex), static_cast<int>(page));
                changed = true;
                ++result.repairs;
                continue;
            }
            result.used.set(index);
            kept.push_back(record);
        }
        if (content.state == PageFileState::DAMAGED) {
            if (pages.Held().IsHeld(page)) {
                result.allWritten = false;
                continue;
            }
            // Whatever was in it stays on the disk for a closer look. A copy, not a move:
            // until the repaired page has replaced it, the damaged file is still the page.
            const std::string aside = KeepDamagedPageAside(path);
            WriteLog("ReconcileAlbum: page %i damaged (%s), %s%s; %i stickers kept",
                     static_cast<int>(page), content.problem.c_str(),
                     aside.empty() ? "could not be kept aside" : "kept aside as ", aside.c_str(),
                     static_cast<int>(kept.size()));
            ++result.repairs;
            changed = true;
            if (aside.empty()) {
                // Writing over it would lose it for good: it stays as it is for this run.
                pages.Held().Hold(page);
                result.allWritten = false;
                continue;
            }
        }
        if (changed && !WritePageFile(path, kept)) {
            WriteLog("ReconcileAlbum: page %i could not be written", static_cast<int>(page));
            result.allWritten = false;
        }
    }

    const bool registryRead = registry.ReadStickersUsed() == 1;
    if (!CFileManager::PathExists(registry.GetFileName())) {
        // A first start: the album's pages begin as empty page files.
        for (int32_t page = 0; page < pages.Count(); ++page) {
            const std::string path =
                CFileManager::MakeFullPath(PageFileNames[static_cast<size_t>(page)]);
            if (!CFileManager::PathExists(path) && !WritePageFile(path, {}))
                result.allWritten = false;
        }
    }
    bool registryAgrees = registryRead;
    for (int32_t index = 0; index < NUMBEROFSTICKERGRAPHICS; ++index) {
        const bool onPage = result.used[static_cast<size_t>(index)];
        const bool marked = registry.GetStickerUsed(index) != SU_NOT_USED;
        if (onPage == marked)
            continue;
        WriteLog(onPage ? "ReconcileAlbum: sticker %i lies on a page, now used"
                        : "ReconcileAlbum: sticker %i lies on no page, now unused",
                 static_cast<int>(index));
        registryAgrees = false;
        ++result.repairs;
    }
    if (!registryAgrees) {
        if (!registryRead)
            ++result.repairs;
        const std::string& path = registry.GetFileName();
        if (CFileManager::IsDirectory(path.c_str()))
            CFileManager::MoveAside(path, PAGE_FILE_DAMAGED_SUFFIX);
        if (!registry.SetUsed(result.used)) {
            WriteLog("ReconcileAlbum: the stickers-used file could not be written");
            result.allWritten = false;
        }
    }
    WriteLog("ReconcileAlbum: %i stickers on the pages, %i repairs",
             static_cast<int>(result.used.count()), static_cast<int>(result.repairs));
    return result;
}
