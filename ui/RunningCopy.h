#pragma once
// What a later copy of the program does when a copy runs already: it finds the running copy's
// main window and brings to the front what waits there, so that a click on the album's icon
// shows the album instead of doing nothing. The system's windows are reached through
// `CCopyWindows`; a window is an opaque number, 0 for none.

#include <cstdint>
#include <vector>

using CopyWindow = uintptr_t;

class CCopyWindows {
  public:
    virtual ~CCopyWindows() = default;
    // The main window the first copy left in the memory every copy of its file shares.
    virtual CopyWindow SharedMainWindow() = 0;
    // A main window of the album's window class, from whichever folder it started.
    virtual CopyWindow MainWindowByClass() = 0;
    // The parents' window opened alone by its own entry.
    virtual CopyWindow ParentsWindow() = 0;
    virtual bool Exists(CopyWindow window) = 0;
    virtual bool IsVisible(CopyWindow window) = 0;
    virtual bool IsEnabled(CopyWindow window) = 0;
    virtual bool IsMinimised(CopyWindow window) = 0;
    // The top-level windows, the front one first.
    virtual std::vector<CopyWindow> TopLevelWindows() = 0;
    virtual CopyWindow OwnerOf(CopyWindow window) = 0;
    virtual void Restore(CopyWindow window) = 0;
    virtual void BringToFront(CopyWindow window) = 0;
    virtual void Enable(CopyWindow window) = 0;
    // Asks the running album to open the parents' window over its own.
    virtual void AskForParents(CopyWindow window) = 0;
};

// The running copy's main window once it shows; 0 while it is still being made.
CopyWindow RunningMainWindow(CCopyWindows& windows);
// The first window open in front that the main window owns (a question, a message, a
// screen), or the main window itself.
CopyWindow WindowToBringForward(CCopyWindows& windows, CopyWindow mainWindow);
// Brings the running copy forward: its main window, restored when minimised, or what waits
// in front of it, or the parents' window when the running copy is that window alone.
void BringRunningCopyForward(CCopyWindows& windows);
// The parents' entry while the album runs: the album, with what waits in front of it, comes
// forward and opens the parents' window itself.
void AskRunningAlbumForParents(CCopyWindows& windows);
