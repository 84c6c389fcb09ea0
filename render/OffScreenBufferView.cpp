/*
 * Composes a page into a DIB section, so the picture code writes the very pixels GDI copies from.
 * CreateOffScreen has to succeed first; without a buffer nothing is copied or printed. Noted
 * rectangles wait in m_UpdateRects until Update has the derived view render them and copies them
 * to the window, scaled or one to one. Print instead renders the whole page and stretches a framed
 * picture of it onto the printer.
 */
#include "render/OffScreenBufferView.h"

#include "base/GdiHandles.h"
#include "base/Log.h"
#include "render/AlbumScreen.h"
#include "render/DIBHeader.h"
#include "render/PrintImage.h"

COffScreenBufferView::COffScreenBufferView() = default;

COffScreenBufferView::~COffScreenBufferView() {
    // The image uses the section's pixels, so it goes first.
    m_Buffer.reset();
    DeleteSection();
}

// The DC goes before the bitmap, because GDI does not delete a bitmap still selected into a DC.
// Callers drop m_Buffer first, since its pixels vanish with the section.
void COffScreenBufferView::DeleteSection() {
    m_SectionDC.reset();
    if (m_Section != nullptr)
        DeleteObject(m_Section);
    m_Section = nullptr;
}

void COffScreenBufferView::GetRect(Rect* out) const {
    *out = m_Buffer ? MakeRect(0, 0, m_Buffer->GetWidth(), m_Buffer->GetHeight()) : Rect();
}

// Without a buffer this gives 0, 0, 4, 4, so an empty result is no test for one.
void COffScreenBufferView::GetFramedRect(Rect* out) const {
    GetRect(out);
    out->right += 2 * PRINT_FRAME_WIDTH;
    out->bottom += 2 * PRINT_FRAME_WIDTH;
}

bool COffScreenBufferView::CreateOffScreen(HWND window, const CImage24* background) {
    m_Buffer.reset();
    if (background == nullptr || background->GetHeader() == nullptr)
        return false;
    auto image = std::make_unique<CImage24>(32, 32);
    CWindowDC dc(window);
    DeleteSection();
    void* bits = nullptr;
    // The section takes exactly the background's size and format; nothing else is read
    // from the header block.
    ImageHeader header = *background->GetHeader();
    header.size = DIB_INFO_HEADER_SIZE;
    header.planes = 1;
    header.compression = 0;
    header.imageSize = 0;
    m_Section = CreateDIBSection(dc.Get(), reinterpret_cast<const BITMAPINFO*>(&header),
                                 DIB_PAL_COLORS, &bits, nullptr, 0);
    if (m_Section == nullptr || !image->Attach(&header, static_cast<uint8_t*>(bits))) {
        WriteLog("Failed to create off screen dib");
        DeleteSection();
        return false;
    }
    // Set last, so a non-null m_Buffer means that its section exists too.
    m_Buffer = std::move(image);
    return true;
}

void COffScreenBufferView::AddUpdateRect(const Rect& rect) {
    m_UpdateRects.Add(rect);
}

void COffScreenBufferView::Update(HWND window) {
    if (m_Buffer) {
        // Two passes, because rectangles may overlap: all are composed before the first one
        // reaches the window.
        m_UpdateRects.ForEachNewestFirst([this](const Rect& r) { Render(&r); });
        m_UpdateRects.ForEachNewestFirst(
            [this, window](const Rect& r) { CopyToWindow(window, r); });
    }
    m_UpdateRects.Clear();
}

void COffScreenBufferView::CopyToWindow(HWND window, const Rect& rect) {
    if (!m_Buffer || m_Section == nullptr)
        return;
    CWindowDC dc(window);
    Rect whole;
    GetRect(&whole);
    Rect block;
    if (dc.Get() == nullptr || !RectIntersect(&block, rect, whole))
        return;
    if (AlbumScaled()) {
        // The buffer holds the page in its own pixels; the window shows it scaled.
        PixelView page;
        page.width = m_Buffer->GetWidth();
        page.height = m_Buffer->GetHeight();
        // Rows are stored bottom-up, so row 0 is the last in memory: with height 480 and stride
        // 1920 it starts at byte 479 * 1920 = 919680, and each next row lies 1920 bytes lower.
        page.stride = -static_cast<ptrdiff_t>(m_Buffer->GetStride());
        page.pixels = const_cast<uint8_t*>(m_Buffer->GetPixels()) +
                      static_cast<ptrdiff_t>(page.height - 1) * m_Buffer->GetStride();
        PresentAlbumPixels(dc.Get(), window, page, block);
        return;
    }
    if (!m_SectionDC || m_SectionDC->Get() == nullptr)
        m_SectionDC = std::make_unique<CMemoryDC>(dc.Get(), m_Section);
    if (m_SectionDC->Get() == nullptr)
        return;
    BitBlt(dc.Get(), block.left, block.top, block.Width(), block.Height(), m_SectionDC->Get(),
           block.left, block.top, SRCCOPY);
}

void COffScreenBufferView::Print(HDC printer, const Rect& destination) {
    if (!m_Buffer)
        return;
    Rect whole;
    GetRect(&whole);
    Render(&whole);
    DrawToPrinter(printer, destination);
}

void COffScreenBufferView::DrawToPrinter(HDC printer, const Rect& destination) {
    if (!m_Buffer)
        return;
    const int w = m_Buffer->GetWidth();
    const int h = m_Buffer->GetHeight();
    WriteLog("rcDIB.left %i top %i right %i bottom %i", 0, 0, w, h);
    WriteLog("rcDraw->left %i top %i right %i bottom %i", static_cast<int>(destination.left),
             static_cast<int>(destination.top), static_cast<int>(destination.right),
             static_cast<int>(destination.bottom));
    WriteLog("COffScreenBufferView::DrawToPrinter: Using StretchDIBits to draw");
    // This paints into m_Buffer's own corners, so the page must be rendered again before its next
    // copy to the window.
    std::unique_ptr<CImage24> image = BuildPrintImage(m_Buffer.get());
    if (!image)
        return;
    // The frame stretches with the page: 640 pixels become 644 with it, and at a destination width
    // of 2576 the 2-pixel frame prints 8 wide.
    StretchDIBits(printer, destination.left, destination.top, destination.right, destination.bottom,
                  0, 0, image->GetWidth(), image->GetHeight(), image->GetPixels(),
                  reinterpret_cast<const BITMAPINFO*>(image->GetHeader()), DIB_RGB_COLORS, SRCCOPY);
}
