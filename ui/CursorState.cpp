/*
 * Holds the cursor handles it owns and drives the pointer through ShowCursor and SetCursor.
 * ShowCursor moves a counter rather than a switch, so SetCursorMode compares the new mode with
 * m_Mode to keep its calls paired.
 */
#include "ui/CursorState.h"

CCursorState::~CCursorState() {
    for (HCURSOR& c : m_Cursors) {
        if (c != nullptr)
            DestroyCursor(c);
        c = nullptr;
    }
}

void CCursorState::SetSlot(int slot, HCURSOR cursor) {
    if (slot < 0 || slot >= CURSOR_SLOT_COUNT)
        return;
    if (m_Cursors[slot] != nullptr && m_Cursors[slot] != cursor)
        DestroyCursor(m_Cursors[slot]);
    m_Cursors[slot] = cursor;
}

HCURSOR CCursorState::GetSlot(int slot) const {
    if (slot < 0 || slot >= CURSOR_SLOT_COUNT)
        return nullptr;
    return m_Cursors[slot];
}

void CCursorState::SetCursorMode(int mode, bool apply) {
    if (m_HideLatch != 0 && mode == CURSOR_MODE_HIDDEN) {
        if (m_Mode != CURSOR_MODE_HIDDEN) {
            ShowCursor(FALSE);
            m_Mode = CURSOR_MODE_HIDDEN;
        }
    } else {
        if (mode == CURSOR_MODE_HIDDEN) {
            ShowCursor(FALSE);
            m_HideLatch = 1;
        }
        // With the latch clear, a request for hidden while already hidden lowers the count above
        // and raises it again here, a net change of nothing.
        if (m_Mode == CURSOR_MODE_HIDDEN)
            ShowCursor(TRUE);
        m_Mode = mode;
    }
    if (apply && m_Mode != CURSOR_MODE_HIDDEN)
        ApplyCursor(m_Mode == CURSOR_MODE_ARROW ? 0 : m_Mode);
}

void CCursorState::ApplyCursor(int slot) const {
    if (slot < 0 || slot >= CURSOR_SLOT_COUNT)
        return;
    SetCursor(m_Cursors[slot]);
}
