#pragma once
// Rewrites every page file of the album as an empty page: the header alone, 16 bytes.

#include "files/Serializable.h"

#include <string>

class DeleteAll : public CValidatable {
  public:
    DeleteAll();
    bool IsValid() const override;
    virtual ~DeleteAll();
    DeleteAll(const DeleteAll&) = delete;
    DeleteAll& operator=(const DeleteAll&) = delete;

    // Pages 0 to GetAlbumPageCount() - 1; the stickers-used file is never touched.
    void ClearAllPages();
    void ClearPage(const char* relativeName);
    void WriteEmptyPage(const std::string& fullPath);

  private:
    // How many DeleteAll objects are alive; one clearing may run inside another.
    static int ms_Alive;
};
