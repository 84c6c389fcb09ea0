/*
 * Finds the DPI a window is shown at, makes the system's message font for that DPI, and measures
 * text and opens dialogs for screens that lay themselves out. The newer DPI calls are looked up in
 * user32 at run time and kept in function statics, so each is searched for once and a null pointer
 * selects the fallback.
 */
#include "app/WindowFont.h"

#include "base/WideText_win32.h"
#include "ui/FontDpi.h"

#include <vector>

namespace {

// The DPI calls of Windows 10; the window falls back to the system's DPI on older ones.
template <typename Function> Function SystemCall(const char* name) {
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    const FARPROC found = user != nullptr ? GetProcAddress(user, name) : nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

} // namespace

UINT DpiOf(HWND window) {
    using GetDpi = UINT(WINAPI*)(HWND);
    static const GetDpi getDpi = SystemCall<GetDpi>("GetDpiForWindow");
    if (getDpi != nullptr) {
        const UINT dpi = getDpi(window);
        // GetDpiForWindow answers 0 for an invalid window, null included, so DpiOf(nullptr) goes
        // on to the screen's DPI.
        if (dpi > 0)
            return dpi;
    }
    const CWindowDC screen(nullptr);
    return KnownDpi(screen.Get() != nullptr ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0);
}

void CWindowFont::Make(UINT dpi) {
    // Emptied first: if both metrics calls fail, no font for an earlier DPI remains.
    m_Font.Reset();
    using MetricsForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    static const MetricsForDpi forDpi = SystemCall<MetricsForDpi>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    bool got = false;
    if (forDpi != nullptr)
        got = forDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi) != FALSE;
    if (!got) {
        // The system's own DPI: its font is already at that size.
        got = SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) != FALSE;
        metrics.lfMessageFont.lfHeight =
            FontHeightAtDpi(metrics.lfMessageFont.lfHeight, dpi, DpiOf(nullptr));
    }
    if (got)
        m_Font.Reset(CreateFontIndirectW(&metrics.lfMessageFont));
}

void LayOutOwnDpi(HWND dialog) {
    // DDC_DISABLE_ALL for both the mask and the values.
    using DpiBehavior = BOOL(WINAPI*)(HWND, UINT, UINT);
    static const DpiBehavior behave = SystemCall<DpiBehavior>("SetDialogDpiChangeBehavior");
    if (behave != nullptr)
        behave(dialog, 0x0001, 0x0001);
}

// m_Font is built from m_DC's handle, so m_DC must stay declared before it in the class.
CFontMeasure::CFontMeasure(HWND window, HFONT font) : m_DC(window), m_Font(m_DC.Get(), font) {}

CFontMeasure::~CFontMeasure() = default;

TextExtent CFontMeasure::Measure(const std::string& text, int width) const {
    if (m_DC.Get() == nullptr)
        return {};
    // An empty text still takes its line.
    const std::wstring wide = text.empty() ? std::wstring(L" ") : WideFromUtf8(text);
    RECT r = {0, 0, width > 0 ? width : 0, 0};
    // With width 300 the text wraps at words and the height grows, though a longer single word
    // still widens the result; with 0 or less it stays on one line.
    const UINT format =
        DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (width > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextW(m_DC.Get(), wide.c_str(), static_cast<int>(wide.size()), &r, format);
    return {r.right - r.left, r.bottom - r.top};
}

INT_PTR ShowAdultsDialog(HWND owner, DWORD style, DLGPROC procedure, LPARAM parameter) {
    // The header, then no menu, the standard class and an empty title: three zero words.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words.data());
    dialog->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | style;
    dialog->dwExtendedStyle = WS_EX_DLGMODALFRAME;
    // With no items in the template, the procedure has to create the controls itself.
    dialog->cdit = 0;
    dialog->cx = 100;
    dialog->cy = 100;
    // Modal: words must live until the procedure ends the dialog, and parameter reaches it with
    // WM_INITDIALOG.
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                   reinterpret_cast<const DLGTEMPLATE*>(words.data()), owner,
                                   procedure, parameter);
}
