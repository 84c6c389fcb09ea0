#pragma once
// The sprites of the page in drawing order: sorted by ascending depth, the front (smallest
// depth) nearest the viewer and drawn last. The list owns its sprites, observes them, turns
// depth changes into reordering and visible changes into update rectangles.

#include "render/Sprite.h"
#include "render/UpdateRects.h"

#include <cstddef>
#include <vector>

// Stickers are renumbered from this depth, front to back, after every Add.
constexpr int32_t SPRITE_FIRST_STICKER_DEPTH = 11;

class CSpriteList {
  public:
    CSpriteList();
    virtual ~CSpriteList();
    CSpriteList(const CSpriteList&) = delete;
    CSpriteList& operator=(const CSpriteList&) = delete;

    // Where update rectangles go (the view); none until the view is linked.
    void SetRedrawTarget(CUpdateRectTarget* target) { m_Observer.m_Target = target; }
    CUpdateRectTarget* GetRedrawTarget() const { return m_Observer.m_Target; }

    // Takes ownership; always true.
    bool Add(CSprite* sprite);
    // Gives the sprite back to the caller, observer cleared; null when not held.
    CSprite* Remove(CSprite* sprite);
    void Reorder(CSprite* sprite);
    // Deletes every sprite.
    void Clear();
    int GetCount() const { return static_cast<int>(m_Sprites.size()); }

    // Back to front: Last, then Previous until null. The list must not change meanwhile.
    CSprite* Last();
    CSprite* Previous();
    CSprite* Front() const { return m_Sprites.empty() ? nullptr : m_Sprites.front(); }

    // Sends a rectangle to the redraw target, if there is one.
    void AddUpdateRect(const Rect& rect);

    void OnSpriteChanged(CSprite* sprite, int flags, const Rect* first, const Rect* second);

  private:
    class Observer : public CSpriteObserver {
      public:
        explicit Observer(CSpriteList* list) : m_List(list) {}
        void OnSpriteChanged(CSprite* sprite, int flags, const Rect* first,
                             const Rect* second) override {
            m_List->OnSpriteChanged(sprite, flags, first, second);
        }
        CSpriteList* m_List;
        CUpdateRectTarget* m_Target = nullptr;
    };

    std::vector<CSprite*> m_Sprites; // front first
    std::size_t m_BackCursor = 0;    // index just behind the next sprite to return
    Observer m_Observer;
};
