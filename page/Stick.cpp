#include "page/Stick.h"

#include "album/StickersUsed.h"
#include "base/Log.h"
#include "page/AnimDoc.h"

namespace {

class CDocumentPage : public CStickPage {
  public:
    explicit CDocumentPage(CAnimDoc& document) : m_Document(document) {}
    bool HoldsOtherCopy(const CSprite* sticker) override {
        return m_Document.HoldsOtherCopy(sticker);
    }
    bool Write() override { return m_Document.SavePage(); }
    bool Lift(CSprite* sticker) override {
        return m_Document.GetSprites().Remove(sticker) != nullptr;
    }
    void Lay(CSprite* sticker) override { m_Document.GetSprites().Add(sticker); }
    void Discard(CSprite* sticker) override {
        if (sticker == nullptr)
            return;
        Rect r;
        sticker->GetRect(&r);
        sticker->RequestRedraw(r);
        if (m_Document.GetSprites().Remove(sticker) != nullptr)
            delete sticker;
    }

  private:
    CAnimDoc& m_Document;
};

class CAlbumRegistry : public CStickRegistry {
  public:
    explicit CAlbumRegistry(StickersUsed& stickersUsed) : m_StickersUsed(stickersUsed) {}
    bool IsFree(int index) const override {
        return m_StickersUsed.GetStickerUsed(index) == SU_NOT_USED;
    }
    bool Use(int index) override { return m_StickersUsed.SetStickerUsed(index) == 1; }
    void Unuse(int index) override { m_StickersUsed.UndoStickerUsed(index); }

  private:
    StickersUsed& m_StickersUsed;
};

} // namespace

bool StickOnDisk(CStickPage& page, CStickRegistry* registry, CSprite* stuck, int index) {
    if (page.HoldsOtherCopy(stuck)) {
        // The page holds this sticker already (its file was replaced while the album ran):
        // the one just stuck joins it rather than lying on the page twice.
        WriteLog("CAnimView::StickOnDisk: sticker %i is on the page already", index);
        page.Discard(stuck);
        if (registry != nullptr && index >= 0 && registry->IsFree(index))
            registry->Use(index);
        return true;
    }
    // The page goes to disk first: it is what the album keeps, the registry follows it.
    if (!page.Write()) {
        page.Discard(stuck);
        return false;
    }
    if (registry == nullptr || index < 0 || registry->Use(index))
        return true;
    // The page on the disk holds the sticker although the registry does not: take it off
    // the page again. Where even that cannot be written the sticker stays, as on the disk,
    // and the next start's reconciling counts it.
    if (stuck == nullptr || !page.Lift(stuck))
        return true;
    if (!page.Write()) {
        page.Lay(stuck);
        return true;
    }
    page.Lay(stuck);
    page.Discard(stuck);
    registry->Unuse(index);
    return false;
}

bool StickOnDisk(CAnimDoc* document, StickersUsed* stickersUsed, CSprite* stuck, int index) {
    if (document == nullptr)
        return true;
    CDocumentPage page(*document);
    if (stickersUsed == nullptr)
        return StickOnDisk(page, nullptr, stuck, index);
    CAlbumRegistry registry(*stickersUsed);
    return StickOnDisk(page, &registry, stuck, index);
}
