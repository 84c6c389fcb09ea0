#include "page/AnimView.h"

#include "album/Catalogue.h"
#include "album/StickersUsed.h"
#include "base/Assert.h"
#include "base/Log.h"
#include "page/AnimDoc.h"
#include "page/PageViewHost.h"
#include "page/StickerOverPosition.h"
#include "render/ComposePage.h"
#include "sound/SoundEffect.h"
#include "sound/SoundTable.h"
#include "ui/BitmapDialog.h"
#include "ui/CursorState.h"

// The view first: the document's sprites still report to it while the document goes away.
CAnimView AnimView;
CAnimDoc AnimDoc;

namespace {
int Clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}
} // namespace

HWND CAnimView::PageWindow() const {
    if (m_PageWindow != nullptr || m_Host == nullptr)
        return m_PageWindow;
    return m_Host->FindPageWindow();
}

void CAnimView::Render(const Rect* clip) {
    if (m_Document == nullptr)
        return;
    CImage24* buffer = GetBuffer();
    const Rect r =
        ComposePage(buffer, m_Document->GetBackground(), m_Document->GetSprites(), clip);
    if (!RectIsEmpty(r))
        DrawCues(buffer, r);
}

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

void CAnimView::StartDrag(HWND window, int x, int y, CSprite* sprite) {
    if (sprite == nullptr)
        return;
    m_PageWindow = window;
    m_Dragging = 1;
    SetCapture(window);
    m_CapturedSprite = sprite;
    CursorState.SetCursorMode(CURSOR_MODE_HIDDEN, false);
    sprite->SetPosition(x - sprite->GetWidth() / 2, y - sprite->GetHeight() / 2);
    m_GrabX = x - sprite->GetX();
    m_GrabY = y - sprite->GetY();
}

void CAnimView::OnMouseMove(HWND window, UINT, int x, int y) {
    if (!m_Dragging || m_CapturedSprite == nullptr)
        return;
    m_CapturedSprite->SetPosition(x - m_GrabX, y - m_GrabY);
    if (x < 0 || x > PAGE_WIDTH || y < 0 || y > PAGE_HEIGHT) {
        POINT point = {Clamp(x, 0, PAGE_WIDTH), Clamp(y, 0, PAGE_HEIGHT)};
        ClientToScreen(window, &point);
        SetCursorPos(point.x, point.y);
    }
    if (CursorState.m_Mode != CURSOR_MODE_HIDDEN)
        CursorState.ApplyCursor(CursorState.m_Mode);
    ShowHomeCue();
}

void CAnimView::OnLButtonDown(HWND window, UINT, int, int) {
    StickerOverPosition* stickerPosition = new StickerOverPosition;
    ASSERT_VALID(stickerPosition, "AnimView", 552);
    // A page whose background did not load is never saved, so it takes no sticker; nor does
    // a page behind an open question.
    const bool pageTakesStickers =
        (m_Document == nullptr || m_Document->IsPageSetUp()) && !IsBitmapDialogOpen();
    if (pageTakesStickers && stickerPosition->SnapToHome() == 1) {
        // Read before EndDrag forgets the sprite; the ids are the phase's.
        const int index = m_Host != nullptr ? m_Host->PickedSticker() : -1;
        CSprite* stuck = m_CapturedSprite;
        EndDrag(window);
        CSoundEffect stickSound(window, SOUND_STICK);
        if (StickOnDisk(stuck, index)) {
            if (m_Host != nullptr)
                m_Host->StickerStuck(window);
            CelebrateIfFilled(window, index);
        } else {
            // The screen never shows what the disk does not hold: back to its sheet, shown
            // so before the parent is told.
            if (m_Host != nullptr)
                m_Host->ReleaseStickerButton();
            Update(window);
            if (m_Host != nullptr)
                m_Host->AlbumNotSaved();
        }
        Update(window);
    } else {
        FlyBack(window);
        AbandonDrag(window, true);
    }
    delete stickerPosition;
}

