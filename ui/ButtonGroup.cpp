/*
 * Subclasses the album's native buttons, and creates, finds and draws them in groups. A window
 * procedure finds its object by window; for command buttons, sheet tabs and sticker buttons it
 * then packs the mouse message into a small struct, wraps the window in an adapter that lives for
 * that one message, and lets FeedHeldButton, FeedCommandButton or FeedStickerButton decide what to
 * ask of it. What must last between messages (m_Hold, m_MouseState, m_Tracking) stays in the
 * subclass object. In a group, LoadFaces comes before DrawButton, and CreateButtons before
 * WindowOf can find anything.
 */
#include "ui/ButtonGroup.h"

#include "base/Assert.h"
#include "render/AlbumScreen.h"
#include "ui/ButtonFaceState.h"
#include "ui/ButtonGroupHost.h"
#include "ui/CommandPress.h"
#include "ui/CursorState.h"
#include "ui/HoldRing.h"
#include "ui/HoverLook.h"
#include "ui/StickerButtonLook.h"

// A subclassed window procedure has only its window: these maps, keyed by window, find the
// object that serves it, whichever album's button it is. They are built before any album,
// so they outlive every subclass object.
CButtonSubclass::WindowMap CStartButtonSubclass::ms_Map;
CButtonSubclass::WindowMap CCommandButtonSubclass::ms_Map;
CButtonSubclass::WindowMap CSheetTabSubclass::ms_Map;
CButtonSubclass::WindowMap CStickerButtonSubclass::ms_Map;

namespace {

// Mouse coordinates as unsigned 16-bit halves: a point left of or above the button is far
// outside.
unsigned LowX(LPARAM lParam) {
    // A coordinate of -1 comes out as 65535, so one unsigned comparison with the button's size
    // catches both sides.
    return static_cast<unsigned>(lParam) & 0xFFFFu;
}
unsigned HighY(LPARAM lParam) {
    return (static_cast<unsigned>(lParam) >> 16) & 0xFFFFu;
}

// The pointer in the button's album pixels, whatever the scale the button is shown at.
LPARAM AlbumLParam(HWND window, LPARAM lParam) {
    // The halves are widened as signed numbers before scaling: while the button has the capture,
    // the pointer can be left of or above it, and 0xFFFF must be scaled as -1, not as 65535.
    // MAKELPARAM then packs the result back into the halves that LowX and HighY read.
    const POINT p = WindowToAlbum(window, static_cast<short>(LOWORD(lParam)),
                                  static_cast<short>(HIWORD(lParam)));
    return MAKELPARAM(p.x, p.y);
}

void Invalidate(HWND window) {
    // Marks the whole client area for repainting without asking for its background to be erased
    // first.
    InvalidateRect(window, nullptr, FALSE);
}

} // namespace

// --- subclass objects ---

void CButtonSubclass::ApplyCursor() const {
    // A button may have no screen, or a screen without a cursor; the cursor is then left as it is.
    if (m_Screen != nullptr && m_Screen->cursor != nullptr)
        m_Screen->cursor->ApplyCursor(0);
}

// Hands the message to the procedure the window had before AttachWith. It goes through
// CallWindowProcA because the value SetWindowLongPtrA returned may be a handle and not a callable
// address.
LRESULT CButtonSubclass::CallPreviousProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_PreviousProc == nullptr)
        DoFatalAssert();
    return CallWindowProcA(m_PreviousProc, m_Window, message, wParam, lParam);
}

// A window attaches this object to it, null detaches it, and null when nothing is attached changes
// nothing. The object holds one window and one earlier procedure, so detach before attaching to
// another window. The map keeps a bare pointer, so the object must stay alive until it is
// detached.
int CButtonSubclass::AttachWith(HWND window, WNDPROC proc, WindowMap& map) {
    if (window != nullptr) {
        m_Window = window;
        m_PreviousProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
        map[window] = this;
    } else if (m_Window != nullptr) {
        // The old procedure goes back before the map entry is erased, so the window never runs
        // ours without an object to serve it.
        SetWindowLongPtrA(m_Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_PreviousProc));
        map.erase(m_Window);
        m_Window = nullptr;
        m_PreviousProc = nullptr;
    }
    return 1;
}

