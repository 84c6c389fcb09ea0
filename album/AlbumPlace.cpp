/*
 * Decides at start where the children's albums lie and opens one of them. PlaceChildAlbums gathers
 * facts about the program and roaming folders, lets ChooseAlbumPlace decide, then claims, copies
 * and sets the log as the choice says. Only then is a cut-short opening undone and the shelf
 * loaded, because both need the final folder. The child named after "/child" is opened, or the
 * first one while the title's choice is still to come.
 */
#include "album/AlbumPlace.h"

#include "album/AlbumBackup.h"
#include "album/Catalogue.h"
#include "album/Children.h"
#include "album/Initialization.h"
#include "album/ParentSettings.h"
#include "base/CommandLine.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "files/FilePath.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

const char* const CHILD_SWITCH = "/child";
const char* const ALBUMS_FOLDER = "\\albums";

// The cast to unsigned char matters: std::tolower is undefined for negative values, which letters
// beyond ASCII can have.
std::string Lower(std::string text) {
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// The albums beside the program go along to the roaming folder; what is there already stays.
void CopyAlbums(const std::string& from, const std::string& to) {
    // Save folder, options file and children's albums are each copied only if present.
    // skip_existing keeps the roaming copy of a file when both places have one, and the sources
    // stay where they are.
    const char* const names[] = {"\\save002", CInitialization::FILE_NAME, ALBUMS_FOLDER};
    for (const char* name : names) {
        const std::string source = from + CFileManager::NativeName(name);
        if (!CFileManager::PathExists(source))
            continue;
        std::error_code error;
        std::filesystem::copy(
            FileSystemPath(source), FileSystemPath(to + CFileManager::NativeName(name)),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
            error);
        WriteLog("PlaceAlbums: %s copied %s", source.c_str(), error ? "only in part" : "whole");
    }
}

// The folder the choice keeps the albums in, once it is there (a roaming folder that cannot
// be made leaves them beside the program).
AlbumPlaceChoice MadePlace(AlbumPlaceChoice choice, const std::string& roaming) {
    // On failure the whole choice is dropped, not just its place, so that PlaceChildAlbums goes on
    // with a default one.
    if (choice.place == ALBUM_IN_ROAMING && !CFileManager::IsDirectory(roaming.c_str()) &&
        !CFileManager::MakeDirectory(roaming.c_str())) {
        WriteLog("PlaceAlbums: %s cannot be made", roaming.c_str());
        return AlbumPlaceChoice();
    }
    return choice;
}

} // namespace

// Any one of the four is enough, so an album whose pages were all cleared, or that has only its
// options file, is still found.
bool HasAlbum(const std::string& folder) {
    return CFileManager::PathExists(folder + CFileManager::NativeName(StickersUsedFileName)) ||
           CFileManager::PathExists(folder + CFileManager::NativeName("\\save002\\cleared")) ||
           CFileManager::PathExists(folder +
                                    CFileManager::NativeName(CInitialization::FILE_NAME)) ||
           CFileManager::PathExists(folder + CFileManager::NativeName(ALBUMS_FOLDER));
}

std::string AskedChild(const std::string& commandLine) {
    const std::vector<std::string> words = CommandLineWords(commandLine);
    // Word 0 is passed over, and the bound keeps words[i + 1] in range: "/child" as the last word
    // names nobody. The first switch found wins, in upper or lower case.
    for (size_t i = 1; i + 1 < words.size(); ++i) {
        if (Lower(words[i]) == CHILD_SWITCH)
            return words[i + 1];
    }
    return std::string();
}

std::string PrintableName(const std::string& text) {
    std::string shown = text.substr(0, 40);
    for (char& letter : shown) {
        if (static_cast<unsigned char>(letter) < 0x20 || static_cast<unsigned char>(letter) > 0x7E)
            letter = '?';
    }
    return shown;
}

void PlaceChildAlbums(CChildShelf& shelf, ChildAlbum& album, const AlbumSite& site,
                      const std::string& commandLine) {
    const std::string& start = site.programFolder;
    const std::string& roaming = site.roamingFolder;
    AlbumPlaceFacts facts;
    facts.programFolderWritable = site.programFolderWritable;
    facts.roamingKnown = !roaming.empty();
    facts.albumBesideProgram = HasAlbum(start);
    // The roaming folder is looked into only when it is known; with an empty name HasAlbum would
    // test paths without a folder before them.
    facts.albumInRoaming = facts.roamingKnown && HasAlbum(roaming);
    if (facts.albumInRoaming)
        facts.roamingOwner = ReadRoamingOwner(roaming, start);
    const AlbumPlaceChoice choice = MadePlace(ChooseAlbumPlace(facts), roaming);
    // A claim that fails is only logged; the albums are still kept in the chosen place.
    if (choice.claimRoaming && !ClaimRoamingFolder(roaming, start))
        WriteLog("PlaceAlbums: %s cannot be marked as this copy's", roaming.c_str());
    // Copying comes before the shelf is loaded, so that it finds the copied albums.
    if (choice.copyFromBeside)
        CopyAlbums(start, roaming);
    const std::string albums = choice.place == ALBUM_IN_ROAMING ? roaming : start;
    if (LogWithAlbums(facts, choice))
        SetLogFile(albums + CFileManager::NativeName("\\log.txt"));
    WriteLog("PlaceAlbums: the albums are kept in %s", albums.c_str());
    // An album file's opening cut short is undone before anything of the album is read.
    SettleAlbumFileOpening({albums, start + CFileManager::NativeName(ParentSettings::FILE_NAME)});
    // The settings file stays beside the program even when the albums are in the roaming folder.
    shelf.Load(albums, start + CFileManager::NativeName(ParentSettings::FILE_NAME));
    shelf.Settle();
    const std::vector<std::string>& children = shelf.Children();
    const std::string asked = AskedChild(commandLine);
    const size_t child = ChildByName(children, asked);
    // A name that is no child's gets the title's choice: it never names a folder.
    if (!asked.empty() && child == NO_CHILD)
        WriteLog("PlaceAlbums: \"%s\" is no child of the album; the title lets the child choose",
                 PrintableName(asked).c_str());
    OpenChildAlbum(album, child == NO_CHILD ? 0 : child, shelf);
    // The title asks only when there is a real choice. With three children and no name given,
    // child 0 is opened and the choice is pending; with one child, or a valid name, it is not.
    album.choicePending = children.size() >= 2 && child == NO_CHILD;
}
