#include "app/ParentsWindow.h"

#include "app/ChildAlbums.h"
#include "app/ParentsCorner.h"
#include "base/Log.h"
#include "base/WideText_win32.h"

#include <cwchar>
#include <string>
#include <vector>

const wchar_t* const PARENTS_WINDOW_TITLE = L"Pastelle 2 for parents";

namespace {

enum {
    ID_MUSIC_NORMAL = 101,
    ID_MUSIC_QUIET = 102,
    ID_MUSIC_OFF = 103,
    ID_SOUNDS = 110,
    ID_KEYS = 111,
    ID_PRINT = 112,
    ID_PRINT_GAP = 113,
    ID_QUIT_CLICK = 120,
    ID_QUIT_HOLD = 121,
    ID_KEEP_IN_FRONT = 130,
    ID_MUTE = 131,
    ID_BRING_BACK = 140,
    ID_BRING_BACK_TEXT = 141,
    ID_CHILDREN_TEXT = 150,
    ID_CHILD_PICTURE = 151,
    ID_ADD_CHILD = 152,
    ID_CHILD_LIST = 153,
    ID_REMOVE_CHILD = 154,
    ID_ALBUMS_WHERE = 155,
    ID_OPEN_FOLDER = 156,
    ID_CHILD_SHORTCUT = 157,
    ID_CLOSE = IDOK,
};

// Posted to the window once it shows: what the start settled of a cut-short removal.
const UINT WM_TELL_CUT_SHORT = WM_APP + 1;

const int CLIENT_WIDTH = 520;
const int CLIENT_HEIGHT = 620;
const int MARGIN = 16;
const int LINE = 24;

int g_Open = 0;

struct WindowState {
    CParentsCorner* corner;
    CParentsWindowHost* host;
    ChildAlbum* album;
    // Set while the controls are filled, so that filling them changes nothing.
    bool filling;
};

struct Control {
    const wchar_t* windowClass;
    const wchar_t* text;
    DWORD style;
    int id;
    int x, y, width, height;
};

const DWORD RADIO = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;
const DWORD FIRST_RADIO = RADIO | WS_GROUP;
const DWORD CHECK = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | WS_GROUP;
const DWORD TEXT = WS_CHILD | WS_VISIBLE | SS_LEFT;
const DWORD PUSH = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | WS_GROUP;
const int W = CLIENT_WIDTH - 2 * MARGIN;

const Control CONTROLS[] = {
    {L"Static",
     L"These settings are for adults. Each change takes effect at once and is kept for the "
     L"next time.",
     TEXT, 0, MARGIN, 12, W, 2 * LINE - 8},
    {L"Static", L"Music:", TEXT, 0, MARGIN, 12 + 2 * LINE, 80, LINE},
    {L"Button", L"Normal", FIRST_RADIO, ID_MUSIC_NORMAL, 110, 10 + 2 * LINE, 100, LINE},
    {L"Button", L"Quiet", RADIO, ID_MUSIC_QUIET, 220, 10 + 2 * LINE, 100, LINE},
    {L"Button", L"Off", RADIO, ID_MUSIC_OFF, 330, 10 + 2 * LINE, 100, LINE},
    {L"Button", L"Sounds of picking, sticking, sheets and clearing", CHECK, ID_SOUNDS, MARGIN,
     10 + 3 * LINE, W, LINE},
    {L"Button", L"Command keys Q (quit), C (clear all), P (print) and I (information)", CHECK,
     ID_KEYS, MARGIN, 10 + 4 * LINE, W, LINE},
    {L"Button", L"Printing allowed", CHECK, ID_PRINT, MARGIN, 10 + 5 * LINE, W, LINE},
    {L"Static", L"Least time between two prints, in seconds:", TEXT, 0, MARGIN + 20, 14 + 6 * LINE,
     300, LINE},
    {L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_NUMBER | WS_GROUP,
     ID_PRINT_GAP, MARGIN + 330, 10 + 6 * LINE, 80, LINE - 2},
    {L"Static", L"Quitting:", TEXT, 0, MARGIN, 14 + 7 * LINE, 80, LINE},
    {L"Button", L"By a click on the quit button", FIRST_RADIO, ID_QUIT_CLICK, 110, 10 + 7 * LINE,
     W - 94, LINE},
    {L"Button", L"Only by holding the quit button down for 2 seconds", RADIO, ID_QUIT_HOLD, 110,
     10 + 8 * LINE, W - 94, LINE},
    {L"Static", L"Alt+F4 always shows the ending screen: the way out for adults.", TEXT, 0, 110,
     14 + 9 * LINE, W - 94, LINE},
    {L"Button",
     L"Keep the child in the album: hold back the Windows keys, Alt+Tab and Ctrl+Esc while it "
     L"is in front",
     CHECK | BS_MULTILINE, ID_KEEP_IN_FRONT, MARGIN, 10 + 10 * LINE, W, 2 * LINE - 6},
    {L"Button", L"Mute music and sounds (the keys Ctrl+Shift+M do the same)", CHECK, ID_MUTE,
     MARGIN, 6 + 12 * LINE, W, LINE},
    {L"Button", L"bring back the album as it was before clear all", PUSH, ID_BRING_BACK, MARGIN,
     14 + 13 * LINE, W, LINE + 6},
    {L"Static", L"", TEXT, ID_BRING_BACK_TEXT, MARGIN, 24 + 14 * LINE, W, 2 * LINE},
    {L"Static", L"", TEXT, ID_CHILDREN_TEXT, MARGIN, 414, W, 2 * LINE - 6},
    {L"ComboBox", L"",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | WS_GROUP,
     ID_CHILD_PICTURE, MARGIN, 458, 140, 240},
    {L"Button", L"Add a child's album", PUSH, ID_ADD_CHILD, 170, 456, 200, LINE + 4},
    {L"ComboBox", L"",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | WS_GROUP, ID_CHILD_LIST,
     MARGIN, 492, 140, 160},
    {L"Button", L"Remove this child's album", PUSH, ID_REMOVE_CHILD, 170, 490, 200, LINE + 4},
    {L"Button", L"Desktop shortcut", PUSH, ID_CHILD_SHORTCUT, 380, 490, 124, LINE + 4},
    {L"Static", L"", TEXT, ID_ALBUMS_WHERE, MARGIN, 528, W - 130, 2 * LINE},
    {L"Button", L"Open the folder", PUSH, ID_OPEN_FOLDER, CLIENT_WIDTH - MARGIN - 120, 526, 120,
     LINE + 4},
    {L"Button", L"Close", PUSH | BS_DEFPUSHBUTTON, ID_CLOSE, CLIENT_WIDTH - MARGIN - 110,
     CLIENT_HEIGHT - MARGIN - LINE - 6, 110, LINE + 6},
};

bool IsChecked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void Check(HWND dialog, int id, bool on) {
    CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

void ShowBringBackState(HWND dialog, WindowState& state, const wchar_t* said) {
    const bool kept = state.host->HasAlbumBeforeClearAll();
    EnableWindow(GetDlgItem(dialog, ID_BRING_BACK), kept ? TRUE : FALSE);
    std::wstring text = said != nullptr ? said
                        : kept          ? L"The album from before the last clear all is kept."
                               : L"There is no album from before a clear all to bring back.";
    text += L"\nThe album is kept in: " + state.host->AlbumFolder();
    SetDlgItemTextW(dialog, ID_BRING_BACK_TEXT, text.c_str());
}

// The children's albums: who has one, the pictures free for a new child, where they are kept.
void ShowChildren(HWND dialog) {
    const std::vector<std::string>& children = ChildrenOfAlbum();
    std::wstring text = L"Children's albums (each child starts their own by its picture): ";
    if (children.size() < 2)
        text = L"One album, for every child. Add a child's album for each child who plays, by "
               L"a picture: ";
    for (size_t k = 0; k < children.size(); ++k)
        text += (k > 0 ? L", " : L"") + WideFromUtf8(children[k]);
    if (children.empty())
        text += L"none yet.";
    SetDlgItemTextW(dialog, ID_CHILDREN_TEXT, text.c_str());
    const HWND pictures = GetDlgItem(dialog, ID_CHILD_PICTURE);
    SendMessageW(pictures, CB_RESETCONTENT, 0, 0);
    for (const ChildPicture& picture : ChildPictures) {
        bool taken = false;
        for (const std::string& child : children)
            taken = taken || child == picture.name;
        if (!taken)
            SendMessageW(pictures, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(WideFromUtf8(picture.name).c_str()));
    }
    SendMessageW(pictures, CB_SETCURSEL, 0, 0);
    const HWND list = GetDlgItem(dialog, ID_CHILD_LIST);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::string& child : children)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(child).c_str()));
    // The last child is the one most likely to go; the first keeps today's album.
    SendMessageW(list, CB_SETCURSEL,
                 children.empty() ? static_cast<WPARAM>(-1) : children.size() - 1, 0);
    EnableWindow(GetDlgItem(dialog, ID_REMOVE_CHILD), children.size() >= 2 ? TRUE : FALSE);
    EnableWindow(GetDlgItem(dialog, ID_CHILD_SHORTCUT), children.empty() ? FALSE : TRUE);
    EnableWindow(GetDlgItem(dialog, ID_ADD_CHILD), children.size() < MAX_CHILDREN ? TRUE : FALSE);
    const std::wstring where = L"The albums are kept in: " + WideFromUtf8(AlbumsFolder());
    SetDlgItemTextW(dialog, ID_ALBUMS_WHERE, where.c_str());
}

