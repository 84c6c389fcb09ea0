#pragma once
// The page view: composes the document's background and sprites in the off-screen buffer,
// and is the face of the page's play: it reports the page window's messages to the play
// (page/PagePlayer.h) and carries out what the play asks (page/PageFace.h).
#include <windows.h>

#include "page/Carry.h"
#include "page/PageFace.h"
#include "page/PagePlayer.h"
#include "page/PageView.h"
#include "render/OffScreenBufferView.h"
#include "render/PageCues.h"
#include "render/Sprite.h"
#include "ui/FloatingPicture.h"

class CAnimDoc;
class CCursorState;
class CPageViewHost;
class CSprite;

class CAnimView : public COffScreenBufferView, public CPageView, public CPageFace {
  public:
    CAnimView() = default;
    ~CAnimView() override = default;

    void Render(const Rect* clip) override;
    virtual void SetDocument(CAnimDoc* document) { m_Document = document; }
    // The screen that holds the page; set once at start-up.
    void SetHost(CPageViewHost* host) { m_Host = host; }
    // The album's pointer, hidden while a sticker hangs on it; set once at start-up.
    void SetCursorState(CCursorState* cursor) { m_Cursor = cursor; }
    // The page's play, which decides what every message means; set once at start-up.
    void SetPlayer(CPagePlayer* player) { m_Player = player; }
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
    bool IsDragging() const override { return m_Player->Carry().dragging; }
    CSprite* GetCapturedSprite() const override { return m_Player->Carry().sprite; }
    CUpdateRectTarget* GetUpdateTarget() override { return this; }

    // Sticker button id (a command id) is picked; its sticker is taken next.
    void PickButton(int id);
    // The picked sticker button, or CARRY_NO_BUTTON.
    int GetPickedButton() const { return m_Player->Carry().button; }
    // The picked sticker button is given up: it pops up again.
    void ReleaseStickerButton();
    // The sticker hangs on the pointer at (x, y), taken by a click or by pulling it out of
    // its button with the button held; time is the message time of the pick.
    void Take(HWND window, int x, int y, CSprite* sprite, bool held, uint32_t time);
    void RemoveAllSprites();
    void Refresh();

    int GetGrabX() const { return m_Player->GrabX(); }
    int GetGrabY() const { return m_Player->GrabY(); }

    // The page's cues (AnimViewCues.cpp): the home that lights up while the hanging sticker
    // is close enough to stick, the sticker that flies back to its button after a miss,
    // and the sparkles and the star of a page just filled. They run on a timer of the page
    // window.
    void OnTimer(HWND window, UINT_PTR timer);
    // Ends every cue at once (a new page, clear all).
    void StopCues();
    // Page (from 0) is shown after a turn: the cues end, the way and the marks follow.
    void PageTurned(int page);
    bool IsHomeLit() const { return m_Player->IsHomeLit(); }
    bool IsFlyingBack() const { return m_Player->Carry().mode == CARRY_FLYING; }
    bool IsSparkling() const { return m_Player->IsSparkling(); }
    CarryMode GetCarryMode() const { return m_Player->Carry().mode; }
    // The window that shows a flight above the page and the frame.
    const CFloatingPicture& GetFlightPicture() const { return m_FlightPicture; }
    static constexpr UINT_PTR CUE_TIMER = 0x4355;

    // CPageFace
    void Redraw(const Rect& rect) override { AddUpdateRect(rect); }
    void RedrawAll() override;
    void UpdateNow() override { Update(m_MessageWindow); }
    void Capture() override;
    void LetGo() override;
    void ShowArrow() override;
    void KeepPointer() override;
    void PointerTo(int32_t x, int32_t y) override;
    void Sound(int32_t id) override;
    bool ShowFlight(const CImage24& picture, ColourValue key) override;
    void PlaceFlight(const Rect& album) override;
    void HideFlight() override { m_FlightPicture.Hide(); }
    bool ShowStar(CuePoint* size) override;
    void PlaceStar(const Rect& album) override;
    void HideStar() override { m_StarPicture.Hide(); }
    void StartCueTimer() override;
    void StopCueTimer() override;
    void PopUpButton(int32_t id) override;
    void StickerStuck() override;
    void RedrawWay() override;
    void RedrawMarks() override;
    void RedrawPageLabel() override;
    void AlbumNotSaved() override;

  private:
    // The window whose message is being reported; the effects it brings act on it.
    void From(HWND window) { m_MessageWindow = window; }
    // The page window that the view draws into; remembered from the last mouse message,
    // found under the main window otherwise.
    HWND PageWindow() const;

    CFloatingPicture m_FlightPicture;
    CFloatingPicture m_StarPicture;
    CImage24 m_Star;
    bool m_StarMade = false;

    CAnimDoc* m_Document = nullptr;
    CPageViewHost* m_Host = nullptr;
    CCursorState* m_Cursor = nullptr;
    CPagePlayer* m_Player = nullptr;
    HWND m_PageWindow = nullptr;
    HWND m_MessageWindow = nullptr;
};
