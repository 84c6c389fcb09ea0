#pragma once
// Rewrites every page file of the album as an empty page: the header alone, 16 bytes.

#include "files/Serializable.h"

#include <cstdint>
#include <string>

class DeleteAll : public CValidatable {
  public:
    DeleteAll();
    bool IsValid() const override;
    virtual ~DeleteAll();
    DeleteAll(const DeleteAll&) = delete;
    DeleteAll& operator=(const DeleteAll&) = delete;

    // Pages 0 to pageCount - 1 and every other page file present; the stickers-used file is
    // never touched. False when a page could not be written.
    bool ClearAllPages(int32_t pageCount);
    bool ClearPage(const char* relativeName);
    bool WriteEmptyPage(const std::string& fullPath);

  private:
    // Made true by the constructor and false by the destructor: each clearing, one run inside
    // another too, answers for itself.
    bool m_Alive = false;
};

class CAlbumPages;
class StickersUsed;

// Clear all: the album kept aside first (album/KeptAlbums.h), and nothing emptied when it
// cannot be; then every page file emptied, then the registry reset, so that a crash in
// between leaves only used entries that lie on no page, which the next start's reconciling
// frees. When a page keeps its stickers, the registry follows the pages as they are. False
// when anything could not be written. The caller makes the clearing and checks it, as the
// clear-all command's documented assertion does.
bool ClearAlbum(DeleteAll& deleteAll, StickersUsed& registry, CAlbumPages& pages);
