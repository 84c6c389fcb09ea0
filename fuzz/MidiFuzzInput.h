#pragma once
// The MIDI reader takes a path: each fuzz input is written to this process's own file first.

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

inline const std::string& MidiFuzzPath() {
    static const std::string path = "/tmp/pastelle-fuzz-midi-" + std::to_string(getpid()) + ".mid";
    return path;
}

// Writes the input to MidiFuzzPath(); false when it could not.
inline bool WriteMidiFuzzInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(MidiFuzzPath().c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}
