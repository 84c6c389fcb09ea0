#pragma once
// The main window's message handler: it owns the play state and drives the two screens,
// the commands and the orderly close.
#include <windows.h>

enum {
    WM_CREATECHILDWINDOW = 2024,
    WM_ENTERPHASE = 2025,
    WM_STICKERPLACED = 2026,
    // To the running album from its parents' entry: open the parents' window.
    WM_OPENPARENTS = 2027,
};

// The mute key, with Ctrl and Shift held: music and sounds off and on together.
constexpr unsigned MUTE_KEY = 'M';

class CAlbum;
class CParentsCorner;

enum { PLAY_STATE_TITLE = 0, PLAY_STATE_STARTING = 1, PLAY_STATE_PLAYING = 2 };

enum { PAGE_PREVIOUS = 0, PAGE_NEXT = 1, PAGE_STAY = 2 };

// The command a key stands for on the playing screen, or 0 for none.
int CommandForKey(unsigned key);
// Whether the parents' settings let the key give command id now.
bool CommandKeyAllowed(const CParentsCorner& corner, unsigned key, int id);
// Ctrl+Shift+M.
bool IsMuteKey(unsigned key);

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
    // The parents' window over the playing screen.
    // The parents' window; after a hold it first asks the adults' question, while from the
    // parents' own entry the adult has chosen it already.
    LRESULT OnParents(HWND window, bool askFirst);
    // The page, the buttons, the counter, the label and the marks drawn from the album as it
    // now lies on the disk (after clear all or bringing it back).
    void ShowAlbumAfresh(HWND window);

    int m_PlayState = PLAY_STATE_TITLE;
    // Set once the close has stopped the music, so a late activation cannot restart it.
    bool m_Closing = false;
    // Set as the orderly close begins; it runs once.
    bool m_CloseStarted = false;
    bool m_StartFinished = false;
    // Minimised while in front: the music stopped as if the front had gone.
    bool m_Minimised = false;

  private:
    CAlbum& m_Album;
    // The title left for the album of `child` (the first child's for the start button and keys).
    LRESULT OnStart(HWND window, size_t child);
    LRESULT OnPrint(HWND window);
    LRESULT OnClearAll(HWND window);
    LRESULT OnInfo(HWND window);
    // One page on or back, or with page given (a page of the album) straight to that page.
    LRESULT OnPageChange(HWND window, int direction, int page = -1);
    LRESULT OnSheet(HWND window, int id);
    // pulledOut: the button was left with the left button held rather than clicked.
    LRESULT OnStickerButton(HWND window, int id, bool pulledOut);
};

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Redraws the album's 28 sticker buttons at once with the faces of the current sheet.
void RedrawStickerButtons(const CAlbum& album);

// Tells the parent, once per run of the album and in a message box, that the album cannot be
// saved and in which folder.
void TellAlbumNotSaved(CAlbum& album, HWND window);
