#pragma once
// Numbers of the files the album reads and writes byte by byte (its pictures, the plain
// archive of an album file), least significant byte first.

#include <cstdint>
#include <vector>

uint32_t ReadLE32(const unsigned char* bytes);
uint16_t ReadLE16(const unsigned char* bytes);
void WriteLE32(unsigned char* bytes, uint32_t value);
// The low 16 or 32 bits of value added at the end.
void AppendLE16(std::vector<uint8_t>& out, uint32_t value);
void AppendLE32(std::vector<uint8_t>& out, uint32_t value);
