#pragma once
// The playing screen's page and its sticker buttons: the pick, the carry, the drop and its
// stick or flight back, the right button, the page turns and the way, the marks, the reward
// and the star. Its state is its own; Feed is the one place it changes.

#include "album/PageWay.h"
#include "base/Rect.h"
#include "page/Carry.h"
#include "render/Image24.h"
#include "render/PageCues.h"
#include "session/SessionEffect.h"
#include "session/SessionInput.h"

#include <memory>

class CAnimDoc;
class CSprite;
class StickersUsed;

class CPagePlay {
  public:
    CPagePlay();
    ~CPagePlay();
    CPagePlay(const CPagePlay&) = delete;
    CPagePlay& operator=(const CPagePlay&) = delete;

    // The page document and the registry a stick writes (either may be null: nothing to
    // write); set once.
    void SetPage(CAnimDoc* document, StickersUsed* registry);

    // One input of the page or its buttons; what the face must do is appended to out.
    void Feed(const SessionInput& input, SessionEffects& out);

    const CarryState& Carry() const { return m_Carry.State(); }
    // Where the pointer holds the hanging sticker, from its top left corner.
    int32_t GrabX() const { return m_GrabX; }
    int32_t GrabY() const { return m_GrabY; }
    bool IsHomeLit() const { return m_HomeLit; }
    bool IsSparkling() const { return m_Sparkling; }
    // The sticker flying back to its button (SESSION_FLIGHT_SHOW), or null.
    const CSprite* Flying() const { return m_Flying.get(); }
    // The way to the page of the sticker that flew back last.
    const CPageWay& Way() const { return m_Way; }
    // The lit home under the hanging sticker and the sparkles, into buffer within clip.
    void DrawCues(CImage24* buffer, const Rect& clip) const;
    // The page document the play sticks into (null before SetPage).
    CAnimDoc* Document() const { return m_Document; }
    // How long the sparkles of a page just filled have shone, or -1 when they do not.
    int32_t SparkleMs() const { return m_Sparkling ? m_SparkleElapsed : -1; }
    // The sticker the picked button shows, or -1 when none is picked.
    int32_t PickedSticker() const;

  private:
    // The one carry state: only Step changes it, to what NextCarry answers.
    class CCarryState {
      public:
        const CarryState& State() const { return m_State; }
        CarryAction Step(const CarryInput& input);

      private:
        CarryState m_State;
    };

    static void Add(SessionEffects& out, SessionEffectKind kind, int32_t id = 0, int32_t value = 0,
                    const Rect& rect = Rect{});
    // Feeds one input to the carry and does what it answers.
    void FeedCarry(const CarryInput& input, SessionEffects& out);
    void Take(const SessionInput& input, SessionEffects& out);
    void Hang(int32_t x, int32_t y, SessionEffects& out);
    void Follow(int32_t x, int32_t y, bool loose, SessionEffects& out);
    void Drop(const CarryInput& input, SessionEffects& out);
    void Abandon(bool releaseButton, SessionEffects& out);
    void EndDrag(SessionEffects& out);
    void FlyBack(uint32_t time, SessionEffects& out);
    void MoveFlight(uint32_t now, SessionEffects& out);
    void Land(SessionEffects& out);
    void Interrupt(CarryEvent event, uint32_t time, SessionEffects& out);
    void Tick(uint32_t now, SessionEffects& out);
    void StopCues(uint32_t time, SessionEffects& out);
    void Clear(uint32_t time, SessionEffects& out);
    void Picked(int32_t button, SessionEffects& out);
    void Turned(int32_t page, uint32_t time, SessionEffects& out);
    void RemoveWithRedraw(CSprite* sprite);
    void ShowHomeCue(SessionEffects& out);
    void HideHomeCue(SessionEffects& out);
    // Starts the reward when sticking index (stuck) has filled the page shown.
    void CelebrateIfFilled(int32_t index, const CSprite* stuck, uint32_t time, SessionEffects& out);
    void StarReady(const SessionInput& input, SessionEffects& out);
    void MoveStar(SessionEffects& out);
    void StartCueTimer(SessionEffects& out);

    CCarryState m_Carry;
    DoubleClickRule m_ClickRule = ChildDoubleClick(DoubleClickRule{});
    int32_t m_GrabX = 0, m_GrabY = 0;
    bool m_QuestionOpen = false;
    // The face's clock at the last SESSION_CLOCK: a drop's flight and reward start from it.
    uint32_t m_Now = 0;

    std::unique_ptr<CImage24> m_HomeGlow;
    int32_t m_GlowIndex = -1;
    Rect m_GlowRect{};
    bool m_HomeLit = false;

    // The flight back, in album coordinates: from the sticker's place on the page to the
    // middle of its button, shrinking to the sticker's size on the button.
    std::unique_ptr<CSprite> m_Flying;
    CuePoint m_FlyFrom = {0, 0}, m_FlyTo = {0, 0}, m_FlySize = {0, 0}, m_LandSize = {0, 0};

    bool m_Sparkling = false;
    bool m_RewardSoundDue = false;
    uint32_t m_SparkleStart = 0;
    int32_t m_SparkleElapsed = 0;
    // The star: from beside the sticker that filled the page into the page label (album
    // coordinates), where the label's own star takes over when it lands.
    Rect m_StarBeside{};
    CuePoint m_StarSize = {0, 0};
    CuePoint m_StarFrom = {0, 0}, m_StarTo = {0, 0};
    bool m_StarLanded = true;
    bool m_CueTimer = false;

    CPageWay m_Way;

    CAnimDoc* m_Document = nullptr;
    StickersUsed* m_Registry = nullptr;
};
