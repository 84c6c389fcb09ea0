#include "app/WM_Messages.h"

#include <string>
#include <vector>

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/CheckFile.h"
#include "album/CutShortSaves.h"
#include "album/Initialization.h"
#include "album/KeptAlbums.h"
#include "album/Reconcile.h"
#include "album/StickersUsed.h"
#include "app/Album.h"
#include "app/AlbumFace.h"
#include "app/ChildAlbums.h"
#include "app/ChildWindow.h"
#include "app/GamePhase.h"
#include "app/ParentsCorner.h"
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
    FeedSession(m_Album, window, SessionInputOf(SESSION_OPENED, m_Album.Child.choicePending));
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
    FeedSession(m_Album, window, SessionInputOf(SESSION_TITLE_SHOWN));
}

void MESSAGES::ReadAlbum(HWND window) {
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
    FeedSession(m_Album, window, SessionInputOf(SESSION_PAINTED));
    return 0;
}

LRESULT MESSAGES::WM_Close(HWND window) {
    FeedSession(m_Album, window, SessionInputOf(SESSION_CLOSE));
    return 0;
}

void MESSAGES::Restore(HWND window) {
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
}

void MESSAGES::EndAlbum(HWND window) {
    DestroyChildWindow(m_Album);
    DestroyWindow(window);
}

LRESULT MESSAGES::WM_Activateapp(HWND window, WPARAM wParam) {
    WriteLog("WM_Activateapp: wParam = %i", static_cast<int>(wParam));
    // The exclusive display mode minimises the window when another program takes the front;
    // coming back to the front must show the album again, and the music starts once.
    FeedSession(m_Album, window,
                SessionInputOf(wParam != 0 ? SESSION_FRONT_GAINED : SESSION_FRONT_LOST));
    return 0;
}

LRESULT MESSAGES::WM_Size(HWND window, WPARAM kind) {
    FeedSession(m_Album, window, SessionInputOf(SESSION_SIZE, kind == SIZE_MINIMIZED));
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

LRESULT MESSAGES::WM_Keydown(HWND window, unsigned key, bool repeat) {
    WriteLog("MESSAGES::WM_Keydown hWnd %i", static_cast<int>(reinterpret_cast<INT_PTR>(window)));
    SessionInput input = SessionInputOf(SESSION_KEY, static_cast<int32_t>(key));
    input.repeat = repeat;
    input.ctrl = GetKeyState(VK_CONTROL) < 0;
    input.shift = GetKeyState(VK_SHIFT) < 0;
    input.alt = GetKeyState(VK_MENU) < 0;
    input.time = static_cast<uint32_t>(GetMessageTime());
    FeedSession(m_Album, window, input);
    return 0;
}

LRESULT MESSAGES::WM_Mousemove(HWND window) {
    if (GetFocus() != window)
        SetFocus(window);
    return 0;
}

LRESULT MESSAGES::WM_Lbuttondown(HWND window, int x, int y) {
    m_Album.CursorState.SetCursorMode(CURSOR_MODE_ARROW, true);
    // The way's page under the press, for the lit page label.
    SessionInput input =
        SessionInputOf(SESSION_POINTER_DOWN, m_Album.PlayingPhase.GetWay().PageForPress(x, y));
    input.x = x;
    input.y = y;
    FeedSession(m_Album, window, input);
    return 0;
}

LRESULT MESSAGES::WM_Lbuttonup(HWND) {
    ReleaseCapture();
    return 0;
}

LRESULT MESSAGES::WM_Enterphase(HWND window) {
    FeedSession(m_Album, window, SessionInputOf(SESSION_ENTER));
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
    SessionInput input = SessionInputOf(SESSION_BUTTON, id);
    input.held = notification == COMMAND_BUTTON_HELD;
    input.repeat = notification == STICKER_BUTTON_PULLED_OUT;
    // The command's own time: the gap since a print, the pick before a hint takes any.
    input.time = static_cast<uint32_t>(GetMessageTime());
    FeedSession(m_Album, window, input);
    return 1;
}

void MESSAGES::OpenChosen(size_t child) {
    OpenChosenAlbum(m_Album, child);
}

void MESSAGES::LeaveTitle(HWND window) {
    m_Album.MakeCurrent(&m_Album.PlayingPhase);
    m_Album.PlayingPhase.LoadBitmaps(window);
    PostMessageA(window, WM_CREATECHILDWINDOW, 0, 0);
    m_Album.TitlePhase.Leave();
}

PrintOutcome MESSAGES::Print(HWND window) {
    CPrinter printer(window, "Pastelle 2: Printing", m_Album.AnimView);
    SetFocus(window);
    PrintOutcome outcome;
    outcome.printed = printer.PagePrinted();
    outcome.noPrinter = printer.NoPrinter();
    outcome.time = GetTickCount();
    return outcome;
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
        FeedSession(m_Album, m_Window, SessionInputOf(SESSION_BRING_BACK));
        return m_Album.Session.BroughtBack();
    }
    std::wstring AlbumFolder() override {
        return WideFromUtf8(CFileManager::MakeFullPath(SAVE_FOLDER));
    }

  private:
    CAlbum& m_Album;
    HWND m_Window;
};

} // namespace

void MESSAGES::ShowParents(HWND window) {
    CAlbumParentsHost host(m_Album, window);
    m_Album.ParentsCorner.ParentsWindowOpen(true);
    ShowParentsWindow(window, m_Album.ParentsCorner, m_Album.Child, host);
    m_Album.ParentsCorner.ParentsWindowOpen(false);
}

void MESSAGES::ShowCount(HWND window) {
    RedrawStickerButtons(m_Album);
    CAlbumDC dc(window);
    m_Album.PlayingPhase.GetPanel().DrawStickersLeft(dc.Get());
}

void MESSAGES::Pick(int id) {
    const int previous = m_Album.AnimView.GetPickedButton();
    if (previous != PHASE_NO_BUTTON && previous != id) {
        SendSetState(m_Album.StickerButtonGroup.WindowOf(previous), TRUE);
        WriteLog("Pastelle2: Button pressed %i PlayingPhase.GetStkrBtnPressed() %i", id, previous);
    }
    m_Album.AnimView.PickButton(id);
}

void MESSAGES::Take(int index, bool pulledOut, uint32_t pickTime) {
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
}

void MESSAGES::SheetTabUp(int id) {
    SendSetState(m_Album.SheetTabGroup.WindowOf(id), TRUE);
}

void MESSAGES::DropHanging(bool releaseButton) {
    DropHangingSticker(m_Album, releaseButton);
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
        FeedSession(*album, window, SessionInputOf(SESSION_PARENTS_ASKED));
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
