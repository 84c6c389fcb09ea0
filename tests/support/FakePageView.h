#pragma once
// A page view without a window: it records the update rectangles and the backgrounds it is
// given, and can pretend a sticker hangs on the mouse.

#include "page/PageView.h"
#include "render/Sprite.h"
#include "render/UpdateRects.h"

class CFakePageView : public CPageView, public CUpdateRectTarget {
  public:
    int NewBackground(void*, CImage24* background) override {
        ++newBackgrounds;
        lastBackground = background;
        Rect whole;
        background->GetRect(&whole);
        AddUpdateRect(whole);
        return backgroundResult;
    }
    void OnSpriteAdded(CSprite* sprite) override {
        Rect r;
        sprite->GetRect(&r);
        sprite->RequestRedraw(r);
    }
    bool IsDragging() const override { return dragging; }
    CSprite* GetCapturedSprite() const override { return captured; }
    CUpdateRectTarget* GetUpdateTarget() override { return this; }
    void AddUpdateRect(const Rect& rect) override { rects.Add(rect); }

    int newBackgrounds = 0;
    int backgroundResult = 1;
    CImage24* lastBackground = nullptr;
    bool dragging = false;
    CSprite* captured = nullptr;
    CUpdateRects rects;
};