bool CAnimView::StickOnDisk(CSprite* stuck, int index) {
    StickersUsed* stickersUsed = GetStickersUsed();
    ASSERT_VALID(stickersUsed, "AnimView", 574);
    if (m_Document == nullptr)
        return true;
    if (m_Document->HoldsOtherCopy(stuck)) {
        // The page holds this sticker already (its file was replaced while the album ran):
        // the one just stuck joins it rather than lying on the page twice.
        WriteLog("CAnimView::StickOnDisk: sticker %i is on the page already", index);
        RemoveWithRedraw(stuck);
        if (stickersUsed != nullptr && index >= 0 &&
            stickersUsed->GetStickerUsed(index) == SU_NOT_USED)
            stickersUsed->SetStickerUsed(index);
        return true;
    }
    // The page goes to disk first: it is what the album keeps, the registry follows it.
    if (!m_Document->SavePage()) {
        RemoveWithRedraw(stuck);
        return false;
    }
    if (stickersUsed == nullptr || index < 0 || stickersUsed->SetStickerUsed(index) == 1)
        return true;
    // The page on the disk holds the sticker although the registry does not: take it off
    // the page again. Where even that cannot be written the sticker stays, as on the disk,
    // and the next start's reconciling counts it.
    CSpriteList& sprites = m_Document->GetSprites();
    if (stuck == nullptr || sprites.Remove(stuck) == nullptr)
        return true;
    if (!m_Document->SavePage()) {
        sprites.Add(stuck);
        return true;
    }
    sprites.Add(stuck);
    RemoveWithRedraw(stuck);
    stickersUsed->UndoStickerUsed(index);
    return false;
}

void CAnimView::RemoveWithRedraw(CSprite* sprite) {
    if (sprite == nullptr)
        return;
    Rect r;
    sprite->GetRect(&r);
    sprite->RequestRedraw(r);
    RemoveSprite(sprite);
}

void CAnimView::OnRButtonDown(HWND window, UINT, int, int) {
    if (!m_Dragging)
        return;
    WriteLog("OnRButtonDown: ReleaseCapture");
    AbandonDrag(window, true);
}

void CAnimView::OnCaptureLost(HWND window) {
    if (!m_Dragging)
        return;
    WriteLog("CAnimView::OnCaptureLost: the sticker goes back to its sheet");
    AbandonDrag(window, true);
}

void CAnimView::AbandonDrag(HWND window, bool releaseButton) {
    CancelDrag(window);
    EndDrag(window);
    CursorState.SetCursorMode(CURSOR_MODE_ARROW, true);
    if (releaseButton && m_Host != nullptr)
        m_Host->ReleaseStickerButton();
}

void CAnimView::EndDrag(HWND) {
    if (!m_Dragging)
        return;
    // Ended before the capture goes: giving it up reports a lost capture, which must find
    // no drag left to end.
    m_Dragging = 0;
    m_CapturedSprite = nullptr;
    // Only the page's own capture: one that another window has taken is not ours to end.
    if (GetCapture() != nullptr && GetCapture() == m_PageWindow)
        ReleaseCapture();
    ClipCursor(nullptr);
    HideHomeCue();
    CursorState.m_HideLatch = 0;
    CursorState.SetCursorMode(CURSOR_MODE_ARROW, false);
}

void CAnimView::CancelDrag(HWND) {
    RemoveWithRedraw(m_CapturedSprite);
}

void CAnimView::RemoveSprite(CSprite* sprite) {
    if (m_Document == nullptr || sprite == nullptr)
        return;
    if (m_Document->GetSprites().Remove(sprite) != nullptr)
        delete sprite;
}

void CAnimView::RemoveAllSprites() {
    StopCues();
    if (m_Document == nullptr)
        return;
    CSpriteList& sprites = m_Document->GetSprites();
    while (sprites.GetCount() > 0) {
        CSprite* front = sprites.Front();
        if (front == nullptr)
            break;
        if (front == m_CapturedSprite)
            m_CapturedSprite = nullptr;
        RemoveWithRedraw(front);
    }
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
    AddUpdateRect(whole);
}
