/*
 * Lays a rounded rectangle out as a chain of short straight pieces and cuts it at a share of its
 * length, so the ring grows evenly along edges and corners. WholeRing works in doubles and
 * RingPath rounds only the points it hands out, so rounding does not disturb the measured lengths.
 * RingBounds has to keep covering a line of shape.width drawn along that path.
 */
#include "ui/RingPath.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr int ARC_STEPS = 8; // points on each quarter circle

struct Point {
    double x, y;
};

// The whole ring, from the middle of the top edge clockwise back to it.
std::vector<Point> WholeRing(const Rect& picture, const RingShape& shape) {
    const double left = picture.left - shape.margin, top = picture.top - shape.margin;
    const double right = picture.right + shape.margin, bottom = picture.bottom + shape.margin;
    // Capped at half the shorter side so that neighbouring arcs may meet but not cross; a negative
    // radius becomes 0 and each arc shrinks to its corner point.
    const double r = std::max(
        0.0, std::min({static_cast<double>(shape.radius), (right - left) / 2, (bottom - top) / 2}));
    // Corner centres, clockwise from the top right, each with the angle its arc starts at
    // (y grows downwards, so clockwise on the screen is a growing angle).
    const struct {
        double cx, cy, from;
    } corners[] = {{right - r, top + r, -PI / 2},
                   {right - r, bottom - r, 0},
                   {left + r, bottom - r, PI / 2},
                   {left + r, top + r, PI}};
    std::vector<Point> points{{(left + right) / 2, top}};
    for (const auto& c : corners)
        for (int s = 0; s <= ARC_STEPS; ++s) {
            // The top right arc runs from (right - r, top) at s = 0 to (right, top + r) at s = 8;
            // the straight edges are simply the gaps between one arc's end and the next one's
            // start.
            const double a = c.from + PI / 2 * s / ARC_STEPS;
            points.push_back({c.cx + r * std::cos(a), c.cy + r * std::sin(a)});
        }
    points.push_back(points.front());
    return points;
}

RingPoint Rounded(const Point& p) {
    return {static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(p.y))};
}
} // namespace

std::vector<RingPoint> RingPath(const Rect& picture, const RingShape& shape, double fill) {
    std::vector<RingPoint> out;
    // Put this way round, the test also turns away a fill that is not a number.
    if (!(fill > 0) || RectIsEmpty(picture))
        return out;
    const std::vector<Point> ring = WholeRing(picture, shape);
    double total = 0;
    for (size_t i = 1; i < ring.size(); ++i)
        total += std::hypot(ring[i].x - ring[i - 1].x, ring[i].y - ring[i - 1].y);
    out.push_back(Rounded(ring[0]));
    if (fill >= 1) {
        for (size_t i = 1; i < ring.size(); ++i)
            out.push_back(Rounded(ring[i]));
        return out;
    }
    double left = fill * total;
    for (size_t i = 1; i < ring.size() && left > 0; ++i) {
        const double step = std::hypot(ring[i].x - ring[i - 1].x, ring[i].y - ring[i - 1].y);
        // A step of no length, as at corners of radius 0, is taken here, so the division below has
        // a step above 0.
        if (step <= left) {
            out.push_back(Rounded(ring[i]));
            left -= step;
            continue;
        }
        // With 30 left of a step of 40, t is 0.75 and the path ends three quarters along it.
        const double t = left / step;
        out.push_back(Rounded({ring[i - 1].x + (ring[i].x - ring[i - 1].x) * t,
                               ring[i - 1].y + (ring[i].y - ring[i - 1].y) * t}));
        break;
    }
    return out;
}

Rect RingBounds(const Rect& picture, const RingShape& shape) {
    // The default shape gives 7 + 3 + 1 = 11; an odd width has its half rounded up.
    const int32_t reach = shape.margin + (shape.width + 1) / 2 + 1;
    return MakeRect(picture.left - reach, picture.top - reach, picture.right + reach,
                    picture.bottom + reach);
}