std::string SelectedText(HWND dialog, int id) {
    const HWND box = GetDlgItem(dialog, id);
    const LRESULT item = SendMessageW(box, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR)
        return std::string();
    wchar_t text[64] = {};
    if (SendMessageW(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(item), 0) >= 63)
        return std::string();
    SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
    return Utf8FromWide(std::wstring(text));
}

// A removal that a kill cut short was finished or undone at this start: the parent is told
// which, once.
void TellCutShortRemoval(HWND dialog) {
    const CutShortRemoval cutShort = TakeCutShortRemoval();
    if (cutShort.child.empty())
        return;
    // The dialog shows only once its queue is empty: the message goes over it, not before.
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    const std::wstring name = WideFromUtf8(cutShort.child);
    const std::wstring text =
        cutShort.finished
            ? L"The removal of the album of " + name +
                  L" was cut short last time; it is done now: the album is kept aside."
            : L"The removal of the album of " + name +
                  L" was cut short last time and is not done: " + name + L" keeps the album.";
    MessageBoxW(dialog, text.c_str(), PARENTS_WINDOW_TITLE, MB_ICONINFORMATION);
    ShowChildren(dialog);
}

void AddChosenChild(HWND dialog) {
    const std::string name = SelectedText(dialog, ID_CHILD_PICTURE);
    // A child who comes back is offered the album they left.
    bool bringBack = false;
    if (!ChildShelf().KeptAlbumOf(name).empty()) {
        const std::wstring question = L"The album of " + WideFromUtf8(name) +
                                      L" was removed before and is kept. Give it back to " +
                                      WideFromUtf8(name) +
                                      L"? (No: a new album; the kept one stays kept.)";
        bringBack = MessageBoxW(dialog, question.c_str(), PARENTS_WINDOW_TITLE,
                                MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    std::wstring why;
    // A success may have a word too: the settings file was kept aside.
    if (!AddChild(name, bringBack, why) || !why.empty())
        MessageBoxW(dialog, why.c_str(), PARENTS_WINDOW_TITLE, MB_ICONEXCLAMATION);
    ShowChildren(dialog);
}

void RemoveChosenChild(HWND dialog, ChildAlbum& album) {
    const LRESULT item = SendMessageW(GetDlgItem(dialog, ID_CHILD_LIST), CB_GETCURSEL, 0, 0);
    if (item == CB_ERR)
        return;
    const std::wstring question =
        L"Remove the album of " + WideFromUtf8(SelectedText(dialog, ID_CHILD_LIST)) +
        L"? Its stickers are kept aside in the albums' folder, not deleted.";
    if (MessageBoxW(dialog, question.c_str(), PARENTS_WINDOW_TITLE,
                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    std::wstring why;
    if (!RemoveChild(album, static_cast<size_t>(item), why) || !why.empty())
        MessageBoxW(dialog, why.c_str(), PARENTS_WINDOW_TITLE, MB_ICONEXCLAMATION);
    ShowChildren(dialog);
}

void Fill(HWND dialog, WindowState& state) {
    state.filling = true;
    const ParentSettings& s = state.corner->Get();
    CheckRadioButton(dialog, ID_MUSIC_NORMAL, ID_MUSIC_OFF, ID_MUSIC_NORMAL + s.music);
    Check(dialog, ID_SOUNDS, s.sounds);
    Check(dialog, ID_KEYS, s.keys);
    Check(dialog, ID_PRINT, s.print);
    SetDlgItemInt(dialog, ID_PRINT_GAP, static_cast<UINT>(s.printGap), FALSE);
    CheckRadioButton(dialog, ID_QUIT_CLICK, ID_QUIT_HOLD,
                     s.quit == QUIT_BY_HOLD ? ID_QUIT_HOLD : ID_QUIT_CLICK);
    Check(dialog, ID_KEEP_IN_FRONT, s.keepInFront);
    Check(dialog, ID_MUTE, s.mute);
    EnableWindow(GetDlgItem(dialog, ID_PRINT_GAP), s.print ? TRUE : FALSE);
    state.filling = false;
}

// The settings the controls show; the gap as it stood when its box holds no number.
ParentSettings Read(HWND dialog, const ParentSettings& before) {
    ParentSettings s = before;
    s.music = IsChecked(dialog, ID_MUSIC_OFF)     ? MUSIC_OFF
              : IsChecked(dialog, ID_MUSIC_QUIET) ? MUSIC_QUIET
                                                  : MUSIC_NORMAL;
    s.sounds = IsChecked(dialog, ID_SOUNDS);
    s.keys = IsChecked(dialog, ID_KEYS);
    s.print = IsChecked(dialog, ID_PRINT);
    BOOL good = FALSE;
    const UINT gap = GetDlgItemInt(dialog, ID_PRINT_GAP, &good, FALSE);
    if (good && gap <= static_cast<UINT>(ParentSettings::MAX_PRINT_GAP))
        s.printGap = static_cast<int32_t>(gap);
    s.quit = IsChecked(dialog, ID_QUIT_HOLD) ? QUIT_BY_HOLD : QUIT_BY_CLICK;
    s.keepInFront = IsChecked(dialog, ID_KEEP_IN_FRONT);
    s.mute = IsChecked(dialog, ID_MUTE);
    return s;
}

void TakeChange(HWND dialog, WindowState& state) {
    if (state.filling)
        return;
    const ParentSettings changed = Read(dialog, state.corner->Get());
    if (changed == state.corner->Get())
        return;
    const SettingsFileWrite write = state.corner->Change(changed);
    if (!write)
        MessageBoxW(dialog,
                    L"The settings hold until the album closes, but they could not be kept "
                    L"for the next time: the settings file cannot be written.",
                    PARENTS_WINDOW_TITLE, MB_ICONEXCLAMATION);
    else if (!write.keptAside.empty())
        MessageBoxW(dialog, WideFromUtf8(KeptAsideNotice(write.keptAside)).c_str(),
                    PARENTS_WINDOW_TITLE, MB_ICONINFORMATION);
    EnableWindow(GetDlgItem(dialog, ID_PRINT_GAP), changed.print ? TRUE : FALSE);
}

void MakeControls(HWND dialog) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (const Control& c : CONTROLS) {
        const HWND control =
            CreateWindowExW(0, c.windowClass, c.text, c.style, c.x, c.y, c.width, c.height, dialog,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance, nullptr);
        if (control != nullptr)
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

// The window's frame around the client size, centred on the screen the owner is on.
void PlaceWindow(HWND dialog, HWND owner) {
    RECT frame = {0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(owner != nullptr ? owner : dialog, MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    const RECT& area = monitor.rcWork;
    SetWindowPos(dialog, HWND_TOP, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, width, height, 0);
}

INT_PTR CALLBACK ParentsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<WindowState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        state = reinterpret_cast<WindowState*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetWindowTextW(dialog, PARENTS_WINDOW_TITLE);
        MakeControls(dialog);
        PlaceWindow(dialog, GetWindow(dialog, GW_OWNER));
        Fill(dialog, *state);
        ShowBringBackState(dialog, *state, nullptr);
        ShowChildren(dialog);
        SetForegroundWindow(dialog);
        SetFocus(GetDlgItem(dialog, ID_CLOSE));
        PostMessageW(dialog, WM_TELL_CUT_SHORT, 0, 0);
        return FALSE;
    case WM_TELL_CUT_SHORT:
        TellCutShortRemoval(dialog);
        return TRUE;
    case WM_COMMAND: {
        if (state == nullptr)
            return FALSE;
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (id == ID_CLOSE || id == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        if (id == ID_BRING_BACK && code == BN_CLICKED) {
            const int answer = MessageBoxW(
                dialog,
                L"Bring back the album as it was before the last clear all? What the album "
                L"holds now is kept aside, not lost.",
                PARENTS_WINDOW_TITLE, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
            if (answer != IDYES)
                return TRUE;
            const bool done = state->host->BringBackAlbum();
            ShowBringBackState(dialog, *state,
                               done ? L"The album is back as it was before the clear all."
                                    : L"The album could not be brought back: its folder cannot "
                                      L"be written.");
            return TRUE;
        }
        if (id == ID_ADD_CHILD && code == BN_CLICKED) {
            AddChosenChild(dialog);
            return TRUE;
        }
        if (id == ID_REMOVE_CHILD && code == BN_CLICKED) {
            RemoveChosenChild(dialog, *state->album);
            return TRUE;
        }
        if (id == ID_CHILD_SHORTCUT && code == BN_CLICKED) {
            const LRESULT item =
                SendMessageW(GetDlgItem(dialog, ID_CHILD_LIST), CB_GETCURSEL, 0, 0);
            std::wstring why;
            if (item != CB_ERR && !MakeChildShortcut(static_cast<size_t>(item), why))
                MessageBoxW(dialog, why.c_str(), PARENTS_WINDOW_TITLE, MB_ICONEXCLAMATION);
            return TRUE;
        }
        if (id == ID_OPEN_FOLDER && code == BN_CLICKED) {
            OpenAlbumsFolder();
            return TRUE;
        }
        if (id == ID_PRINT_GAP && code == EN_CHANGE) {
            TakeChange(dialog, *state);
            return TRUE;
        }
        if (code == BN_CLICKED && id >= ID_MUSIC_NORMAL && id <= ID_MUTE) {
            TakeChange(dialog, *state);
            return TRUE;
        }
        return FALSE;
    }
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

// A dialog template with no items: the controls are made by the window itself, with their
// own wide texts.
std::vector<WORD> EmptyTemplate() {
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words.data());
    dialog->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog->dwExtendedStyle = WS_EX_DLGMODALFRAME;
    dialog->cdit = 0;
    dialog->cx = 100;
    dialog->cy = 100;
    // No menu, the standard class, an empty title: three zero words after the header.
    return words;
}

} // namespace

void ShowParentsWindow(HWND owner, CParentsCorner& corner, ChildAlbum& album,
                       CParentsWindowHost& host) {
    WriteLog("ShowParentsWindow");
    WindowState state = {&corner, &host, &album, false};
    std::vector<WORD> block = EmptyTemplate();
    ++g_Open;
    const INT_PTR result = DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(block.data()), owner,
        ParentsProc, reinterpret_cast<LPARAM>(&state));
    --g_Open;
    if (result == -1)
        WriteLog("ShowParentsWindow: the window could not be shown");
    WriteLog("ShowParentsWindow end");
}

bool IsParentsWindowOpen() {
    return g_Open > 0;
}
