#include "app/WM_Messages.h"

#include <string>
#include <vector>

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/CheckFile.h"
#include "album/CutShortSaves.h"
#include "album/DeleteAll.h"
#include "album/Initialization.h"
#include "album/KeptAlbums.h"
#include "album/Reconcile.h"
#include "album/StickersUsed.h"
#include "app/Album.h"
#include "app/ChildAlbums.h"
#include "app/ChildWindow.h"
#include "app/GamePhase.h"
#include "app/ParentsCorner.h"
#include "app/ParentsGateWindow.h"
#include "app/ParentsWindow.h"
#include "base/Assert.h"
#include "base/GdiHandles.h"
#include "base/Log.h"
#include "base/MessageText.h"
#include "base/WideText_win32.h"
#include "base/Words.h"
#include "files/FileManager.h"
#include "page/AnimDoc.h"
#include "page/AnimView.h"
#include "render/AlbumScreen.h"
#include "sound/MidiPlayer.h"
#include "sound/SoundEffect.h"
#include "sound/SoundTable.h"
#include "ui/BitmapDialog.h"
#include "ui/ButtonGroup.h"
#include "ui/CursorState.h"
#include "ui/Printer.h"
#include "ui/TouchInput.h"

namespace {

const char* const SAVE_FOLDER = "\\save002";

void SendSetState(HWND button, BOOL state) {
    if (button != nullptr)
        SendMessageA(button, BM_SETSTATE, static_cast<WPARAM>(state), 0);
}

// A sticker still hanging on the mouse must go back to its sheet before anything saves,
// changes or tears down the page: otherwise it would be written as stuck, or the view
// would keep a sprite the document has deleted. One flying back lands at once.
void DropHangingSticker(CAlbum& album, bool releaseButton) {
    album.AnimView.Interrupt(GetChildWindowHandle(album),
                             releaseButton ? CARRY_COMMAND : CARRY_NEW_PICK);
}

// The album's own files, whose temporary files a cut-short save may have left.
std::vector<std::string> AlbumFilePaths() {
    std::vector<std::string> paths;
    for (const char* name : PageFileNames)
        paths.push_back(CFileManager::MakeFullPath(name));
    paths.push_back(CFileManager::MakeFullPath(StickersUsedFileName));
    paths.push_back(CFileManager::MakeFullPath(CInitialization::FILE_NAME));
    paths.push_back(CFileManager::MakeFullPath(ParentSettings::FILE_NAME));
    return paths;
}

// Letters a line of a message box may hold on the album's screen.
constexpr size_t MESSAGE_LINE_LETTERS = 60;

// A message to the parent; the paths in it show as Windows spells them, in lines that fit.
void ShowErrorMessage(HWND window, const std::string& text) {
    MessageBoxW(window, WideFromUtf8(WrapLongWords(text, MESSAGE_LINE_LETTERS)).c_str(),
                WideFromUtf8(Words("Error")).c_str(), MB_ICONEXCLAMATION);
}

// The chosen child's album takes the place of the first child's opened at start: its cut-short
// saves are seen to, its options read and its registry pointed at.
void OpenChosenAlbum(CAlbum& album, size_t child) {
    OpenChildAlbum(album.Child, child);
    KeepCompleteTemporaryFiles();
    CFileManager::RemoveLeftoverTemporaryFiles(AlbumFilePaths());
    album.Options.Open(CFileManager::GetAlbumDirectory());
    album.Registry.SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
}

} // namespace

void TellAlbumNotSaved(CAlbum& album, HWND window) {
    if (album.ToldNotSaved)
        return;
    album.ToldNotSaved = true;
    const std::string folder = CFileManager::MakeFullPath(SAVE_FOLDER);
    WriteLog("TellAlbumNotSaved: %s", folder.c_str());
    const std::string text =
        WordsWith("The album cannot be saved in the folder ({folder}).", {{"folder", folder}});
    ShowErrorMessage(window, text);
}

