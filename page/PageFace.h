#pragma once
// What the page's play asks of the page's face (the page view): the mouse, the pointer, the
// pictures that fly over the screen, sounds, drawing, and the news for the screen around
// the page. The face carries each out as told and decides nothing.

#include "base/Rect.h"
#include "render/Image24.h"

#include <cstdint>

struct CuePoint;

class CPageFace {
  public:
    // Rect of the page is drawn again later (Redraw), the whole page (RedrawAll), or every
    // rect due is drawn into the page window now (UpdateNow).
    virtual void Redraw(const Rect& rect) = 0;
    virtual void RedrawAll() = 0;
    virtual void UpdateNow() = 0;
    // The page window takes the mouse and the pointer hides (a sticker hangs on it).
    virtual void Capture() = 0;
    // The drag is over: the page's own capture is given up, the pointer is the arrow again.
    virtual void LetGo() = 0;
    // The arrow shows again at once.
    virtual void ShowArrow() = 0;
    // The pointer keeps its look as the mouse moves on.
    virtual void KeepPointer() = 0;
    // The pointer is put at page point (x, y).
    virtual void PointerTo(int32_t x, int32_t y) = 0;
    virtual void Sound(int32_t id) = 0;
    // The flying sticker's picture (false when it cannot be shown), its place in album
    // coordinates, its end.
    virtual bool ShowFlight(const CImage24& picture, ColourValue key) = 0;
    virtual void PlaceFlight(const Rect& album) = 0;
    virtual void HideFlight() = 0;
    // The star's picture made ready: false when it cannot be shown; its size either way.
    virtual bool ShowStar(CuePoint* size) = 0;
    virtual void PlaceStar(const Rect& album) = 0;
    virtual void HideStar() = 0;
    // The page's cue timer, which feeds the play its time while a cue runs.
    virtual void StartCueTimer() = 0;
    virtual void StopCueTimer() = 0;
    // The screen around the page: a given-up sticker button pops up, a sticker was stuck,
    // the way and the marks are drawn as they stand, the page label is drawn again, the
    // parent is told that the album cannot be saved.
    virtual void PopUpButton(int32_t id) = 0;
    virtual void StickerStuck() = 0;
    virtual void RedrawWay() = 0;
    virtual void RedrawMarks() = 0;
    virtual void RedrawPageLabel() = 0;
    virtual void AlbumNotSaved() = 0;

  protected:
    ~CPageFace() = default;
};