// Uses find and not [], which would add an empty entry for an unknown window.
CButtonSubclass* CButtonSubclass::Find(const WindowMap& map, HWND window) {
    const auto it = map.find(window);
    return it == map.end() ? nullptr : it->second;
}

// A message for a window no object serves can only be passed to the default procedure.
#define FIND_OR_DEFAULT(map)                                                                       \
    CButtonSubclass* self = Find(map, window);                                                     \
    if (self == nullptr)                                                                           \
        return DefWindowProcA(window, message, wParam, lParam);

LRESULT CALLBACK CStartButtonSubclass::StartButtonProc(HWND window, UINT message, WPARAM wParam,
                                                       LPARAM lParam) {
    FIND_OR_DEFAULT(ms_Map)
    if (message == WM_SETCURSOR) {
        // Answered here without the previous procedure, which would otherwise go on to set the
        // window class's own cursor.
        self->ApplyCursor();
        return 0;
    }
    return self->CallPreviousProc(message, wParam, lParam);
}

namespace {

// A command button's or sheet tab's window as its held look asks.
class CHeldButtonOf : public CHeldButtonWindow {
  public:
    CHeldButtonOf(const CButtonSubclass* self, HWND window) : m_Self(self), m_Window(window) {}
    void NoteTabPressed(int32_t pressed) override {
        // With no group shown there is no one to tell, and the report is dropped.
        if (CButtonGroupHost* shown = m_Self->Shown())
            shown->SetSheetTabPressed(pressed);
    }
    // The :: reaches the helper above, which this member's name hides.
    void Invalidate() override { ::Invalidate(m_Window); }

  private:
    const CButtonSubclass* m_Self;
    HWND m_Window;
};

void FeedHeld(const CButtonSubclass* self, HWND window, bool press, WPARAM wParam, LPARAM lParam,
              bool isSheetTab) {
    const LPARAM album = AlbumLParam(window, lParam);
    HeldButtonSeen seen;
    seen.press = press;
    seen.leftHeld = (wParam & MK_LBUTTON) != 0;
    seen.isSheetTab = isSheetTab;
    seen.x = LowX(album);
    seen.y = HighY(album);
    // FeedHeldButton compares the size only for a sheet tab, so the tab's measures do no harm when
    // a command button passes through here.
    seen.width = SHEET_TAB_WIDTH;
    seen.height = SHEET_TAB_HEIGHT;
    CHeldButtonOf button(self, window);
    FeedHeldButton(seen, button);
}

// Shared by command buttons and sheet tabs. Hover, cursor and held look are served first; apart
// from the cursor message, everything then still reaches the standard button, which needs the
// press and the moves to do its own tracking.
LRESULT HeldButtonProc(CButtonSubclass* self, HWND window, UINT message, WPARAM wParam,
                       LPARAM lParam, bool isSheetTab) {
    TrackHover(window, message, wParam);
    switch (message) {
    case WM_SETCURSOR:
        self->ApplyCursor();
        return 0;
    case WM_LBUTTONDOWN:
        FeedHeld(self, window, true, wParam, lParam, isSheetTab);
        break;
    case WM_MOUSEMOVE:
        FeedHeld(self, window, false, wParam, lParam, isSheetTab);
        break;
    default:
        break;
    }
    return self->CallPreviousProc(message, wParam, lParam);
}

} // namespace

