/*
 * Builds numbers from single bytes with shifts, so neither the processor's byte order nor the
 * buffer's alignment matters.
 */
#include "base/LittleEndian.h"

uint32_t ReadLE32(const unsigned char* b) {
    // Widened first: a shift by 24 could otherwise reach an int's sign bit.
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

uint16_t ReadLE16(const unsigned char* b) {
    return uint16_t(b[0] | b[1] << 8);
}

void WriteLE32(unsigned char* b, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<unsigned char>(value >> (8 * i));
}

void AppendLE16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void AppendLE32(std::vector<uint8_t>& out, uint32_t value) {
    // 0x12345678 is added as 78 56 34 12.
    AppendLE16(out, value & 0xFFFF);
    AppendLE16(out, value >> 16);
}
