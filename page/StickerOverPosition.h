#pragma once
// Whether the dragged sticker is near its home on the current page; if so it is moved
// exactly onto the home. Made for one decision; the view and document are set at start-up.

#include "album/Feel.h"
#include "files/Serializable.h"

#include <cstdint>

class CPageView;
class CAnimDoc;

class StickerOverPosition : public CValidatable {
  public:
    StickerOverPosition() = default;
    virtual ~StickerOverPosition() = default;

    static void SetViewAndDocument(CPageView* view, CAnimDoc* document);
    bool IsValid() const override;
    // 1 when the dragged sticker was moved onto its home, 0 otherwise.
    int SnapToHome();
    // Whether a sticker of that graphic index with its top-left corner at (x, y) on the
    // page shown (counted from 0) is close enough to its home to snap there.
    static bool IsNearHome(int32_t graphicIndex, int32_t x, int32_t y, int page);

  private:
    static CPageView* ms_View;
    static CAnimDoc* ms_Document;
};
