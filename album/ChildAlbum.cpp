/*
 * Points the file manager at one child's album and keeps that choice right while the list of
 * children changes. A change is first checked against the open album, then handed to the shelf,
 * and its result is turned into words for the parent. After a removal or a fresh start, an album
 * not opened yet is pointed at its folder again. The state shared by these steps is the caller's
 * ChildAlbum and the file manager's album directory.
 */
#include "album/ChildAlbum.h"

#include "album/SettingsFile.h"
#include "base/Log.h"
#include "files/FileManager.h"

#include <vector>

namespace {

// Must be the same name as the shelf uses in ChildShelf.cpp, since this is the parent of the
// folders FolderOf gives.
const char* const ALBUMS_FOLDER = "\\albums";

// The album a child has open cannot change under them.
bool OpenNow(const ChildAlbum& open, size_t child, std::string& why) {
    // Another child's album may change while this one is open; why is left alone when there is no
    // objection.
    if (!open.open || child != open.child)
        return false;
    why = "This child's album is open now. Close the album first.";
    return true;
}

// An album not opened yet follows its child's folder, made again where it has gone.
void FollowFolder(ChildAlbum& open, bool choosing, const CChildShelf& shelf) {
    // OpenChildAlbum clears choicePending, so the caller's value has to be put back afterwards.
    OpenChildAlbum(open, open.child, shelf);
    open.choicePending = choosing;
}

// A done change still tells the parent where a settings file that was no text was kept.
std::string DoneWords(const CChildShelf& shelf) {
    return shelf.SettingsKeptAside().empty() ? std::string()
                                             : KeptAsideNotice(shelf.SettingsKeptAside());
}

} // namespace

void OpenChildAlbum(ChildAlbum& album, size_t child, const CChildShelf& shelf) {
    const std::vector<std::string>& children = shelf.Children();
    const std::string& albums = shelf.AlbumsFolder();
    // A place past the end, or an empty list, becomes 0. With no children the name is empty, and
    // FolderOf then gives the albums' folder itself.
    album.child = child < children.size() ? child : 0;
    album.choicePending = false;
    const std::string name = children.empty() ? std::string() : children[album.child];
    const std::string folder = shelf.FolderOf(name);
    if (folder != albums) {
        const std::string others = albums + CFileManager::NativeName(ALBUMS_FOLDER);
        CFileManager::CheckForAndCreateDirectory(others.c_str());
        CFileManager::CheckForAndCreateDirectory(folder.c_str());
    }
    // One album beside the program keeps today's paths exactly.
    const bool besideProgram = folder == CFileManager::GetStartDirectory();
    CFileManager::SetAlbumDirectory(besideProgram ? std::string() : folder);
    // Comes after SetAlbumDirectory, so that the new album directory is already in force when the
    // path is made.
    if (!besideProgram)
        CFileManager::CheckForAndCreateDirectory(CFileManager::MakeFullPath("\\save002").c_str());
    WriteLog("OpenChildAlbum: %s in %s", name.empty() ? "the album" : name.c_str(), folder.c_str());
}

std::string ChildChangeWords(ChildChange change) {
    switch (change) {
    case ChildChange::DONE:
        return std::string();
    case ChildChange::NO_SUCH_PICTURE:
        return "The album has no such picture.";
    case ChildChange::PICTURE_TAKEN:
        return "A child wears this picture already.";
    case ChildChange::TOO_MANY:
        return "The album keeps six children's albums at most.";
    case ChildChange::LAST_CHILD:
        return "With one child there is one album: it stays.";
    case ChildChange::FOLDER_NOT_WRITTEN:
        return "Nothing was changed: the albums' folder cannot be written.";
    case ChildChange::NOT_KEPT_ASIDE:
        return "Nothing was changed: the album could not be kept aside, its folder cannot be "
               "written.";
    case ChildChange::SETTINGS_NOT_WRITTEN:
        return "Nothing was changed: the settings file cannot be written.";
    case ChildChange::NOT_BROUGHT_BACK:
        return "Nothing was changed: the kept album could not be brought back, its folder "
               "cannot be written.";
    }
    return std::string();
}

// Needs no ChildAlbum: a new child goes to the end of the list, so open.child stays right, and a
// first child becomes the owner of the folder already in use.
bool AddChild(CChildShelf& shelf, const std::string& name, bool bringBack, std::string& why) {
    const ChildChange change = shelf.Add(name, bringBack);
    if (change != ChildChange::DONE) {
        why = ChildChangeWords(change);
        return false;
    }
    why = DoneWords(shelf);
    return true;
}

bool RemoveChild(CChildShelf& shelf, ChildAlbum& open, size_t child, std::string& why) {
    const std::vector<std::string>& children = shelf.Children();
    if (child >= children.size() || children.size() < 2) {
        why = ChildChangeWords(ChildChange::LAST_CHILD);
        return false;
    }
    if (OpenNow(open, child, why))
        return false;
    const ChildChange change = shelf.Remove(child);
    if (change != ChildChange::DONE) {
        why = ChildChangeWords(change);
        return false;
    }
    why = DoneWords(shelf);
    // With child 0 removed, an album at place 2 moves to place 1. If the removed child was the
    // chosen one, the place now means the next child, or lies past the end, which OpenChildAlbum
    // turns into the first.
    if (open.child > child)
        --open.child;
    // An album not opened yet follows its child's folder: the removed child's one has gone
    // aside, and a later child's place in the line has moved.
    if (!open.open)
        FollowFolder(open, open.choicePending && shelf.Children().size() >= 2, shelf);
    return true;
}

bool AfreshChild(CChildShelf& shelf, ChildAlbum& open, size_t child, std::string& why) {
    why.clear();
    if (child >= shelf.Children().size())
        return false;
    if (OpenNow(open, child, why))
        return false;
    const ChildChange change = shelf.Afresh(child);
    // The words for DONE are empty, so why is right in both outcomes.
    why = ChildChangeWords(change);
    if (change != ChildChange::DONE)
        return false;
    // The album's files have just been moved aside, so its folders are made again. The list is
    // unchanged, and a pending choice stays pending.
    if (!open.open && child == open.child)
        FollowFolder(open, open.choicePending, shelf);
    return true;
}

std::string ChildShortcutNote(const char* child, bool made) {
    WriteLog("MakeChildShortcut: %s %s", child, made ? "made" : "failed");
    return made ? std::string() : "The shortcut could not be made on the desktop.";
}
