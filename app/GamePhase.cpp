/*
 * Shows the album's two phases in the main window, the title and the playing. Each phase loads its
 * pictures, paints the window, makes its buttons on entering and draws them when Windows asks. The
 * choice of a look is made by session functions; the code here translates the system's draw
 * requests for them, then draws the face and whatever lies over it. The playing phase also works
 * in the other direction: presses are fed to the session, and its other methods put changes on the
 * screen, either by invalidating buttons or by drawing straight into the main window.
 */
#include "app/GamePhase.h"

#include "album/AlbumPages.h"
#include "album/PageMarks.h"
#include "album/StickersUsed.h"
#include "app/Album.h"
#include "app/AlbumFace.h"
#include "app/ChildAlbums.h"
#include "app/ChildWindow.h"
#include "app/ParentsCorner.h"
#include "app/WM_Messages.h"
#include "base/Assert.h"
#include "base/GdiHandles.h"
#include "page/AnimView.h"
#include "render/AlbumScreen.h"
#include "render/ButtonMarks.h"
#include "session/ButtonLooks.h"
#include "ui/ButtonFaceState.h"
#include "ui/ButtonGroup.h"
#include "ui/HoverLook.h"

namespace {

const int PRESS_SHOW_MS = 125;

// The session's looks read the system's own numbers.
static_assert(ITEM_DRAW_ENTIRE == ODA_DRAWENTIRE && ITEM_SELECT == ODA_SELECT &&
                  ITEM_FOCUS == ODA_FOCUS,
              "draw actions");
static_assert(ITEM_SELECTED == ODS_SELECTED && ITEM_FOCUSED == ODS_FOCUS, "draw states");

// The state must be ODS_SELECTED and nothing else: a button that is selected and has the focus
// (0x01 with 0x10, so 0x11) does not match.
bool IsStateExactlySelected(const DRAWITEMSTRUCT* item, UINT action) {
    return item->itemAction == action && item->itemState == ODS_SELECTED;
}

// Copies the system's numbers untranslated, which is right only as long as the static asserts
// above hold.
ItemDraw ItemOf(const DRAWITEMSTRUCT* item) {
    return ItemDraw{item->itemAction, item->itemState};
}

void Draw(CButtonGroup& group, const DRAWITEMSTRUCT* item, int state, int face) {
    group.DrawButton(item->hDC, state, face);
}

// A command button or sheet tab drawn up, with the mouse resting on it, shows the ring.
void DrawWithHover(CButtonGroup& group, const DRAWITEMSTRUCT* item, int state, int face) {
    Draw(group, item, state, face);
    if (ShowsHoverRing(state) && IsHovered(item->hwndItem))
        DrawHoverRing(item->hDC, item->rcItem);
}

// The main window, found from the page window under it; null before the page window exists.
HWND MainWindow(const CAlbum& album) {
    const HWND page = GetChildWindowHandle(album);
    return page != nullptr ? GetParent(page) : nullptr;
}

// A null window has to be stopped here, because InvalidateRect would take it to mean all windows
// on the screen. The background is not erased, since the button draws its own face over it.
void Invalidate(HWND button) {
    if (button != nullptr)
        InvalidateRect(button, nullptr, FALSE);
}

} // namespace

namespace {

// Only the focus question tests a single bit; the other three compare the whole state. A full draw
// of a button that merely has the focus (state 0x10) therefore answers no to all four, and the
// face functions must have a look for that case.
DrawAsked AskedOf(const DRAWITEMSTRUCT* item) {
    DrawAsked asked;
    asked.focusGained = item->itemAction == ODA_FOCUS && (item->itemState & ODS_FOCUS) != 0;
    asked.selectedNow = IsStateExactlySelected(item, ODA_SELECT);
    asked.wholeSelected = IsStateExactlySelected(item, ODA_DRAWENTIRE);
    asked.wholePlain = item->itemAction == ODA_DRAWENTIRE && item->itemState == 0;
    return asked;
}

} // namespace

