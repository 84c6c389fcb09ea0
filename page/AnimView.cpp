#include "page/AnimView.h"

#include "album/Catalogue.h"
#include "album/StickersUsed.h"
#include "base/Assert.h"
#include "base/Log.h"
#include "page/AnimDoc.h"
#include "page/PageViewHost.h"
#include "page/Stick.h"
#include "page/StickerOverPosition.h"
#include "render/AlbumScreen.h"
#include "render/ComposePage.h"
#include "sound/SoundEffect.h"
#include "sound/SoundTable.h"
#include "ui/BitmapDialog.h"
#include "ui/CursorState.h"

#include <memory>

// The view first: the document's sprites still report to it while the document goes away.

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
    const Rect r = ComposePage(buffer, m_Document->GetBackground(), m_Document->GetSprites(), clip);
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

void CAnimView::PickButton(int id) {
    CarryInput input{CARRY_BUTTON_PICKED};
    input.button = id;
    Feed(nullptr, input);
}

void CAnimView::ReleaseStickerButton() {
    Feed(nullptr, CarryInput{CARRY_BUTTON_RELEASED});
}

int CAnimView::PickedSticker() const {
    if (m_Carry.button == CARRY_NO_BUTTON || m_Host == nullptr)
        return -1;
    return m_Host->StickerIndexOf(m_Carry.button);
}

void CAnimView::Take(HWND window, int x, int y, CSprite* sprite, bool held, uint32_t time) {
    if (sprite == nullptr)
        return;
    Feed(window, CarryInput{CARRY_NEW_PICK, time});
    CarryInput pick{held ? CARRY_PICK_HELD : CARRY_PICK_CLICK, time, x, y, sprite};
    // The system's own rule, read at every pick (its settings may have changed it), widened
    // for a child's hand.
    pick.doubleClick = ChildDoubleClick(DoubleClickRule{
        GetDoubleClickTime(), GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK)});
    Feed(window, pick);
}

void CAnimView::Feed(HWND window, const CarryInput& input) {
    const int wasPicked = m_Carry.button;
    const CarryStep step = NextCarry(m_Carry, input);
    m_Carry = step.state;
    switch (step.action) {
    case CARRY_TAKE:
        Hang(window, input.x, input.y);
        break;
    case CARRY_FOLLOW:
        Follow(window, input.x, input.y, m_Carry.mode == CARRY_DOUBLE_CLICK);
        break;
    case CARRY_DROP:
        Drop(window, input);
        break;
    case CARRY_PUT_BACK:
    case CARRY_GIVE_WAY:
        AbandonDrag(window, step.action == CARRY_PUT_BACK);
        break;
    case CARRY_FLY_BACK:
        FlyBack(window);
        break;
    case CARRY_FLY_ON:
        MoveFlight(input.time);
        break;
    case CARRY_LAND:
        Land();
        break;
    case CARRY_END_DRAG:
        EndDrag();
        break;
    case CARRY_POP_UP:
        if (m_Host != nullptr)
            m_Host->PopUpStickerButton(wasPicked);
        break;
    case CARRY_DO_NOTHING:
        break;
    }
}

void CAnimView::Hang(HWND window, int x, int y) {
    CSprite* sprite = m_Carry.sprite;
    m_PageWindow = window;
    SetCapture(window);
    m_Cursor->SetCursorMode(CURSOR_MODE_HIDDEN, false);
    sprite->SetPosition(x - sprite->GetWidth() / 2, y - sprite->GetHeight() / 2);
    m_GrabX = x - sprite->GetX();
    m_GrabY = y - sprite->GetY();
}

void CAnimView::OnMouseMove(HWND window, UINT, int x, int y) {
    Feed(window, CarryInput{CARRY_MOVE, static_cast<uint32_t>(GetMessageTime()), x, y});
}

void CAnimView::Follow(HWND window, int x, int y, bool loose) {
    if (!m_Carry.dragging || m_Carry.sprite == nullptr)
        return;
    m_Carry.sprite->SetPosition(x - m_GrabX, y - m_GrabY);
    // Right after a click on its button the pointer stays where it is, so that the second
    // press of a double-click lands where the first one did.
    if (!loose && (x < 0 || x > PAGE_WIDTH || y < 0 || y > PAGE_HEIGHT)) {
        const POINT point =
            AlbumClientToScreen(window, POINT{Clamp(x, 0, PAGE_WIDTH), Clamp(y, 0, PAGE_HEIGHT)});
        SetCursorPos(point.x, point.y);
    }
    if (m_Cursor->m_Mode != CURSOR_MODE_HIDDEN)
        m_Cursor->ApplyCursor(m_Cursor->m_Mode);
    ShowHomeCue();
}