int CommandForKey(unsigned key) {
    switch (key) {
    case VK_PRIOR:
    case VK_UP:
        return IDM_PREVPAGE;
    case VK_NEXT:
    case VK_DOWN:
        return IDM_NEXTPAGE;
    case 'C':
        return IDM_CLEARALL;
    case 'I':
        return IDM_INFO;
    case 'P':
        return IDM_PRINT;
    case 'Q':
        return IDM_QUIT;
    default:
        return 0;
    }
}

void RedrawStickerButtons(const CAlbum& album) {
    for (int i = 0; i < STICKERSPERSHEET; ++i) {
        const HWND button = album.StickerButtonLayout[i].window;
        SendSetState(button, TRUE);
        SendSetState(button, FALSE);
        SendSetState(button, TRUE);
    }
}

LRESULT MESSAGES::WM_Create(HWND window, const CREATESTRUCTA*) {
    WriteLog("WM_Create hWnd %i", static_cast<int>(reinterpret_cast<INT_PTR>(window)));
    CFileManager::StoreStartDirectory();
    const std::string startPath = CFileManager::MakeFullPath("");
    WriteLog("WM_Create 3 %s", startPath.c_str());
    WriteLog("CCheckFile CheckMissingFiles.  NUMBEROFSTICKERGRAPHICS %i", NUMBEROFSTICKERGRAPHICS);
    // The check and the page count ask one listing of the data folder. It comes first: a
    // start in a folder without the data set makes nothing there.
    CFolderNames dataFiles;
    {
        CCheckFile check(startPath, &dataFiles);
        if (check.IsMissing()) {
            const std::string text = WordsWith("A file ({file}) needed for Pastelle 2 is missing.",
                                               {{"file", check.GetMissingPath()}});
            ShowErrorMessage(window, text);
            return -1;
        }
    }
    // Where the albums are kept, and whose album opens.
    PlaceAlbums(m_Album.Child, Utf8FromWide(GetCommandLineW()));
    CFileManager::CheckForAndCreateDirectory("save002");
    // A write cut short by a crash leaves its temporary file behind; the real file is intact,
    // unless the medium's replace lost it: then a complete temporary file takes its place.
    KeepCompleteTemporaryFiles();
    CFileManager::RemoveLeftoverTemporaryFiles(AlbumFilePaths());
    m_Album.AnimDoc.Pages().SetCount(CountAlbumPages(startPath, &dataFiles));
    // The options are read (or made with their defaults) for the album opened.
    m_Album.Options.Open(CFileManager::GetAlbumDirectory());
    // Before the music starts, so that music off never sends a note.
    m_Album.ParentsCorner.Load(startPath, window);
    m_Album.ParentsCorner.Apply();
    m_Album.MakeCurrent(&m_Album.TitlePhase);
    m_Album.TitlePhase.LoadBitmaps(window);
    m_Album.PlayingPhase.PrepareButtons(window);
    PostMessageA(window, WM_ENTERPHASE, 0, 0);
    HCURSOR arrow =
        static_cast<HCURSOR>(LoadImageA(GetModuleHandleA(nullptr), "ArrowCursor", IMAGE_CURSOR,
                                        AlbumCursorSide(), AlbumCursorSide(), LR_DEFAULTCOLOR));
    // Without its own arrow the program would show no pointer at all; the system's will do.
    if (arrow == nullptr)
        arrow = CopyCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
    m_Album.CursorState.SetSlot(0, arrow);
    m_Album.CursorState.SetCursorMode(CURSOR_MODE_ARROW, false);
    WriteLog("WM_Create END");
    return 0;
}

void MESSAGES::FinishStart(HWND window) {
    // The album is opened once the child has chosen it.
    if (m_StartFinished || m_Album.Child.choicePending)
        return;
    m_StartFinished = true;
    m_Album.Child.open = true;
    StickersUsed* stickersUsed = m_Album.OpenRegistry();
    ASSERT_VALID(stickersUsed, "WM_Messages", 836);
    // The pages are what the album keeps: the registry is made to agree with them before a
    // page is read or written.
    const bool saved = stickersUsed == nullptr ||
                       ReconcileAlbum(*stickersUsed, m_Album.AnimDoc.Pages()).allWritten;
    m_Album.AnimDoc.SetupPage(window, PageBackgroundFileNames[m_Album.AnimDoc.Pages().Current()],
                              PageCornerRecords.data());
    m_Album.AnimDoc.LoadPage();
    // Told last: a start or a close handled inside the message box finds the page read.
    if (!saved)
        TellAlbumNotSaved(m_Album, window);
}

