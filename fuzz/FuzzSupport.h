#pragma once
// What the fuzz targets share: a private start directory with a save folder, an input
// written to a file there (the readers read files), quiet assertions, and a hard stop for
// a broken promise of a reader.

#include "base/Assert.h"
#include "files/FileManager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

inline AssertAnswer QuietAssert(const char*) {
    return ASSERT_ANSWER_OK;
}

// The start directory of this process: /tmp/pastelle-fuzz-<pid>, with save002/.
inline const std::string& StartDirectory() {
    // Never destroyed: the clean-up at exit still needs it.
    static const std::string& dir = *new std::string([] {
        SetAssertReporter(QuietAssert);
        const std::string d =
            (std::filesystem::temp_directory_path() / ("pastelle-fuzz-" + std::to_string(getpid())))
                .string();
        std::filesystem::create_directories(d + "/save002");
        std::filesystem::create_directories(d + "/data002");
        CFileManager::SetStartDirectory(d);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(StartDirectory(), ignored);
        });
        return d;
    }());
    return dir;
}

// Writes the input to the file at the relative name (under the start directory); returns
// its full path.
inline std::string PutFile(const char* relativeName, const uint8_t* data, size_t size) {
    StartDirectory();
    const std::string path = CFileManager::MakeFullPath(relativeName);
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

inline void ClearSaveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(StartDirectory() + "/save002", ignored);
    std::filesystem::create_directories(StartDirectory() + "/save002", ignored);
}

// A reader broke its promise: stop here so the fuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "fuzz check failed: %s\n", #condition);                           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

} // namespace fuzz
