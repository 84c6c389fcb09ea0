#pragma once
// What the adults' windows share: their font and its measure (the system's message font at
// the window's DPI, so that the windows follow the screen's scale and the text size a parent
// chose), and the modal dialog they are made in.
#include <windows.h>

#include "base/GdiHandles.h"
#include "ui/FormLayout.h"

#include <string>

// The window's font: the system's message font at the window's DPI (which carries the text
// size a parent chose in Windows), owned here.
class CWindowFont {
  public:
    CWindowFont() = default;
    CWindowFont(const CWindowFont&) = delete;
    CWindowFont& operator=(const CWindowFont&) = delete;
    void Make(UINT dpi);
    HFONT Get() const { return m_Font.Get() != nullptr ? m_Font.Get() : DefaultFont(); }

  private:
    static HFONT DefaultFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }
    CGdiObject<HFONT> m_Font;
};

// The window's DPI (the system's on a Windows without per-window DPI).
UINT DpiOf(HWND window);
// The dialog lays itself out again at a new DPI: the system's own scaling of dialogs (which
// would move and size its controls a second time) is turned off for it.
void LayOutOwnDpi(HWND dialog);

// Texts measured as the controls will draw them, in the window's font.
class CFontMeasure : public CTextMeasure {
  public:
    CFontMeasure(HWND window, HFONT font);
    CFontMeasure(const CFontMeasure&) = delete;
    CFontMeasure& operator=(const CFontMeasure&) = delete;
    ~CFontMeasure();
    TextExtent Measure(const std::string& text, int width) const override;

  private:
    CWindowDC m_DC;
    CSelectedObject m_Font;
};

// Runs a modal dialog over owner with no controls of its own (its procedure makes them, with
// their own wide texts), a caption and a system menu, plus `style`; the dialog's result.
INT_PTR ShowAdultsDialog(HWND owner, DWORD style, DLGPROC procedure, LPARAM parameter);
