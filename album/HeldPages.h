#pragma once
// Pages held as they are on the disk for the rest of the run: a damaged page file that could
// not be kept aside in a complete copy (a full disk, every aside name taken) is the only record
// of what it held, so nothing writes over it. Its stickers are shown and count as used; a new
// stick on it is refused as any save that fails. The hold ends with the run, or once the whole
// album has been kept aside (clear all, bringing an album back).

#include "album/Catalogue.h"

#include <bitset>
#include <cstdint>

// One album's held pages (its CAlbumPages holds them).
class HeldPages {
  public:
    // A page outside the album is never held.
    void Hold(int32_t page);
    bool IsHeld(int32_t page) const;
    void Release() { m_Held.reset(); }

  private:
    std::bitset<MAX_ALBUM_PAGES> m_Held;
};
