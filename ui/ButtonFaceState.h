#pragma once
// The look (a FACE_STATE_) a sheet tab or a sticker button is drawn in, from what the system
// asks of the owner-drawn button, without the platform.

#include <cstdint>

// What the system asks for, as the shell reads it from its drawing request.
struct DrawAsked {
    // The button has just gained the keyboard focus.
    bool focusGained = false;
    // Its selection changed and it is selected, nothing more.
    bool selectedNow = false;
    // It is drawn whole and is selected, nothing more; or drawn whole in no state at all.
    bool wholeSelected = false;
    bool wholePlain = false;
};

// The look of sheet tab id while currentSheet is shown, or -1 for none (nothing drawn).
// focusedTab is the tab that took the focus last, and follows it; sheetTabPressed is 1 while
// the mouse holds the focused tab, 0 once it left it.
int32_t SheetTabFace(const DrawAsked& asked, int32_t id, int32_t currentSheet, int32_t* focusedTab,
                     int32_t sheetTabPressed);
// The look of a sticker button: used, or reset by a change of its selection, or the mouse's.
int32_t StickerButtonFace(bool used, const DrawAsked& asked, int32_t mouseState);

// A press, or a move with the mouse, on a command button or a sheet tab.
struct HeldButtonSeen {
    bool press = false;
    bool leftHeld = false;
    bool isSheetTab = false;
    // The pointer in the button's album pixels as unsigned halves (left of or above the
    // button is far outside), and the button's size.
    uint32_t x = 0, y = 0;
    uint32_t width = 0, height = 0;
};

// What the look of a held button asks of its window.
class CHeldButtonWindow {
  public:
    // The screen hears whether the mouse holds its sheet tab (1) or has left it (0).
    virtual void NoteTabPressed(int32_t pressed) = 0;
    virtual void Invalidate() = 0;

  protected:
    ~CHeldButtonWindow() = default;
};

// Command buttons and sheet tabs repaint while the mouse holds them; a tab also tells the
// screen whether it is held, so it can draw the pressed look only while the mouse is on it.
void FeedHeldButton(const HeldButtonSeen& seen, CHeldButtonWindow& window);
