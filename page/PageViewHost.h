#pragma once
// What the page view needs from the screen that holds it: the sticker a button shows, a
// button popped up, the news that a sticker was stuck, the page window and its label, the
// way and the marks drawn again.
#include <windows.h>

class CPageViewHost {
  public:
    // The sticker that sticker button id shows on the current sheet.
    virtual int StickerIndexOf(int id) const = 0;
    // Sticker button id, given up, pops up again (CARRY_NO_BUTTON: none was picked).
    virtual void PopUpStickerButton(int id) = 0;
    // A sticker was stuck from the page window: the counter and the picked button follow.
    virtual void StickerStuck(HWND pageWindow) = 0;
    // The page window under the main window, or null before it exists.
    virtual HWND FindPageWindow() const = 0;
    // The page label is drawn again: a page just filled shows its star from now on.
    virtual void RedrawPageLabel(HWND pageWindow) = 0;
    // A save failed: the parent is to be told that the album cannot be saved.
    virtual void AlbumNotSaved() = 0;
    // The page buttons and the label show the way as it stands now.
    virtual void RedrawWay() = 0;
    // Every sheet tab and sticker button draws its mark afresh.
    virtual void RedrawMarks() = 0;

  protected:
    ~CPageViewHost() = default;
};