LRESULT MESSAGES::WM_Paint(HWND window) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    if (m_Album.CurrentPhase != nullptr && dc != nullptr) {
        CAlbumDC album(window, dc, true);
        m_Album.CurrentPhase->Paint(album.Get());
    }
    EndPaint(window, &paint);
    if (m_PlayState == PLAY_STATE_STARTING)
        m_PlayState = PLAY_STATE_PLAYING;
    SetFocus(window);
    return 0;
}

LRESULT MESSAGES::WM_Close(HWND window) {
    // A second close (a quit key pressed twice, Alt+F4 during the ending screen) arrives
    // inside the first one's modal ending screen; the first one finishes the work.
    if (m_CloseStarted)
        return 0;
    m_CloseStarted = true;
    // A close that comes before the start has finished must still save a page it read.
    FinishStart(window);
    DropHangingSticker(m_Album, true);
    // The way back leaves the album as it was; anything else (the held way out, a screen
    // that could not be shown) ends it.
    if (ShowBitmapDialog(window, DIALOG_TEMPLATE_ENDING, QuitDialogProc, "EndingScrnDialogBkg") ==
        HELD_ANSWER_SAFE) {
        m_CloseStarted = false;
        SetFocus(window);
        return 0;
    }
    m_Album.AnimDoc.ChangePage(PAGE_STAY);
    m_Closing = true;
    m_Album.MidiManager.StopMIDI();
    DestroyChildWindow(m_Album);
    DestroyWindow(window);
    return 0;
}

LRESULT MESSAGES::WM_Activateapp(HWND window, WPARAM wParam) {
    WriteLog("WM_Activateapp: wParam = %i", static_cast<int>(wParam));
    // The exclusive display mode minimises the window when another program takes the front;
    // coming back to the front must show the album again.
    // The music starts below, once: a restore that follows the activation starts nothing.
    if (wParam != 0)
        m_Minimised = false;
    if (wParam != 0 && IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    // Going to the back ends a drag: the mouse belongs to another program now, and the
    // sticker must not hang hidden over the frame when the album comes back.
    if (wParam == 0)
        m_Album.AnimView.Interrupt(GetChildWindowHandle(m_Album), CARRY_DEACTIVATE);
    if (!m_Closing)
        m_Album.MidiManager.ActivateApp(static_cast<int>(wParam), window);
    m_Album.ParentsCorner.ActivateApp(wParam != 0 && !m_Closing);
    return 0;
}

LRESULT MESSAGES::WM_Size(HWND window, WPARAM kind) {
    // Minimised where no window manager takes the front away, the album keeps it: the music
    // stops as when the front goes, and comes back with the window.
    if (kind == SIZE_MINIMIZED && !m_Minimised) {
        m_Minimised = true;
        if (!m_Closing)
            m_Album.MidiManager.ActivateApp(0, window);
    } else if (kind != SIZE_MINIMIZED && m_Minimised) {
        m_Minimised = false;
        if (!m_Closing && m_Album.Active)
            m_Album.MidiManager.ActivateApp(1, window);
    }
    return 0;
}

LRESULT MESSAGES::WM_Drawitem(HWND, int id, const DRAWITEMSTRUCT* item) {
    if (id < IDM_STICKERBTN1 || IsChildButton(id)) {
        if (m_Album.CurrentPhase != nullptr)
            m_Album.CurrentPhase->DrawItem(item, id);
    } else if (item != nullptr) {
        SendMessageA(item->hwndItem, WM_DRAWITEM, static_cast<WPARAM>(id),
                     reinterpret_cast<LPARAM>(item));
    }
    return 1;
}

bool IsMuteKey(unsigned key) {
    return key == MUTE_KEY && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) < 0 &&
           GetKeyState(VK_MENU) >= 0;
}