int SheetTabDrawState(const DRAWITEMSTRUCT* item, int id, int currentSheet, int* focusedTab,
                      int sheetTabPressed) {
    return SheetTabFace(AskedOf(item), id, currentSheet, focusedTab, sheetTabPressed);
}

int StickerButtonDrawState(bool used, const DRAWITEMSTRUCT* item, int mouseState) {
    return StickerButtonFace(used, AskedOf(item), mouseState);
}

// --- title ---

void CTitlePhase::LoadBitmaps(HWND window) {
    m_Panel.Load(window);
}

void CTitlePhase::Paint(HDC dc) {
    m_Panel.Compose(dc);
}

// Shows the children's buttons without making the start button; Leave clears up after this as well
// as after Enter.
void CTitlePhase::EnterChoice(HWND window) {
    m_Album.ChildButtons.Create(window);
    InvalidateRect(window, nullptr, FALSE);
}

void CTitlePhase::Enter(HWND window) {
    m_Album.StartButtonGroup.LoadFaces(StartButtonTileTables.data(), window);
    m_Album.StartButtonGroup.CreateButtons(window, m_Album.StartButtonLayout.data());
    // Subclassing works on windows that exist, so it follows CreateButtons.
    m_Album.StartButtonGroup.SubclassButtons();
    InvalidateRect(window, nullptr, FALSE);
}

void CTitlePhase::Leave() {
    m_Album.ChildButtons.Destroy();
    // The handle is null when the start button was never made, and is set to null here so that a
    // second Leave does not destroy it again.
    if (m_Album.StartButtonLayout[0].window != nullptr) {
        DestroyWindow(m_Album.StartButtonLayout[0].window);
        m_Album.StartButtonLayout[0].window = nullptr;
    }
    // The title never comes back: its two screen-sized pictures and its button's face are
    // given back.
    m_Panel.m_TitlePicture.Release();
    m_Panel.m_TitleBackground.Release();
    m_Album.StartButtonGroup.ReleaseFaces();
}

void CTitlePhase::DrawItem(const DRAWITEMSTRUCT* item, int id) {
    // Children's ids are sorted out first, because the subtraction below gives a face number only
    // for the start button.
    if (IsChildButton(id)) {
        m_Album.ChildButtons.Draw(item, id);
        return;
    }
    Draw(m_Album.StartButtonGroup, item, PressLook(ItemOf(item)), id - IDM_START);
}

// The title has no sticker buttons: 0 says that nothing was drawn, where the playing phase answers
// 1.
int CTitlePhase::DrawStickerButton(const DRAWITEMSTRUCT*, int, int) {
    return 0;
}

// --- playing ---

void CPlayingPhase::LoadBitmaps(HWND window) {
    m_Panel.Load(window);
}

void CPlayingPhase::Paint(HDC dc) {
    // The panel goes first, since it would cover a lit label drawn before it.
    m_Panel.DrawAll(dc);
    if (GetWay().IsLit())
        DrawPageLabel(dc);
    m_Album.AnimView.Refresh();
}

// Only makes the windows. Their faces come from PrepareButtons, which has to have run by the time
// the buttons are drawn.
void CPlayingPhase::Enter(HWND window) {
    m_Album.CommandButtonGroup.CreateButtons(window, m_Album.CommandButtonLayout.data());
    m_Album.CommandButtonGroup.SubclassButtons();
    m_Album.SheetTabGroup.CreateButtons(window, m_Album.SheetTabLayout.data());
    m_Album.SheetTabGroup.SubclassButtons();
    m_Album.StickerButtonGroup.CreateButtons(window, m_Album.StickerButtonLayout.data());
    m_Album.StickerButtonGroup.SubclassButtons();
    InvalidateRect(window, nullptr, FALSE);
}

void CPlayingPhase::Leave() {}

