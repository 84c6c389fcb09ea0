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

// The process's one log; empty is the current directory's "log.txt".
std::string g_LogFile;
} // namespace

bool LogEnabled = ReadLogSwitch();
int LogTimeBase = 0;

void SetLogFile(const std::string& path) {
    g_LogFile = path;
}

int WriteLog(const char* format, ...) {
    if (!LogEnabled)
        return 1;
    const int stamp = static_cast<int>(PlatformMilliseconds()) / 100 - LogTimeBase;
    // Opened and closed for every line, so each line is on disk when the call returns.
    std::FILE* file = PlatformOpenLog(g_LogFile.empty() ? "log.txt" : g_LogFile);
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
