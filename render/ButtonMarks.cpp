#include "render/ButtonMarks.h"

#include "base/GdiHandles.h"

namespace {

const struct {
    const char* picture;
    const char* mask;
    int x, y; // where the picture sits on its button
} MARKS[] = {
    {"StickerMark", "StickerMarkMask", 0, 0},
    {"SheetMark", "SheetMarkMask", 35, 2},
    {"PageWayMark", "PageWayMarkMask", 0, 0},
    {"LabelWayMark", "LabelWayMarkMask", 0, 0},
};

HBITMAP LoadResourceBitmap(const char* name) {
    return static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

} // namespace

bool DrawButtonMark(HDC dc, ButtonMark mark, int x, int y) {
    const auto& m = MARKS[mark];
    CBitmapHandle picture(LoadResourceBitmap(m.picture));
    CBitmapHandle mask(LoadResourceBitmap(m.mask));
    if (dc == nullptr || picture.Get() == nullptr || mask.Get() == nullptr)
        return false;
    BITMAP size{};
    GetObjectA(picture.Get(), sizeof size, &size);
    // The mask keeps the face around the mark and clears the mark's place; the mark, on
    // black, then fills that place.
    {
        CMemoryDC memory(dc, mask.Get());
        BitBlt(dc, x + m.x, y + m.y, size.bmWidth, size.bmHeight, memory.Get(), 0, 0, SRCAND);
    }
    CMemoryDC memory(dc, picture.Get());
    BitBlt(dc, x + m.x, y + m.y, size.bmWidth, size.bmHeight, memory.Get(), 0, 0, SRCPAINT);
    return true;
}

void DimButtonFace(HDC dc, const RECT& rect) {
    // A checker of set bits: with white behind them and black in front, OR-ing the brush onto
    // the face whitens every other pixel and keeps the rest.
    static const WORD CHECKER[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    CBitmapHandle pattern(CreateBitmap(8, 8, 1, 1, CHECKER));
    if (dc == nullptr || pattern.Get() == nullptr)
        return;
    const CGdiObject<HBRUSH> brush(CreatePatternBrush(pattern.Get()));
    if (brush.Get() == nullptr)
        return;
    const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF back = SetBkColor(dc, RGB(255, 255, 255));
    {
        const CSelectedObject selected(dc, brush.Get());
        // Destination OR pattern.
        PatBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0x00FA0089);
    }
    SetBkColor(dc, back);
    SetTextColor(dc, text);
}
