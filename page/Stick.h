#pragma once
// A sticker just stuck at its home, written to the disk: the page file first, the registry
// after it, and on each failure the undo that leaves the disk and the page agreeing. The page
// and the registry are reached through two small interfaces, so that every failure can be
// made to happen without a disk that fails.

class CAnimDoc;
class CSprite;
class StickersUsed;

// The page the sticker lies on.
class CStickPage {
  public:
    // Whether another sticker on the page shows the same sticker as this one.
    virtual bool HoldsOtherCopy(const CSprite* sticker) = 0;
    // The page file written as the page stands; false when the disk does not hold it.
    virtual bool Write() = 0;
    // The sticker off the page for a moment (false when it is not on it), and back on it.
    virtual bool Lift(CSprite* sticker) = 0;
    virtual void Lay(CSprite* sticker) = 0;
    // The sticker off the page for good: its place redrawn and the sprite deleted.
    virtual void Discard(CSprite* sticker) = 0;

  protected:
    ~CStickPage() = default;
};

// The registry of the stickers used.
class CStickRegistry {
  public:
    virtual bool IsFree(int index) const = 0;
    // The sticker counted used and the registry written; false when the disk does not hold it.
    virtual bool Use(int index) = 0;
    // Takes back a Use whose write failed: memory only, as the disk never held it.
    virtual void Unuse(int index) = 0;

  protected:
    ~CStickRegistry() = default;
};

// Writes stuck (sticker index, lying on page) to the disk. True when the disk holds it; false
// when it does not, and then the sticker is off the page again. Without a registry, or for
// index -1, the page is all there is to write.
bool StickOnDisk(CStickPage& page, CStickRegistry* registry, CSprite* stuck, int index);

// The same for the album's page document and registry (either may be null: nothing to write).
bool StickOnDisk(CAnimDoc* document, StickersUsed* stickersUsed, CSprite* stuck, int index);
