#pragma once
// The one binary form of every file the album writes for itself: a long is 4 bytes little-
// endian two's complement; a string is a long byte count followed by the bytes. Failures
// are thrown as a pointer to constant text.

#include <cstdint>
#include <fstream>
#include <string>

class Serializer : public std::ofstream {
public:
    // Opens (creates or truncates) the file at the full path, or logs and throws.
    explicit Serializer(const std::string& fileName);
    void PutLong(int32_t value);
    void PutString(const std::string& text);
};

class DeSerializer : public std::ifstream {
public:
    explicit DeSerializer(const std::string& fileName);
    int32_t GetLong();
    std::string GetString();
};
