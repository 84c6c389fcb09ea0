#include "base/Log.h"

#include "base/Diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool ReadLogSwitch() {
    const char* value = std::getenv("PASTELLE_LOG");
    return value != nullptr && std::strcmp(value, "1") == 0;
}
} // namespace

bool LogEnabled = ReadLogSwitch();
int LogTimeBase = 0;

int WriteLog(const char* format, ...) {
    if (!LogEnabled)
        return 1;
    const int stamp = static_cast<int>(PlatformMilliseconds()) / 100 - LogTimeBase;
    // Opened and closed for every line, so each line is on disk when the call returns.
    std::FILE* file = std::fopen("log.txt", "a+");
    if (file == nullptr)
        return 0;
    std::fprintf(file, "%.5i:\t", stamp);
    va_list args;
    va_start(args, format);
    std::vfprintf(file, format, args);
    va_end(args);
    std::fputc('\n', file);
    std::fclose(file);
    return 1;
}
