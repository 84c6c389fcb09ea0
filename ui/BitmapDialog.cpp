#include "ui/BitmapDialog.h"

#include <windowsx.h>

#include <optional>

#include "base/GdiHandles.h"
#include "base/GlobalMemory.h"
#include "render/AlbumScreen.h"
#include "ui/HoldRing.h"
#include "ui/TouchInput.h"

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
void DrawEndingButton(const DRAWITEMSTRUCT* item) {
    if (item->CtlID == 2)
        DrawBitmapButton(item, "BackButtonDown", "BackButtonUp");
    else if (item->CtlID == 1)
        DrawBitmapButton(item, "QuitButtonDown", "QuitButtonUp");
}

// The question and the ending screen take their answer through a CHeldAnswer; the
// information screen and the hint end at any answer.
enum DialogKind { DIALOG_PLAIN, DIALOG_QUESTION, DIALOG_ENDING };

// The ring's redraw while the yes picture is held.
constexpr UINT_PTR RING_TIMER = 1;
constexpr UINT RING_TIMER_MS = 30;

// What one open dialog keeps between messages: made by ShowBitmapDialog, given to the
// procedure as its init parameter and kept in the dialog's DWLP_USER.
struct DialogState {
    const char* background = nullptr;
    DWORD opened = 0;
    // The held answer and its two pictures (ids 1 and 2) with their own procedures, under
    // the one that feeds it.
    std::optional<CHeldAnswer> answer;
    WNDPROC pictureProcs[2] = {};
    HeldPicture shownPressed = HELD_PICTURE_NONE;
    bool ringShown = false;
};

DialogState* StateOf(HWND dialog) {
    return reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

HeldPicture PictureOf(HWND button) {
    const int id = GetDlgCtrlID(button);
    return id == 1 ? HELD_PICTURE_YES : id == 2 ? HELD_PICTURE_SAFE : HELD_PICTURE_NONE;
}

// The pictures' pushed looks and the ring follow the answer's press.
void ShowPress(HWND dialog, DialogState& state) {
    const HeldPicture pressed = state.answer->Pressed();
    if (pressed != state.shownPressed) {
        for (int id = 1; id <= 2; ++id)
            SendMessageA(GetDlgItem(dialog, id), BM_SETSTATE,
                         pressed == PictureOf(GetDlgItem(dialog, id)), 0);
        state.shownPressed = pressed;
    }
    const HWND yes = GetDlgItem(dialog, 1);
    if (pressed == HELD_PICTURE_YES) {
        if (!state.ringShown)
            SetTimer(dialog, RING_TIMER, RING_TIMER_MS, nullptr);
        state.ringShown = true;
        DrawHoldRing(dialog, AlbumRectInParent(yes), state.answer->RingFill(GetTickCount()));
    } else if (state.ringShown) {
        KillTimer(dialog, RING_TIMER);
        state.ringShown = false;
        EraseHoldRing(dialog, AlbumRectInParent(yes));
    }
}

void TakeAnswer(HWND dialog, DialogState& state, HeldAnswer answer) {
    ShowPress(dialog, state);
    if (answer != HELD_ANSWER_NONE)
        EndDialog(dialog, answer);
}

// Whether the pointer of a mouse message to a picture lies on it.
bool IsOverPicture(HWND button, LPARAM lParam) {
    RECT client = {};
    GetClientRect(button, &client);
    const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, at) != FALSE;
}

