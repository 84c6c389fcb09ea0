#include "app/Program.h"

#include "album/Catalogue.h"
#include "album/DeleteAll.h"
#include "album/KeptAlbums.h"
#include "album/StickersUsed.h"
#include "app/Album.h"
#include "app/ChildAlbums.h"
#include "app/ChildWindow.h"
#include "app/DisplayLanguage.h"
#include "app/GamePhase.h"
#include "app/ParentsCorner.h"
#include "app/ParentsWindow.h"
#include "app/SingleInstance.h"
#include "app/WM_Messages.h"
#include "base/Assert.h"
#include "base/CommandLine.h"
#include "base/KernelHandles.h"
#include "base/Log.h"
#include "base/WideText_win32.h"
#include "files/FileManager.h"
#include "page/AnimDoc.h"
#include "page/AnimView.h"
#include "sound/MidiPlayer.h"
#include "ui/BitmapDialog.h"

namespace {
const char* const CLASS_NAME = "KRVClass02";
const int ICON_ID = 100;
// After a drawn frame the loop waits this long at most for the next message.
const DWORD FRAME_WAIT_MS = 10;

// Opening the music device is a good part of start-up: the music starts once the first
// screen is drawn and nothing else waits.
void StartMusic(CAlbum& album, HWND window) {
    album.MidiManager.StartMIDI(MidiTuneNames, window);
    album.MidiManager.InitializedMIDI();
    WriteLog("MidiManager.InitializedMIDI() ******;");
}
// The parents' entry starts the program with this word.
const char* const PARENTS_SWITCH = "/parents";

bool AskedForParents() {
    return HasCommandLineSwitch(Utf8FromWide(GetCommandLineW()), PARENTS_SWITCH);
}

// The parents' window with no album behind it: only the files change.
class CFilesParentsHost : public CParentsWindowHost {
  public:
    explicit CFilesParentsHost(CAlbum& album) : m_Album(album) {}
    bool HasAlbumBeforeClearAll() override { return ::HasAlbumBeforeClearAll(); }
    bool BringBackAlbum() override {
        StickersUsed* stickersUsed = m_Album.OpenRegistry();
        return stickersUsed != nullptr &&
               RestoreBeforeClearAll(*stickersUsed, m_Album.AnimDoc.Pages());
    }
    std::wstring AlbumFolder() override {
        return WideFromUtf8(CFileManager::MakeFullPath("\\save002"));
    }

  private:
    CAlbum& m_Album;
};

// The parents' window started from its own entry. While the album runs, the album opens the
// window itself, over its playing screen; otherwise the window opens alone, holding the
// album's guard so that the album does not start and write beside it.
int RunParentsWindow(CAlbum& album) {
    const std::string name = std::string(CLASS_NAME) + MUTEX_TEXT;
    // Only whether the guard is there is asked: the handle goes at once.
    const bool running = CKernelHandle(OpenMutexA(SYNCHRONIZE, FALSE, name.c_str())).IsOpen();
    if (running) {
        AskRunningAlbumForParents(CLASS_NAME);
        return 0;
    }
    if (!SingleInstance.IsFirstInstance(CLASS_NAME, MUTEX_TEXT))
        return 0;
    CFileManager::StoreStartDirectory();
    PlaceAlbums(album.Child, Utf8FromWide(GetCommandLineW()));
    album.ParentsCorner.Load(CFileManager::MakeFullPath(""), nullptr);
    // Nothing plays and nothing is held back: the album is closed.
    album.ParentsCorner.ActivateApp(false);
    CFilesParentsHost host(album);
    ShowParentsWindow(nullptr, album.ParentsCorner, album.Child, host);
    return 0;
}
} // namespace

WPARAM RunMessageLoop(CAlbum& album, HWND window) {
    MSG message = {};
    bool started = false;
    for (;;) {
        // Taken in one call: a drag brings a message every few milliseconds.
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                break;
            TranslateMessage(&message);
            DispatchMessageA(&message);
            continue;
        }
        if (!started) {
            // The title is on the screen: the rest of the start-up happens now.
            started = true;
            album.Messages.FinishStart(window);
            StartMusic(album, window);
            continue;
        }
        const HWND child = GetChildWindowHandle(album);
        const bool playing =
            album.Active && album.Session.Phase() == PLAY_STATE_PLAYING && child != nullptr;
        bool drew = false;
        if (playing) {
            drew = !album.AnimView.GetUpdateRects().IsEmpty();
            album.AnimView.Update(child);
        }
        // While something moves, wait for the next message but take it the moment it comes:
        // a mouse move is composed and shown at once instead of after a blind sleep (and the
        // wait is what lets the drawn frame reach the screen). With nothing to draw, sleep
        // until a message comes instead of waking to look. What moves by itself (the page's
        // cues) does so on a window timer, whose ticks wake it.
        if (drew)
            MsgWaitForMultipleObjectsEx(0, nullptr, FRAME_WAIT_MS, QS_ALLINPUT,
                                        MWMO_INPUTAVAILABLE);
        else
            WaitMessage();
    }
    return message.wParam;
}

int RunPastelle(CAlbum& album, HINSTANCE instance, int showCommand) {
    UseDisplayLanguage();
    if (AskedForParents())
        return RunParentsWindow(album);
    if (!SingleInstance.IsFirstInstance(CLASS_NAME, MUTEX_TEXT))
        return 0;
    album.Application = std::make_unique<CApplication>(
        MainWndProc, CLASS_NAME, "Pastelle 2", instance, showCommand, ICON_ID, ICON_ID,
        SCREEN_WIDTH, SCREEN_HEIGHT, WS_POPUP, 0, nullptr, &album);
    const HWND window = album.Application->getHWnd();
    if (window == nullptr) {
        WriteLog("No handle was created.");
        return 0;
    }
    SetAssertOwner(window);
    SetSharedMainWindow(window);
    WriteLog("hGlobal %i  CApplication->getHWnd() %i",
             static_cast<int>(reinterpret_cast<INT_PTR>(GetSharedMainWindow())),
             static_cast<int>(reinterpret_cast<INT_PTR>(window)));
    InitDialogTables();
    WriteLog("%s", "");
    WriteLog("------------------Beginning of Message Loop------------------");
    WriteLog("%s", "");
    const WPARAM exitCode = RunMessageLoop(album, window);
    WriteLog("%s", "");
    WriteLog("------------------End of Message Loop------------------");
    WriteLog("%s", "");
    // A close through the assertion box skips the orderly close; the music must not play on.
    album.MidiManager.StopMIDI();
    SetAssertOwner(nullptr);
    album.Application.reset();
    return static_cast<int>(exitCode);
}