namespace {

// With no group shown there is no rule to ask for, and the button acts on a plain click.
HoldRule RuleOf(const CButtonSubclass* self, HWND window) {
    const CButtonGroupHost* host = self->Shown();
    return host != nullptr ? host->RuleFor(GetDlgCtrlID(window)) : PLAIN_PRESS;
}

// A command button's window as its press asks, for one message.
class CCommandButtonOf : public CCommandButtonWindow {
  public:
    CCommandButtonOf(CButtonSubclass* self, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
        : m_Self(self), m_Window(window), m_Message(message), m_WParam(wParam), m_LParam(lParam) {}
    // Goes through HeldButtonProc, not straight to the standard button, so hover and the held look
    // see the message too.
    intptr_t PassOn() override {
        return HeldButtonProc(m_Self, m_Window, m_Message, m_WParam, m_LParam, false);
    }
    // The second press of a double-click is a press like any other: the owner-drawn button
    // would otherwise give its command at once, before the hold is known.
    intptr_t PassOnAsPress() override {
        return HeldButtonProc(m_Self, m_Window, WM_LBUTTONDOWN, m_WParam, m_LParam, false);
    }
    // The standard button lets go without a click when the release lies outside it.
    intptr_t LetGoWithoutClick() override {
        // Read as signed halves, 0xFFFF is -1: the release lies just left of and above the button,
        // whatever its size. It skips HeldButtonProc, as no real mouse message stands behind it.
        return m_Self->CallPreviousProc(WM_LBUTTONUP, 0, MAKELPARAM(0xFFFF, 0xFFFF));
    }
    // No callback is given, so the ticks arrive as WM_TIMER in CommandButtonProc. Setting the same
    // id again restarts the timer instead of adding a second one.
    void WatchHold() override { SetTimer(m_Window, HOLD_TIMER_ID, HOLD_TICK_MS, nullptr); }
    void StopWatching() override { KillTimer(m_Window, HOLD_TIMER_ID); }
    void Invalidate() override { ::Invalidate(m_Window); }
    void TellHeld() override {
        // Posted, so the parent acts after this message is finished and not in the middle of the
        // button's own handling. The notification code COMMAND_BUTTON_HELD sets it apart from a
        // click.
        PostMessageA(GetParent(m_Window), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(m_Window), COMMAND_BUTTON_HELD),
                     reinterpret_cast<LPARAM>(m_Window));
    }
    void GiveBackKeys() override { SetFocus(GetParent(m_Window)); }
    void DrawRing(int filled) override { DrawHoldRing(m_Window, filled); }
    intptr_t Handled() override { return 0; }

  private:
    CButtonSubclass* m_Self;
    HWND m_Window;
    UINT m_Message;
    WPARAM m_WParam;
    LPARAM m_LParam;
};

// Turns one window message into one event for FeedCommandButton. The adapter is gone afterwards;
// m_Hold in the subclass object carries the press from one message to the next.
LRESULT FeedCommand(CButtonSubclass* self, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                    CommandButtonEvent event, const HoldRule& rule) {
    CCommandButtonOf button(self, window, message, wParam, lParam);
    CommandButtonSeen seen;
    seen.event = event;
    seen.now = GetTickCount();
    // A timer id only in WM_TIMER; in mouse messages wParam holds key flags.
    seen.timer = static_cast<uint32_t>(wParam);
    // Has a meaning only in WM_CAPTURECHANGED, where lParam is the window that gains the capture.
    // Getting the capture again itself does not count as losing it.
    seen.toOther = reinterpret_cast<HWND>(lParam) != window;
    return FeedCommandButton(self->m_Hold, rule, seen, button);
}

} // namespace