void CPlayingPhase::DrawItem(const DRAWITEMSTRUCT* item, int id) {
    if (id >= IDM_QUIT && id <= IDM_NEXTPAGE) {
        // The face number is the id's distance from the first id of its group, so the ids of a
        // group must stay consecutive. The order of drawing matters too: face and hover ring
        // first, then the dimming over both, and the mark last so that it is not dimmed.
        DrawWithHover(m_Album.CommandButtonGroup, item, PressLook(ItemOf(item)), id - IDM_QUIT);
        if (m_Album.ParentsCorner.PrintButtonDimmed(id))
            DimButtonFace(item->hDC, item->rcItem);
        if (id ==
            GetWay().Button(m_Album.AnimDoc.Pages().Current(), m_Album.AnimDoc.Pages().Count()))
            DrawButtonMark(item->hDC, MARK_PAGE_WAY);
    } else if (id >= IDM_SHEET1 && id <= IDM_SHEET8) {
        const int state =
            SheetTabDrawState(item, id, m_CurrentSheet, &m_FocusedSheetTab, m_SheetTabPressed);
        // A negative state means that this request needs no drawing. The mark is skipped as well,
        // and the tab keeps the pixels it has.
        if (state < 0)
            return;
        DrawWithHover(m_Album.SheetTabGroup, item, state, id - IDM_SHEET1);
        if (IsSheetMarked(id - IDM_SHEET1, m_Album.AnimDoc.Pages().Current(),
                          m_Album.OpenRegistry()))
            DrawButtonMark(item->hDC, MARK_SHEET);
    }
}

int CPlayingPhase::DrawStickerButton(const DRAWITEMSTRUCT* item, int id, int mouseState) {
    const int index = StickerIndexOf(id);
    // Without a registry the sticker is drawn as not used.
    StickersUsed* stickersUsed = m_Album.OpenRegistry();
    ASSERT_VALID(stickersUsed, "GamePhase", 537);
    // Any entry other than "not used" (a damaged record may hold other values) counts as used,
    // as it does for the sticker command.
    const bool used = stickersUsed != nullptr && stickersUsed->GetStickerUsed(index) != SU_NOT_USED;
    Draw(m_Album.StickerButtonGroup, item, StickerButtonDrawState(used, item, mouseState),
         index);
    // A used sticker never gets the mark, whatever IsStickerMarked would say.
    if (!used && IsStickerMarked(index, m_Album.AnimDoc.Pages().Current(), stickersUsed))
        DrawButtonMark(item->hDC, MARK_STICKER);
    return 1;
}

void CPlayingPhase::PopUpStickerButton(int id) {
    if (id == PHASE_NO_BUTTON)
        return;
    const HWND button = m_Album.StickerButtonGroup.WindowOf(id);
    // BM_SETSTATE changes only the button's pushed state and sends no click. The button is redrawn
    // through the usual draw request, and StickerButtonFace decides what that looks like.
    if (button != nullptr)
        SendMessageA(button, BM_SETSTATE, TRUE, 0);
}

HoldRule CPlayingPhase::RuleFor(int id) const {
    return m_Album.Session.RuleFor(id, GetTickCount());
}

void CPlayingPhase::StickerStuck(HWND pageWindow) {
    // The count is drawn at once into the main window's DC, which spares a repaint of the whole
    // panel.
    CAlbumDC dc(GetParent(pageWindow));
    if (dc.Get() != nullptr)
        m_Panel.DrawStickersLeft(dc.Get());
    // Its button loses the mark with its used look; its sheet's tab may lose one too.
    RedrawMarks();
    // Posted and not sent: the page window releases the sticker's button after the current message
    // is finished, not in the middle of it.
    PostMessageA(pageWindow, WM_STICKERPLACED, 0, 0);
}

void CPlayingPhase::RedrawPageLabel(HWND pageWindow) {
    CAlbumDC dc(GetParent(pageWindow));
    if (dc.Get() != nullptr)
        DrawPageLabel(dc.Get());
}

