#pragma once
// "Pastelle 2 for parents": the adults' window, in plain words. Every change takes effect at
// once and is kept; it can also bring back the album as it was before the last clear all.
// Modal: while it is open the album behind it takes nothing.
#include <windows.h>

#include <string>

class CParentsCorner;
struct ChildAlbum;

// What the window needs from whoever opened it: the album running behind it, or nothing but
// the files when it was started on its own.
class CParentsWindowHost {
  public:
    virtual bool HasAlbumBeforeClearAll() = 0;
    // False when the album could not be brought back.
    virtual bool BringBackAlbum() = 0;
    // The folder the album is kept in, shown to the parent.
    virtual std::wstring AlbumFolder() = 0;

  protected:
    ~CParentsWindowHost() = default;
};

// Shows the window over owner (null: on its own) until the parent closes it; album is the
// child's album open behind it (not open when the window was started on its own).
void ShowParentsWindow(HWND owner, CParentsCorner& corner, ChildAlbum& album,
                       CParentsWindowHost& host);
// Whether the window is open.
bool IsParentsWindowOpen();

// The window's title, by which the setup program's entry and the tests find it.
extern const wchar_t* const PARENTS_WINDOW_TITLE;
