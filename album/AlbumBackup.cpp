/*
 * Carries the album between the disk and an album file, and makes replacing it undoable. Saving
 * collects the files, packs them and writes the result. Opening reads the file fully into memory,
 * keeps the current album as a numbered ZIP, writes a note naming that ZIP, and only then changes
 * files through PutInPlace. The note is the state shared with the next start: while it exists,
 * SettleAlbumFileOpening tries to put the named ZIP back. Therefore the note must be written
 * before the first replacement and removed only after the album's files are whole.
 */
#include "album/AlbumBackup.h"

#include "album/Initialization.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "files/FilePath.h"
#include "files/Serializer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

namespace {

// A note is one name; anything far longer is none.
constexpr size_t MAX_NOTE_BYTES = 256;

// The folders under the albums' folder that hold the album's files.
const char* const ALBUM_FOLDERS[] = {"save002", "albums"};

std::string Separator() {
    return CFileManager::NativeName("\\");
}

std::string KeptFolder(const AlbumFolders& place) {
    return place.albumsFolder + CFileManager::NativeName(REPLACED_ALBUMS_FOLDER);
}

std::string NotePath(const AlbumFolders& place) {
    return KeptFolder(place) + Separator() + OPENING_NOTE_NAME;
}

// The full path of an archive name.
std::string PathOf(const AlbumFolders& place, const std::string& name) {
    // The settings file has a path of its own and need not lie under the albums' folder, so its
    // archive name is not turned into a path there.
    if (name == ARCHIVE_SETTINGS_NAME)
        return place.settingsPath;
    // "save002/a" becomes "\save002\a", the form with a leading backslash that the NativeName
    // calls here are given, and is then added to the albums' folder.
    std::string relative = "\\" + name;
    std::replace(relative.begin(), relative.end(), '/', '\\');
    return place.albumsFolder + CFileManager::NativeName(relative.c_str());
}

// Reads a file only when its size is known and at most `most`, checked before memory is taken for
// it. On false, `bytes` may already be resized or partly filled and must not be used.
bool ReadWhole(const std::string& path, size_t most, std::vector<uint8_t>& bytes) {
    const long long size = CFileManager::FileSize(path);
    if (size < 0 || static_cast<unsigned long long>(size) > most)
        return false;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenFile(path, "rb"), std::fclose);
    if (file == nullptr)
        return false;
    bytes.resize(static_cast<size_t>(size));
    // One more byte asked for than there should be: a file that grew is not read half.
    std::vector<uint8_t> spare(1);
    // The first read fails on a file that shrank since its size was asked, the second on one that
    // grew. An empty file passes: zero bytes wanted, zero read, nothing more to come.
    return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fread(spare.data(), 1, 1, file.get()) == 0;
}

// The entry joins the list only after a whole read, so `files` never holds a half-read one.
bool Take(const std::string& name, const std::string& path, std::vector<ZipEntry>& files) {
    ZipEntry entry;
    entry.name = name;
    if (!ReadWhole(path, MAX_ALBUM_ENTRY_BYTES, entry.bytes)) {
        WriteLog("CollectAlbumFiles: %s cannot be read", path.c_str());
        return false;
    }
    files.push_back(std::move(entry));
    return true;
}