// A press counts by the screen's rule for the button: a click, a hold that acts while the
// button is still down, or nothing at all for a button that rests.
LRESULT CALLBACK CCommandButtonSubclass::CommandButtonProc(HWND window, UINT message, WPARAM wParam,
                                                           LPARAM lParam) {
    FIND_OR_DEFAULT(ms_Map)
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The screen's rule is looked up only at the press; the later events are given PLAIN_PRESS
        // in its place.
        return FeedCommand(self, window, message, wParam, lParam, COMMAND_BUTTON_DOWN,
                           RuleOf(self, window));
    case WM_TIMER:
        return FeedCommand(self, window, message, wParam, lParam, COMMAND_BUTTON_TIMER,
                           PLAIN_PRESS);
    case WM_LBUTTONUP:
        return FeedCommand(self, window, message, wParam, lParam, COMMAND_BUTTON_UP, PLAIN_PRESS);
    case WM_CAPTURECHANGED:
        return FeedCommand(self, window, message, wParam, lParam, COMMAND_BUTTON_CAPTURE_GONE,
                           PLAIN_PRESS);
    default:
        // Mouse moves, the cursor and the rest have no part in the hold and take the path shared
        // with sheet tabs.
        return HeldButtonProc(self, window, message, wParam, lParam, false);
    }
}

LRESULT CALLBACK CSheetTabSubclass::SheetTabProc(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    FIND_OR_DEFAULT(ms_Map)
    return HeldButtonProc(self, window, message, wParam, lParam, true);
}

namespace {

// A sticker button's window as its look asks: its leave notice, its tracking, its repaint
// and the command of a press pulled out of it.
class CStickerButtonOf : public CStickerButtonWindow {
  public:
    explicit CStickerButtonOf(HWND window) : m_Window(window) {}
    // Sent, not posted: StickerButtonProc handles the leave before this call returns, entering
    // FeedLook a second time for the same button.
    void LeaveNow() override { SendMessageA(m_Window, WM_MOUSELEAVE, 0, 0); }
    bool TrackLeave() override {
        // The request is good for one leave: once WM_MOUSELEAVE has come, the system stops
        // tracking until it is asked again.
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_Window, 1};
        return TrackMouseEvent(&track) != FALSE;
    }
    void Invalidate() override { ::Invalidate(m_Window); }
    void TellPulledOut() override {
        // Posted for the same reason as the held command: the parent takes it up once this mouse
        // message is done.
        PostMessageA(GetParent(m_Window), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(m_Window), STICKER_BUTTON_PULLED_OUT),
                     reinterpret_cast<LPARAM>(m_Window));
    }

  private:
    HWND m_Window;
};

void FeedLook(CButtonSubclass* self, HWND window, StickerButtonEvent event, WPARAM wParam,
              bool inside) {
    CStickerButtonOf button(window);
    StickerButtonSeen seen;
    seen.event = event;
    seen.inside = inside;
    seen.leftHeld = (wParam & MK_LBUTTON) != 0;
    // FeedLook runs before the standard button sees the message, so on a release the capture taken
    // at the press is still there to be seen.
    seen.captured = GetCapture() == window;
    FeedStickerButton(self->m_MouseState, self->m_Tracking, seen, button);
}

} // namespace

LRESULT CALLBACK CStickerButtonSubclass::StickerButtonProc(HWND window, UINT message, WPARAM wParam,
                                                           LPARAM lParam) {
    FIND_OR_DEFAULT(ms_Map)
    const LPARAM album = AlbumLParam(window, lParam);
    // Worked out for every message but used only for the mouse ones. The edge counts as inside,
    // while a pointer one pixel left becomes 65535 and is outside. A leave carries no coordinates,
    // so the value says nothing there.
    const bool inside = LowX(album) <= STICKER_BUTTON_SIZE && HighY(album) <= STICKER_BUTTON_SIZE;
    switch (message) {
    case WM_ERASEBKGND:
        // Claims the background is erased, so nothing is filled in before the sticker is drawn and
        // the button does not flicker.
        return 1;
    case WM_SETCURSOR:
        self->ApplyCursor();
        return 0;
    // The system sends this request to a button's parent, so it gets here only when passed on to
    // the button, where the mouse state is kept.
    case WM_DRAWITEM:
        if (CButtonGroupHost* shown = self->Shown())
            shown->DrawStickerButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam),
                                     static_cast<int>(wParam), self->m_MouseState);
        break;
    case WM_MOUSEMOVE:
        FeedLook(self, window, STICKER_BUTTON_MOVE, wParam, inside);
        break;
    case WM_LBUTTONDOWN:
        FeedLook(self, window, STICKER_BUTTON_DOWN, wParam, inside);
        break;
    case WM_LBUTTONUP:
        FeedLook(self, window, STICKER_BUTTON_UP, wParam, inside);
        break;
    case WM_MOUSELEAVE:
        FeedLook(self, window, STICKER_BUTTON_LEAVE, wParam, inside);
        break;
    default:
        break;
    }
    return self->CallPreviousProc(message, wParam, lParam);
}

