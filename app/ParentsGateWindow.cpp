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

const int QUESTION_ID = 100;
// The digit d's button has the id FIRST_DIGIT_ID + d.
const int FIRST_DIGIT_ID = 200;

struct GateState {
    CGateAnswer answer;
    std::string question;
    CWindowFont font;
};

std::vector<FormItem> GateItems(const std::string& question) {
    std::vector<FormItem> items;
    FormItem words;
    words.text = question;
    items.push_back(words);
    for (int digit = 1; digit <= 9; ++digit) {
        FormItem button;
        button.kind = FORM_BUTTON;
        button.text = std::to_string(digit);
        button.newLine = digit % 3 == 1;
        button.section = digit == 1;
        items.push_back(button);
    }
    return items;
}

int IdOf(size_t item) {
    return item == 0 ? QUESTION_ID : FIRST_DIGIT_ID + static_cast<int>(item);
}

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
    for (size_t i = 0; i < items.size(); ++i) {
        const HWND control = GetDlgItem(dialog, IdOf(i));
        const FormRect& p = layout.places[i];
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font.Get()), FALSE);
        MoveWindow(control, p.x, p.y, p.width, p.height, TRUE);
    }
    const int width = layout.clientWidth + (frame.right - frame.left);
    const int height = layout.clientHeight + (frame.bottom - frame.top);
    SetWindowPos(dialog, HWND_TOP, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, width, height, 0);
}

void MakeGate(HWND dialog, GateState& state) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::vector<FormItem> items = GateItems(state.question);
    for (size_t i = 0; i < items.size(); ++i) {
        const bool words = i == 0;
        CreateWindowExW(0, words ? L"Static" : L"Button", WideFromUtf8(items[i].text).c_str(),
                        WS_CHILD | WS_VISIBLE | WS_GROUP |
                            (words ? SS_LEFT | SS_NOPREFIX : WS_TABSTOP | BS_PUSHBUTTON),
                        0, 0, 10, 10, dialog,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(i))), instance, nullptr);
    }
    ArrangeGate(dialog, state, items);
}

INT_PTR CALLBACK GateProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<GateState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        state = reinterpret_cast<GateState*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetWindowTextW(dialog, WideFromUtf8(Words(Utf8FromWide(PARENTS_GATE_TITLE))).c_str());
        LayOutOwnDpi(dialog);
        MakeGate(dialog, *state);
        SetForegroundWindow(dialog);
        // The keyboard on the first digit: Tab and the arrows go on from there.
        SendMessageW(dialog, WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(GetDlgItem(dialog, FIRST_DIGIT_ID + 1)), TRUE);
        return FALSE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDCANCEL || id == IDOK) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        if (state == nullptr || HIWORD(wParam) != BN_CLICKED || id <= FIRST_DIGIT_ID ||
            id > FIRST_DIGIT_ID + 9)
            return FALSE;
        const GateAnswer answer = state->answer.Press(id - FIRST_DIGIT_ID);
        if (answer != GATE_WAITING)
            EndDialog(dialog, answer == GATE_PASSED ? 1 : 0);
        return TRUE;
    }
    case WM_DPICHANGED:
        if (state != nullptr)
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
    const GateTask task = DrawGateTask(static_cast<uint32_t>(now.QuadPart) * 2654435761u ^
                                       static_cast<uint32_t>(now.QuadPart >> 32) ^ GetTickCount());
    const std::string question =
        WordsWith("Press {first}, then {second}", {{"first", Words(DigitWord(task.first))},
                                                   {"second", Words(DigitWord(task.second))}});
    GateState state{CGateAnswer(task), question, {}};
    const INT_PTR result = ShowAdultsDialog(owner, 0, GateProc, reinterpret_cast<LPARAM>(&state));
    WriteLog("AskParentsGate: %s", result == 1 ? "answered" : "refused");
    return result == 1;
}
