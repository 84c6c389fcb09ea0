#include "ui/BitmapDialog.h"

#include <windowsx.h>

#include <optional>

#include "base/GdiHandles.h"
#include "base/GlobalMemory.h"
#include "render/AlbumScreen.h"
#include "ui/HoldRing.h"
#include "ui/PictureScreen.h"
#include "ui/TouchInput.h"

namespace {
// Dialogs open inside one another's message loops (a hint, then a message) count up. One
// count for the process: a modal loop runs on the one UI thread, dispatches to every window
// and holds every handler that opened a dialog until the newest dialog ends.
int g_OpenDialogs = 0;

// Zero sizes without LR_DEFAULTSIZE keep the resource's own size. Without LR_SHARED each call
// makes a new bitmap, which the caller must delete.
HBITMAP LoadResourceBitmap(const char* name) {
    return static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

// The ring's redraw while the yes picture is held.
constexpr UINT_PTR RING_TIMER = 1;
constexpr UINT RING_TIMER_MS = 30;

// What one open dialog keeps between messages: made by ShowBitmapDialog, given to the
// procedure as its init parameter and kept in the dialog's DWLP_USER.
struct DialogState {
    const char* background = nullptr;
    DWORD opened = 0;
    // The held screen and its two pictures (ids 1 and 2) with their own procedures, under
    // the one that feeds it.
    std::optional<CHeldScreen> screen;
    WNDPROC pictureProcs[2] = {};
};

DialogState* StateOf(HWND dialog) {
    return reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// The dialog's pictures and ring, at the held screen's word.
class CDialogFace : public CHeldScreenFace {
  public:
    explicit CDialogFace(HWND dialog) : m_Dialog(dialog) {}
    void ShowPushed(int id, bool pushed) override {
        SendMessageA(GetDlgItem(m_Dialog, id), BM_SETSTATE, static_cast<WPARAM>(pushed), 0);
    }
    void StartRing() override { SetTimer(m_Dialog, RING_TIMER, RING_TIMER_MS, nullptr); }
    void DrawRing(double fill) override { DrawHoldRing(m_Dialog, YesRect(), fill); }
    void StopRing() override {
        KillTimer(m_Dialog, RING_TIMER);
        EraseHoldRing(m_Dialog, YesRect());
    }
    void End(HeldAnswer answer) override { EndDialog(m_Dialog, answer); }

  private:
    Rect YesRect() const { return AlbumRectInParent(GetDlgItem(m_Dialog, 1)); }
    HWND m_Dialog;
};

// Whether the pointer of a mouse message to a picture lies on it.
bool IsOverPicture(HWND button, LPARAM lParam) {
    RECT client = {};
    GetClientRect(button, &client);
    const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, at) != FALSE;
}

// The pictures of a held screen: every press, release and key on them goes to the screen,
// none to the standard button, so no click and no key can give the yes.
LRESULT CALLBACK HeldPictureProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND dialog = GetParent(button);
    DialogState* state = StateOf(dialog);
    const HeldPicture picture = static_cast<HeldPicture>(GetDlgCtrlID(button));
    if (state == nullptr || !state->screen.has_value())
        return DefWindowProcA(button, message, wParam, lParam);
    const WNDPROC own = state->pictureProcs[picture - 1];
    CHeldScreen& screen = *state->screen;
    CDialogFace face(dialog);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        screen.Key(static_cast<unsigned>(wParam), GetTickCount(), face);
        return 0;
    case WM_KEYUP:
    case WM_CHAR:
    case WM_DEADCHAR:
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(button);
        screen.Press(picture, GetTickCount(), face);
        return 0;
    case WM_MOUSEMOVE:
        screen.Move(picture, IsOverPicture(button, lParam), GetTickCount(), face);
        return 0;
    case WM_LBUTTONUP: {
        // The answer first: letting the capture go would end the press.
        const HeldAnswer given =
            screen.Release(picture, IsOverPicture(button, lParam), GetTickCount());
        if (GetCapture() == button)
            ReleaseCapture();
        screen.Take(given, GetTickCount(), face);
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != button)
            screen.PointerLost(picture, GetTickCount(), face);
        break;
    default:
        break;
    }
    return CallWindowProcA(own, button, message, wParam, lParam);
}

void StartHeldScreen(HWND dialog, DialogState& state) {
    state.screen.emplace(state.opened);
    // The ring is drawn round the yes picture and must never cover it.
    SetWindowLongPtrA(dialog, GWL_STYLE, GetWindowLongPtrA(dialog, GWL_STYLE) | WS_CLIPCHILDREN);
    for (int id = 1; id <= 2; ++id) {
        const HWND button = GetDlgItem(dialog, id);
        if (button != nullptr)
            state.pictureProcs[id - 1] = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
                button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HeldPictureProc)));
    }
}

INT_PTR DialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, DialogKind kind) {
    DialogState* state = StateOf(dialog);
    const bool held = kind != DIALOG_PLAIN && state != nullptr && state->screen.has_value();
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
        StartHeldScreen(dialog, *state);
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
        const int id = static_cast<int>(draw.Item()->CtlID);
        DrawBitmapButton(draw.Item(), ScreenPictureName(kind, id, true),
                         ScreenPictureName(kind, id, false));
        return FALSE;
    }
    case WM_TIMER: {
        CDialogFace face(dialog);
        if (held && wParam == RING_TIMER)
            state->screen->Tick(GetTickCount(), face);
        return TRUE;
    }
    case WM_CLOSE:
        // Alt+F4 on the ending screen leaves it as it is; on the question it is Escape.
        return static_cast<INT_PTR>(ScreenKeepsClose(kind));
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // A key that reached the dialog itself (no picture has the focus) arrives as id 1
        // for Return and id 2 for Escape or a close; the pictures never send a command.
        if (held) {
            CDialogFace face(dialog);
            state->screen->Command(id, GetTickCount(), face);
            return TRUE;
        }
        const int answer = PlainScreenAnswer(id);
        if (answer == 0)
            return FALSE;
        EndDialog(dialog, answer);
        return TRUE;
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
    // Detach hands the block to the caller; after a failed write the return above leaves it with
    // CGlobalBlock.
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
    return DialogMessage(dialog, message, wParam, lParam, DIALOG_QUESTION);
}

INT_PTR CALLBACK OkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogMessage(dialog, message, wParam, lParam, DIALOG_PLAIN);
}

INT_PTR CALLBACK QuitDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogMessage(dialog, message, wParam, lParam, DIALOG_ENDING);
}

bool PaintDialogBackground(HDC dc, const char* bitmapName, int x, int y) {
    if (bitmapName == nullptr)
        return false;
    CBitmapHandle bitmap(LoadResourceBitmap(bitmapName));
    if (!bitmap.Get())
        return false;
    BITMAP info = {};
    GetObjectA(bitmap.Get(), sizeof(info), &info);
    // Declared after bitmap and so destroyed before it: GDI does not delete a bitmap that is still
    // selected into a device context.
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
