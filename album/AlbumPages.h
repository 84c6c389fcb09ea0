#pragma once
// How many pages the album has: as many as its data set has page backgrounds. The first two
// are required; the rest are counted in order while present, up to 25.

#include "album/Catalogue.h"
#include "album/HeldPages.h"

#include <cstdint>
#include <string>

class CFolderNames;

// An album's pages: how many there are, the page the child is on, counted from 0 (0 at
// every start and never stored; next and previous wrap over all pages of the album), and
// the pages held as they are on the disk (album/HeldPages.h).
class CAlbumPages {
  public:
    int32_t Count() const { return m_Count; } // 2 until set
    // Kept between 2 and 25.
    void SetCount(int32_t pages);
    int Current() const { return m_Current; }
    // Tests and start-up; a number outside the album becomes 0.
    void SetCurrent(int page);
    void Next();
    void Previous();

    HeldPages& Held() { return m_Held; }
    const HeldPages& Held() const { return m_Held; }

  private:
    int32_t m_Count = MIN_ALBUM_PAGES;
    int m_Current = 0;
    HeldPages m_Held;
};

// Counts the backgrounds under the start directory `folder` (no trailing separator), from
// `listing` when the caller has already listed the data folder (null: a listing of its own).
int32_t CountAlbumPages(const std::string& folder, CFolderNames* listing = nullptr);
