#pragma once
// A rectangle of the page: left, top, right, bottom as signed 32-bit numbers, right and
// bottom outside. Intersection and union follow the platform's rectangle functions exactly:
// an empty rectangle takes part in neither, and an empty intersection means no overlap.

#include <algorithm>
#include <cstdint>

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

constexpr Rect MakeRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Rect r;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return r;
}

constexpr bool RectIsEmpty(const Rect& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

// The common part of a and b into out; false (and out all zero) when they share no area.
inline bool RectIntersect(Rect* out, const Rect& a, const Rect& b) {
    if (RectIsEmpty(a) || RectIsEmpty(b) || a.left >= b.right || b.left >= a.right ||
        a.top >= b.bottom || b.top >= a.bottom) {
        *out = Rect();
        return false;
    }
    *out = MakeRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom));
    return true;
}

constexpr bool RectOverlaps(const Rect& a, const Rect& b) {
    return !RectIsEmpty(a) && !RectIsEmpty(b) && a.left < b.right && b.left < a.right &&
           a.top < b.bottom && b.top < a.bottom;
}

// The smallest rectangle enclosing a and b into out; an empty one is ignored, and false
// (out all zero) when both are empty.
inline bool RectUnion(Rect* out, const Rect& a, const Rect& b) {
    const bool aEmpty = RectIsEmpty(a);
    const bool bEmpty = RectIsEmpty(b);
    if (aEmpty && bEmpty) {
        *out = Rect();
        return false;
    }
    if (aEmpty) {
        *out = b;
        return true;
    }
    if (bEmpty) {
        *out = a;
        return true;
    }
    *out = MakeRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom));
    return true;
}
