#pragma once
// The page view: composes the document's background and sprites in the off-screen buffer,
// and runs the one interaction of the page, a sticker hanging on the mouse until it is
// stuck at its home or thrown away.
#include <windows.h>

#include "page/PageView.h"
#include "render/OffScreenBufferView.h"
#include "render/PageCues.h"
#include "render/Sprite.h"

#include <memory>

class CAnimDoc;
class CPageViewHost;
class CSprite;

class CAnimView : public COffScreenBufferView, public CPageView {
  public:
    CAnimView() = default;
    ~CAnimView() override = default;

    void Render(const Rect* clip) override;
    virtual void SetDocument(CAnimDoc* document) { m_Document = document; }
    // The screen that holds the page; set once at start-up.
    void SetHost(CPageViewHost* host) { m_Host = host; }
    virtual void OnLButtonDown(HWND window, UINT flags, int x, int y);
    virtual void OnRButtonDown(HWND window, UINT flags, int x, int y);
    virtual void OnMouseMove(HWND window, UINT flags, int x, int y);
    void OnLButtonUp() {}
    // The page window lost the mouse (another window took it, the album went to the back):
    // a hanging sticker cannot follow it any more and goes back to its sheet.
    void OnCaptureLost(HWND window);

    // CPageView
    int NewBackground(void* mainWindow, CImage24* background) override;
    void OnSpriteAdded(CSprite* sprite) override;
    bool IsDragging() const override { return m_Dragging != 0; }
    CSprite* GetCapturedSprite() const override { return m_CapturedSprite; }
    CUpdateRectTarget* GetUpdateTarget() override { return this; }

    void StartDrag(HWND window, int x, int y, CSprite* sprite);
    void EndDrag(HWND window);
    void CancelDrag(HWND window);
    // Sends a hanging sticker back to its sheet: removed, drag ended, pointer back, and the
    // picked sticker button released when asked.
    void AbandonDrag(HWND window, bool releaseButton);
    void RemoveSprite(CSprite* sprite);
    void RemoveAllSprites();
    void Refresh();

    int GetGrabX() const { return m_GrabX; }
    int GetGrabY() const { return m_GrabY; }

    // The page's cues (AnimViewCues.cpp): the home that lights up while the hanging sticker
    // is close enough to stick, the sticker that flies back to its button after a miss,
    // and the sparkles over a page just filled. They run on a timer of the page window.
    void OnTimer(HWND window, UINT_PTR timer);
    // Ends every cue at once (a new page, clear all).
    void StopCues();
    bool IsHomeLit() const { return m_HomeLit; }
    bool IsFlyingBack() const { return m_Flying != nullptr; }
    bool IsSparkling() const { return m_Sparkling; }
    static constexpr UINT_PTR CUE_TIMER = 0x4355;

  private:
    void ShowHomeCue();
    void HideHomeCue();
    // Takes the missed sticker off the page and sends it back toward its button.
    void FlyBack(HWND window);
    // Starts the reward when sticking index has filled the current page.
    void CelebrateIfFilled(HWND window, int index);
    void DrawCues(CImage24* buffer, const Rect& clip);
    void StartCueTimer(HWND window);

    std::unique_ptr<CImage24> m_HomeGlow;
    int32_t m_GlowIndex = -1;
    Rect m_GlowRect;
    bool m_HomeLit = false;
    std::unique_ptr<CSprite> m_Flying;
    CuePoint m_FlyFrom = {0, 0};
    CuePoint m_FlyTo = {0, 0};
    DWORD m_FlyStart = 0;
    bool m_Sparkling = false;
    bool m_RewardSoundDue = false;
    DWORD m_SparkleStart = 0;
    int32_t m_SparkleElapsed = 0;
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
    int m_Dragging = 0;
    CSprite* m_CapturedSprite = nullptr;
    int m_GrabX = 0;
    int m_GrabY = 0;
    HWND m_PageWindow = nullptr;
};

// The page document and its view, linked at start-up.
extern CAnimView AnimView;
extern CAnimDoc AnimDoc;
