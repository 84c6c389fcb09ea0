#include "ui/HoldRing.h"

#include "base/GdiHandles.h"

#include <algorithm>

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
    const DWORD radius = static_cast<DWORD>(size / 2 - band);
    const float sweep = -360.0f * static_cast<float>(std::min(filled, 1000)) / 1000.0f;
    const struct {
        COLORREF colour;
        int width;
        float sweep;
    } strokes[] = {{RGB(255, 255, 255), band + 2, -360.0f}, {RGB(240, 170, 0), band, sweep}};
    for (const auto& stroke : strokes) {
        const CGdiObject<HPEN> pen(CreatePen(PS_SOLID, stroke.width, stroke.colour));
        const CSelectedObject selected(dc, pen.Get());
        MoveToEx(dc, cx, cy - static_cast<int>(radius), nullptr);
        AngleArc(dc, cx, cy, radius, 90.0f, stroke.sweep);
    }
}
