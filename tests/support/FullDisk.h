#pragma once
// Makes the temporary file that a serializer writes for path a link to a device that is
// always full, so its writes fail as on a full disk. False where the platform has no such
// device; the test then skips.
#include "files/Serializer.h"

#include <filesystem>
#include <string>

inline bool MakeDiskFullFor(const std::string& path) {
#ifdef _WIN32
    (void)path;
    return false;
#else
    std::error_code error;
    std::filesystem::create_symlink("/dev/full", path + SERIALIZER_TEMP_SUFFIX, error);
    return !error;
#endif
}

#define SKIP_UNLESS_DISK_FULL_FOR(path)                                                            \
    if (!MakeDiskFullFor(path))                                                                    \
    GTEST_SKIP() << "no always-full device here"