LRESULT MESSAGES::WM_Keydown(HWND window, unsigned key, bool repeat) {
    WriteLog("MESSAGES::WM_Keydown hWnd %i", static_cast<int>(reinterpret_cast<INT_PTR>(window)));
    if (IsMuteKey(key)) {
        m_Album.ParentsCorner.ToggleMute();
        return 0;
    }
    if (m_PlayState == PLAY_STATE_TITLE && (key == VK_RETURN || key == VK_SPACE))
        PostMessageA(window, WM_COMMAND, IDM_START, 0);
    if (m_PlayState != PLAY_STATE_PLAYING)
        return 0;
    const int id = CommandForKey(key);
    if (id == 0 || !CommandKeyAllowed(m_Album.ParentsCorner, key, id))
        return 0;
    m_Album.PlayingPhase.PressButton(window, id, repeat);
    return 0;
}

bool CommandKeyAllowed(const CParentsCorner& corner, unsigned key, int id) {
    if (!CParentsCorner::IsCommandKey(key))
        return true;
    if (!corner.CommandKeysOn())
        return false;
    // A held quit has no key; a print that may not start now shows nothing.
    if (id == IDM_QUIT && corner.QuitsByHold())
        return false;
    if (id == IDM_PRINT && !corner.MayPrintNow())
        return false;
    return true;
}

LRESULT MESSAGES::WM_Mousemove(HWND window) {
    if (GetFocus() != window)
        SetFocus(window);
    return 0;
}

LRESULT MESSAGES::WM_Lbuttondown(HWND window, int x, int y) {
    m_Album.CursorState.SetCursorMode(CURSOR_MODE_ARROW, true);
    // The lit page label turns straight to the way's page.
    const int page = m_Album.PlayingPhase.GetWay().PageForPress(x, y);
    if (page >= 0 && m_PlayState == PLAY_STATE_PLAYING && !IsBitmapDialogOpen())
        return OnPageChange(window, PAGE_STAY, page);
    SetCapture(window);
    return 0;
}

LRESULT MESSAGES::WM_Lbuttonup(HWND) {
    ReleaseCapture();
    return 0;
}

LRESULT MESSAGES::WM_Enterphase(HWND window) {
    if (m_Album.CurrentPhase != nullptr)
        m_Album.CurrentPhase->Enter(window);
    return 0;
}

LRESULT MESSAGES::WM_Createchildwindow(HWND window) {
    CreateChildWindow(m_Album, window);
    const LRESULT result = WM_Enterphase(window);
    // The page and every button of the playing screen exist now.
    KeepTouchAsMouse(window);
    return result;
}

// --- commands ---

LRESULT MESSAGES::WM_Command(HWND window, int id, int notification) {
    if (id == IDM_START)
        return OnStart(window, 0);
    if (IsChildButton(id))
        return OnStart(window, static_cast<size_t>(id - IDM_CHILD1));
    if (id == IDM_QUIT) {
        // A click where quitting asks for a hold is no quit (the button rests under it).
        if (m_Album.ParentsCorner.QuitsByHold() && notification != COMMAND_BUTTON_HELD)
            return 0;
        PostMessageA(window, WM_CLOSE, 0, 0);
        return 0;
    }
    if (id == IDM_PRINT)
        return OnPrint(window);
    if (id == IDM_CLEARALL)
        return OnClearAll(window);
    if (id == IDM_INFO)
        return notification == COMMAND_BUTTON_HELD ? OnParents(window, true) : OnInfo(window);
    if (id == IDM_PREVPAGE)
        return OnPageChange(window, PAGE_PREVIOUS);
    if (id == IDM_NEXTPAGE)
        return OnPageChange(window, PAGE_NEXT);
    if (id >= IDM_SHEET1 && id <= IDM_SHEET8)
        return OnSheet(window, id);
    if (id >= IDM_STICKERBTN1 && id <= IDM_STICKERBTN28)
        return OnStickerButton(window, id, notification == STICKER_BUTTON_PULLED_OUT);
    return 0;
}

