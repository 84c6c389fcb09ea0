#pragma once
// Whether the dragged sticker is near its home on the current page; if so it is moved
// exactly onto the home. Made for one decision, with the view and document of the album it
// decides for, so that two albums snap each on its own page.

#include "album/Feel.h"
#include "files/Serializable.h"

#include <cstdint>

class CPageView;
class CAnimDoc;

class StickerOverPosition : public CValidatable {
  public:
    StickerOverPosition(CPageView* view, CAnimDoc* document);
    virtual ~StickerOverPosition() = default;

    bool IsValid() const override;
    // 1 when the dragged sticker was moved onto its home, 0 otherwise.
    int SnapToHome();
    // Whether a sticker of that graphic index with its top-left corner at (x, y) on the
    // page shown (counted from 0) is close enough to its home to snap there.
    static bool IsNearHome(int32_t graphicIndex, int32_t x, int32_t y, int page);

  private:
    CPageView* m_View;
    CAnimDoc* m_Document;
};