// The pictures of a held answer: every press, release and key on them goes to the answer,
// none to the standard button, so no click and no key can give the yes.
LRESULT CALLBACK HeldPictureProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND dialog = GetParent(button);
    DialogState* state = StateOf(dialog);
    const HeldPicture picture = PictureOf(button);
    if (state == nullptr || picture == HELD_PICTURE_NONE)
        return DefWindowProcA(button, message, wParam, lParam);
    const WNDPROC own = state->pictureProcs[picture - 1];
    CHeldAnswer& answer = *state->answer;
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        TakeAnswer(dialog, *state, answer.Key(static_cast<unsigned>(wParam), GetTickCount()));
        return 0;
    case WM_KEYUP:
    case WM_CHAR:
    case WM_DEADCHAR:
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(button);
        answer.Press(picture, GetTickCount());
        TakeAnswer(dialog, *state, HELD_ANSWER_NONE);
        return 0;
    case WM_MOUSEMOVE: {
        if (answer.Pressed() == picture && !IsOverPicture(button, lParam)) {
            answer.Leave();
            TakeAnswer(dialog, *state, HELD_ANSWER_NONE);
        }
        return 0;
    }
    case WM_LBUTTONUP: {
        // The answer first: letting the capture go would end the press.
        const HeldAnswer given = answer.Release(
            IsOverPicture(button, lParam) ? picture : HELD_PICTURE_NONE, GetTickCount());
        if (GetCapture() == button)
            ReleaseCapture();
        TakeAnswer(dialog, *state, given);
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != button && answer.Pressed() == picture) {
            answer.Leave();
            TakeAnswer(dialog, *state, HELD_ANSWER_NONE);
        }
        break;
    default:
        break;
    }
    return CallWindowProcA(own, button, message, wParam, lParam);
}

void StartHeldAnswer(HWND dialog, DialogState& state) {
    state.answer.emplace(state.opened);
    // The ring is drawn round the yes picture and must never cover it.
    SetWindowLongPtrA(dialog, GWL_STYLE, GetWindowLongPtrA(dialog, GWL_STYLE) | WS_CLIPCHILDREN);
    for (int id = 1; id <= 2; ++id) {
        const HWND button = GetDlgItem(dialog, id);
        if (button != nullptr)
            state.pictureProcs[id - 1] = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
                button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HeldPictureProc)));
    }
}

INT_PTR DialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                      void (*drawButton)(const DRAWITEMSTRUCT*), DialogKind kind) {
    DialogState* state = StateOf(dialog);
    const bool held = kind != DIALOG_PLAIN && state != nullptr && state->answer.has_value();
    switch (message) {
    case WM_INITDIALOG: {
        state = reinterpret_cast<DialogState*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        CenterDialog(dialog, 0, 0);
        // A finger held on a picture must stay a held left button.
        KeepTouchAsMouse(dialog);
        if (state == nullptr || kind == DIALOG_PLAIN)
            return TRUE;
        state->opened = GetTickCount();
        StartHeldAnswer(dialog, *state);
        // Every key goes to the safe picture, which hands it to the answer.
        const HWND safe = GetDlgItem(dialog, 2);
        if (safe == nullptr)
            return TRUE;
        SetFocus(safe);
        return FALSE;
    }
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
    case WM_TIMER:
        if (held && wParam == RING_TIMER)
            TakeAnswer(dialog, *state, state->answer->Tick(GetTickCount()));
        return TRUE;
    case WM_CLOSE:
        // Alt+F4 on the ending screen leaves it as it is; on the question it is Escape.
        return kind == DIALOG_ENDING ? TRUE : FALSE;
    case WM_COMMAND: {
        const WORD id = LOWORD(wParam);
        // A key that reached the dialog itself (no picture has the focus) arrives as id 1
        // for Return and id 2 for Escape or a close; the pictures never send a command.
        if (held) {
            const unsigned key = id == IDOK       ? HELD_KEY_RETURN
                                 : id == IDCANCEL ? HELD_KEY_ESCAPE
                                                  : 0;
            TakeAnswer(dialog, *state, state->answer->Key(key, GetTickCount()));
            return TRUE;
        }
        if (id == 1 || id == 2) {
            EndDialog(dialog, id);
            return TRUE;
        }
        return FALSE;
    }
    case WM_DESTROY:
        if (held)
            KillTimer(dialog, RING_TIMER);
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
    return DialogMessage(dialog, message, wParam, lParam, DrawYesNoButton, DIALOG_QUESTION);
}

INT_PTR CALLBACK OkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogMessage(dialog, message, wParam, lParam, DrawOkButton, DIALOG_PLAIN);
}

INT_PTR CALLBACK QuitDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogMessage(dialog, message, wParam, lParam, DrawEndingButton, DIALOG_ENDING);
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
