#pragma once
// The rectangles of the composition buffer that must be composed and shown again. A new
// rectangle that shares area with the newest one is merged into it; otherwise it becomes the
// newest. The storage is kept between updates, so a steady drag allocates nothing.

#include "base/Rect.h"

#include <cstddef>
#include <vector>

// Whatever receives update rectangles: the off-screen buffer view.
class CUpdateRectTarget {
  public:
    virtual void AddUpdateRect(const Rect& rect) = 0;

  protected:
    ~CUpdateRectTarget() = default;
};

class CUpdateRects {
  public:
    CUpdateRects();
    void Add(const Rect& rect);
    void Clear() { m_Rects.clear(); }
    bool IsEmpty() const { return m_Rects.empty(); }
    std::size_t GetCount() const { return m_Rects.size(); }
    // Newest first: index 0 is the newest rectangle.
    const Rect& GetNewest(std::size_t index) const { return m_Rects[m_Rects.size() - 1 - index]; }
    template <class F> void ForEachNewestFirst(F&& f) const {
        for (auto it = m_Rects.rbegin(); it != m_Rects.rend(); ++it)
            f(*it);
    }

  private:
    std::vector<Rect> m_Rects; // oldest at the front, newest at the back
};
