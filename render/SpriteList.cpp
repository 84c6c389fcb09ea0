/*
 * Owns the sprites it holds, keeps them sorted by depth and turns their change reports into update
 * rectangles for a target. Each Add numbers the depths above the fixed ones afresh, so a sticker's
 * depth is its place in the stack. Last and Previous walk from the highest depth down through one
 * shared cursor, so two such walks cannot overlap.
 */
#include "render/SpriteList.h"

#include "base/Log.h"

#include <algorithm>

CSpriteList::CSpriteList() : m_Observer(this) {
    m_Sprites.reserve(256);
}

CSpriteList::~CSpriteList() {
    Clear();
}

bool CSpriteList::Add(CSprite* sprite) {
    sprite->SetObserver(&m_Observer);
    const auto byDepth = [](const CSprite* a, const CSprite* b) {
        return a->GetDepth() < b->GetDepth();
    };
    // The list is kept sorted, so the newcomer goes in front of the sprites of its depth and
    // deeper in one step; a full page loads in linear time per sticker, not a sort each.
    if (!std::is_sorted(m_Sprites.begin(), m_Sprites.end(), byDepth))
        std::stable_sort(m_Sprites.begin(), m_Sprites.end(), byDepth);
    m_Sprites.insert(std::lower_bound(m_Sprites.begin(), m_Sprites.end(), sprite, byDepth),
                     sprite);
    // A newcomer with the depth of an existing sticker takes that number, and that sticker and
    // those after it move up by one. The quiet setter is needed: SetDepth would report back and
    // call Reorder in the middle of this loop.
    int32_t depth = SPRITE_FIRST_STICKER_DEPTH;
    for (CSprite* s : m_Sprites)
        if (s->GetDepth() > SPRITE_MAX_FIXED_DEPTH)
            s->SetDepthQuiet(depth++);
    return true;
}

CSprite* CSpriteList::Remove(CSprite* sprite) {
    const auto it = std::find(m_Sprites.begin(), m_Sprites.end(), sprite);
    if (it == m_Sprites.end())
        return nullptr;
    m_Sprites.erase(it);
    // Ownership passes to the caller here, and later changes of the sprite no longer reach the
    // list.
    sprite->SetObserver(nullptr);
    return sprite;
}

// The sprite may end with another depth than it asked for: 500 puts it last, and Add then gives it
// the next number in the row.
void CSpriteList::Reorder(CSprite* sprite) {
    if (Remove(sprite) != nullptr)
        Add(sprite);
    else
        WriteLog("CSpriteList::Reorder(): Unable to find sprite");
}

void CSpriteList::Clear() {
    // Taken out first, so a sprite's destructor never sees itself in the list.
    std::vector<CSprite*> sprites;
    sprites.swap(m_Sprites);
    for (CSprite* s : sprites)
        delete s;
    // Swaps the emptied storage back in, so the reserved room is kept for the next page.
    m_Sprites.swap(sprites);
    m_Sprites.clear();
    m_BackCursor = 0;
}

CSprite* CSpriteList::Last() {
    m_BackCursor = m_Sprites.size();
    return Previous();
}

CSprite* CSpriteList::Previous() {
    // Removing sprites during a walk can leave the cursor beyond the end; the walk then stops with
    // null.
    if (m_BackCursor == 0 || m_BackCursor > m_Sprites.size()) {
        m_BackCursor = 0;
        return nullptr;
    }
    return m_Sprites[--m_BackCursor];
}

void CSpriteList::AddUpdateRect(const Rect& rect) {
    if (m_Observer.m_Target != nullptr)
        m_Observer.m_Target->AddUpdateRect(rect);
}

void CSpriteList::OnSpriteChanged(CSprite* sprite, int flags, const Rect* first,
                                  const Rect* second) {
    // One kind of change is handled per report, depth first; further flags in the same call have
    // no effect.
    if (flags & SPRITE_DEPTH_CHANGED) {
        Reorder(sprite);
        if (first != nullptr)
            AddUpdateRect(*first);
    } else if (flags & SPRITE_MOVED) {
        if (first != nullptr)
            AddUpdateRect(*first);
        if (second != nullptr)
            AddUpdateRect(*second);
    } else if (flags & (SPRITE_FRAME_CHANGED | SPRITE_REDRAW)) {
        if (first != nullptr)
            AddUpdateRect(*first);
    }
}
