#include "render/PageStar.h"

#include "base/GdiHandles.h"

namespace {
HBITMAP LoadResourceBitmap(const char* name) {
    return static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}
} // namespace

bool DrawPageStar(HDC dc, int x, int y) {
    CBitmapHandle star(LoadResourceBitmap("PageStar"));
    CBitmapHandle mask(LoadResourceBitmap("PageStarMask"));
    if (star.Get() == nullptr || mask.Get() == nullptr)
        return false;
    BITMAP size{};
    GetObjectA(star.Get(), sizeof size, &size);
    // The mask keeps the label around the star and clears the star's place; the star, on
    // black, then fills that place.
    {
        CMemoryDC memory(dc, mask.Get());
        BitBlt(dc, x, y, size.bmWidth, size.bmHeight, memory.Get(), 0, 0, SRCAND);
    }
    CMemoryDC memory(dc, star.Get());
    BitBlt(dc, x, y, size.bmWidth, size.bmHeight, memory.Get(), 0, 0, SRCPAINT);
    return true;
}
