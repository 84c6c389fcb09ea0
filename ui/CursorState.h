#pragma once
// The album's one mouse-pointer state, shared by its main window, its page window and its
// buttons: the arrow, or no pointer at all while a sticker hangs on the mouse.
#include <windows.h>

enum { CURSOR_MODE_ARROW = 0, CURSOR_MODE_HIDDEN = 2, CURSOR_SLOT_COUNT = 1 };

class CCursorState {
  public:
    CCursorState() = default;
    ~CCursorState();
    CCursorState(const CCursorState&) = delete;
    CCursorState& operator=(const CCursorState&) = delete;

    // Takes ownership of the cursor; a previous one in the slot is destroyed.
    void SetSlot(int slot, HCURSOR cursor);
    HCURSOR GetSlot(int slot) const;

    // Moves between the arrow (0) and hidden (2); the system show count drops once on
    // entering mode 2 and rises once on leaving it. With apply set, a shown mode's cursor
    // is put on screen at once.
    void SetCursorMode(int mode, bool apply);
    void ApplyCursor(int slot) const;

    int m_Mode = CURSOR_MODE_ARROW;
    // Set when a mode change hid the pointer; the page view clears it when a drag ends.
    int m_HideLatch = 0;

  private:
    HCURSOR m_Cursors[CURSOR_SLOT_COUNT] = {};
};
