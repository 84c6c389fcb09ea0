#include "ui/RunningCopy.h"

namespace {

bool OwnedBy(CCopyWindows& windows, CopyWindow window, CopyWindow owner) {
    for (CopyWindow above = windows.OwnerOf(window); above != 0; above = windows.OwnerOf(above)) {
        if (above == owner)
            return true;
    }
    return false;
}

} // namespace

CopyWindow RunningMainWindow(CCopyWindows& windows) {
    // The shared section is only shared by copies of the same program file; a copy started
    // from another folder (the installed album and the portable one) finds the window by its
    // class instead.
    CopyWindow window = windows.SharedMainWindow();
    if (window == 0 || !windows.Exists(window))
        window = windows.MainWindowByClass();
    // Not shown yet: the running copy is still making its window and is left to finish.
    if (window == 0 || !windows.IsVisible(window))
        return 0;
    return window;
}

CopyWindow WindowToBringForward(CCopyWindows& windows, CopyWindow mainWindow) {
    for (CopyWindow window : windows.TopLevelWindows()) {
        if (windows.IsVisible(window) && windows.IsEnabled(window) &&
            OwnedBy(windows, window, mainWindow))
            return window;
    }
    return mainWindow;
}

void BringRunningCopyForward(CCopyWindows& windows) {
    const CopyWindow running = RunningMainWindow(windows);
    if (running == 0) {
        // The copy that runs may be the parents' window alone: the click on the album's icon
        // shows it in front rather than doing nothing.
        const CopyWindow parents = windows.ParentsWindow();
        if (parents != 0)
            windows.BringToFront(parents);
        return;
    }
    if (windows.IsMinimised(running))
        windows.Restore(running);
    const CopyWindow front = WindowToBringForward(windows, running);
    windows.BringToFront(front);
    // While a question is open the main window is disabled by it; enabling it then would
    // let the album be played behind the question.
    if (front == running)
        windows.Enable(running);
}

void AskRunningAlbumForParents(CCopyWindows& windows) {
    const CopyWindow album = windows.MainWindowByClass();
    if (album == 0)
        return;
    windows.BringToFront(WindowToBringForward(windows, album));
    windows.AskForParents(album);
}
