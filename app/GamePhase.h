#pragma once
// The two screens of the program: the title with its start button, then the playing screen
// with the frame, the command buttons, the sheet tabs and the sticker buttons.
#include <windows.h>

#include "album/Catalogue.h"
#include "album/PageWay.h"
#include "page/Carry.h"
#include "page/PageViewHost.h"
#include "render/TileChoice.h"
#include "render/TiledBitmap.h"
#include "ui/ButtonGroupHost.h"

// No button picked or focused. The buttons are drawn in the FACE_STATE_ looks, the sticker
// buttons' own mouse states passing through as they are.
enum { PHASE_NO_BUTTON = 0xFFFF };
// The picked sticker button is the carry's, which knows the same "none".
static_assert(PHASE_NO_BUTTON == CARRY_NO_BUTTON, "one value for no button picked");

// The main window's timer that ends a command key's pushed look.
const UINT_PTR PRESS_TIMER = 0x5052;

class CAlbum;

class CGamePhase : public CButtonGroupHost {
  public:
    virtual ~CGamePhase() = default;
    virtual void LoadBitmaps(HWND window) = 0;
    virtual void Paint(HDC dc) = 0;
    virtual void Enter(HWND window) = 0;
    virtual void Leave() = 0;
    // Owner-drawn buttons below IDM_STICKERBTN1.
    virtual void DrawItem(const DRAWITEMSTRUCT* item, int id) = 0;
    // 1 when it drew, 0 when the phase has no sticker buttons.
    int DrawStickerButton(const DRAWITEMSTRUCT* item, int id, int mouseState) override = 0;

  protected:
    explicit CGamePhase(CAlbum& album) : m_Album(album) {}
    // The album the phase is a screen of.
    CAlbum& m_Album;
};

class CTitlePhase : public CGamePhase {
  public:
    explicit CTitlePhase(CAlbum& album) : CGamePhase(album) {}
    void LoadBitmaps(HWND window) override;
    void Paint(HDC dc) override;
    // The title with its start button.
    void Enter(HWND window) override;
    // The title with the children's buttons, each to start their own album.
    void EnterChoice(HWND window);
    void Leave() override;
    void DrawItem(const DRAWITEMSTRUCT* item, int id) override;
    int DrawStickerButton(const DRAWITEMSTRUCT* item, int id, int mouseState) override;
    void SetSheetTabPressed(int) override {}

    CTitlePanel m_Panel;
};

class CPlayingPhase : public CGamePhase, public CPageViewHost {
  public:
    explicit CPlayingPhase(CAlbum& album) : CGamePhase(album) {}
    void LoadBitmaps(HWND window) override;
    void Paint(HDC dc) override;
    void Enter(HWND window) override;
    void Leave() override;
    void DrawItem(const DRAWITEMSTRUCT* item, int id) override;
    int DrawStickerButton(const DRAWITEMSTRUCT* item, int id, int mouseState) override;
    void SetSheetTabPressed(int pressed) override { m_SheetTabPressed = pressed; }
    HoldRule RuleFor(int id) const override;

    // CPageViewHost
    int StickerIndexOf(int id) const override { return StickerIndexFor(m_CurrentSheet, id); }
    void PopUpStickerButton(int id) override;
    void StickerStuck(HWND pageWindow) override;
    HWND FindPageWindow() const override;
    void RedrawPageLabel(HWND pageWindow) override;
    void AlbumNotSaved() override;
    // The page buttons and the label show the way as it stands now.
    void RedrawWay() override;
    // Every button and tab draws its mark afresh (a sticker used or given back).
    void RedrawMarks() override;

    // The marks and the way follow what the child does (they are drawn with the buttons; the
    // page's play keeps the way). Another page is shown: the way may end there, and the
    // marks are this page's.
    void PageShown();
    // The page label: the current page's; lit, with the picture of the page the way leads to,
    // while the way is lit.
    void DrawPageLabel(HDC dc);
    const CPageWay& GetWay() const;

    // Fills the command, sheet-tab and sticker tile tables and loads all their faces.
    void PrepareButtons(HWND window);
    // Shows command button id pushed for a moment, then posts its command (keyboard use);
    // a key that comes meanwhile waits its turn (the session's press queue). The moment is
    // the main window's PRESS_TIMER, whose end is PressShown.
    void PressButton(HWND window, int id, bool repeat);
    void PressShown(HWND window);
    // Command button id shows pushed or up.
    void ShowPushed(int id, bool pushed);
    // The press's timer starts, or stops.
    void StartPressTimer(HWND window);
    void StopPressTimer(HWND window);
    // Command button id draws afresh (the print button after the parents' window).
    void RedrawButton(int id);

    CPlayPanel& GetPanel() { return m_Panel; }
    // The sheet whose stickers the sticker buttons show (a sheet tab's command id).
    int GetCurrentSheet() const { return m_CurrentSheet; }
    void SetCurrentSheet(int id) { m_CurrentSheet = id; }

  private:
    CPlayPanel m_Panel;
    int m_CurrentSheet = IDM_SHEET1;
    int m_FocusedSheetTab = PHASE_NO_BUTTON;
    int m_SheetTabPressed = 0;
};

// The state a sheet tab is drawn in, or -1 for none; updates the focused tab.
int SheetTabDrawState(const DRAWITEMSTRUCT* item, int id, int currentSheet, int* focusedTab,
                      int sheetTabPressed);
// The state a sticker button is drawn in.
int StickerButtonDrawState(bool used, const DRAWITEMSTRUCT* item, int mouseState);
