#pragma once
// Prints the page: the default printer switched to landscape, the system's print dialog to
// confirm, then one sheet with the framed page centred at three quarters of the width. The
// whole job runs in the constructor.
#include <windows.h>
// After windows.h, which it builds on.
#include <commdlg.h>

#include "ui/PrintRect.h"

class COffScreenBufferView;

class CPrinter {
  public:
    CPrinter(HWND owner, const char* documentName, COffScreenBufferView& view);
    virtual ~CPrinter();
    CPrinter(const CPrinter&) = delete;
    CPrinter& operator=(const CPrinter&) = delete;

    // The device context of the printer the user confirmed, or null; the caller deletes it.
    HDC GetPrinterDC(HWND owner);
    // Rewrites rect (the framed picture's size) into the printed rectangle for m_PrintDlg.hDC.
    void ComputePrintRect(PrintRect& rect);

    // True once a page went through StartPage, Print and EndPage.
    bool PagePrinted() const { return m_PagePrinted; }
    // True when the system has no printer at all (not when the dialog was cancelled).
    bool NoPrinter() const { return m_NoPrinter; }

  private:
    void Run(HWND owner, COffScreenBufferView& view);
    void FreeDialogMemory();

    PRINTDLGA m_PrintDlg;
    DOCINFOA m_DocInfo;
    bool m_PagePrinted = false;
    bool m_NoPrinter = false;
};
