/*
 * Prints one framed page, the whole job running inside the constructor: get a device context from
 * the print dialog, open the document and page, scale the picture, draw it, close both. The local
 * CPrinterDC owns the context, while m_PrintDlg.hDC only borrows it for ComputePrintRect and is
 * nulled before the constructor ends.
 */
#include "ui/Printer.h"

#include <cderr.h>

#include "base/GlobalMemory.h"
#include "base/Log.h"
#include "render/OffScreenBufferView.h"

namespace {
// The printer's device context, deleted on every way out of the job.
class CPrinterDC {
  public:
    explicit CPrinterDC(HDC dc) : m_DC(dc) {}
    ~CPrinterDC() {
        if (m_DC)
            DeleteDC(m_DC);
    }
    CPrinterDC(const CPrinterDC&) = delete;
    CPrinterDC& operator=(const CPrinterDC&) = delete;
    HDC Get() const { return m_DC; }

  private:
    HDC m_DC;
};
} // namespace

CPrinter::CPrinter(HWND owner, const char* documentName, COffScreenBufferView& view) {
    // Zeroed first because GetPrinterDC begins by releasing whatever handles m_PrintDlg holds.
    ZeroMemory(&m_PrintDlg, sizeof(m_PrintDlg));
    ZeroMemory(&m_DocInfo, sizeof(m_DocInfo));
    WriteLog("CPrinter::CPrinter: Printer Dialog");
    CPrinterDC printer(GetPrinterDC(owner));
    m_PrintDlg.hDC = printer.Get();
    if (!printer.Get()) {
        WriteLog("CPrinter::CPrinter: Unable to get a printer DC");
        return;
    }

    m_DocInfo.cbSize = sizeof(m_DocInfo);
    m_DocInfo.lpszDocName = documentName;
    m_DocInfo.lpszOutput = nullptr;
    m_DocInfo.lpszDatatype = nullptr;
    m_DocInfo.fwType = 0;
    if (StartDocA(printer.Get(), &m_DocInfo) <= 0) {
        WriteLog("CPrinter::CPrinter: StartDoc failed");
        m_PrintDlg.hDC = nullptr;
        return;
    }
    if (StartPage(printer.Get()) <= 0) {
        WriteLog("CPrinter::CPrinter: StartPage failed");
        // No page can come: take the empty job back out of the spooler.
        AbortDoc(printer.Get());
        m_PrintDlg.hDC = nullptr;
        return;
    }

    Rect framed;
    view.GetFramedRect(&framed);
    PrintRect rect = {0, 0, framed.Width(), framed.Height()};
    // Must run while m_PrintDlg.hDC is still set. A picture of 800 by 600 on a printable area of
    // 4000 by 3000 becomes 3000 by 2250 at (500, 375).
    ComputePrintRect(rect);
    // The view takes left, top, width and height in a rectangle's four fields.
    view.Print(printer.Get(), MakeRect(rect.x, rect.y, rect.width, rect.height));

    if (EndPage(printer.Get()) < 1)
        WriteLog("CPrinter::CPrinter: EndPage failed");
    else
        m_PagePrinted = true;
    // The page counts as printed only if EndDoc succeeds too, so a failure here takes the flag
    // back.
    if (EndDoc(printer.Get()) < 1) {
        WriteLog("CPrinter::CPrinter: EndDoc failed");
        m_PagePrinted = false;
    }
    m_PrintDlg.hDC = nullptr;
}

CPrinter::~CPrinter() {
    FreeDialogMemory();
}

// Nulling the members keeps a later call, such as the destructor's, from handing over the same
// handles twice.
void CPrinter::FreeDialogMemory() {
    CGlobalBlock devMode(m_PrintDlg.hDevMode);
    CGlobalBlock devNames(m_PrintDlg.hDevNames);
    m_PrintDlg.hDevMode = nullptr;
    m_PrintDlg.hDevNames = nullptr;
}

HDC CPrinter::GetPrinterDC(HWND owner) {
    FreeDialogMemory();
    ZeroMemory(&m_PrintDlg, sizeof(m_PrintDlg));
    m_PrintDlg.lStructSize = sizeof(m_PrintDlg);
    m_PrintDlg.hwndOwner = owner;
    // PD_RETURNDEFAULT fetches the default printer without showing a dialog, and requires hDevMode
    // and hDevNames to be null, hence the clearing above.
    m_PrintDlg.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    m_PrintDlg.nCopies = 1;
    if (!PrintDlgA(&m_PrintDlg)) {
        m_NoPrinter = CommDlgExtendedError() == PDERR_NODEFAULTPRN;
        FreeDialogMemory();
        return nullptr;
    }

    // The default printer's settings, turned to landscape, preset the dialog below.
    if (m_PrintDlg.hDevMode) {
        if (auto* mode = static_cast<DEVMODEA*>(GlobalLock(m_PrintDlg.hDevMode))) {
            // The driver heeds dmOrientation only when its bit is set in dmFields.
            mode->dmFields |= DM_ORIENTATION;
            mode->dmOrientation = DMORIENT_LANDSCAPE;
            if (m_PrintDlg.hDC)
                ResetDCA(m_PrintDlg.hDC, mode);
            GlobalUnlock(m_PrintDlg.hDevMode);
        }
    }
    // The second PrintDlgA call puts its own context in hDC, so the first would leak if not
    // deleted here.
    if (m_PrintDlg.hDC)
        DeleteDC(m_PrintDlg.hDC);
    m_PrintDlg.hDC = nullptr;

    // hDevMode stays in place, which is how the landscape setting reaches the dialog.
    m_PrintDlg.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE;
    const BOOL confirmed = PrintDlgA(&m_PrintDlg);
    HDC dc = confirmed ? m_PrintDlg.hDC : nullptr;
    if (!confirmed && m_PrintDlg.hDC)
        DeleteDC(m_PrintDlg.hDC);
    FreeDialogMemory();
    m_PrintDlg.hDC = dc;
    // The caller owns the returned context; it is null when the dialog was cancelled or failed.
    return dc;
}

void CPrinter::ComputePrintRect(PrintRect& rect) {
    ScalePrintRect(rect, GetDeviceCaps(m_PrintDlg.hDC, HORZRES),
                   GetDeviceCaps(m_PrintDlg.hDC, VERTRES));
}
