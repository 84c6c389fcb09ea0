#include "render/UpdateRects.h"

// A drag adds two rectangles a move; a few dozen cover a busy frame.
CUpdateRects::CUpdateRects() {
    m_Rects.reserve(64);
}

void CUpdateRects::Add(const Rect& rect) {
    if (!m_Rects.empty() && RectOverlaps(m_Rects.back(), rect)) {
        RectUnion(&m_Rects.back(), m_Rects.back(), rect);
        return;
    }
    m_Rects.push_back(rect);
}
