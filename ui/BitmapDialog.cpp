#include "ui/BitmapDialog.h"

#include "base/GdiHandles.h"
#include "base/GlobalMemory.h"
#include "render/AlbumScreen.h"

namespace {
// Dialogs open inside one another's message loops (a hint, then a message) count up. One
// count for the process: a modal loop runs on the one UI thread, dispatches to every window
// and holds every handler that opened a dialog until the newest dialog ends.
int g_OpenDialogs = 0;

HBITMAP LoadResourceBitmap(const char* name) {
    return static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

void DrawYesNoButton(const DRAWITEMSTRUCT* item) {
    if (item->CtlID == 2)
        DrawBitmapButton(item, "NOButtonDown", "NOButtonUp");
    else if (item->CtlID == 1)
        DrawBitmapButton(item, "YESButtonDown", "YESButtonUp");
}
void DrawOkButton(const DRAWITEMSTRUCT* item) {
    DrawBitmapButton(item, "OKButtonDown", "OKButtonUp");
}
void DrawQuitButton(const DRAWITEMSTRUCT* item) {
    DrawBitmapButton(item, "QuitButtonDown", "QuitButtonUp");
}

// What one open dialog keeps between messages: made by ShowBitmapDialog, given to the
// procedure as its init parameter and kept in the dialog's DWLP_USER.
struct DialogState {
    const char* background = nullptr;
    DWORD opened = 0;
};

DialogState* StateOf(HWND dialog) {
    return reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// The three procedures differ only in how they draw their buttons, in whether id 2 (Escape,
// Alt+F4) ends the dialog and in whether it waits before it takes an answer.
INT_PTR DialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                      void (*drawButton)(const DRAWITEMSTRUCT*), bool cancelEnds, bool waitsFirst) {
    DialogState* state = StateOf(dialog);
    switch (message) {
    case WM_INITDIALOG:
        state = reinterpret_cast<DialogState*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        if (state != nullptr)
            state->opened = GetTickCount();
        CenterDialog(dialog, 0, 0);
        return TRUE;
    case WM_ERASEBKGND: {
        const CAlbumDC album(dialog, reinterpret_cast<HDC>(wParam), true);
        PaintDialogBackground(album.Get(), state != nullptr ? state->background : nullptr, 0, 0);
        return TRUE;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(SetTransparentColors(reinterpret_cast<HDC>(wParam)));
    case WM_DRAWITEM: {
        const CAlbumItemDraw draw(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        drawButton(draw.Item());
        return FALSE;
    }
    case WM_COMMAND:
        // Keys and clicks of a bash that opened the dialog must not answer it as well.
        if (waitsFirst && state != nullptr && GetTickCount() - state->opened < DIALOG_DEAF_MS)
            return TRUE;
        if (wParam == 1 || (cancelEnds && wParam == 2)) {
            EndDialog(dialog, static_cast<INT_PTR>(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
} // namespace

HGLOBAL BuildDialogTemplate(int templateIndex) {
    const LONG units = GetDialogBaseUnits();
    const int baseX = LOWORD(units);
    const int baseY = HIWORD(units);
    CGlobalBlock block(GlobalAlloc(GMEM_ZEROINIT, DIALOG_TEMPLATE_BYTES));
    if (!block.Get())
        return nullptr;
    // GMEM_FIXED memory: the handle is the address.
    unsigned char* bytes = static_cast<unsigned char*>(block.Get());
    if (WriteDialogTemplate(bytes, DIALOG_TEMPLATE_BYTES, templateIndex, baseX, baseY) == 0)
        return nullptr;
    return block.Detach();
}

INT_PTR ShowBitmapDialog(HWND owner, int templateIndex, DLGPROC procedure,
                         const char* backgroundName) {
    CGlobalBlock block(BuildDialogTemplate(templateIndex));
    if (!block.Get()) {
        MessageBoxA(owner, "Insufficient memory.", "Dialog Box Error", MB_OK);
        return 0;
    }
    HINSTANCE instance = owner != nullptr
                             ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE))
                             : GetModuleHandleA(nullptr);
    DialogState state;
    state.background = backgroundName;
    ++g_OpenDialogs;
    const INT_PTR result =
        DialogBoxIndirectParamA(instance, static_cast<LPCDLGTEMPLATEA>(block.Get()), owner,
                                procedure, reinterpret_cast<LPARAM>(&state));
    --g_OpenDialogs;
    return result;
}

bool IsBitmapDialogOpen() {
    return g_OpenDialogs > 0;
}

INT_PTR CALLBACK YesNoDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogMessage(dialog, message, wParam, lParam, DrawYesNoButton, true, true);
}

INT_PTR CALLBACK OkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogMessage(dialog, message, wParam, lParam, DrawOkButton, true, false);
}

// Escape and Alt+F4 arrive as id 2: the ending screen stays.
INT_PTR CALLBACK QuitDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogMessage(dialog, message, wParam, lParam, DrawQuitButton, false, true);
}

bool PaintDialogBackground(HDC dc, const char* bitmapName, int x, int y) {
    if (bitmapName == nullptr)
        return false;
    CBitmapHandle bitmap(LoadResourceBitmap(bitmapName));
    if (!bitmap.Get())
        return false;
    BITMAP info = {};
    GetObjectA(bitmap.Get(), sizeof(info), &info);
    CMemoryDC memory(dc, bitmap.Get());
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory.Get(), 0, 0, SRCCOPY);
    return true;
}

int DrawBitmapButton(const DRAWITEMSTRUCT* item, const char* pressedName,
                     const char* releasedName) {
    const char* name = (item->itemState & ODS_SELECTED) ? pressedName : releasedName;
    PaintDialogBackground(item->hDC, name, 0, 0);
    return 0;
}

void CenterDialog(HWND dialog, int, int yOffset) {
    // Scaled, the dialog takes its place in the middle of the album, not of the monitor.
    if (AlbumScaled()) {
        PlaceAlbumDialog(dialog, yOffset);
        return;
    }
    RECT owner = {};
    RECT own = {};
    GetWindowRect(GetWindow(dialog, GW_OWNER), &owner);
    GetWindowRect(dialog, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    MoveWindow(dialog, (owner.right - width) / 2, yOffset + (owner.bottom - height) / 2, width,
               height, FALSE);
}

HBRUSH SetTransparentColors(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}
