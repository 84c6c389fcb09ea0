#pragma once
// The page's composition buffer: a 24-bit picture whose pixels live in a DIB section, the
// update rectangles that must be composed again, and the copies to the window and to the
// printer. What is drawn is the derived view's Render.

#include "base/GdiHandles.h"
#include "render/Image24.h"
#include "render/UpdateRects.h"

#include <windows.h>

#include <memory>

class COffScreenBufferView : public CUpdateRectTarget {
  public:
    COffScreenBufferView();
    // Composes the part of the page inside clip (null: everything) into the buffer.
    virtual void Render(const Rect* clip) = 0;
    virtual ~COffScreenBufferView();
    COffScreenBufferView(const COffScreenBufferView&) = delete;
    COffScreenBufferView& operator=(const COffScreenBufferView&) = delete;

    // 0, 0, width, height of the buffer; all zero without one.
    virtual void GetRect(Rect* out) const;
    // The same with right and bottom 4 larger: the printed picture with its frame.
    virtual void GetFramedRect(Rect* out) const;

    // A new buffer of the background's size and format; false (and no buffer) on failure.
    bool CreateOffScreen(HWND window, const CImage24* background);
    void AddUpdateRect(const Rect& rect) override;
    // Renders every noted rectangle, newest first, then copies them all; then forgets them.
    void Update(HWND window);
    void CopyToWindow(HWND window, const Rect& rect);
    // destination holds left, top, width and height in printer pixels (in the left, top,
    // right and bottom fields).
    void Print(HDC printer, const Rect& destination);
    void DrawToPrinter(HDC printer, const Rect& destination);

    CImage24* GetBuffer() { return m_Buffer.get(); }
    const CUpdateRects& GetUpdateRects() const { return m_UpdateRects; }

  private:
    void DeleteSection();

    std::unique_ptr<CImage24> m_Buffer; // attached to the section's pixels
    HBITMAP m_Section = nullptr;
    // The section selected for copying, kept while the section lives: a drag copies a frame
    // every few milliseconds.
    std::unique_ptr<CMemoryDC> m_SectionDC;
    CUpdateRects m_UpdateRects;
};