LRESULT MESSAGES::OnStart(HWND window, size_t child) {
    // The start button is gone once used, but a queued key could still ask again.
    if (m_PlayState != PLAY_STATE_TITLE)
        return 1;
    if (m_Album.Child.choicePending)
        OpenChosenAlbum(m_Album, child);
    FinishStart(window);
    m_Album.MakeCurrent(&m_Album.PlayingPhase);
    m_Album.PlayingPhase.LoadBitmaps(window);
    PostMessageA(window, WM_CREATECHILDWINDOW, 0, 0);
    m_Album.TitlePhase.Leave();
    m_PlayState = PLAY_STATE_STARTING;
    return 1;
}

LRESULT MESSAGES::OnPrint(HWND window) {
    WriteLog("IDM_PRINT  %i", IDM_PRINT);
    // Printing off, or too soon after the last print: the button rests.
    if (!m_Album.ParentsCorner.MayPrintNow()) {
        WriteLog("IDM_PRINT not now");
        SetFocus(window);
        return 1;
    }
    DropHangingSticker(m_Album, true);
    if (!m_Album.AnimDoc.ChangePage(PAGE_STAY))
        TellAlbumNotSaved(m_Album, window);
    {
        CPrinter printer(window, "Pastelle 2: Printing", m_Album.AnimView);
        SetFocus(window);
        // Only a page printed starts the gap: a cancelled dialog lets the next press print.
        if (printer.PagePrinted())
            m_Album.ParentsCorner.Printed();
        if (printer.NoPrinter())
            m_Album.ParentsCorner.FoundNoPrinter();
        WriteLog("IDM_PRINT end");
    }
    return 1;
}

LRESULT MESSAGES::OnClearAll(HWND window) {
    StickersUsed* stickersUsed = m_Album.OpenRegistry();
    ASSERT_VALID(stickersUsed, "WM_Messages", 113);
    if (stickersUsed == nullptr)
        return 1;
    DropHangingSticker(m_Album, true);
    if (stickersUsed->GetStickersLeft() == NUMBEROFSTICKERGRAPHICS) {
        SetFocus(window);
        return 1;
    }
    if (ShowBitmapDialog(window, DIALOG_TEMPLATE_YESNO, YesNoDialogProc, "ClearAllDialogBkg") != 1)
        return 1;
    CSoundEffect clearSound(window, SOUND_CLEAR);
    m_Album.AnimView.RemoveAllSprites();
    DeleteAll deleteAll;
    ASSERT_VALID(&deleteAll, "WM_Messages", 188);
    const bool saved = ClearAlbum(deleteAll, *stickersUsed, m_Album.AnimDoc.Pages());
    ShowAlbumAfresh(window);
    if (!saved)
        TellAlbumNotSaved(m_Album, window);
    SetFocus(window);
    return 1;
}

void MESSAGES::ShowAlbumAfresh(HWND window) {
    m_Album.AnimDoc.ReloadPage();
    RedrawStickerButtons(m_Album);
    CAlbumDC dc(window);
    m_Album.PlayingPhase.GetPanel().DrawStickersLeft(dc.Get());
    // A filled page's star goes and comes with its stickers.
    m_Album.PlayingPhase.DrawPageLabel(dc.Get());
    m_Album.PlayingPhase.RedrawMarks();
}

namespace {

// The parents' window over the running album: bringing the album back shows it at once.
class CAlbumParentsHost : public CParentsWindowHost {
  public:
    CAlbumParentsHost(CAlbum& album, HWND window) : m_Album(album), m_Window(window) {}
    bool HasAlbumBeforeClearAll() override { return ::HasAlbumBeforeClearAll(); }
    bool BringBackAlbum() override {
        StickersUsed* stickersUsed = m_Album.OpenRegistry();
        ASSERT_VALID(stickersUsed, "WM_Messages", 1180);
        if (stickersUsed == nullptr)
            return false;
        // What the page shows now is written first, so that it is kept aside with the rest.
        m_Album.AnimDoc.ChangePage(PAGE_STAY);
        m_Album.AnimView.RemoveAllSprites();
        const bool done = RestoreBeforeClearAll(*stickersUsed, m_Album.AnimDoc.Pages());
        m_Album.Messages.ShowAlbumAfresh(m_Window);
        return done;
    }
    std::wstring AlbumFolder() override {
        return WideFromUtf8(CFileManager::MakeFullPath(SAVE_FOLDER));
    }