HWND CPlayingPhase::FindPageWindow() const {
    return GetChildWindowHandle(m_Album);
}

void CPlayingPhase::AlbumNotSaved() {
    TellAlbumNotSaved(m_Album, MainWindow(m_Album));
}

const CPageWay& CPlayingPhase::GetWay() const {
    return m_Album.PagePlay.Way();
}

void CPlayingPhase::PageShown() {
    m_Album.AnimView.PageTurned(m_Album.AnimDoc.Pages().Current());
}

// Invalidates all the tabs and sticker buttons without working out which marks changed; DrawItem
// and DrawStickerButton decide that afresh. Buttons not made yet have no window and are passed
// over.
void CPlayingPhase::RedrawMarks() {
    for (int id = IDM_SHEET1; id <= IDM_SHEET8; ++id)
        Invalidate(m_Album.SheetTabGroup.WindowOf(id));
    for (int id = IDM_STICKERBTN1; id <= IDM_STICKERBTN28; ++id)
        Invalidate(m_Album.StickerButtonGroup.WindowOf(id));
}

void CPlayingPhase::RedrawWay() {
    Invalidate(m_Album.CommandButtonGroup.WindowOf(IDM_PREVPAGE));
    Invalidate(m_Album.CommandButtonGroup.WindowOf(IDM_NEXTPAGE));
    // The label is no button and cannot be invalidated like one, so it is drawn directly. Before
    // the page window exists the main window cannot be found, and the label is left out.
    if (const HWND mainWindow = MainWindow(m_Album)) {
        CAlbumDC dc(mainWindow);
        if (dc.Get() != nullptr)
            DrawPageLabel(dc.Get());
    }
}

void CPlayingPhase::DrawPageLabel(HDC dc) {
    // Paint comes here only with the way lit. The plain caption is for RedrawWay and
    // RedrawPageLabel, where it replaces a lit label that is still on the screen.
    if (!GetWay().IsLit()) {
        m_Panel.DrawPageCaption(dc);
        return;
    }
    m_Panel.DrawWayLabel(dc, m_Album.AnimDoc.Pages().Current(), GetWay().Target());
    DrawButtonMark(dc, MARK_LABEL_WAY, PAGE_LABEL_X, PAGE_LABEL_Y);
}

void CPlayingPhase::PrepareButtons(HWND window) {
    m_Album.CommandButtonGroup.LoadFaces(CommandButtonTileTables.data(), window);
    m_Album.SheetTabGroup.LoadFaces(SheetTabTileTables.data(), window);
    m_Album.StickerButtonGroup.LoadFaces(StickerButtonTileTables.data(), window);
}

void CPlayingPhase::ShowPushed(int id, bool pushed) {
    if (const HWND button = m_Album.CommandButtonGroup.WindowOf(id))
        SendMessageA(button, BM_SETSTATE, static_cast<WPARAM>(pushed), 0);
}

// A Windows timer keeps firing until it is killed, so StopPressTimer has to follow. Starting it
// again while it runs begins the 125 milliseconds anew.
void CPlayingPhase::StartPressTimer(HWND window) {
    SetTimer(window, PRESS_TIMER, PRESS_SHOW_MS, nullptr);
}

void CPlayingPhase::StopPressTimer(HWND window) {
    KillTimer(window, PRESS_TIMER);
}

// Does nothing to the button itself: the press goes to the session, which decides what follows.
void CPlayingPhase::PressButton(HWND window, int id, bool repeat) {
    SessionInput press = SessionInputOf(SESSION_PRESS, id);
    press.repeat = repeat;
    FeedSession(m_Album, window, press);
}

// Carries no button id, so the session has to remember which press was being shown.
void CPlayingPhase::PressShown(HWND window) {
    FeedSession(m_Album, window, SessionInputOf(SESSION_PRESS_SHOWN));
}

void CPlayingPhase::RedrawButton(int id) {
    Invalidate(m_Album.CommandButtonGroup.WindowOf(id));
}
