/*
 * Stores the hover state as a window property, set and removed by TrackHover from the button's
 * messages and read back by IsHovered. DrawHoverRing does not check it; that choice is the
 * caller's.
 */
#include "ui/HoverLook.h"

#include "base/GdiHandles.h"

namespace {
const char* const HOVER_PROPERTY = "PastelleHover";
constexpr int RING_WIDTH = 3;
constexpr int RING_ROUNDING = 18;
} // namespace

void TrackHover(HWND button, UINT message, WPARAM wParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        // While the left button is held, moves must not bring back the ring that the press has
        // just cleared.
        if ((wParam & MK_LBUTTON) || IsHovered(button))
            return;
        {
            TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, button, 0};
            // Without a leave notice nothing would clear the mark when the mouse goes, so none is
            // set.
            if (!TrackMouseEvent(&track))
                return;
        }
        SetPropA(button, HOVER_PROPERTY, reinterpret_cast<HANDLE>(1));
        InvalidateRect(button, nullptr, FALSE);
        return;
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_DESTROY:
        // A null result means there was no mark, hence nothing to repaint.
        if (RemovePropA(button, HOVER_PROPERTY) != nullptr && message != WM_DESTROY)
            InvalidateRect(button, nullptr, FALSE);
        return;
    default:
        return;
    }
}

bool IsHovered(HWND button) {
    return button != nullptr && GetPropA(button, HOVER_PROPERTY) != nullptr;
}

void DrawHoverRing(HDC dc, const RECT& bounds) {
    const CGdiObject<HPEN> pen(CreatePen(PS_SOLID, RING_WIDTH, HOVER_RING_COLOUR));
    if (pen.Get() == nullptr)
        return;
    const CSelectedObject ringPen(dc, pen.Get());
    const CSelectedObject noFill(dc, GetStockObject(NULL_BRUSH));
    // The pen is centred on the outline: keep all of it inside the button.
    RoundRect(dc, bounds.left + 1, bounds.top + 1, bounds.right - 1, bounds.bottom - 1,
              RING_ROUNDING, RING_ROUNDING);
}
