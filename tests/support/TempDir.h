/*
 * Creates a directory with an unused random name under the system's temporary directory, and reads
 * and writes whole files by path. The destructor undoes the constructor, so the object must
 * outlive all use of its files. The current directory belongs to the whole process, so objects
 * that enter theirs must end in reverse order.
 */
#pragma once
// A fresh folder for one test, removed afterwards; optionally the current directory while
// the test runs (the program's files are relative to it).

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

class TempDir {
public:
    explicit TempDir(bool enter = false) : m_Enter(enter) {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        do {
            m_Path = base / ("pastelle-test-" + std::to_string(random()));
        } while (std::filesystem::exists(m_Path));
        std::filesystem::create_directories(m_Path);
        if (m_Enter) {
            m_Previous = std::filesystem::current_path();
            std::filesystem::current_path(m_Path);
        }
    }
    ~TempDir() {
        // A destructor must not throw, so failures here are dropped.
        std::error_code ignored;
        // Step out before deleting: Windows will not remove a directory that is current.
        if (m_Enter)
            std::filesystem::current_path(m_Previous, ignored);
        std::filesystem::remove_all(m_Path, ignored);
    }
    // A copy's destructor would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path() const { return m_Path.string(); }
    // A path below the folder, written with the platform's separator.
    std::string File(const std::string& relative) const {
        return (m_Path / std::filesystem::path(relative)).string();
    }

private:
    std::filesystem::path m_Path;
    std::filesystem::path m_Previous;
    bool m_Enter;
};

inline bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

// A missing file gives an empty vector, just as an empty file does.
inline std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
