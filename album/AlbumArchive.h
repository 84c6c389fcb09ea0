#pragma once
// The album file a parent keeps: one plain ZIP of the album's own files (every child's album,
// the kept sets, the owner record and the settings), named as they lie under the albums'
// folder with '/' between folders, the settings file at the top. Its first entry names it as
// this album's archive and the version of its form. Made and read from bytes alone, so the
// Windows album and the browser's write and read the very same archive.

#include "files/ZipArchive.h"

#include <cstdint>
#include <string>
#include <vector>

// The first entry, and its first line; the second line is "form = N".
constexpr const char* ALBUM_ARCHIVE_MARK_NAME = "pastelle2-album.txt";
constexpr const char* ALBUM_ARCHIVE_MARK_TEXT = "Pastelle 2 album";
constexpr int ALBUM_ARCHIVE_FORM = 1;
// The settings file's name in the archive.
constexpr const char* ARCHIVE_SETTINGS_NAME = "settings02.ini";

// Far more than a family's albums ever hold (six children, 26 files each, and the sets kept
// aside), far less than would fill a disk or the memory the file is read into.
constexpr size_t MAX_ALBUM_FILE_ENTRIES = 20000;
constexpr size_t MAX_ALBUM_ENTRY_BYTES = 1024 * 1024;
constexpr size_t MAX_ALBUM_FILE_BYTES = 64 * 1024 * 1024;

// What came of saving or opening an album file. NONE: done.
enum class AlbumFileFault {
    NONE,
    // The file cannot be read, or one of the album's files cannot.
    NOT_READ,
    // No archive of an album: another kind of file, or an archive without the first entry.
    NOT_AN_ALBUM,
    // An album file cut short, changed or made wrongly.
    DAMAGED,
    // Made by a later version, whose form this one does not know.
    NEWER,
    // An archive that holds files that are not an album's.
    FOREIGN_FILES,
    TOO_LARGE,
    // The album as it is could not be kept aside, so nothing was replaced.
    NOT_KEPT_ASIDE,
    // A file could not be put in place: the album as it was is back.
    NOT_PUT_IN_PLACE,
    // As NOT_PUT_IN_PLACE, and the album as it was could not be put back either: it is kept.
    NOT_PUT_BACK,
    // The album file cannot be written where the parent chose.
    NOT_WRITTEN,
};

// Whether an archive name is one of the album's own files.
bool IsAlbumFileName(const std::string& name);
// The archive of the album's files: the first entry, then the files in the order of their
// names, so the same album always gives the same bytes.
std::vector<uint8_t> MakeAlbumArchive(std::vector<ZipEntry> files);

struct AlbumArchiveRead {
    AlbumFileFault fault = AlbumFileFault::NONE;
    // The album's files, without the first entry; empty unless the fault is NONE.
    std::vector<ZipEntry> files;
};
AlbumArchiveRead ReadAlbumArchive(const std::vector<uint8_t>& bytes);

// What the parents are told, in English (the window shows it in its language).
const char* AlbumFileFaultWords(AlbumFileFault fault);
