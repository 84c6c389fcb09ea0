#include "base/Diagnostics.h"

#include <cstdio>
#include <ctime>

unsigned PlatformMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<unsigned>(now.tv_sec * 1000u + now.tv_nsec / 1000000);
}

std::FILE* PlatformOpenLog(const std::string& path) {
    return std::fopen(path.c_str(), "a+");
}

// The native build has no box: the report goes to the error stream and the program goes on.
AssertAnswer PlatformAssertBox(void*, const char* message) {
    std::fprintf(stderr, "ASSERTION FAILURE: %s\n", message);
    return ASSERT_ANSWER_OK;
}

void PlatformDestroyWindow(void*) {}
