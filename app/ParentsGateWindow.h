#pragma once
// The adults' question over the album, asked when the information button has been held:
// a task in words above nine digit buttons. Modal; a wrong digit, Escape or closing it
// refuses quietly.
#include <windows.h>

// True when the question was answered right.
bool AskParentsGate(HWND owner);

// The question's title, by which the tests find it.
extern const wchar_t* const PARENTS_GATE_TITLE;
