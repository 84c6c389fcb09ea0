/*
 * Tries the printer with whatever the machine offers: HasDefaultPrinter decides which of the two
 * cases runs and which is skipped. The whole job, print dialog included, happens inside the
 * CPrinter constructor, so a case builds one and then looks at its result, the view's render count
 * and the captured log.
 */
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "album/Catalogue.h"
#include "render/OffScreenBufferView.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// A view whose page is never composed unless a printer asks for it.
class CCountingView : public COffScreenBufferView {
  public:
    void Render(const Rect*) override { ++m_Renders; }
    int m_Renders = 0;
};

bool HasDefaultPrinter() {
    PRINTDLGA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    // With this flag PrintDlgA shows no dialog and just reports the default printer. The two
    // memory handles it hands back belong to the caller.
    dialog.Flags = PD_RETURNDEFAULT;
    const BOOL found = PrintDlgA(&dialog);
    if (dialog.hDevMode)
        GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames)
        GlobalFree(dialog.hDevNames);
    return found != FALSE;
}

// Confirms the print dialog with Return once it is open.
void CALLBACK ConfirmPrintDialog(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            char name[16] = {};
            GetClassNameA(window, name, sizeof name);
            // "#32770" is the class name Windows gives to dialog windows. Returning FALSE below
            // ends the search at the first visible one.
            if (std::strcmp(name, "#32770") == 0 && IsWindowVisible(window)) {
                *reinterpret_cast<HWND*>(found) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&dialog));
    // If the dialog is not open yet nothing is posted, and the timer tries again at its next tick.
    if (dialog)
        PostMessageA(dialog, WM_KEYDOWN, VK_RETURN, 1);
}

} // namespace

TEST(Printer, WithoutAPrinterNothingIsShownOrPrinted) {
    if (HasDefaultPrinter())
        GTEST_SKIP() << "a default printer is installed";
    TempDir dir(true);
    LogCapture log;
    CCountingView view;
    const auto start = std::chrono::steady_clock::now();
    CPrinter printer(nullptr, "Pastelle 2: Printing", view);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(printer.PagePrinted());
    EXPECT_EQ(view.m_Renders, 0);
    // No dialog waited for an answer.
    EXPECT_LT(elapsed, std::chrono::seconds(5));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"CPrinter::CPrinter: Printer Dialog",
                                        "CPrinter::CPrinter: Unable to get a printer DC"}));
}

TEST(Printer, ADefaultPrinterPrintsOnePage) {
    if (!HasDefaultPrinter())
        GTEST_SKIP() << "no default printer";
    TempDir dir(true);
    LogCapture log;
    CCountingView view;
    CImage24 page(PAGE_WIDTH, PAGE_HEIGHT);
    ASSERT_TRUE(view.CreateOffScreen(nullptr, &page));
    // The constructor blocks while the dialog is open, so the answer has to come from a timer that
    // the dialog's own message loop dispatches. Without a window the system picks the timer id,
    // hence the returned value is kept for KillTimer.
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, ConfirmPrintDialog);
    CPrinter printer(nullptr, "Pastelle 2: Printing", view);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(printer.PagePrinted());
    EXPECT_EQ(view.m_Renders, 1);
    EXPECT_TRUE(log.Contains("CPrinter::CPrinter: Printer Dialog"));
    EXPECT_FALSE(log.Contains("CPrinter::CPrinter: Unable to get a printer DC"));
}
