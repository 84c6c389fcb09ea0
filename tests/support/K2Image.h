#pragma once
// Image files of the album's own form made in memory: a "K2" file header, a 40-byte info
// header and bottom-up 24-bit rows padded to 4 bytes. Tests change single fields to make
// bad files.

#include "files/FileManager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace k2 {

inline void Put16(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}
inline void Put32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Offsets of the fields tests change.
constexpr size_t PIXEL_OFFSET = 10, INFO_SIZE = 14, WIDTH = 18, HEIGHT = 22, BIT_COUNT = 28,
                 COMPRESSION = 30;

// colourAt(x, y) gives 0x00BBGGRR for pixel (x, y), rows from the top.
inline std::vector<unsigned char> Make(int width, int height,
                                       const std::function<uint32_t(int, int)>& colourAt) {
    const int stride = (3 * width + 3) & ~3;
    std::vector<unsigned char> b(54 + static_cast<size_t>(stride) * height, 0);
    b[0] = 'K';
    b[1] = '2';
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    Put32(b, PIXEL_OFFSET, 54);
    Put32(b, INFO_SIZE, 40);
    Put32(b, WIDTH, static_cast<uint32_t>(width));
    Put32(b, HEIGHT, static_cast<uint32_t>(height));
    Put16(b, 26, 1);
    Put16(b, BIT_COUNT, 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t c = colourAt(x, y);
            unsigned char* p = &b[54 + static_cast<size_t>(height - 1 - y) * stride + 3 * x];
            p[0] = static_cast<unsigned char>(c >> 16);
            p[1] = static_cast<unsigned char>(c >> 8);
            p[2] = static_cast<unsigned char>(c);
        }
    return b;
}

inline std::vector<unsigned char> Solid(int width, int height, uint32_t colour) {
    return Make(width, height, [colour](int, int) { return colour; });
}

constexpr size_t PLANE_COUNT = 26;

// A picture of any depth with zeroed pixels: a whole colour table of grey steps for 8 bits or
// fewer, rows of ceil(width * bitCount / 32) * 4 bytes.
inline std::vector<unsigned char> Blank(int width, int height, int bitCount) {
    const size_t entries = bitCount <= 8 ? size_t(1) << bitCount : 0;
    const size_t offset = 54 + 4 * entries;
    const size_t stride = ((size_t(width) * bitCount + 31) / 32) * 4;
    std::vector<unsigned char> b(offset + stride * height, 0);
    b[0] = 'K';
    b[1] = '2';
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    Put32(b, PIXEL_OFFSET, static_cast<uint32_t>(offset));
    Put32(b, INFO_SIZE, 40);
    Put32(b, WIDTH, static_cast<uint32_t>(width));
    Put32(b, HEIGHT, static_cast<uint32_t>(height));
    Put16(b, PLANE_COUNT, 1);
    Put16(b, BIT_COUNT, static_cast<uint32_t>(bitCount));
    for (size_t i = 0; i < entries; ++i)
        b[54 + 4 * i] = b[55 + 4 * i] = b[56 + 4 * i] =
            static_cast<unsigned char>(i * 255 / entries);
    return b;
}

} // namespace k2

// A CFile over bytes in memory, for the readers.
class CMemoryFile : public CFile {
  public:
    explicit CMemoryFile(std::vector<unsigned char> bytes) : m_Bytes(std::move(bytes)) {}
    int OpenForRead(const char*) override { return 1; }
    int OpenForWrite(const char*) override { return 0; }
    bool Close() override { return true; }
    bool Read(void* buffer, int32_t count, int32_t* got = nullptr) override {
        const size_t left = m_Bytes.size() - m_Position;
        const size_t n = count < 0 ? 0 : std::min(left, static_cast<size_t>(count));
        if (n > 0)
            std::memcpy(buffer, m_Bytes.data() + m_Position, n);
        m_Position += n;
        if (got != nullptr)
            *got = static_cast<int32_t>(n);
        return true;
    }
    bool Seek(int32_t, int) override { return false; }
    int32_t GetPosition() override { return static_cast<int32_t>(m_Position); }
    int32_t GetSize() override { return static_cast<int32_t>(m_Bytes.size()); }
    bool Write(const void*, int32_t, int32_t*) override { return false; }

  private:
    std::vector<unsigned char> m_Bytes;
    size_t m_Position = 0;
};
