#pragma once
// What the page document and the sticker placement need from the page view, without the
// platform: windows are passed through as opaque pointers (the main window's HWND).

class CImage24;
class CSprite;
class CUpdateRectTarget;

class CPageView {
  public:
    // Makes the composition buffer for a new background; 1 on success, 0 on failure.
    virtual int NewBackground(void* mainWindow, CImage24* background) = 0;
    // A sprite was added to the document's list: its area must be redrawn.
    virtual void OnSpriteAdded(CSprite* sprite) = 0;
    virtual bool IsDragging() const = 0;
    // The sticker hanging on the mouse, or null.
    virtual CSprite* GetCapturedSprite() const = 0;
    // Where the sprite list sends its update rectangles.
    virtual CUpdateRectTarget* GetUpdateTarget() = 0;

  protected:
    ~CPageView() = default;
};
