#include "ui/BitmapDialog.h"

#include "render/GdiHandles.h"
#include "ui/GlobalMemory.h"

namespace {
HBITMAP LoadResourceBitmap(const char* name) {
    return static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

// The common part of the three procedures; answered is set when the message was handled
// here, and result holds what the procedure returns.
INT_PTR SharedDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                            const char*& background, bool& answered) {
    answered = true;
    switch (message) {
    case WM_INITDIALOG:
        background = reinterpret_cast<const char*>(lParam);
        CenterDialog(dialog, 0, 0);
        return TRUE;
    case WM_ERASEBKGND:
        PaintDialogBackground(reinterpret_cast<HDC>(wParam), background, 0, 0);
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(SetTransparentColors(reinterpret_cast<HDC>(wParam)));
    default:
        answered = false;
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
    return DialogBoxIndirectParamA(instance, static_cast<LPCDLGTEMPLATEA>(block.Get()), owner,
                                   procedure, reinterpret_cast<LPARAM>(backgroundName));
}

INT_PTR CALLBACK YesNoDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    static const char* background = nullptr;
    bool answered = false;
    const INT_PTR result =
        SharedDialogMessage(dialog, message, wParam, lParam, background, answered);
    if (answered)
        return result;
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlID == 2)
            DrawBitmapButton(item, "NOButtonDown", "NOButtonUp");
        else if (item->CtlID == 1)
            DrawBitmapButton(item, "YESButtonDown", "YESButtonUp");
        return FALSE;
    }
    if (message == WM_COMMAND && (wParam == 1 || wParam == 2)) {
        EndDialog(dialog, static_cast<INT_PTR>(wParam));
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK OkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    static const char* background = nullptr;
    bool answered = false;
    const INT_PTR result =
        SharedDialogMessage(dialog, message, wParam, lParam, background, answered);
    if (answered)
        return result;
    if (message == WM_DRAWITEM) {
        DrawBitmapButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), "OKButtonDown",
                         "OKButtonUp");
        return FALSE;
    }
    if (message == WM_COMMAND && (wParam == 1 || wParam == 2)) {
        EndDialog(dialog, static_cast<INT_PTR>(wParam));
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK QuitDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    static const char* background = nullptr;
    bool answered = false;
    const INT_PTR result =
        SharedDialogMessage(dialog, message, wParam, lParam, background, answered);
    if (answered)
        return result;
    if (message == WM_DRAWITEM) {
        DrawBitmapButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), "QuitButtonDown",
                         "QuitButtonUp");
        return FALSE;
    }
    // Escape and Alt+F4 arrive as id 2: the ending screen stays.
    if (message == WM_COMMAND && wParam == 1) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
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
