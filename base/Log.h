#pragma once
// Time-stamped diagnostic lines appended to "log.txt" in the current directory, or to the
// file SetLogFile names.

#include <string>

// Off by default; PASTELLE_LOG=1 in the environment switches it on at start.
extern bool LogEnabled;
// Tenths of a second subtracted from every stamp.
extern int LogTimeBase;

// Where the lines go from now on (a UTF-8 path); empty: "log.txt" in the current directory.
void SetLogFile(const std::string& path);

// printf-style; 1 when logging is off or the line was written, 0 when the file would not open.
int WriteLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
