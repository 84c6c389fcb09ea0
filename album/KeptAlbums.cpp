/*
 * Copies the album's files into numbered set folders and brings the newest cleared set back. A set
 * is built under a temporary name and gets its number by a rename at the end, so the listing,
 * which accepts plain or restored numbers alone, passes over half-made ones. Bringing back first
 * keeps the present album the same way, then copies file by file, reconciles the registry with the
 * pages and renames the set. Nothing is remembered between calls: which sets exist is read from
 * the folder names each time.
 */
#include "album/KeptAlbums.h"

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/PageFile.h"
#include "album/Reconcile.h"
#include "album/StickersUsed.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "files/FilePath.h"
#include "files/SafeReplace.h"
#include "files/Serializer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// More sets than any family's album ever collects; the numbers stay well inside an int.
constexpr size_t MAX_NUMBER_DIGITS = 9;

// The album's files in the order a set is written and brought back: the pages, then the
// registry, which the start-up reconciling derives from them anyway.
std::vector<const char*> AlbumFiles() {
    std::vector<const char*> names(PageFileNames.begin(), PageFileNames.end());
    names.push_back(StickersUsedFileName);
    return names;
}

// "page01.sav" of "\save002\page01.sav", inside a set's folder.
std::string InSet(const std::string& set, const char* relativeName) {
    const std::string name = relativeName;
    // A name without a backslash is taken whole, since npos + 1 is 0.
    return set + CFileManager::NativeName("\\") + name.substr(name.find_last_of('\\') + 1);
}

std::string SetPath(const char* relativeFolder, const std::string& name) {
    return CFileManager::MakeFullPath(relativeFolder) + CFileManager::NativeName("\\") + name;
}

// A number as a set is named: digits only, no leading zero.
bool ReadNumber(const std::string& text, int& number) {
    // "12" gives 12; "012", "12.writing" and an empty text are refused. The length limit is also
    // what lets stoi below run without an overflow exception.
    if (text.empty() || text.size() > MAX_NUMBER_DIGITS || text[0] == '0')
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    number = std::stoi(text);
    return true;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

std::vector<FolderEntry> ListFolder(const std::string& folder) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    // A folder that does not exist sets the error and yields an empty list instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(FileSystemPath(folder), error)) {
        std::error_code ignored;
        entries.push_back({entry.path().filename().u8string(), entry.is_directory(ignored)});
    }
    return entries;
}

int32_t StickersIn(const std::string& set) {
    int32_t stickers = 0;
    for (const char* name : PageFileNames) {
        const std::string path = InSet(set, name);
        // ReadPlainPageFile expects a plain file, so a page the set lacks is passed over here and
        // adds nothing.
        if (CFileManager::IsPlainFile(path))
            stickers += static_cast<int32_t>(ReadPlainPageFile(path).records.size());
    }
    return stickers;
}

// The sets in one of the two folders, newest first within each kind.
std::vector<KeptAlbum> SetsIn(const char* relativeFolder, KeptKind plain) {
    const std::string folder = CFileManager::MakeFullPath(relativeFolder);
    std::vector<KeptAlbum> sets;
    for (const FolderEntry& entry : ListFolder(folder)) {
        KeptAlbum set;
        // Searching back from position 0 tests the start of the name alone: "restored-7" becomes
        // number 7 of kind RESTORED, "7" gets the kind passed in, and "7.writing" is skipped.
        const bool restored = entry.name.rfind(RESTORED_PREFIX, 0) == 0;
        const std::string number =
            restored ? entry.name.substr(std::string(RESTORED_PREFIX).size()) : entry.name;
        if (!entry.isFolder || !ReadNumber(number, set.number))
            continue;
        set.kind = restored ? KeptKind::RESTORED : plain;
        set.folder = SetPath(relativeFolder, entry.name);
        sets.push_back(set);
    }
    // Kinds sort in the enum's order, so a CLEARED set, if there is one, is at the front, and it
    // is the newest: 1, 3 and restored-2 come out as 3, 1, restored-2. The functions that look at
    // front() rely on this.
    std::sort(sets.begin(), sets.end(), [](const KeptAlbum& a, const KeptAlbum& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.number > b.number;
    });
    return sets;
}

// Sets a kill left unfinished go, so their names never block a new one.
void RemoveUnfinishedSets(const std::string& folder) {
    // The names are all gathered before the first removal, so no folder is deleted under a running
    // directory iterator.
    for (const FolderEntry& entry : ListFolder(folder)) {
        if (!EndsWith(entry.name, SERIALIZER_TEMP_SUFFIX))
            continue;
        std::error_code ignored;
        std::filesystem::remove_all(
            FileSystemPath(folder + CFileManager::NativeName("\\") + entry.name), ignored);
    }
}

