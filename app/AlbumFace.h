#pragma once
// The album's session seen from the Win32 shell: a message turned into an input is fed to the
// album's session (session/SessionFace.h), and the album's windows carry out what it answers.
#include <windows.h>

#include "session/SessionInput.h"

class CAlbum;

// window: the album's main window.
void FeedSession(CAlbum& album, HWND window, const SessionInput& input);
