#pragma once
// One open album: its page and its view, its screens and their buttons, its pointer, its
// commands, its options, its music, its parents' settings and its windows. WinMain
// makes one; every window procedure finds it through its window, so a second album would be
// a second object. Its parts keep the design's names.
#include <windows.h>

#include "album/Initialization.h"
#include "album/StickersUsed.h"
#include "app/Application.h"
#include "app/ChildAlbums.h"
#include "app/GamePhase.h"
#include "app/ParentsCorner.h"
#include "app/WM_Messages.h"
#include "page/AnimDoc.h"
#include "page/AnimView.h"
#include "session/Session.h"
#include "session/PagePlay.h"
#include "session/PagePort.h"
#include "sound/MidiPlayer.h"
#include "ui/ButtonGroup.h"
#include "ui/CursorState.h"

#include <array>
#include <memory>

class CAlbum {
  public:
    CAlbum();
    ~CAlbum();
    CAlbum(const CAlbum&) = delete;
    CAlbum& operator=(const CAlbum&) = delete;

    // The album a window was created for (the CreateWindow parameter kept in GWLP_USERDATA
    // by Attach), or null before its WM_NCCREATE.
    static CAlbum* Of(HWND window);
    // Called with WM_NCCREATE's CREATESTRUCT: the window keeps the album it was created for.
    static void Attach(HWND window, LPARAM createStruct);

    // Makes phase the one that receives painting, drawing and entering from the main
    // window, and the host of the buttons it shows.
    void MakeCurrent(CGamePhase* phase);

    // The album's pointer, shared by its windows and buttons.
    CCursorState CursorState;
    // The page's play, which decides what the page view's messages mean; it outlives the
    // view and the page.
    CPagePlay PagePlay;
    // The page shown and its view, linked to each other, to the pointer, to the playing
    // screen and to the play (through its port); the page goes away before its view.
    CAnimView AnimView;
    CPagePort PagePort{PagePlay, AnimView};
    CAnimDoc AnimDoc;
    CTitlePhase TitlePhase;
    // Which child's album this is, whether the title lets a child choose, whether it is open.
    ChildAlbum Child;
    // The title's buttons of the children, while the title lets a child choose.
    CChildButtons ChildButtons;
    CPlayingPhase PlayingPhase;
    // The phase that receives painting, drawing and entering from the main window.
    CGamePhase* CurrentPhase = nullptr;
    // The four rows of buttons and their layouts, filled from the catalogue's places; the
    // rows read the screen shown now and the pointer from Buttons.
    ButtonScreen Buttons;
    std::array<ButtonLayout, 1> StartButtonLayout = LayoutOf(StartButtonPlaces);
    std::array<ButtonLayout, 6> CommandButtonLayout = LayoutOf(CommandButtonPlaces);
    std::array<ButtonLayout, 8> SheetTabLayout = LayoutOf(SheetTabPlaces);
    std::array<ButtonLayout, STICKERSPERSHEET> StickerButtonLayout = LayoutOf(StickerButtonPlaces);
    CStartButtonGroup StartButtonGroup{Buttons};
    CCommandButtonGroup CommandButtonGroup{Buttons};
    CSheetTabGroup SheetTabGroup{Buttons};
    CStickerButtonGroup StickerButtonGroup{Buttons};
    MESSAGES Messages;
    // The options file of the album opened.
    CInitialization Options;
    // Which stickers are stuck, kept in the album's stickers-used file; the page, its view
    // and the playing screen's panel read and write it.
    StickersUsed Registry;
    // The registry, pointed at the album directory's file at the first call: where the album
    // first needs it, once the album is placed.
    StickersUsed* OpenRegistry();
    // The tune, and the parents' settings that set its level.
    MIDI_MANAGER MidiManager;
    CParentsCorner ParentsCorner{MidiManager};
    // The album's behaviour: its screens, commands, answers and music, fed by the windows.
    CSession Session{Registry, AnimDoc.Pages(), Options, ParentsCorner.Get(), PagePlay};
    // The main window's object, from its creation until the message loop ends.
    std::unique_ptr<CApplication> Application;
    // True while the program is the active application.
    bool Active = true;
    // The page window object, from the main window's creation to its close.
    std::unique_ptr<CWindowClass> PageWindow;
    // The parent has been told that the album cannot be saved (once per album).
    bool ToldNotSaved = false;
};