void CAnimView::OnLButtonDown(HWND window, UINT, int x, int y) {
    Feed(window, CarryInput{CARRY_PRESS, static_cast<uint32_t>(GetMessageTime()), x, y});
}

void CAnimView::OnLButtonUp(HWND window, UINT, int x, int y) {
    Feed(window, CarryInput{CARRY_RELEASE, static_cast<uint32_t>(GetMessageTime()), x, y});
}

void CAnimView::Drop(HWND window, const CarryInput& input) {
    // A finger that taps somewhere new brings no moves before it: the sticker is dropped
    // where the press is.
    if (m_Carry.dragging && m_Carry.sprite != nullptr)
        m_Carry.sprite->SetPosition(input.x - m_GrabX, input.y - m_GrabY);
    const auto owner = std::make_unique<StickerOverPosition>(this, m_Document);
    StickerOverPosition* stickerPosition = owner.get();
    ASSERT_VALID(stickerPosition, "AnimView", 552);
    // A page whose background did not load is never saved, so it takes no sticker; nor does
    // a page behind an open question.
    const bool pageTakesStickers =
        (m_Document == nullptr || m_Document->IsPageSetUp()) && !IsBitmapDialogOpen();
    if (pageTakesStickers && stickerPosition->SnapToHome() == 1) {
        // Read before the drag's end forgets the sprite.
        const int index = PickedSticker();
        CSprite* stuck = m_Carry.sprite;
        Feed(window, CarryInput{CARRY_LET_GO});
        if (StickOnDisk(stuck, index)) {
            // Heard only once the disk holds the sticker: an undone stick makes no sound.
            CSoundEffect stickSound(window, SOUND_STICK);
            if (m_Host != nullptr)
                m_Host->StickerStuck(window);
            CelebrateIfFilled(window, index, stuck);
        } else {
            // The screen never shows what the disk does not hold: back to its sheet, shown
            // so before the parent is told.
            ReleaseStickerButton();
            Update(window);
            if (m_Host != nullptr)
                m_Host->AlbumNotSaved();
        }
        Update(window);
    } else {
        Feed(window, CarryInput{CARRY_MISSED, GetTickCount()});
    }
}

bool CAnimView::StickOnDisk(CSprite* stuck, int index) {
    StickersUsed* stickersUsed = m_Registry;
    ASSERT_VALID(stickersUsed, "AnimView", 574);
    return ::StickOnDisk(m_Document, stickersUsed, stuck, index);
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
    if (!m_Carry.dragging)
        return;
    WriteLog("OnRButtonDown: ReleaseCapture");
    Feed(window, CarryInput{CARRY_RIGHT_PRESS, static_cast<uint32_t>(GetMessageTime())});
}

void CAnimView::OnCaptureLost(HWND window) {
    if (!m_Carry.dragging)
        return;
    WriteLog("CAnimView::OnCaptureLost: the sticker goes back to its sheet");
    Feed(window, CarryInput{CARRY_CAPTURE_LOST, GetTickCount()});
}

void CAnimView::Interrupt(HWND window, CarryEvent event) {
    Feed(window, CarryInput{event, GetTickCount()});
    // Nothing of the album stays above another program: the star lands at once.
    if (event == CARRY_DEACTIVATE && !m_StarLanded) {
        m_SparkleElapsed = STAR_SHINE_MS + STAR_FLIGHT_MS;
        MoveStar(window);
    }
}

void CAnimView::AbandonDrag(HWND window, bool releaseButton) {
    RemoveWithRedraw(m_Carry.sprite);
    Feed(window, CarryInput{CARRY_LET_GO});
    m_Cursor->SetCursorMode(CURSOR_MODE_ARROW, true);
    if (releaseButton)
        ReleaseStickerButton();
}

void CAnimView::EndDrag() {
    // The carry has let go of the drag already: giving up the capture reports a lost
    // capture, which must find no drag left to end. Only the page's own capture: one that
    // another window has taken is not ours to end.
    if (GetCapture() != nullptr && GetCapture() == m_PageWindow)
        ReleaseCapture();
    ClipCursor(nullptr);
    HideHomeCue();
    m_Cursor->m_HideLatch = 0;
    m_Cursor->SetCursorMode(CURSOR_MODE_ARROW, false);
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
        if (front == m_Carry.sprite)
            Feed(nullptr, CarryInput{CARRY_SPRITE_DELETED, 0, 0, 0, front});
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
