#pragma once
// The parents' window's "Save the album to a file" and "Open an album file": the system's
// file windows for the place, a question before anything is replaced, and the parent told
// what came of it. What is saved and how a file is checked and put in place is
// album/AlbumBackup's.
#include <windows.h>

class CParentsCorner;
struct ChildAlbum;

// Asks where, and writes the album file there.
void SaveAlbumToFile(HWND window, const CParentsCorner& corner);
// Asks for a file and, after a yes, puts its album in place; then the settings and the
// children are read again. Refused while an album runs behind the window (`window` has an
// owner) or a child's album is open.
void OpenAlbumFromFile(HWND window, ChildAlbum& album, CParentsCorner& corner);
