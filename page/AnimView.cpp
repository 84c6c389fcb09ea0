/*
 * Links the page's window to its document and player. Mouse input goes to m_Player together with
 * its time, and each of those methods calls From first, so that the window is settled before the
 * player acts. Drawing runs through Render, which composes the document's background and sprites
 * into the buffer and lets the player add its cues. The methods under "the face" do the
 * window-side work: capture, cursor, sounds and notices to the host.
 */
#include "page/AnimView.h"

#include "album/Catalogue.h"
#include "base/Log.h"
#include "page/AnimDoc.h"
#include "page/PageViewHost.h"
#include "render/AlbumScreen.h"
#include "render/ComposePage.h"
#include "sound/SoundEffect.h"
#include "ui/BitmapDialog.h"
#include "ui/CursorState.h"

// The view first: the document's sprites still report to it while the document goes away.

namespace {
// GetMessageTime gives a signed value; as unsigned, a difference stays right across the sign
// change: 0x80000000 - 0x7FFFFFFF is 1 ms.
uint32_t MessageTime() {
    return static_cast<uint32_t>(GetMessageTime());
}
} // namespace

// The window noted by Capture comes first, then the host is asked; null when there is neither.
HWND CAnimView::PageWindow() const {
    if (m_PageWindow != nullptr || m_Host == nullptr)
        return m_PageWindow;
    return m_Host->FindPageWindow();
}

void CAnimView::Render(const Rect* clip) {
    if (m_Document == nullptr)
        return;
    CImage24* buffer = GetBuffer();
    const Rect r = ComposePage(buffer, m_Document->GetBackground(), m_Document->GetSprites(), clip);
    // The cues go in after the page so that they lie on top, and only where it was just composed.
    if (!RectIsEmpty(r))
        m_Player->DrawCues(buffer, r);
}

// The document already owns background when it calls this, so a failure must not delete it; the 0
// goes back through SetBackground.
int CAnimView::NewBackground(void* mainWindow, CImage24* background) {
    StopCues();
    if (!CreateOffScreen(static_cast<HWND>(mainWindow), background)) {
        WriteLog("CAnimView::NewBackground Create failed");
        return 0;
    }
    Rect whole;
    background->GetRect(&whole);
    AddUpdateRect(whole);
    return 1;
}

void CAnimView::OnSpriteAdded(CSprite* sprite) {
    Rect r;
    sprite->GetRect(&r);
    sprite->RequestRedraw(r);
}

void CAnimView::PickButton(int id) {
    From(nullptr);
    m_Player->Picked(id);
}

void CAnimView::ReleaseStickerButton() {
    From(nullptr);
    m_Player->Released();
}

void CAnimView::Take(HWND window, int x, int y, CSprite* sprite, bool held, uint32_t time) {
    From(window);
    // The system's own rule, read at every pick (its settings may have changed it).
    m_Player->Take(x, y, sprite, held, time,
                   DoubleClickRule{GetDoubleClickTime(), GetSystemMetrics(SM_CXDOUBLECLK),
                                   GetSystemMetrics(SM_CYDOUBLECLK)});
}

void CAnimView::OnMouseMove(HWND window, UINT, int x, int y) {
    From(window);
    m_Player->PointerMove(x, y, MessageTime());
}

void CAnimView::OnLButtonDown(HWND window, UINT, int x, int y) {
    From(window);
    // Both times are milliseconds since the system started: a press posted at 5000 and handled at
    // 5040 passes both, the wait in the queue being the difference.
    m_Player->PointerDown(x, y, MessageTime(), GetTickCount(), IsBitmapDialogOpen());
}

void CAnimView::OnLButtonUp(HWND window, UINT, int x, int y) {
    From(window);
    m_Player->PointerUp(x, y, MessageTime(), GetTickCount(), IsBitmapDialogOpen());
}

void CAnimView::OnRButtonDown(HWND window, UINT, int x, int y) {
    From(window);
    m_Player->RightDown(x, y, MessageTime());
}

void CAnimView::OnCaptureLost(HWND window) {
    From(window);
    m_Player->PointerLost(GetTickCount());
}

void CAnimView::Interrupt(HWND window, CarryEvent event) {
    From(window);
    m_Player->Interrupt(event, GetTickCount());
}

void CAnimView::RemoveAllSprites() {
    From(PageWindow());
    m_Player->Cleared(GetTickCount());
}

void CAnimView::Refresh() {
    if (m_Document == nullptr || m_Document->GetBackground() == nullptr)
        return;
    Rect whole;
    m_Document->GetBackground()->GetRect(&whole);
    AddUpdateRect(whole);
    const HWND window = PageWindow();
    if (window != nullptr)
        Update(window);
    // Marked a second time, so the next update covers the whole page whatever Update did with the
    // first mark.
    AddUpdateRect(whole);
}

// --- the face ---

void CAnimView::Capture() {
    // Kept so that LetGo can tell the page's own capture from another window's.
    m_PageWindow = m_MessageWindow;
    SetCapture(m_MessageWindow);
    m_Cursor->SetCursorMode(CURSOR_MODE_HIDDEN, false);
}

// ReleaseCapture sends WM_CAPTURECHANGED before it returns, so a handler for it runs before the
// pointer is restored below.
void CAnimView::LetGo() {
    // Only the page's own capture: one that another window has taken is not ours to end.
    if (GetCapture() != nullptr && GetCapture() == m_PageWindow)
        ReleaseCapture();
    ClipCursor(nullptr);
    m_Cursor->m_HideLatch = 0;
    m_Cursor->SetCursorMode(CURSOR_MODE_ARROW, false);
}

void CAnimView::ShowArrow() {
    m_Cursor->SetCursorMode(CURSOR_MODE_ARROW, true);
}

void CAnimView::KeepPointer() {
    // A hidden pointer is left alone, so this cannot bring it back.
    if (m_Cursor->m_Mode != CURSOR_MODE_HIDDEN)
        m_Cursor->ApplyCursor(m_Cursor->m_Mode);
}

void CAnimView::PointerTo(int32_t x, int32_t y) {
    // SetCursorPos takes screen coordinates, not the page's.
    const POINT point = AlbumClientToScreen(m_MessageWindow, POINT{x, y});
    SetCursorPos(point.x, point.y);
}

void CAnimView::Sound(int32_t id) {
    CSoundEffect sound(m_MessageWindow, id);
}

void CAnimView::PopUpButton(int32_t id) {
    // Without a host the request is dropped, as in the notices below.
    if (m_Host != nullptr)
        m_Host->PopUpStickerButton(id);
}

void CAnimView::StickerStuck() {
    if (m_Host != nullptr)
        m_Host->StickerStuck(m_MessageWindow);
}

void CAnimView::RedrawWay() {
    if (m_Host != nullptr)
        m_Host->RedrawWay();
}

void CAnimView::RedrawMarks() {
    if (m_Host != nullptr)
        m_Host->RedrawMarks();
}

void CAnimView::RedrawPageLabel() {
    if (m_Host != nullptr)
        m_Host->RedrawPageLabel(m_MessageWindow);
}

void CAnimView::AlbumNotSaved() {
    if (m_Host != nullptr)
        m_Host->AlbumNotSaved();
}
