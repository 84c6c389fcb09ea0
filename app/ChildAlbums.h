#pragma once
// The children's albums while the program runs: where the albums are kept (chosen at every
// start), which child's album an album is, and the title's start buttons, one per child, each
// wearing the child's picture.
#include <windows.h>

#include "album/ChildAlbum.h"
#include "album/ChildShelf.h"
#include "album/Children.h"
#include "render/ChildButtonFace.h"

#include <string>
#include <vector>

// Chooses where the albums are kept, reads the children from the settings beside the program
// and makes album the one `/child NAME` on the command line asks for; a name that is no
// child's leaves the choice to the title (with one child or none, the one album).
void PlaceAlbums(ChildAlbum& album, const std::string& commandLine);
const std::vector<std::string>& ChildrenOfAlbum();
// Where each child's album lies, and the kept album a child added again is offered.
const CChildShelf& ChildShelf();
// The removal a kill had cut short, which this start finished or undid; told once.
CutShortRemoval TakeCutShortRemoval();
// The folder that holds the albums (save002 and the options file of the first child).
const std::string& AlbumsFolder();
// Makes album the child's; the album's own files then go there.
void OpenChildAlbum(ChildAlbum& album, size_t child);

bool IsChildButton(int id);

// An album's title buttons of the children, each wearing its child's picture.
class CChildButtons {
  public:
    void Create(HWND window);
    void Destroy();
    void Draw(const DRAWITEMSTRUCT* item, int id);

  private:
    HWND m_Windows[MAX_CHILDREN] = {};
    CChildButtonFaces m_Faces;
};

// The parents' window's changes to the list of children, written to the settings beside the
// program. Adding takes a picture no child wears yet, and with `bringBack` gives the child
// their kept album (`CChildShelf::KeptAlbumOf`) back; a removed child's album is kept aside
// ("albums\NAME.removed", the next free name), never deleted; the album open now and the
// last child cannot be removed. False, with `why` set, when nothing changed; true with `why`
// set when the settings file, which was no text, was kept aside before it was written.
bool AddChild(const std::string& name, bool bringBack, std::wstring& why);
bool RemoveChild(ChildAlbum& open, size_t child, std::wstring& why);
// Starts the child's album afresh (`CChildShelf::Afresh`): the old one is kept aside as a
// removed child's is, and adding the child again after a removal offers it back. The album
// open now cannot start afresh. False, with `why` set, when nothing changed.
bool AfreshChild(ChildAlbum& open, size_t child, std::wstring& why);
// Opens the albums' folder in the system's file window.
void OpenAlbumsFolder();
// Puts "Pastelle 2 - NAME" on the user's desktop: the program with `/child NAME`, wearing the
// child's picture (an icon made from it, kept in the albums' folder). False, with `why`.
bool MakeChildShortcut(size_t child, std::wstring& why);
