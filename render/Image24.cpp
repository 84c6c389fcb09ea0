/*
 * Holds the memory of a 24-bit picture and finds single pixels in it. Create builds new zeroed
 * pixels and hands them to Adopt, while Attach points at memory that belongs to someone else; both
 * routes go through Free, so nothing of the earlier picture remains. Reading and painting a pixel
 * rest on PixelAddress, which turns a row counted from the top into the bottom-up row in memory.
 * Non-const access to the pixels drops the cached runs first, so that the next keyed copy works
 * them out afresh.
 */
#include "render/Image24.h"

#include "base/Log.h"
#include "render/Image24Runs.h"

#include <algorithm>
#include <new>
#include <utility>

// The result of Create is not passed on: after a bad size or a lack of memory the picture has
// width and height 0 and null pixels.
CImage24::CImage24(int32_t width, int32_t height) {
    Create(width, height);
}

CImage24::~CImage24() {
    Free();
}

std::unique_ptr<uint8_t[]> CImage24::AllocatePixels(uint32_t size) {
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size]());
}

// header must not be this picture's own m_Header, because Free empties that before the copy is
// taken.
void CImage24::Adopt(const ImageHeader& header, std::unique_ptr<uint8_t[]> pixels, uint32_t size) {
    Free();
    m_Header = header;
    m_OwnedPixels = std::move(pixels);
    m_Pixels = m_OwnedPixels.get();
    m_ImageSize = size;
}

void CImage24::Free() {
    DropRuns();
    m_Header.reset();
    m_Pixels = nullptr;
    m_OwnedPixels.reset();
    m_ImageSize = 0;
}

int CImage24::GetHeight() const {
    return m_Header ? m_Header->height : 0;
}

int CImage24::GetWidth() const {
    return m_Header ? m_Header->width : 0;
}

void CImage24::GetRect(Rect* out) const {
    *out = MakeRect(0, 0, GetWidth(), GetHeight());
}

int32_t CImage24::GetStride() const {
    return m_Header ? Image24Stride(m_Header->width) : 0;
}

bool CImage24::Create(int32_t width, int32_t height) {
    Free();
    if (width <= 0 || height <= 0 || width > IMAGE_MAX_SIDE || height > IMAGE_MAX_SIDE)
        return false;
    // For 32 by 32 the row takes (96 + 3) & ~3 = 96 bytes and the picture 3072. The side limit
    // tested above keeps the product within 32 bits.
    const uint32_t size =
        static_cast<uint32_t>(Image24Stride(width)) * static_cast<uint32_t>(height);
    std::unique_ptr<uint8_t[]> pixels = AllocatePixels(size);
    if (pixels == nullptr)
        return false;
    ImageHeader header{};
    header.size = DIB_INFO_HEADER_SIZE;
    header.width = width;
    header.height = height;
    header.planes = 1;
    header.bitCount = 24;
    Adopt(header, std::move(pixels), size);
    return true;
}

bool CImage24::Attach(const ImageHeader* header, uint8_t* pixels) {
    if (header == nullptr || pixels == nullptr)
        return false;
    const ImageHeader copy = *header; // the header may be this picture's own
    Free();
    m_Header = copy;
    m_Pixels = pixels;
    // A negative height gives size 0, and PixelAddress then returns null for every position.
    m_ImageSize = static_cast<uint32_t>(Image24Stride(copy.width)) *
                  static_cast<uint32_t>(std::max(copy.height, 0));
    return true;
}

const uint8_t* CImage24::PixelAddress(int x, int y) const {
    const int w = GetWidth();
    const int h = GetHeight();
    if (m_Pixels == nullptr || x < 0 || y < 0 || x >= w || y >= h)
        return nullptr;
    // In a picture 10 wide and 4 high a row takes 32 bytes, so pixel (2, 1) lies at (4 - 1 - 1) *
    // 32 + 3 * 2 = 70.
    return m_Pixels + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(Image24Stride(w)) +
           3 * static_cast<size_t>(x);
}

uint8_t* CImage24::PixelAddress(int x, int y) {
    DropRuns();
    return const_cast<uint8_t*>(static_cast<const CImage24*>(this)->PixelAddress(x, y));
}

const uint8_t* CImage24::MirroredPixelAddress(int x, int y) const {
    // Tested before the subtraction, which could overflow for an x far below zero.
    if (x < 0 || x >= GetWidth())
        return nullptr;
    return PixelAddress(GetWidth() - 1 - x, y);
}

uint8_t* CImage24::MirroredPixelAddress(int x, int y) {
    DropRuns();
    return const_cast<uint8_t*>(static_cast<const CImage24*>(this)->MirroredPixelAddress(x, y));
}

namespace {
// Memory holds blue first but a ColourValue has red lowest, so the bytes 10, 20, 30 become 30 +
// 256 * 20 + 65536 * 10 = 660510.
bool ColourAt(const uint8_t* p, ColourValue* colour) {
    *colour = 0;
    if (p == nullptr) {
        WriteLog("Out of range pixel coords");
        return false;
    }
    *colour = static_cast<ColourValue>(p[2]) | static_cast<ColourValue>(p[1]) << 8 |
              static_cast<ColourValue>(p[0]) << 16;
    return true;
}
} // namespace

bool CImage24::GetPixel(int x, int y, ColourValue* colour) const {
    return ColourAt(PixelAddress(x, y), colour);
}

void CImage24::SetPixel(int x, int y, ColourValue colour) {
    uint8_t* p = PixelAddress(x, y);
    if (p == nullptr)
        return;
    p[0] = static_cast<uint8_t>(colour >> 16);
    p[1] = static_cast<uint8_t>(colour >> 8);
    p[2] = static_cast<uint8_t>(colour);
}

bool CImage24::GetMirroredPixel(int x, int y, ColourValue* colour) const {
    return ColourAt(MirroredPixelAddress(x, y), colour);
}
