/*
 * Lays the star over a device context with a mask and two raster operations, and runs that same
 * drawing into a memory section to get the star as a keyed picture. The bitmaps are loaded anew on
 * each call, so nothing is carried from one call to the next.
 */
#include "render/PageStar.h"

#include "base/GdiHandles.h"

#include <cstring>

namespace {
HBITMAP LoadResourceBitmap(const char* name) {
    return static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}
} // namespace

bool DrawPageStar(HDC dc, int x, int y) {
    CBitmapHandle star(LoadResourceBitmap("PageStar"));
    CBitmapHandle mask(LoadResourceBitmap("PageStarMask"));
    // Both are checked before the first copy, so a missing one cannot leave a hole cut by the mask
    // alone.
    if (star.Get() == nullptr || mask.Get() == nullptr)
        return false;
    BITMAP size{};
    // The star's size serves for the mask too, so the two pictures must be equally large.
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

bool MakePageStarPicture(CImage24* out) {
    CBitmapHandle star(LoadResourceBitmap("PageStar"));
    if (star.Get() == nullptr)
        return false;
    BITMAP size{};
    GetObjectA(star.Get(), sizeof size, &size);
    const int32_t w = size.bmWidth, h = size.bmHeight;
    // From here on out has its new size even if a later step fails; its pixels count only when the
    // result is true.
    if (w <= 0 || h <= 0 || !out->Create(w, h))
        return false;
    // Drawn the label's way onto magenta, in a section laid out as the picture's rows are.
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = w;
    // A positive height makes the section bottom-up, and the plain copy at the end relies on the
    // picture having the same row order and padding.
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = 24;
    void* bits = nullptr;
    CWindowDC screen(nullptr);
    CBitmapHandle section(CreateDIBSection(screen.Get(), reinterpret_cast<BITMAPINFO*>(&info),
                                           DIB_RGB_COLORS, &bits, nullptr, 0));
    if (section.Get() == nullptr || bits == nullptr)
        return false;
    {
        CMemoryDC memory(screen.Get(), section.Get());
        CGdiObject<HBRUSH> magenta(CreateSolidBrush(RGB(255, 0, 255)));
        const RECT all = {0, 0, w, h};
        FillRect(memory.Get(), &all, magenta.Get());
        if (!DrawPageStar(memory.Get(), 0, 0))
            return false;
        // GDI may hold drawing calls back in a batch; they must be finished before the section's
        // memory is read directly.
        GdiFlush();
    }
    std::memcpy(out->GetPixels(), bits, out->GetImageSize());
    return true;
}
