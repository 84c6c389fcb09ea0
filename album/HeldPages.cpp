/*
 * Keeps one bit per album page; numbers outside the album are ignored when set and read as not
 * held.
 */
#include "album/HeldPages.h"

namespace {
bool IsPage(int32_t page) {
    return page >= 0 && page < MAX_ALBUM_PAGES;
}
} // namespace

void HeldPages::Hold(int32_t page) {
    if (IsPage(page))
        m_Held.set(static_cast<size_t>(page));
}

bool HeldPages::IsHeld(int32_t page) const {
    return IsPage(page) && m_Held.test(static_cast<size_t>(page));
}
