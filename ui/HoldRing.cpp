/*
 * Draws two kinds of progress ring and takes one of them away again. The ring round a picture is a
 * point path from RingPath, stroked in album coordinates through CAlbumDC; erasing it means
 * repainting the window beneath, not drawing over it. The ring on a button's face is an arc in the
 * button's own pixels and is never erased here. Nothing is remembered between calls, so the caller
 * passes the current fill each time.
 */
#include "ui/HoldRing.h"

#include <algorithm>
#include <vector>

#include "base/GdiHandles.h"
#include "render/AlbumScreen.h"

namespace {
const COLORREF RING_TRACK = RGB(0xEF, 0xE0, 0xE8);
const COLORREF RING_FILL = RGB(0xFF, 0x8A, 0x1E);

// Fewer than two points make no line, so such a path draws nothing. The pen is declared before its
// selection, so the selection is destroyed first and the pen after it.
void Stroke(HDC dc, const std::vector<RingPoint>& path, COLORREF colour, int width) {
    if (path.size() < 2)
        return;
    std::vector<POINT> points;
    points.reserve(path.size());
    for (const RingPoint& p : path)
        points.push_back(POINT{p.x, p.y});
    CGdiObject<HPEN> pen(CreatePen(PS_SOLID, width, colour));
    if (!pen.Get())
        return;
    CSelectedObject selected(dc, pen.Get());
    Polyline(dc, points.data(), static_cast<int>(points.size()));
}
} // namespace

void DrawHoldRing(HWND window, const Rect& picture, double fill, const RingShape& shape) {
    CAlbumDC dc(window);
    if (dc.Get() == nullptr)
        return;
    // The full track goes first, because the filled part covers the same path and would vanish
    // under it.
    Stroke(dc.Get(), RingPath(picture, shape, 1.0), RING_TRACK, shape.width);
    Stroke(dc.Get(), RingPath(picture, shape, fill), RING_FILL, shape.width);
}

void EraseHoldRing(HWND window, const Rect& picture, const RingShape& shape) {
    const Rect bounds = RingBounds(picture, shape);
    // InvalidateRect wants the window's own client pixels, so the album corners go to the screen
    // first and then back into the window.
    POINT corners[2] = {AlbumClientToScreen(window, POINT{bounds.left, bounds.top}),
                        AlbumClientToScreen(window, POINT{bounds.right, bounds.bottom})};
    MapWindowPoints(nullptr, window, corners, 2);
    // One pixel more on each side: the scaled album blends across pixel edges.
    const RECT area = {corners[0].x - 1, corners[0].y - 1, corners[1].x + 1, corners[1].y + 1};
    InvalidateRect(window, &area, TRUE);
    UpdateWindow(window);
}

Rect AlbumRectInParent(HWND child) {
    const HWND parent = GetParent(child);
    if (AlbumScaled()) {
        const Rect own = AlbumRectOf(child), outer = AlbumRectOf(parent);
        return MakeRect(own.left - outer.left, own.top - outer.top, own.right - outer.left,
                        own.bottom - outer.top);
    }
    // Unscaled, the screen rectangle is mapped as two points into the parent's client area.
    RECT r = {};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return MakeRect(r.left, r.top, r.right, r.bottom);
}

void DrawHoldRing(HWND button, int filled) {
    if (filled <= 0)
        return;
    RECT client = {};
    GetClientRect(button, &client);
    const int size = std::min(client.right - client.left, client.bottom - client.top);
    if (size <= 8)
        return;
    const CWindowDC window(button);
    const HDC dc = window.Get();
    if (dc == nullptr)
        return;
    // A band a tenth of the button wide, just inside its edge: white under, gold filling.
    const int band = std::max(3, size / 10);
    const int cx = (client.left + client.right) / 2;
    const int cy = (client.top + client.bottom) / 2;
    // The pen straddles the radius: a size of 100 gives a band of 10 and a radius of 40, so the
    // white stroke, 12 wide, covers 34 to 46 and stays inside the edge at 50.
    const DWORD radius = static_cast<DWORD>(size / 2 - band);
    // AngleArc counts positive angles anticlockwise, hence the minus: 250 thousandths sweep -90
    // degrees, a quarter from the top. Above 1000 the ring stays full.
    const float sweep = -360.0f * static_cast<float>(std::min(filled, 1000)) / 1000.0f;
    const struct {
        COLORREF colour;
        int width;
        float sweep;
    } strokes[] = {{RGB(255, 255, 255), band + 2, -360.0f}, {RGB(240, 170, 0), band, sweep}};
    for (const auto& stroke : strokes) {
        const CGdiObject<HPEN> pen(CreatePen(PS_SOLID, stroke.width, stroke.colour));
        const CSelectedObject selected(dc, pen.Get());
        // AngleArc joins the current position to the arc's start with a line, so the position is
        // put on that start first.
        MoveToEx(dc, cx, cy - static_cast<int>(radius), nullptr);
        AngleArc(dc, cx, cy, radius, 90.0f, stroke.sweep);
    }
}