  private:
    CAlbum& m_Album;
    HWND m_Window;
};

} // namespace

LRESULT MESSAGES::OnParents(HWND window, bool askFirst) {
    if (IsParentsWindowOpen() || m_Closing)
        return 1;
    WriteLog("OnParents");
    DropHangingSticker(m_Album, true);
    if (askFirst && !AskParentsGate(window)) {
        SetFocus(window);
        return 1;
    }
    CAlbumParentsHost host(m_Album, window);
    m_Album.ParentsCorner.ParentsWindowOpen(true);
    ShowParentsWindow(window, m_Album.ParentsCorner, m_Album.Child, host);
    m_Album.ParentsCorner.ParentsWindowOpen(false);
    // Printing may have been switched on or off: the print button shows it.
    if (const HWND print = m_Album.CommandButtonGroup.WindowOf(IDM_PRINT))
        InvalidateRect(print, nullptr, FALSE);
    SetFocus(window);
    return 1;
}

LRESULT MESSAGES::OnInfo(HWND window) {
    WriteLog("IDM_INFO ");
    DropHangingSticker(m_Album, true);
    if (!m_Album.AnimDoc.ChangePage(PAGE_STAY))
        TellAlbumNotSaved(m_Album, window);
    ShowBitmapDialog(window, DIALOG_TEMPLATE_ONEBUTTON, OkDialogProc, "AboutDialogBkg");
    SetFocus(window);
    return 1;
}

LRESULT MESSAGES::OnPageChange(HWND window, int direction, int page) {
    DropHangingSticker(m_Album, true);
    const StickersUsed* stickersUsed = m_Album.OpenRegistry();
    if (stickersUsed == nullptr)
        return 1;
    const int32_t leftBefore = stickersUsed->GetStickersLeft();
    const bool saved =
        page >= 0 ? m_Album.AnimDoc.TurnTo(page) : m_Album.AnimDoc.ChangePage(direction);
    // A page file copied in while the album ran brings stickers the registry did not count:
    // their buttons and the counter show them used now.
    const bool countChanged = stickersUsed->GetStickersLeft() != leftBefore;
    if (countChanged) {
        RedrawStickerButtons(m_Album);
        CAlbumDC dc(window);
        m_Album.PlayingPhase.GetPanel().DrawStickersLeft(dc.Get());
    }
    if (!saved)
        TellAlbumNotSaved(m_Album, window);
    m_Album.PlayingPhase.PageShown();
    SetFocus(window);
    return 1;
}

LRESULT MESSAGES::OnSheet(HWND window, int id) {
    if (id == m_Album.PlayingPhase.GetCurrentSheet()) {
        SetFocus(window);
        return 1;
    }
    DropHangingSticker(m_Album, true);
    CSoundEffect selectSound(window, SOUND_SELECT);
    SendSetState(m_Album.SheetTabGroup.WindowOf(m_Album.PlayingPhase.GetCurrentSheet()), TRUE);
    m_Album.PlayingPhase.SetCurrentSheet(id);
    m_Album.AnimView.ReleaseStickerButton();
    RedrawStickerButtons(m_Album);
    SetFocus(window);
    return 1;
}