// Makes missing parent folders first; a failure there is left to show when the file itself is
// written. Commit is reached only after a full Write. Exceptions become false, so that PutInPlace
// can go on with its other files.
bool WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    try {
        std::error_code ignored;
        std::filesystem::create_directories(FileSystemPath(path).parent_path(), ignored);
        Serializer out(path);
        if (!out.Write(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
            return false;
        out.Commit();
        return true;
    } catch (...) {
        return false;
    }
}

// A folder emptied by a removal goes, up to the album's own folders: an empty kept set would
// still be offered to be brought back.
void RemoveEmptyFolders(const AlbumFolders& place, const std::string& path) {
    // The climb must stop at these three folders even when they are empty: the albums' folder
    // itself, "save002" and "albums" in it.
    std::set<std::filesystem::path> stops = {FileSystemPath(place.albumsFolder)};
    for (const char* folder : ALBUM_FOLDERS)
        stops.insert(FileSystemPath(place.albumsFolder + Separator() + folder));
    std::filesystem::path folder = FileSystemPath(path).parent_path();
    std::error_code error;
    // Goes up one folder at a time and ends at the first that still holds something, cannot be
    // looked into, or is the root, whose parent is itself.
    while (!folder.empty() && stops.count(folder) == 0 && folder != folder.parent_path() &&
           std::filesystem::is_empty(folder, error) && !error) {
        if (!std::filesystem::remove(folder, error))
            return;
        folder = folder.parent_path();
    }
}

// Every file of `wanted` in its place, and each of `present` that `wanted` lacks removed:
// afterwards the album's files are `wanted`'s. Goes on past a failure, so that as much as
// can be is in place; false when anything failed.
bool PutInPlace(const AlbumFolders& place, const std::vector<ZipEntry>& wanted,
                const std::vector<std::string>& present) {
    // Writing comes first and fills `keep`, and the removal loop relies on it being complete. Both
    // sides go through EntryNameKey, so a file just written is not removed as a leftover when its
    // old name gives the same key.
    bool whole = true;
    std::set<std::string> keep;
    for (const ZipEntry& entry : wanted) {
        keep.insert(EntryNameKey(entry.name));
        if (!WriteWhole(PathOf(place, entry.name), entry.bytes)) {
            WriteLog("OpenAlbumFile: %s cannot be written", PathOf(place, entry.name).c_str());
            whole = false;
        }
    }
    for (const std::string& name : present) {
        const std::string path = PathOf(place, name);
        // A name that is not on the disk is passed over, not counted as a failure. Putting the
        // album back needs this, as its list also names files that may never have been written.
        if (keep.count(EntryNameKey(name)) > 0 || !CFileManager::IsPlainFile(path))
            continue;
        if (!CFileManager::RemoveFile(path)) {
            WriteLog("OpenAlbumFile: %s cannot be removed", path.c_str());
            whole = false;
            continue;
        }
        RemoveEmptyFolders(place, path);
    }
    return whole;
}

std::vector<std::string> NamesOf(const std::vector<ZipEntry>& files) {
    std::vector<std::string> names;
    for (const ZipEntry& file : files)
        names.push_back(file.name);
    return names;
}

// The album as it is, as an album file of its own under the first free name; empty when it
// cannot be kept.
std::string KeepAside(const AlbumFolders& place, const std::vector<ZipEntry>& files) {
    // Needs the complete list from CollectAlbumFiles: what is missing from it could not be brought
    // back from the ZIP.
    const std::string folder = KeptFolder(place);
    if (!CFileManager::IsDirectory(folder.c_str()) && !CFileManager::MakeDirectory(folder.c_str()))
        return std::string();
    // Numbers already taken are skipped, so older kept albums are not written over. With "album
    // 1.zip" and "album 2.zip" there, the new one is "album 3.zip". The first free name is the
    // only one tried; when writing fails there, the result is empty.
    for (int number = 1; number <= CFileManager::MAX_ASIDE_NAMES; ++number) {
        const std::string path = folder + Separator() + "album " + std::to_string(number) + ".zip";
        if (CFileManager::PathExists(path))
            continue;
        return WriteWhole(path, MakeAlbumArchive(files)) ? path : std::string();
    }
    return std::string();
}

// The album file's files, or why it is refused.
AlbumArchiveRead ReadAlbumFile(const std::string& path) {
    AlbumArchiveRead read;
    std::vector<uint8_t> bytes;
    const long long size = CFileManager::FileSize(path);
    // The size is asked before reading, so an oversized file is reported as TOO_LARGE and not as
    // one that cannot be read. A negative size goes on to the next test, where ReadWhole refuses
    // it.
    if (size > static_cast<long long>(MAX_ALBUM_FILE_BYTES))
        read.fault = AlbumFileFault::TOO_LARGE;
    else if (!CFileManager::IsPlainFile(path) || !ReadWhole(path, MAX_ALBUM_FILE_BYTES, bytes))
        read.fault = AlbumFileFault::NOT_READ;
    else
        read = ReadAlbumArchive(bytes);
    if (read.fault != AlbumFileFault::NONE)
        WriteLog("OpenAlbumFile: %s is refused (%d)", path.c_str(), static_cast<int>(read.fault));
    return read;
}

// A kept album's number: digits, no leading zero.
bool IsNumberOf(const std::string& text) {
    return !text.empty() && text.size() <= 9 && text[0] != '0' &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

// Goes on past a file that cannot be read, so the log names each one, but returns false then, and
// the callers here do not use the partial list.
bool CollectAlbumFiles(const AlbumFolders& place, std::vector<ZipEntry>& files) {
    files.clear();
    bool whole = true;
    // A missing settings file is no failure. Take stands before `&& whole` so that it runs even
    // after an earlier failure; the other calls below keep the same order.
    if (CFileManager::IsPlainFile(place.settingsPath))
        whole = Take(ARCHIVE_SETTINGS_NAME, place.settingsPath, files) && whole;
    const std::string options =
        place.albumsFolder + CFileManager::NativeName(CInitialization::FILE_NAME);
    // The constant begins with a backslash for joining to a folder; + 1 skips it to give the
    // archive name.
    if (CFileManager::IsPlainFile(options))
        whole = Take(CInitialization::FILE_NAME + 1, options, files) && whole;
    const std::filesystem::path top = FileSystemPath(place.albumsFolder);
    for (const char* folder : ALBUM_FOLDERS) {
        std::error_code error;
        const std::filesystem::path under = top / folder;
        // An album that has not made this folder yet simply has no files from it.
        if (!std::filesystem::is_directory(under, error))
            continue;
        // The error_code forms do not throw on a listing failure; the loop ends and the check
        // after it marks the collection as incomplete.
        for (std::filesystem::recursive_directory_iterator entry(under, error), end;
             !error && entry != end; entry.increment(error)) {
            std::error_code ignored;
            if (!entry->is_regular_file(ignored))
                continue;
            // The path relative to the albums' folder, with '/' on every platform, is just what
            // IsAlbumFileName expects, such as "save002/" and a file name.
            const std::string name = entry->path().lexically_relative(top).generic_u8string();
            // Temporary files, icons, the log: not the album's.
            if (IsAlbumFileName(name))
                whole = Take(name, entry->path().u8string(), files) && whole;
        }
        if (error) {
            WriteLog("CollectAlbumFiles: %s cannot be listed", under.u8string().c_str());
            whole = false;
        }
    }
    return whole;
}

AlbumFileFault SaveAlbumFile(const AlbumFolders& place, const std::string& path) {
    std::vector<ZipEntry> files;
    if (!CollectAlbumFiles(place, files))
        return AlbumFileFault::NOT_READ;
    // The count leaves out the mark. ReadAlbumArchive allows one entry more for it, so an album of
    // exactly 20000 files can be both saved and opened.
    if (files.size() > MAX_ALBUM_FILE_ENTRIES)
        return AlbumFileFault::TOO_LARGE;
    const std::vector<uint8_t> bytes = MakeAlbumArchive(std::move(files));
    // The finished ZIP is held to the limit that reading sets, 64 * 1024 * 1024 = 67108864 bytes,
    // so a file too large to open is not written.
    if (bytes.size() > MAX_ALBUM_FILE_BYTES)
        return AlbumFileFault::TOO_LARGE;
    if (!WriteWhole(path, bytes)) {
        WriteLog("SaveAlbumFile: %s cannot be written", path.c_str());
        return AlbumFileFault::NOT_WRITTEN;
    }
    WriteLog("SaveAlbumFile: the album is saved in %s", path.c_str());
    return AlbumFileFault::NONE;
}

AlbumFileFault CheckAlbumFile(const std::string& path) {
    return ReadAlbumFile(path).fault;
}

// The steps must stay in this order: read, keep aside, write the note, replace, remove the note.
// Up to the note nothing of the album has changed, so a failure there needs no undoing.
AlbumFileOpened OpenAlbumFile(const AlbumFolders& place, const std::string& path) {
    AlbumFileOpened opened;
    // All of the new files are in memory from here on, so replacing the album no longer depends on
    // the file at `path`.
    const AlbumArchiveRead read = ReadAlbumFile(path);
    opened.fault = read.fault;
    if (opened.fault != AlbumFileFault::NONE)
        return opened;
    std::vector<ZipEntry> current;
    if (CollectAlbumFiles(place, current))
        opened.keptAs = KeepAside(place, current);
    // An empty keptAs stands for both failures: the album could not be collected whole, or its ZIP
    // could not be written.
    if (opened.keptAs.empty()) {
        opened.fault = AlbumFileFault::NOT_KEPT_ASIDE;
        WriteLog("OpenAlbumFile: the album cannot be kept aside; nothing is replaced");
        return opened;
    }
    // Until the note goes, the next start puts the kept album back: a kill part-way through
    // leaves the album as it was, never half of each.
    const std::string note = NotePath(place);
    // The note holds the bare file name, such as "album 3.zip" and a line end, not a path.
    // SettleAlbumFileOpening looks for it in the kept folder and checks that form.
    const std::string kept = FileSystemPath(opened.keptAs).filename().u8string() + "\r\n";
    if (!WriteWhole(note, std::vector<uint8_t>(kept.begin(), kept.end()))) {
        opened.fault = AlbumFileFault::NOT_KEPT_ASIDE;
        WriteLog("OpenAlbumFile: %s cannot be written; nothing is replaced", note.c_str());
        return opened;
    }
    WriteLog("OpenAlbumFile: the album is kept as %s", opened.keptAs.c_str());
    // The names of the current files are passed along so that those the archive lacks are removed;
    // otherwise the two albums would mix.
    if (PutInPlace(place, read.files, NamesOf(current))) {
        CFileManager::RemoveFile(note);
        WriteLog("OpenAlbumFile: %s is in place", path.c_str());
        return opened;
    }
    // Back as it was: the files written so far go, the album's own come back.
    std::vector<std::string> present = NamesOf(current);
    // Files of both albums may lie on the disk now. Naming both lets PutInPlace remove what only
    // the archive brought while it writes the old files back.
    for (const std::string& name : NamesOf(read.files))
        present.push_back(name);
    opened.fault = PutInPlace(place, current, present) ? AlbumFileFault::NOT_PUT_IN_PLACE
                                                       : AlbumFileFault::NOT_PUT_BACK;
    // Put back whole, the note has done its work; else the next start tries again.
    if (opened.fault == AlbumFileFault::NOT_PUT_IN_PLACE)
        CFileManager::RemoveFile(note);
    WriteLog("OpenAlbumFile: %s could not be put in place; the album %s", path.c_str(),
             opened.fault == AlbumFileFault::NOT_PUT_IN_PLACE ? "is as it was"
                                                              : "is kept aside only");
    return opened;
}

// Returns true only when an album was put back. A kept album that cannot be read or put back whole
// leaves the note, so the next start tries again; a note that names no kept album is removed.
bool SettleAlbumFileOpening(const AlbumFolders& place) {
    const std::string note = NotePath(place);
    std::vector<uint8_t> bytes;
    if (!CFileManager::IsPlainFile(note) || !ReadWhole(note, MAX_NOTE_BYTES, bytes))
        return false;
    // The note names a kept album of the folder, nothing else.
    std::string name(bytes.begin(), bytes.end());
    name = name.substr(0, name.find_first_of("\r\n"));
    // "album " takes 6 characters and ".zip" 4, together 10. "album 12.zip" has 12, so substr(6,
    // 2) gives "12". A name of 10 or fewer has no room for a number.
    const std::string number = name.size() > 10 ? name.substr(6, name.size() - 10) : "";
    // The name is built again from the number and compared, and the number may hold digits only,
    // so no folder or other file can be named through the note.
    if (name != "album " + number + ".zip" || !IsNumberOf(number)) {
        WriteLog("SettleAlbumFileOpening: %s names no kept album", note.c_str());
        CFileManager::RemoveFile(note);
        return false;
    }
    const std::string kept = KeptFolder(place) + Separator() + name;
    const AlbumArchiveRead read = ReadAlbumFile(kept);
    std::vector<ZipEntry> current;
    if (read.fault != AlbumFileFault::NONE || !CollectAlbumFiles(place, current)) {
        WriteLog("SettleAlbumFileOpening: %s cannot be put back", kept.c_str());
        return false;
    }
    // What lies there now may be part old and part new. Listing it lets PutInPlace remove the
    // files that the kept album does not have.
    std::vector<std::string> present = NamesOf(current);
    if (!PutInPlace(place, read.files, present)) {
        WriteLog("SettleAlbumFileOpening: %s is not back whole", kept.c_str());
        return false;
    }
    CFileManager::RemoveFile(note);
    WriteLog("SettleAlbumFileOpening: an opening was cut short; the album is back from %s",
             kept.c_str());
    return true;
}

// The lock is told first: closing the album would not help where the school set the settings.
const char* AlbumFileRefusal(bool albumRunning, bool locked) {
    if (locked)
        return "The school set these settings: an album file cannot be opened here.";
    if (albumRunning)
        return "An album file can be opened only while the album is closed. Close the album, "
               "then open Pastelle 2 for parents from the Start menu.";
    return "";
}

// With a fault `opening` does not matter, as the fault has its own words. Otherwise the caller
// fills {file} with the saved file or with the kept album.
const char* AlbumFileOutcome(bool opening, AlbumFileFault fault) {
    if (fault != AlbumFileFault::NONE)
        return AlbumFileFaultWords(fault);
    return opening ? "The album from the file is in place. The album it replaced is kept in: "
                     "{file}"
                   : "The album is saved in: {file}";
}
