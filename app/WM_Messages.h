#pragma once
// The main window's message handler: it turns the window's messages into the album's
// session's inputs (session/Session.h) and does what the session asks of the window.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "session/Session.h"
#include "session/SessionFace.h"

enum {
    WM_CREATECHILDWINDOW = 2024,
    WM_ENTERPHASE = 2025,
    WM_STICKERPLACED = 2026,
    // To the running album from its parents' entry: open the parents' window.
    WM_OPENPARENTS = 2027,
};

class CAlbum;

class MESSAGES {
  public:
    explicit MESSAGES(CAlbum& album) : m_Album(album) {}
    MESSAGES(const MESSAGES&) = delete;
    MESSAGES& operator=(const MESSAGES&) = delete;

    LRESULT WM_Create(HWND window, const CREATESTRUCTA* create);
    LRESULT WM_Paint(HWND window);
    LRESULT WM_Close(HWND window);
    LRESULT WM_Activateapp(HWND window, WPARAM wParam);
    LRESULT WM_Size(HWND window, WPARAM kind);
    LRESULT WM_Drawitem(HWND window, int id, const DRAWITEMSTRUCT* item);
    LRESULT WM_Keydown(HWND window, unsigned key, bool repeat);
    LRESULT WM_Command(HWND window, int id, int notification);
    LRESULT WM_Mousemove(HWND window);
    // (x, y): the press in album coordinates.
    LRESULT WM_Lbuttondown(HWND window, int x, int y);
    LRESULT WM_Lbuttonup(HWND window);
    LRESULT WM_Createchildwindow(HWND window);
    LRESULT WM_Enterphase(HWND window);
    // What the title screen does not need, done once it is drawn (or before anything needs
    // it): the registry made to agree with the pages, and the current page read.
    void FinishStart(HWND window);

    // What the album's session asks of the main window (app/AlbumFace.cpp).
    void ReadAlbum(HWND window);
    void OpenChosen(size_t child);
    // The title goes: the playing screen is made current, and its page window made.
    void LeaveTitle(HWND window);
    PrintOutcome Print(HWND window);
    // The parents' window over the playing screen.
    void ShowParents(HWND window);
    // The page, the buttons, the counter, the label and the marks drawn from the album as it
    // now lies on the disk (after clear all or bringing it back).
    void ShowAlbumAfresh(HWND window);
    // The sticker buttons and the counter show what the registry says now.
    void ShowCount(HWND window);
    void Pick(int id);
    // The sticker index hangs on the pointer; pulledOut: its button was left with the left
    // button held rather than clicked; pickTime: when it was picked.
    void Take(int index, bool pulledOut, uint32_t pickTime);
    void SheetTabUp(int id);
    void DropHanging(bool releaseButton);
    void EndAlbum(HWND window);
    // Minimised by another program taking the front, the album shows again as it comes back.
    void Restore(HWND window);

  private:
    CAlbum& m_Album;
};

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Redraws the album's 28 sticker buttons at once with the faces of the current sheet.
void RedrawStickerButtons(const CAlbum& album);

// Tells the parent, once per run of the album and in a message box, that the album cannot be
// saved and in which folder.
void TellAlbumNotSaved(CAlbum& album, HWND window);
