#pragma once
// The album saved to one file and opened again, on the disk: the album's files are read from
// the albums' folder and the settings file (`AlbumArchive.h` says which and in what form),
// and an album file opened puts its files in their places there. What an opening replaces is
// first kept aside whole, as an album file of its own in `REPLACED_ALBUMS_FOLDER`, which
// "Open an album file" brings back like any other; nothing is ever deleted.

#include "album/AlbumArchive.h"

#include <string>
#include <vector>

// Under the albums' folder: "album 1.zip", "album 2.zip", ... never written over.
constexpr const char* REPLACED_ALBUMS_FOLDER = "\\albums replaced by a file";
// In that folder while an opening puts its files in place: the name of the album it keeps.
constexpr const char* OPENING_NOTE_NAME = "opening.txt";

// Where the album lies: the albums' folder and the settings file's full path.
struct AlbumFolders {
    std::string albumsFolder;
    std::string settingsPath;
};

// The album's own files as they lie now, named as in the archive. False when one of them
// cannot be read.
bool CollectAlbumFiles(const AlbumFolders& place, std::vector<ZipEntry>& files);
// Writes the album file at `path` (a full path, UTF-8) through the safe replace.
AlbumFileFault SaveAlbumFile(const AlbumFolders& place, const std::string& path);

struct AlbumFileOpened {
    AlbumFileFault fault = AlbumFileFault::NONE;
    // Where the album it replaced was kept; empty when nothing was kept.
    std::string keptAs;
};
// Whether the album file at `path` would open: NONE when it is whole and an album's. Asked
// before the parent is asked to replace the album, so a file refused is refused at once.
AlbumFileFault CheckAlbumFile(const std::string& path);
// Reads the album file at `path` and, when it is whole and an album's, keeps the album aside
// and puts every file of the archive in its place: afterwards the album's files are exactly
// the archive's. A refused file changes nothing at all; the caller makes sure no album is
// open while its files are replaced, and reads the settings and the children again after.
AlbumFileOpened OpenAlbumFile(const AlbumFolders& place, const std::string& path);
// At every start, before the album is read: an opening that a kill or a failure cut short
// (its note is still there) is undone, the album it kept put back. True when it was.
bool SettleAlbumFileOpening(const AlbumFolders& place);

// The parents' words of the two commands, in English (the window shows them in its language).
constexpr const char* OPEN_ALBUM_FILE_QUESTION =
    "Open this album file? Every child's album and the settings are replaced by the file's. The "
    "album as it is now is kept aside in the albums' folder, not deleted.";
// What the file windows list the album files as.
constexpr const char* ALBUM_FILES_WORDS = "Album files";
// The name a new album file is offered, before its date.
constexpr const char* ALBUM_FILE_FIRST_NAME = "Pastelle 2 album";
// Why an album file cannot be opened now: the album runs, so a child's album may be open, or
// the school locked the settings. Empty when it can.
const char* AlbumFileRefusal(bool albumRunning, bool locked);
// What the parent is told after a save or an opening; {file} is the file saved, or where the
// album that was replaced is kept.
const char* AlbumFileOutcome(bool opening, AlbumFileFault fault);
