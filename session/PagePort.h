#pragma once
// The page view's way to the page's play: each report of the view is fed to the play as its
// input, and the effects the play answers are carried out on the view's face, in order.

#include "page/PageFace.h"
#include "page/PagePlayer.h"
#include "session/PagePlay.h"

class CPagePort : public CPagePlayer {
  public:
    CPagePort(CPagePlay& play, CPageFace& face) : m_Play(play), m_Face(face) {}

    void PointerDown(int32_t x, int32_t y, uint32_t time, uint32_t now, bool questionOpen) override;
    void PointerUp(int32_t x, int32_t y, uint32_t time, uint32_t now, bool questionOpen) override;
    void PointerMove(int32_t x, int32_t y, uint32_t time) override;
    void RightDown(int32_t x, int32_t y, uint32_t time) override;
    void PointerLost(uint32_t time) override;
    void Tick(uint32_t time) override;
    void Interrupt(CarryEvent event, uint32_t time) override;
    void Picked(int32_t button) override;
    void Released() override;
    void Take(int32_t x, int32_t y, CSprite* sprite, bool held, uint32_t time,
              const DoubleClickRule& rule) override;
    void CuesEnd(uint32_t time) override;
    void PageTurned(int32_t page, uint32_t time) override;
    void Cleared(uint32_t time) override;

    const CarryState& Carry() const override { return m_Play.Carry(); }
    int32_t GrabX() const override { return m_Play.GrabX(); }
    int32_t GrabY() const override { return m_Play.GrabY(); }
    bool IsHomeLit() const override { return m_Play.IsHomeLit(); }
    bool IsSparkling() const override { return m_Play.IsSparkling(); }
    void DrawCues(CImage24* buffer, const Rect& clip) const override {
        m_Play.DrawCues(buffer, clip);
    }

    // Feeds one input and carries out what the play answers.
    void Feed(const SessionInput& input);

  private:
    CPagePlay& m_Play;
    CPageFace& m_Face;
};

// Carries out one effect of the page's play on its face; the play is asked for what the
// effect shows (the flying sticker), and what the face answers goes back to it through port.
void CarryOutPageEffect(const SessionEffect& effect, const CPagePlay& play, CPageFace& face,
                        CPagePort& port);
