#pragma once
// What the page view needs from the screen that holds it: which sticker is picked, the
// picked button given up, the news that a sticker was stuck, the page window and its label.
#include <windows.h>

class CPageViewHost {
  public:
    // The sticker the picked sticker button shows, or -1 when none is picked.
    virtual int PickedSticker() const = 0;
    // The picked sticker button pops up again.
    virtual void ReleaseStickerButton() = 0;
    // A sticker was stuck from the page window: the counter and the picked button follow.
    virtual void StickerStuck(HWND pageWindow) = 0;
    // The page window under the main window, or null before it exists.
    virtual HWND FindPageWindow() const = 0;
    // The page label is drawn again: a page just filled shows its star from now on.
    virtual void RedrawPageLabel(HWND pageWindow) = 0;
    // A save failed: the parent is to be told that the album cannot be saved.
    virtual void AlbumNotSaved() = 0;
    // A dropped sticker started flying back to its button (it was not stuck).
    virtual void StickerFlewBack(int stickerIndex) = 0;

  protected:
    ~CPageViewHost() = default;
};
