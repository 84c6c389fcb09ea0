#pragma once
// A memory device context over a 32-bit top-down DIB section, for tests that draw and read
// the pixels back as colour values (0x00BBGGRR).
#include <windows.h>

#include <cstdint>

class CDrawSurface {
  public:
    CDrawSurface(int width, int height, uint32_t fill = 0x00123456) : m_Width(width) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_Bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_Bits = static_cast<uint32_t*>(bits);
        m_DC = CreateCompatibleDC(nullptr);
        m_Previous = SelectObject(m_DC, m_Bitmap);
        for (int i = 0; i < width * height; ++i)
            m_Bits[i] = ToPixel(fill);
    }
    ~CDrawSurface() {
        SelectObject(m_DC, m_Previous);
        DeleteDC(m_DC);
        DeleteObject(m_Bitmap);
    }
    CDrawSurface(const CDrawSurface&) = delete;
    CDrawSurface& operator=(const CDrawSurface&) = delete;

    HDC DC() const { return m_DC; }
    bool Ok() const { return m_Bits != nullptr && m_DC != nullptr; }
    // The colour value at (x, y), rows from the top.
    uint32_t At(int x, int y) const {
        GdiFlush();
        const uint32_t p = m_Bits[y * m_Width + x];
        return (p >> 16 & 0xFF) | (p & 0xFF00) | (p & 0xFF) << 16;
    }

  private:
    static uint32_t ToPixel(uint32_t c) {
        return (c >> 16 & 0xFF) | (c & 0xFF00) | (c & 0xFF) << 16;
    }

    HBITMAP m_Bitmap = nullptr;
    uint32_t* m_Bits = nullptr;
    HDC m_DC = nullptr;
    HGDIOBJ m_Previous = nullptr;
    int m_Width;
};