// Through the album's safe replace: the copy is whole at `to`, or `to` is as it was.
bool CopyWhole(const std::string& from, const std::string& to) {
    try {
        MemoryDeSerializer in(from);
        std::vector<char> bytes(static_cast<size_t>(in.Remaining()));
        // Everything is read before the Serializer is made, so a source that does not read leaves
        // the target alone.
        if (!in.Read(bytes.data(), bytes.size()))
            return false;
        Serializer out(to);
        out.PutBytes(bytes);
        out.Commit();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

// Asks the page files on the disk, not the registry; a sticker that is on screen but not yet saved
// does not count.
bool AlbumHoldsStickers() {
    for (const char* name : PageFileNames) {
        const PageFileContent content = ReadPageFile(CFileManager::MakeFullPath(name));
        if (content.state == PageFileState::DAMAGED || !content.records.empty())
            return true;
    }
    return false;
}

std::string KeepAlbumAside(const char* relativeFolder) {
    const std::string folder = CFileManager::MakeFullPath(relativeFolder);
    if (!CFileManager::IsDirectory(folder.c_str()) &&
        !CFileManager::MakeDirectory(folder.c_str())) {
        WriteLog("KeepAlbumAside: %s cannot be made", folder.c_str());
        return "";
    }
    RemoveUnfinishedSets(folder);
    // Sets already brought back count too, so their numbers are not given out again: with "2" and
    // "restored-3" present the new set is 4. In an empty folder the first set is 1.
    int last = 0;
    for (const KeptAlbum& set : SetsIn(relativeFolder, KeptKind::CLEARED))
        last = std::max(last, set.number);
    const std::string set = SetPath(relativeFolder, std::to_string(last + 1));
    const std::string temporary = set + SERIALIZER_TEMP_SUFFIX;
    if (!CFileManager::MakeDirectory(temporary.c_str())) {
        WriteLog("KeepAlbumAside: %s cannot be made", temporary.c_str());
        return "";
    }
    bool whole = true;
    for (const char* name : AlbumFiles()) {
        const std::string path = CFileManager::MakeFullPath(name);
        // After the first failed copy the other files are passed over, as the set is thrown away
        // anyway. A page file that is absent is no failure; the set simply lacks it.
        if (whole && CFileManager::IsPlainFile(path) && !CopyWhole(path, InSet(temporary, name))) {
            WriteLog("KeepAlbumAside: %s could not be copied", path.c_str());
            whole = false;
        }
    }
    if (whole && !MoveWithoutReplacing(temporary, set)) {
        WriteLog("KeepAlbumAside: %s could not take its name", temporary.c_str());
        whole = false;
    }
    // ClearAlbum and RestoreBeforeClearAll both take the empty path as a stop and leave the album
    // as it is.
    if (!whole) {
        std::error_code ignored;
        std::filesystem::remove_all(FileSystemPath(temporary), ignored);
        return "";
    }
    WriteLog("KeepAlbumAside: the album is kept as %s", set.c_str());
    return set;
}

bool HasAlbumBeforeClearAll() {
    const std::vector<KeptAlbum> sets = SetsIn(CLEARED_FOLDER, KeptKind::CLEARED);
    // The sort puts CLEARED first, so the front's kind answers for the whole list; a folder with
    // nothing but restored sets gives false.
    return !sets.empty() && sets.front().kind == KeptKind::CLEARED;
}

bool RestoreBeforeClearAll(StickersUsed& registry, CAlbumPages& pages) {
    const std::vector<KeptAlbum> sets = SetsIn(CLEARED_FOLDER, KeptKind::CLEARED);
    if (sets.empty() || sets.front().kind != KeptKind::CLEARED) {
        WriteLog("RestoreBeforeClearAll: no album kept by clear all");
        return false;
    }
    const KeptAlbum& set = sets.front();
    // The child's work since the clear is kept as well: nothing a restore does loses it.
    if (AlbumHoldsStickers() && KeepAlbumAside(REPLACED_FOLDER).empty()) {
        WriteLog("RestoreBeforeClearAll: the album now shown cannot be kept aside");
        return false;
    }
    // What the pages held, a damaged page's too, is in that set now.
    pages.Held().Release();
    // One failure does not end the loop: each file is still tried, and the copy or removal stands
    // left of "&& whole" so that it runs even when whole is already false.
    bool whole = true;
    for (const char* name : AlbumFiles()) {
        const std::string kept = InSet(set.folder, name);
        // A file the set lacks is removed from the album, or stickers stuck there since the clear
        // would stay among those brought back.
        const std::string path = CFileManager::MakeFullPath(name);
        if (CFileManager::IsPlainFile(kept))
            whole = CopyWhole(kept, path) && whole;
        else if (CFileManager::PathExists(path))
            whole = CFileManager::RemoveFile(path) && whole;
    }
    // Runs even after a failed copy, so that the registry follows whatever pages are on the disk
    // now.
    const bool agrees = ReconcileAlbum(registry, pages).allWritten;
    if (!whole) {
        WriteLog("RestoreBeforeClearAll: %s could not be brought back whole", set.folder.c_str());
        return false;
    }
    // Set "5" becomes "restored-5" and no longer sorts as CLEARED, which makes the next older one
    // the front. If the rename fails the album is back all the same, but this set is offered
    // again.
    const std::string used = SetPath(CLEARED_FOLDER, RESTORED_PREFIX + std::to_string(set.number));
    if (!MoveWithoutReplacing(set.folder, used))
        WriteLog("RestoreBeforeClearAll: %s could not be marked as brought back",
                 set.folder.c_str());
    WriteLog("RestoreBeforeClearAll: %s brought back", set.folder.c_str());
    return agrees;
}

std::vector<KeptAlbum> ListKeptAlbums() {
    std::vector<KeptAlbum> sets = SetsIn(CLEARED_FOLDER, KeptKind::CLEARED);
    // A folder named "restored-N" would be listed as RESTORED even here; leaving it out keeps the
    // order of kinds.
    for (const KeptAlbum& set : SetsIn(REPLACED_FOLDER, KeptKind::REPLACED))
        if (set.kind == KeptKind::REPLACED)
            sets.push_back(set);
    // Counted here alone, because it reads every page file of every set; in lists from SetsIn the
    // number is still 0.
    for (KeptAlbum& set : sets)
        set.stickers = StickersIn(set.folder);
    return sets;
}
