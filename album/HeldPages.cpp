#include "album/HeldPages.h"

#include "album/Catalogue.h"

#include <bitset>

namespace {
std::bitset<MAX_ALBUM_PAGES> HeldPageSet;

bool IsPage(int32_t page) {
    return page >= 0 && page < MAX_ALBUM_PAGES;
}
} // namespace

void HoldPage(int32_t page) {
    if (IsPage(page))
        HeldPageSet.set(static_cast<size_t>(page));
}

bool IsPageHeld(int32_t page) {
    return IsPage(page) && HeldPageSet.test(static_cast<size_t>(page));
}

void ReleaseHeldPages() {
    HeldPageSet.reset();
}
