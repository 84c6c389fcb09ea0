#pragma once
// Modal dialogs that are pictures: a borderless window painted with a bitmap resource and
// one or two owner-drawn bitmap buttons, built from an in-memory template when shown.
#include <windows.h>

#include "ui/DialogTemplate.h"
#include "ui/HeldAnswer.h"

// The dialog's end value; 0 when the template could not be built, -1 when the system could
// not show the dialog. The procedure's init parameter is the open dialog's own state (its
// background, when it opened), which the procedures below keep in the dialog's DWLP_USER.
INT_PTR ShowBitmapDialog(HWND owner, int templateIndex, DLGPROC procedure,
                         const char* backgroundName);
// Whether one of these dialogs is open: the album's question or screen waits, and nothing
// on the page may change behind it.
bool IsBitmapDialogOpen();
// A complete template in global memory, or null; the caller frees it with GlobalFree.
HGLOBAL BuildDialogTemplate(int templateIndex);

// The clear-all question and the ending screen answer as CHeldAnswer (ui/HeldAnswer.h)
// says, nothing in their first DIALOG_DEAF_MS: 1 (yes, end the program) only for a press
// held on picture 1 while its ring fills; 2 (keep the album, back to the album) for a click
// on picture 2 or Return, Space or Escape.
INT_PTR CALLBACK YesNoDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The information screen and the first-sticker hint: id 1 and id 2 end it.
INT_PTR CALLBACK OkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The ending screen; Alt+F4 on it does nothing.
INT_PTR CALLBACK QuitDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Copies the named bitmap resource whole to dc at x, y; false when it does not load.
bool PaintDialogBackground(HDC dc, const char* bitmapName, int x, int y);
// The pressed picture while the item is selected, else the released one, at 0, 0.
int DrawBitmapButton(const DRAWITEMSTRUCT* item, const char* pressedName, const char* releasedName);
// Centres dialog on its owner's rectangle, moved down by yOffset.
void CenterDialog(HWND dialog, int unused, int yOffset);
// Transparent background, black text; the null brush so nothing is painted over the picture.
HBRUSH SetTransparentColors(HDC dc);
