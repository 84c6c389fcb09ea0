#pragma once
// Lets only one copy of the program run: a named mutex marks that one exists, and the
// running copy's main window, kept in memory every copy shares, is brought forward.
#include "base/KernelHandles.h"

#include <windows.h>

class CSingleInstance {
  public:
    // True when no other copy runs; otherwise raises that copy's window and returns false.
    bool IsFirstInstance(const char* className, const char* mutexText);

  private:
    // Held for the program's life: while it is open the guard's name exists.
    CKernelHandle m_Mutex;
};

// What a later copy brings to the front of the running one: the window the main window owns
// that is open in front (a question, a message, a screen), or the main window itself.
HWND WindowToBringForward(HWND mainWindow);

// The running copy's main window once it shows, from whichever folder either copy started;
// null while it is still being made.
HWND RunningMainWindow(const char* className);

// The parents' entry while the album (a main window of that class) runs: the album comes
// forward and opens the parents' window itself.
void AskRunningAlbumForParents(const char* className);

extern const char* const MUTEX_TEXT;
extern CSingleInstance SingleInstance;

// The first copy's main window, seen by every copy. Stored as 32 bits, as window handles
// are defined to fit.
HWND GetSharedMainWindow();
void SetSharedMainWindow(HWND window);
