#pragma once
// Numbers of the files the album reads and writes byte by byte (its pictures, the plain
// archive of an album file), least significant byte first.

#include <cstdint>
#include <vector>

inline uint32_t ReadLE32(const unsigned char* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

inline uint16_t ReadLE16(const unsigned char* b) {
    return uint16_t(b[0] | b[1] << 8);
}

inline void WriteLE32(unsigned char* b, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The low 16 or 32 bits of value added at the end.
inline void AppendLE16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

inline void AppendLE32(std::vector<uint8_t>& out, uint32_t value) {
    AppendLE16(out, value & 0xFFFF);
    AppendLE16(out, value >> 16);
}
