#pragma once
// The generated data set read as the program reads it, for the tests that check it.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace dataset {

constexpr uint32_t MAGENTA = 0x00FF00FF;
constexpr uint32_t WHITE = 0x00FFFFFF;

inline std::string DatasetPath(const std::string& relative) {
    std::string path = PASTELLE_DATASET_DIR;
    for (char c : relative)
        path += c == '\\' ? '/' : c;
    return path;
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
inline uint32_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8;
}

// A data picture read as the program reads it; pixels as 0x00BBGGRR, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Fails the test (and returns an empty picture) unless the file has the exact K2 layout.
inline Picture Load(const std::string& relative, const char signature[2] = "K2") {
    SCOPED_TRACE(relative);
    const std::vector<uint8_t> b = ReadBytes(DatasetPath(relative));
    Picture p;
    if (b.size() < 54) {
        ADD_FAILURE() << "missing or short";
        return p;
    }
    EXPECT_EQ(b[0], signature[0]);
    EXPECT_EQ(b[1], signature[1]);
    EXPECT_EQ(Le32(b, 10), 54u);
    EXPECT_EQ(Le32(b, 14), 40u);
    const int32_t w = static_cast<int32_t>(Le32(b, 18)), h = static_cast<int32_t>(Le32(b, 22));
    EXPECT_EQ(Le16(b, 26), 1u);
    EXPECT_EQ(Le16(b, 28), 24u);
    EXPECT_EQ(Le32(b, 30), 0u);
    const size_t stride = (3 * static_cast<size_t>(w) + 3) / 4 * 4;
    if (w <= 0 || h <= 0 || b.size() != 54 + stride * h) {
        ADD_FAILURE() << "bad size " << w << " x " << h << " in " << b.size() << " bytes";
        return p;
    }
    p.width = w;
    p.height = h;
    p.pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &b[54 + stride * (h - 1 - y)];
        for (int x = 0; x < w; ++x)
            p.pixels[static_cast<size_t>(y) * w + x] =
                row[3 * x + 2] | row[3 * x + 1] << 8 | row[3 * x] << 16;
    }
    return p;
}

} // namespace dataset
