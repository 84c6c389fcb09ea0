/*
 * Asks for two digits in a modal dialog and reports whether they were pressed as told.
 * AskParentsGate draws the task, words the question and keeps both in a GateState on its stack,
 * whose address travels through the dialog's start parameter into DWLP_USER. GateProc builds the
 * controls from it once, passes commands to GateCommand and ends the dialog with the outcome. The
 * layout is worked out apart from the making of the controls, so that a DPI change can repeat it
 * alone.
 */
#include "app/ParentsGateWindow.h"

#include "app/WindowFont.h"
#include "base/Log.h"
#include "base/WideText_win32.h"
#include "base/Words.h"
#include "ui/ParentsGate.h"

#include <algorithm>
#include <string>
#include <vector>

const wchar_t* const PARENTS_GATE_TITLE = L"Pastelle 2: a question for adults";

namespace {

struct GateState {
    CGateAnswer answer;
    std::string question;
    CWindowFont font;
};

// The words, then the digits' buttons.
struct GateKind {
    const wchar_t* windowClass;
    DWORD style;
};
// MakeGate picks by index: 1 for a FORM_BUTTON, 0 for anything else, so the order of the rows
// matters.
const GateKind GATE_KINDS[] = {
    {L"Static", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    {L"Button", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON},
};

// Lays the question out at the dialog's DPI, in its font, centred on its screen (the album's
// before it is shown); called again when the DPI changes.
void ArrangeGate(HWND dialog, GateState& state, const std::vector<FormItem>& items) {
    const UINT dpi = DpiOf(dialog);
    state.font.Make(dpi);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    const HWND owner = GetWindow(dialog, GW_OWNER);
    GetMonitorInfoW(MonitorFromWindow(IsWindowVisible(dialog) || owner == nullptr ? dialog : owner,
                                      MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    const RECT& area = monitor.rcWork;
    RECT frame = {0, 0, 0, 0};
    // Grown from an empty client area, the rectangle holds the frame alone: a left of -8 and a
    // right of 8 mean 16 pixels of width that the form cannot use.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    FormRoom room;
    room.width = area.right - area.left - (frame.right - frame.left);
    room.height = area.bottom - area.top - (frame.bottom - frame.top);
    FormLayout layout;
    {
        const CFontMeasure measure(dialog, state.font.Get());
        layout = LayOutForm(items, measure, static_cast<int>(dpi), room);
    }
    // The places run parallel to the items, so the items must come in the order MakeGate numbered
    // the controls by.
    for (size_t i = 0; i < items.size(); ++i) {
        const HWND control = GetDlgItem(dialog, GateControlId(i));
        const FormRect& p = layout.places[i];
        // A control keeps only the font's handle, so it is given the current one after each Make.
        // No redraw is asked for here, as MoveWindow repaints.
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font.Get()), FALSE);
        MoveWindow(control, p.x, p.y, p.width, p.height, TRUE);
    }
    const int width = layout.clientWidth + (frame.right - frame.left);
    const int height = layout.clientHeight + (frame.bottom - frame.top);
    // Centred in the work area, which may not start at 0: with an area from 1920 to 3840 and a
    // width of 600, the left edge is 1920 + 660 = 2580.
    SetWindowPos(dialog, HWND_TOP, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, width, height, 0);
}

void MakeGate(HWND dialog, GateState& state) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::vector<FormItem> items = GateItems(state.question);
    for (size_t i = 0; i < items.size(); ++i) {
        const GateKind& kind = GATE_KINDS[items[i].kind == FORM_BUTTON ? 1 : 0];
        // The size of 10 by 10 is a placeholder; ArrangeGate gives each control its real place and
        // font below.
        CreateWindowExW(0, kind.windowClass, WideFromUtf8(items[i].text).c_str(), kind.style, 0, 0,
                        10, 10, dialog,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(GateControlId(i))), instance,
                        nullptr);
    }
    ArrangeGate(dialog, state, items);
}

INT_PTR CALLBACK GateProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetWindowTextW(dialog, WideFromUtf8(Words(Utf8FromWide(PARENTS_GATE_TITLE))).c_str());
        LayOutOwnDpi(dialog);
        MakeGate(dialog, *reinterpret_cast<GateState*>(lParam));
        SetForegroundWindow(dialog);
        // The keyboard on the first digit: Tab and the arrows go on from there.
        SendMessageW(dialog, WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(GetDlgItem(dialog, GATE_FIRST_DIGIT_ID + 1)), TRUE);
        // FALSE tells the dialog manager that the focus has been set, or it would move it to a
        // control of its own choice.
        return FALSE;
    }
    auto* state = reinterpret_cast<GateState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // Messages sent before WM_INITDIALOG come here with no state stored yet and get the default
    // handling.
    if (state == nullptr)
        return FALSE;
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const GateStep step = GateCommand(state->answer, id, HIWORD(wParam) == BN_CLICKED,
                                          id == IDCANCEL || id == IDOK);
        if (!step.mine)
            return FALSE;
        // A command can be the gate's own without ending it; the dialog then stays open and the
        // answer so far is kept in the state.
        if (step.ends)
            EndDialog(dialog, static_cast<INT_PTR>(step.passed));
        return TRUE;
    }
    case WM_DPICHANGED:
        ArrangeGate(dialog, *state, GateItems(state->question));
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

bool AskParentsGate(HWND owner) {
    // The clock's finest count is as random as a child's timing needs.
    LARGE_INTEGER now = {};
    QueryPerformanceCounter(&now);
    // Both halves of the counter and the tick count go into the seed; the product wraps at 32
    // bits, which unsigned arithmetic allows.
    const GateTask task = DrawGateTask(static_cast<uint32_t>(now.QuadPart) * 2654435761u ^
                                       static_cast<uint32_t>(now.QuadPart >> 32) ^ GetTickCount());
    const std::string question =
        WordsWith("Press {first}, then {second}", {{"first", Words(DigitWord(task.first))},
                                                   {"second", Words(DigitWord(task.second))}});
    GateState state{CGateAnswer(task), question, {}};
    const INT_PTR result = ShowAdultsDialog(owner, 0, GateProc, reinterpret_cast<LPARAM>(&state));
    WriteLog("AskParentsGate: %s", GateLogWord(result == 1));
    // Only 1 counts as passed: a refusal gives 0, and the -1 of a dialog that could not be shown
    // refuses as well.
    return result == 1;
}