// --- groups ---

CButtonGroup::CButtonGroup(int windowCount, int faceCount)
    : m_Faces(new CButtonFace[faceCount]), m_FaceRead(new bool[faceCount]()),
      m_FaceCount(faceCount), m_WindowCount(windowCount) {}

CButtonGroup::~CButtonGroup() = default;

// Only notes which table belongs to which face and which window to load with; no face is loaded
// until DrawButton first needs it. `tables` must hold at least m_FaceCount entries.
void CButtonGroup::LoadFaces(const CTileTable* tables, HWND window) {
    m_FaceWindow = window;
    for (int i = 0; i < m_FaceCount; ++i) {
        m_Faces[i].SetTileTable(&tables[i]);
        m_FaceRead[i] = false;
    }
}

void CButtonGroup::ReleaseFaces() {
    for (int i = 0; i < m_FaceCount; ++i) {
        m_Faces[i].Release();
        // Lets the next DrawButton load the face again; the flag left set would have it draw from
        // a released face.
        m_FaceRead[i] = false;
    }
}

// Creates one child window for each row and writes its handle back into the row. `layout` must
// have at least m_WindowCount rows and outlive the group's use of it, because WindowOf reads the
// caller's array and not a copy.
void CButtonGroup::CreateButtons(HWND parent, ButtonLayout* layout) {
    const HINSTANCE instance =
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
    for (int i = 0; i < m_WindowCount; ++i) {
        ButtonLayout& row = layout[i];
        // The row gives a corner and a size, the rectangle wants edges: x 10 and width 60 make a
        // right edge of 70.
        const Rect album = MakeRect(row.x, row.y, row.x + row.width, row.y + row.height);
        // Made where the screen shows it: a move after would cost the window a second trip
        // through the system.
        const RECT at = AlbumChildPlace(parent, album);
        // For a child window the menu argument carries the control id, which GetDlgCtrlID gives
        // back when a button asks for its rule or tells its parent something.
        row.window = CreateWindowExA(
            0, "button", "", BUTTON_STYLE, at.left, at.top, at.right, at.bottom, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.controlId)), instance, nullptr);
        PlaceAlbumWindow(row.window, album);
    }
    m_Layout = layout;
}

bool CButtonGroup::DrawButton(HDC dc, int state, int face, const POINT* position) {
    // Valid faces run from 0 to m_FaceCount - 1: in a group of 4, face 4 is refused and nothing is
    // drawn.
    if (face < 0 || face >= m_FaceCount)
        return false;
    if (!m_FaceRead[face]) {
        // Set before loading, so a face that fails to load is not tried again at every repaint,
        // only after LoadFaces or ReleaseFaces has cleared the flag.
        m_FaceRead[face] = true;
        m_Faces[face].Load(m_FaceWindow);
    }
    const POINT origin = position != nullptr ? *position : POINT{0, 0};
    return m_Faces[face].SetState(dc, state, origin);
}

// Searches the rows for the control id, the first match winning. Null means no such button, or
// that CreateButtons has not run yet.
HWND CButtonGroup::WindowOf(int controlId) const {
    if (m_Layout == nullptr)
        return nullptr;
    for (int i = 0; i < m_WindowCount; ++i)
        if (m_Layout[i].controlId == controlId)
            return m_Layout[i].window;
    return nullptr;
}
