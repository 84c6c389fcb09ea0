#pragma once
// The page's play as the page view reaches it: the view reports what its window saw (page
// coordinates, message times) and asks what to draw; the play decides and has the view's
// face (page/PageFace.h) carry it out.

#include "base/Rect.h"
#include "page/Carry.h"

#include <cstdint>

class CImage24;
class CSprite;

class CPagePlayer {
  public:
    // A press or a release may drop the hanging sticker: now is the clock as it is handled,
    // questionOpen whether a question is open over the page.
    virtual void PointerDown(int32_t x, int32_t y, uint32_t time, uint32_t now,
                             bool questionOpen) = 0;
    virtual void PointerUp(int32_t x, int32_t y, uint32_t time, uint32_t now,
                           bool questionOpen) = 0;
    virtual void PointerMove(int32_t x, int32_t y, uint32_t time) = 0;
    virtual void RightDown(int32_t x, int32_t y, uint32_t time) = 0;
    virtual void PointerLost(uint32_t time) = 0;
    // The cue timer's tick.
    virtual void Tick(uint32_t time) = 0;
    // Something else needs the page (event: CARRY_COMMAND, CARRY_DEACTIVATE, CARRY_NEW_PICK).
    virtual void Interrupt(CarryEvent event, uint32_t time) = 0;
    virtual void Picked(int32_t button) = 0;
    virtual void Released() = 0;
    // Sprite (on the page already) hangs on the pointer at (x, y); rule is the system's.
    virtual void Take(int32_t x, int32_t y, CSprite* sprite, bool held, uint32_t time,
                      const DoubleClickRule& rule) = 0;
    // The page is set up afresh, or every sprite of the page goes: the cues end at once.
    virtual void CuesEnd(uint32_t time) = 0;
    // Another page is shown after a turn: the way and the marks follow it too.
    virtual void PageTurned(int32_t page, uint32_t time) = 0;
    virtual void Cleared(uint32_t time) = 0;

    virtual const CarryState& Carry() const = 0;
    virtual int32_t GrabX() const = 0;
    virtual int32_t GrabY() const = 0;
    virtual bool IsHomeLit() const = 0;
    virtual bool IsSparkling() const = 0;
    // The lit home and the sparkles, drawn into the page's buffer within clip.
    virtual void DrawCues(CImage24* buffer, const Rect& clip) const = 0;

  protected:
    ~CPagePlayer() = default;
};
