#pragma once
// The platform half of the diagnostics: the clock of the log stamps and the assertion box.

#include "base/Assert.h"

unsigned PlatformMilliseconds();
// Beeps and shows the box owned by owner (may be null); returns the user's answer.
AssertAnswer PlatformAssertBox(void* owner, const char* message);
void PlatformDestroyWindow(void* window);