LRESULT MESSAGES::OnStickerButton(HWND window, int id, bool pulledOut) {
    StickersUsed* stickersUsed = m_Album.OpenRegistry();
    ASSERT_VALID(stickersUsed, "WM_Messages", 527);
    if (stickersUsed == nullptr)
        return 1;
    const int index = m_Album.PlayingPhase.StickerIndexOf(id);
    // While a question waits nothing is taken from the sheets.
    if (stickersUsed->GetStickerUsed(index) != SU_NOT_USED || IsBitmapDialogOpen())
        return 1;
    // The pick's own time, before the hint can take any.
    const uint32_t pickTime = static_cast<uint32_t>(GetMessageTime());
    // A new pick replaces a sticker still hanging on the mouse; its button pops up below.
    DropHangingSticker(m_Album, false);
    const int previous = m_Album.AnimView.GetPickedButton();
    if (previous != PHASE_NO_BUTTON && previous != id) {
        SendSetState(m_Album.StickerButtonGroup.WindowOf(previous), TRUE);
        WriteLog("Pastelle2: Button pressed %i PlayingPhase.GetStkrBtnPressed() %i", id, previous);
    }
    m_Album.AnimView.PickButton(id);
    CSoundEffect peelSound(window, SOUND_PEEL);
    {
        CInitialization& options = m_Album.Options;
        if (options.m_ShowNewStickerHint) {
            ShowBitmapDialog(window, DIALOG_TEMPLATE_ONEBUTTON, OkDialogProc, "NewStkrDialogBkg");
            options.m_ShowNewStickerHint = 0;
            options.SaveOptions();
        }
    }
    const HWND child = GetChildWindowHandle(m_Album);
    POINT point;
    GetCursorPos(&point);
    point = ScreenToAlbumClient(child, point);
    CSprite* sprite =
        m_Album.AnimDoc.CreateSprite(StickerSpriteFileNames[index], index, point.x, point.y);
    // A sticker whose picture cannot be read cannot hang on the mouse.
    // Held still, the release is the drop; the hint may have taken the release already.
    const bool held = pulledOut && GetKeyState(VK_LBUTTON) < 0;
    if (sprite != nullptr)
        m_Album.AnimView.Take(child, point.x, point.y, sprite, held, pickTime);
    else
        m_Album.AnimView.ReleaseStickerButton();
    SetFocus(window);
    return 1;
}

// --- the main window procedure ---

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        CAlbum::Attach(window, lParam);
    CAlbum* const album = CAlbum::Of(window);
    if (album == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    MESSAGES& messages = album->Messages;
    switch (message) {
    case WM_CREATE:
        return messages.WM_Create(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_PAINT:
        return messages.WM_Paint(window);
    case WM_CLOSE:
        return messages.WM_Close(window);
    case WM_ERASEBKGND:
        return 1;
    case WM_ACTIVATEAPP:
        album->Active = wParam != 0;
        return messages.WM_Activateapp(window, wParam);
    case WM_SIZE:
        return messages.WM_Size(window, wParam);
    case WM_SETCURSOR:
        album->CursorState.ApplyCursor(0);
        return 0;
    case WM_DRAWITEM: {
        const CAlbumItemDraw draw(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return messages.WM_Drawitem(window, static_cast<int>(wParam), draw.Item());
    }
    case WM_DISPLAYCHANGE:
    case WM_DPICHANGED:
        // The monitor's resolution or scale changed: the album fits itself to it again.
        RefitAlbumScreen(window);
        return 0;
    case WM_KEYDOWN:
        // Bit 30: the key was down already, a repeat of a key held.
        return messages.WM_Keydown(window, static_cast<unsigned>(wParam),
                                   (lParam & (1 << 30)) != 0);
    case WM_TIMER:
        if (wParam != PRESS_TIMER)
            return DefWindowProcA(window, message, wParam, lParam);
        album->PlayingPhase.PressShown(window);
        return 0;
    case WM_CHAR:
        return 0;
    case WM_COMMAND:
        return messages.WM_Command(window, LOWORD(wParam), HIWORD(wParam));
    case WM_MOUSEMOVE:
        return messages.WM_Mousemove(window);
    case WM_LBUTTONDOWN: {
        const POINT album = WindowToAlbum(window, static_cast<short>(LOWORD(lParam)),
                                          static_cast<short>(HIWORD(lParam)));
        return messages.WM_Lbuttondown(window, album.x, album.y);
    }
    case WM_LBUTTONUP:
        return messages.WM_Lbuttonup(window);
    case WM_CREATECHILDWINDOW:
        return messages.WM_Createchildwindow(window);
    case WM_ENTERPHASE:
        return messages.WM_Enterphase(window);
    case WM_OPENPARENTS:
        // Asked by the parents' entry started while the album runs.
        if (messages.m_PlayState == PLAY_STATE_PLAYING && !IsBitmapDialogOpen())
            return messages.OnParents(window, false);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
