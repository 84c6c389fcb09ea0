#pragma once
// The platform half of the diagnostics: the clock of the log stamps, the log file's opening
// and the assertion box.

#include "base/Assert.h"

#include <cstdio>
#include <string>

unsigned PlatformMilliseconds();
// The log file at `path` (UTF-8) opened to append text; null when it cannot be.
std::FILE* PlatformOpenLog(const std::string& path);
// Beeps and shows the box owned by owner (may be null); returns the user's answer.
AssertAnswer PlatformAssertBox(void* owner, const char* message);
void PlatformDestroyWindow(void* window);
