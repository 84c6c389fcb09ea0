#pragma once
// Where the children's albums are kept, settled at every start from what is found there: the
// program's folder, the roaming folder and the albums already in them, the children named in
// the settings beside the program and the child the command line asks for.

#include "album/ChildAlbum.h"
#include "album/ChildShelf.h"

#include <string>

// What the system tells about the places at start.
struct AlbumSite {
    std::string programFolder;
    // The roaming application-data folder for the program; empty when it is not known.
    std::string roamingFolder;
    // A probe file could really be made and removed in the program's folder.
    bool programFolderWritable = true;
};

// Chooses the albums' folder (making, claiming and filling a roaming one as the choice asks),
// loads the children onto the shelf, settles a change a kill cut short and makes album the one
// `/child NAME` asks for; a name that is no child's leaves the choice to the title (with one
// child or none, the one album).
void PlaceChildAlbums(CChildShelf& shelf, ChildAlbum& album, const AlbumSite& site,
                      const std::string& commandLine);

// What a child would lose: an empty save002, which every start makes, is no album.
bool HasAlbum(const std::string& folder);
// The word after `/child` (in any mix of capital and small letters); empty when none.
std::string AskedChild(const std::string& commandLine);
// A name from the command line in a log line: 40 letters at most, each outside printable
// ASCII as '?'.
std::string PrintableName(const std::string& text);
