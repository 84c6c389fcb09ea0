#pragma once
// The page view: composes the document's background and sprites in the off-screen buffer,
// and runs the one interaction of the page, a sticker hanging on the mouse until it is
// stuck at its home or thrown away.
#include <windows.h>

#include "page/Carry.h"
#include "page/PageView.h"
#include "render/OffScreenBufferView.h"
#include "render/PageCues.h"
#include "render/Sprite.h"
#include "ui/FloatingPicture.h"

#include <memory>

class CAnimDoc;
class CCursorState;
class CPageViewHost;
class CSprite;
class StickersUsed;

class CAnimView : public COffScreenBufferView, public CPageView {
  public:
    CAnimView() = default;
    ~CAnimView() override = default;

    void Render(const Rect* clip) override;
    virtual void SetDocument(CAnimDoc* document) { m_Document = document; }
    // The screen that holds the page; set once at start-up.
    void SetHost(CPageViewHost* host) { m_Host = host; }
    // The album's pointer, hidden while a sticker hangs on it; set once at start-up.
    void SetCursorState(CCursorState* cursor) { m_Cursor = cursor; }
    // The album's registry, written by a stick; set once at start-up.
    void SetRegistry(StickersUsed* registry) { m_Registry = registry; }
    virtual void OnLButtonDown(HWND window, UINT flags, int x, int y);
    virtual void OnRButtonDown(HWND window, UINT flags, int x, int y);
    virtual void OnMouseMove(HWND window, UINT flags, int x, int y);
    // The drop of a sticker taken by pulling it out of its button; otherwise nothing.
    void OnLButtonUp(HWND window, UINT flags, int x, int y);
    // The page window lost the mouse (another window took it, the album went to the back):
    // a hanging sticker cannot follow it any more and goes back to its sheet.
    void OnCaptureLost(HWND window);
    // Something else needs the page (a command, another program in front, a new pick): a
    // hanging sticker goes back to its sheet and a flying one lands at once.
    void Interrupt(HWND window, CarryEvent event);

    // CPageView
    int NewBackground(void* mainWindow, CImage24* background) override;
    void OnSpriteAdded(CSprite* sprite) override;
    // From the pick until the drop, the put-back or the end of the drag.
    bool IsDragging() const override { return m_Carry.dragging; }
    CSprite* GetCapturedSprite() const override { return m_Carry.sprite; }
    CUpdateRectTarget* GetUpdateTarget() override { return this; }

    // Sticker button id (a command id) is picked; its sticker is taken next.
    void PickButton(int id);
    // The picked sticker button, or CARRY_NO_BUTTON.
    int GetPickedButton() const { return m_Carry.button; }
    // The picked sticker button is given up: it pops up again.
    void ReleaseStickerButton();
    // The sticker hangs on the pointer at (x, y), taken by a click or by pulling it out of
    // its button with the button held; time is the message time of the pick.
    void Take(HWND window, int x, int y, CSprite* sprite, bool held, uint32_t time);
    void RemoveSprite(CSprite* sprite);
    void RemoveAllSprites();
    void Refresh();

    int GetGrabX() const { return m_GrabX; }
    int GetGrabY() const { return m_GrabY; }

    // The page's cues (AnimViewCues.cpp): the home that lights up while the hanging sticker
    // is close enough to stick, the sticker that flies back to its button after a miss,
    // and the sparkles and the star of a page just filled. They run on a timer of the page
    // window.
    void OnTimer(HWND window, UINT_PTR timer);
    // Ends every cue at once (a new page, clear all).
    void StopCues();
    bool IsHomeLit() const { return m_HomeLit; }
    bool IsFlyingBack() const { return m_Carry.mode == CARRY_FLYING; }
    bool IsSparkling() const { return m_Sparkling; }
    CarryMode GetCarryMode() const { return m_Carry.mode; }
    // The window that shows a flight above the page and the frame.
    const CFloatingPicture& GetFlightPicture() const { return m_FlightPicture; }
    static constexpr UINT_PTR CUE_TIMER = 0x4355;

  private:
    // Feeds one input to the carry and does what it answers.
    void Feed(HWND window, const CarryInput& input);
    void Hang(HWND window, int x, int y);
    // Moves the hanging sticker; pulling the pointer back onto the page unless loose.
    void Follow(HWND window, int x, int y, bool loose);
    void Drop(HWND window, const CarryInput& input);
    // The drag is over: the pointer and the mouse are the page's own again.
    void EndDrag();
    // Sends a hanging sticker back to its sheet: removed, drag ended, pointer back, and the
    // picked sticker button released when asked.
    void AbandonDrag(HWND window, bool releaseButton);
    // The sticker the picked button shows, or -1 when none is picked.
    int PickedSticker() const;

    void ShowHomeCue();
    void HideHomeCue();
    // Takes the missed sticker off the page and sends it flying back toward its button.
    void FlyBack(HWND window);
    void MoveFlight(uint32_t now);
    // The flight is over: the picture goes and the button shows its sticker again.
    void Land();
    // Starts the reward when sticking index (stuck) has filled the current page.
    void CelebrateIfFilled(HWND window, int index, const CSprite* stuck);
    void MoveStar(HWND window);
    void DrawCues(CImage24* buffer, const Rect& clip);
    void StartCueTimer(HWND window);

    CarryState m_Carry;
    std::unique_ptr<CImage24> m_HomeGlow;
    int32_t m_GlowIndex = -1;
    Rect m_GlowRect;
    bool m_HomeLit = false;
    // The flight back, in screen coordinates: from the sticker's place on the page to the
    // middle of its button, shrinking to the button's size.
    std::unique_ptr<CSprite> m_Flying;
    CFloatingPicture m_FlightPicture;
    CuePoint m_FlyFrom = {0, 0};
    CuePoint m_FlyTo = {0, 0};
    CuePoint m_FlySize = {0, 0};
    CuePoint m_LandSize = {0, 0};
    bool m_Sparkling = false;
    bool m_RewardSoundDue = false;
    DWORD m_SparkleStart = 0;
    int32_t m_SparkleElapsed = 0;
    // The star: from beside the sticker that filled the page into the page label (album
    // coordinates), where the label's own star takes over when it lands.
    CFloatingPicture m_StarPicture;
    CImage24 m_Star;
    bool m_StarMade = false;
    CuePoint m_StarFrom = {0, 0}, m_StarTo = {0, 0};
    bool m_StarLanded = true;
    bool m_CueTimer = false;

    // Writes a sticker just stuck to the page file and the registry; false (and the sticker
    // taken off the page again) when the disk does not hold it. The parent is then told.
    bool StickOnDisk(CSprite* stuck, int index);
    // Takes the sprite off the page and deletes it, its place redrawn.
    void RemoveWithRedraw(CSprite* sprite);
    // The page window that the view draws into; remembered from the last mouse message,
    // found under the main window otherwise.
    HWND PageWindow() const;

    CAnimDoc* m_Document = nullptr;
    CPageViewHost* m_Host = nullptr;
    CCursorState* m_Cursor = nullptr;
    StickersUsed* m_Registry = nullptr;
    int m_GrabX = 0;
    int m_GrabY = 0;
    HWND m_PageWindow = nullptr;
};
