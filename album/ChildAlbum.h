#pragma once
// Which child's album an album is, and the parents' changes to the list of children as they
// touch that album: the words for what came of a change, an album a child has open that
// cannot change under them, and an album not opened yet that follows its child's folder.

#include "album/ChildShelf.h"

#include <cstddef>
#include <string>

// Which child's album an album is, in the list of children; whether its title still lets
// the child choose (two or more children and none asked for); whether the child has opened
// it, so that its files are in use.
struct ChildAlbum {
    size_t child = 0;
    bool choicePending = false;
    bool open = false;
};

// Makes album the child's (the first child's for a place past the list); the album's own
// files then go to the child's folder on the shelf.
void OpenChildAlbum(ChildAlbum& album, size_t child, const CChildShelf& shelf);

// The parents' window's words for what came of a change; empty when it was done.
std::string ChildChangeWords(ChildChange change);

// The shelf's changes with the album open now in mind. False, with `why` set, when nothing
// changed; true with `why` set when the settings file, which was no text, was kept aside
// before it was written.
bool AddChild(CChildShelf& shelf, const std::string& name, bool bringBack, std::string& why);
bool RemoveChild(CChildShelf& shelf, ChildAlbum& open, size_t child, std::string& why);
bool AfreshChild(CChildShelf& shelf, ChildAlbum& open, size_t child, std::string& why);

// Logs whether the child's shortcut on the desktop was made; the words for the parent, empty
// when it was.
std::string ChildShortcutNote(const char* child, bool made);
