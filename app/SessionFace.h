#pragma once
// The album's session seen from the Win32 shell: a message turned into an input is fed to the
// album's session, and the effects it answers are carried out at once, in order. An effect
// that asks something (a screen's answer, a save, a print) feeds its outcome back the same way.
#include <windows.h>

#include "session/SessionInput.h"

class CAlbum;

// An input of kind with id, at no particular time.
SessionInput SessionInputOf(SessionInputKind kind, int32_t id = 0);
// window: the album's main window.
void FeedSession(CAlbum& album, HWND window, const SessionInput& input);
