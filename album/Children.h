#pragma once
// The children who share the album's computer, each with an album of their own. A child is
// named by one of the album's sticker pictures, so that a child who cannot read yet finds
// their album by its picture. The list is the `children = NAME NAME ...` line of the
// parents' settings file, first child first; with no line or one name there is one album,
// today's, beside the settings.

#include "album/SettingsFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ChildPicture {
    const char* name;
    // The sticker whose picture the child wears.
    int32_t sticker;
};

constexpr size_t MAX_CHILDREN = 6;
// The title's buttons of the children, first child first.
constexpr int IDM_CHILD1 = 1050;
constexpr int IDM_CHILD_LAST = IDM_CHILD1 + static_cast<int>(MAX_CHILDREN) - 1;
constexpr const char* CHILDREN_KEY = "children";
extern const std::array<ChildPicture, 16> ChildPictures;

// The picture of that name, in any mix of capital and small letters; null when none is.
const ChildPicture* FindChildPicture(const std::string& name);
// The picture of the child at that place in the list; null when there is no such child.
const ChildPicture* ChildPictureOf(const std::vector<std::string>& children, size_t child);

// The children a settings text names: known pictures only, each once, at most six, in the
// text's order (a later `children` line replaces an earlier one). Names the album does not
// know are passed over with a log line.
std::vector<std::string> ReadChildrenText(const std::string& text);
// The settings text `previous` with its `children` line set to `children` (removed when
// there are none); every other line is kept as it stands.
std::string WriteChildrenText(const std::vector<std::string>& children,
                              const std::string& previous);
// Through the one reader and writer of the settings file (album/SettingsFile.h): a file that
// is no text names no children, and is kept aside before the line is written.
std::vector<std::string> LoadChildren(const std::string& settingsPath);
SettingsFileWrite SaveChildren(const std::string& settingsPath,
                               const std::vector<std::string>& children);

// Which child `/child NAME` asks for; NO_CHILD when the name is none of them.
constexpr size_t NO_CHILD = static_cast<size_t>(-1);
size_t ChildByName(const std::vector<std::string>& children, const std::string& name);

// Where the albums are kept, chosen at every start.
enum AlbumPlace { ALBUM_BESIDE_PROGRAM = 0, ALBUM_IN_ROAMING = 1 };

// Which copy of the program an album in the roaming folder is for: its roaming record
// (`ROAMING_RECORD_NAME`) names the program's folder that made it; albums made before the
// record have none.
enum RoamingOwner {
    ROAMING_FOR_NOBODY_KNOWN = 0,
    ROAMING_FOR_THIS_COPY = 1,
    ROAMING_FOR_OTHER_COPY = 2
};
constexpr const char* ROAMING_RECORD_NAME = "\\program.txt";

struct AlbumPlaceFacts {
    // A probe file could really be made and removed in the program's folder.
    bool programFolderWritable = true;
    // The roaming application-data folder is known (and could be made).
    bool roamingKnown = true;
    // An album lies there already: the options file, a stickers-used record or albums kept
    // aside, or other children's albums (an empty save002 is no album).
    bool albumBesideProgram = false;
    bool albumInRoaming = false;
    RoamingOwner roamingOwner = ROAMING_FOR_NOBODY_KNOWN;
};

struct AlbumPlaceChoice {
    AlbumPlace place = ALBUM_BESIDE_PROGRAM;
    // The albums beside the program are copied into the roaming folder first, so that a
    // program folder that has become read-only leaves no album behind.
    bool copyFromBeside = false;
    // The roaming folder's record is to name this copy: its albums are this copy's now.
    bool claimRoaming = false;
};

AlbumPlaceChoice ChooseAlbumPlace(const AlbumPlaceFacts& facts);

// The roaming record's text for a program folder, and whom a record's text names.
std::string RoamingRecordText(const std::string& programFolder);
RoamingOwner RoamingOwnerOf(const std::string& recordText, const std::string& programFolder);
// The same for the record in a roaming folder, and writing it there; false when it cannot be.
RoamingOwner ReadRoamingOwner(const std::string& roamingFolder, const std::string& programFolder);
bool ClaimRoamingFolder(const std::string& roamingFolder, const std::string& programFolder);

// The log goes where the albums are when the program's folder, where it would lie, cannot be
// written and the albums are kept elsewhere.
bool LogWithAlbums(const AlbumPlaceFacts& facts, const AlbumPlaceChoice& choice);
