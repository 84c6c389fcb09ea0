#pragma once
// The MIDI reader takes a path: each fuzz input is written to this process's own file in the
// temporary folder (TMPDIR, else /tmp) and removed again once the input is done with.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class MidiFuzzFile {
  public:
    MidiFuzzFile(const uint8_t* data, size_t size) : m_Written(Write(data, size)) {}
    ~MidiFuzzFile() {
        std::error_code ignored;
        std::filesystem::remove(Path(), ignored);
    }
    MidiFuzzFile(const MidiFuzzFile&) = delete;
    MidiFuzzFile& operator=(const MidiFuzzFile&) = delete;

    // False when the input could not be written; there is nothing to read then.
    bool Written() const { return m_Written; }

    static const std::string& Path() {
        static const std::string path = [] {
            std::error_code error;
            std::filesystem::path folder = std::filesystem::temp_directory_path(error);
            if (error)
                folder = "/tmp";
            return (folder / ("pastelle-fuzz-midi-" + std::to_string(getpid()) + ".mid")).string();
        }();
        return path;
    }

  private:
    static bool Write(const uint8_t* data, size_t size) {
        std::FILE* file = std::fopen(Path().c_str(), "wb");
        if (file == nullptr)
            return false;
        const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
        return std::fclose(file) == 0 && written;
    }

    bool m_Written;
};
