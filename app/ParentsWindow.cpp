#include "app/ParentsWindow.h"

#include "album/AlbumPages.h"
#include "album/AlbumProgress.h"
#include "album/Catalogue.h"
#include "app/AlbumFileCommands.h"
#include "app/ChildAlbums.h"
#include "app/ParentsCorner.h"
#include "app/PictureList.h"
#include "app/WindowFont.h"
#include "base/Log.h"
#include "base/WideText_win32.h"
#include "base/Words.h"
#include "files/FileManager.h"

#include "ui/ParentsForm.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

const wchar_t* const PARENTS_WINDOW_TITLE = L"Pastelle 2 for parents";

namespace {

int g_Open = 0;

// Posted to the window once it shows: what the start settled of a cut-short removal.
const UINT WM_TELL_CUT_SHORT = WM_APP + 1;

struct WindowState {
    CParentsCorner* corner;
    CParentsWindowHost* host;
    ChildAlbum* album;
    // Set while the controls are filled, so that filling them changes nothing.
    bool filling = false;
    std::vector<ParentsControl> controls;
    UINT dpi = USER_DEFAULT_SCREEN_DPI;
    CWindowFont font;
    FormLayout layout;
    // How far the form is scrolled up, in pixels.
    int scrolled = 0;
    bool placed = false;
};

// The adults' words in the window's language, as the window's wide text.
std::wstring Said(const std::string& english,
                  const std::map<std::string, std::string>& values = {}) {
    return WideFromUtf8(WordsWith(english, values));
}

const DWORD CHILD = WS_CHILD | WS_VISIBLE;

// The window class and style of a control of the form.
void StyleOf(const ParentsControl& control, bool firstOfChoice, const wchar_t** windowClass,
             DWORD* style) {
    switch (control.item.kind) {
    case FORM_TEXT:
        *windowClass = L"Static";
        *style = CHILD | SS_LEFT | SS_NOPREFIX | WS_GROUP;
        return;
    case FORM_CHECK:
        *windowClass = L"Button";
        *style = CHILD | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX | BS_NOTIFY;
        return;
    case FORM_RADIO:
        // A choice is one group: the arrows move between its buttons, Tab past it.
        *windowClass = L"Button";
        *style =
            CHILD | WS_TABSTOP | BS_AUTORADIOBUTTON | BS_NOTIFY | (firstOfChoice ? WS_GROUP : 0);
        return;
    case FORM_NUMBER:
        *windowClass = L"Edit";
        *style = CHILD | WS_TABSTOP | WS_GROUP | WS_BORDER | ES_NUMBER | ES_AUTOHSCROLL;
        return;
    case FORM_LIST:
        *windowClass = L"ComboBox";
        *style = CHILD | WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST;
        // The window draws a list of pictures; the entries keep their words for reading.
        if (control.item.pictures)
            *style |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
        return;
    case FORM_BUTTON:
        *windowClass = L"Button";
        *style = CHILD | WS_TABSTOP | WS_GROUP | BS_NOTIFY |
                 (control.part == PARTS_CLOSE ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        return;
    case FORM_PICTURE:
        *windowClass = L"Static";
        *style = CHILD | SS_ICON | WS_GROUP;
        return;
    }
}

HWND ControlOf(HWND dialog, const WindowState& state, ParentsPart part) {
    for (const ParentsControl& control : state.controls) {
        if (control.part == part)
            return GetDlgItem(dialog, control.id);
    }
    return nullptr;
}

std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
    const int got = GetWindowTextW(window, &text[0], length + 1);
    text.resize(static_cast<size_t>(std::max(got, 0)));
    return Utf8FromWide(text);
}

// A list's widest entry, so that the list is as wide as what it shows.
std::string WidestEntry(HWND list, HWND dialog, HFONT font) {
    const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
    std::string widest = "wwwwww";
    const CFontMeasure measure(dialog, font);
    int most = measure.Measure(widest, 0).width;
    for (LRESULT k = 0; k < count && k < 64; ++k) {
        const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(k), 0);
        if (length <= 0 || length > 255)
            continue;
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(k),
                     reinterpret_cast<LPARAM>(&text[0]));
        text.resize(static_cast<size_t>(length));
        const std::string entry = Utf8FromWide(text);
        const int width = measure.Measure(entry, 0).width;
        if (width > most) {
            most = width;
            widest = entry;
        }
    }
    return widest;
}

// Puts each control at its place, less what the form is scrolled; `broken` says which
// buttons' words break into lines (empty: as they are).
void PlaceControls(HWND dialog, WindowState& state, const std::vector<bool>& broken) {
    for (size_t i = 0; i < state.controls.size(); ++i) {
        const HWND window = GetDlgItem(dialog, state.controls[i].id);
        const FormRect& p = state.layout.places[i];
        // A drop-down list's box is its closed height; the list it drops goes below.
        const int dropped = state.controls[i].item.kind == FORM_LIST ? 8 * p.height : 0;
        // Words on more lines only where they need them, so a line that fits is never broken
        // by the system's own rounding.
        if (state.controls[i].item.kind == FORM_CHECK ||
            state.controls[i].item.kind == FORM_RADIO ||
            state.controls[i].item.kind == FORM_BUTTON) {
            const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
            if (!broken.empty())
                SetWindowLongPtrW(window, GWL_STYLE,
                                  broken[i] ? style | BS_MULTILINE
                                            : style & ~LONG_PTR(BS_MULTILINE));
        }
        if (state.controls[i].item.pictures)
            SizePictureList(window, FormListPicture(static_cast<int>(state.dpi)));
        MoveWindow(window, p.x, p.y - state.scrolled, p.width, p.height + dropped, TRUE);
    }
}

void ScrollTo(HWND dialog, WindowState& state, int wanted);

// Lays the controls out for their texts now, at the window's DPI, in the room its monitor's
// work area gives, and fits the window around them.
void Arrange(HWND dialog, WindowState& state) {
    std::vector<FormItem> items;
    for (const ParentsControl& control : state.controls) {
        FormItem item = control.item;
        const HWND window = GetDlgItem(dialog, control.id);
        if (item.kind == FORM_LIST)
            item.text = WidestEntry(window, dialog, state.font.Get());
        else if (item.kind != FORM_NUMBER && window != nullptr)
            item.text = WindowText(window);
        items.push_back(item);
    }
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE));
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style & ~WS_VSCROLL, FALSE, exStyle);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    const HWND owner = GetWindow(dialog, GW_OWNER);
    GetMonitorInfoW(MonitorFromWindow(!state.placed && owner != nullptr ? owner : dialog,
                                      MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    const RECT& area = monitor.rcWork;
    FormRoom room;
    room.width = (area.right - area.left) - (frame.right - frame.left);
    room.height = (area.bottom - area.top) - (frame.bottom - frame.top);
    room.scrollBarWidth = GetSystemMetrics(SM_CXVSCROLL);
    std::vector<bool> broken(items.size(), false);
    {
        const CFontMeasure measure(dialog, state.font.Get());
        state.layout = LayOutForm(items, measure, static_cast<int>(state.dpi), room);
        for (size_t i = 0; i < items.size(); ++i)
            broken[i] =
                !items[i].text.empty() &&
                measure.Measure(items[i].text, 0).width + FormSpare(static_cast<int>(state.dpi)) >
                    FormTextRoom(items[i], state.layout.places[i], static_cast<int>(state.dpi));
    }
    const FormLayout& layout = state.layout;
    state.scrolled = std::max(0, std::min(state.scrolled, layout.height - layout.clientHeight));
    PlaceControls(dialog, state, broken);
    ShowScrollBar(dialog, SB_VERT, layout.scrolls ? TRUE : FALSE);
    if (layout.scrolls) {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = layout.height - 1;
        info.nPage = static_cast<UINT>(layout.clientHeight);
        info.nPos = state.scrolled;
        SetScrollInfo(dialog, SB_VERT, &info, TRUE);
    }
    const int width = layout.clientWidth + (frame.right - frame.left);
    const int height = layout.clientHeight + (frame.bottom - frame.top);
    RECT now = {};
    GetWindowRect(dialog, &now);
    int x = now.left;
    int y = now.top;
    if (!state.placed) {
        // Centred on the screen of the album behind it.
        x = area.left + (area.right - area.left - width) / 2;
        y = area.top + (area.bottom - area.top - height) / 2;
        state.placed = true;
    }
    // Whole on its screen.
    x = std::max(static_cast<int>(area.left), std::min(x, static_cast<int>(area.right) - width));
    y = std::max(static_cast<int>(area.top), std::min(y, static_cast<int>(area.bottom) - height));
    SetWindowPos(dialog, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(dialog, nullptr, TRUE);
}

void ScrollTo(HWND dialog, WindowState& state, int wanted) {
    const FormLayout& layout = state.layout;
    if (!layout.scrolls)
        return;
    wanted = std::max(0, std::min(wanted, layout.height - layout.clientHeight));
    if (wanted == state.scrolled)
        return;
    state.scrolled = wanted;
    // The controls are placed afresh rather than scrolled with the window's pixels, which a
    // window not shown yet does not have.
    PlaceControls(dialog, state, {});
    SetScrollPos(dialog, SB_VERT, wanted, TRUE);
    InvalidateRect(dialog, nullptr, TRUE);
}

// The control that took the keyboard is scrolled into sight.
void ShowControl(HWND dialog, WindowState& state, int id) {
    for (size_t i = 0; i < state.controls.size(); ++i) {
        if (state.controls[i].id != id)
            continue;
        const FormRect& p = state.layout.places[i];
        if (p.y < state.scrolled)
            ScrollTo(dialog, state, p.y - FormPixels(8, static_cast<int>(state.dpi)));
        else if (p.y + p.height > state.scrolled + state.layout.clientHeight)
            ScrollTo(dialog, state,
                     p.y + p.height - state.layout.clientHeight +
                         FormPixels(8, static_cast<int>(state.dpi)));
    }
}

void OnScroll(HWND dialog, WindowState& state, int request) {
    const int line = FormPixels(24, static_cast<int>(state.dpi));
    const int page = std::max(line, state.layout.clientHeight - line);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(dialog, SB_VERT, &info);
    int wanted = state.scrolled;
    switch (request) {
    case SB_LINEUP:
        wanted -= line;
        break;
    case SB_LINEDOWN:
        wanted += line;
        break;
    case SB_PAGEUP:
        wanted -= page;
        break;
    case SB_PAGEDOWN:
        wanted += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        wanted = info.nTrackPos;
        break;
    case SB_TOP:
        wanted = 0;
        break;
    case SB_BOTTOM:
        wanted = state.layout.height;
        break;
    default:
        return;
    }
    ScrollTo(dialog, state, wanted);
}

// The keyboard always rests on a control of the window: when the control that had it went
// away or was dimmed, the next one takes it, else Close.
void KeepFocus(HWND dialog, HWND had) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(dialog, focus) && IsWindowEnabled(focus) &&
        IsWindowVisible(focus))
        return;
    HWND next =
        had != nullptr && IsChild(dialog, had) ? GetNextDlgTabItem(dialog, had, FALSE) : nullptr;
    if (next == nullptr || !IsWindowEnabled(next))
        next = GetDlgItem(dialog, PARENTS_CLOSE_ID);
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
}

// A message over the window, after which the keyboard is where it was.
int Ask(HWND dialog, const std::wstring& text, UINT type) {
    const HWND had = GetFocus();
    const int answer = MessageBoxW(dialog, text.c_str(), PARENTS_WINDOW_TITLE, type);
    if (had != nullptr && IsChild(dialog, had) && IsWindowEnabled(had))
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(had), TRUE);
    KeepFocus(dialog, had);
    return answer;
}

bool IsChecked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void ShowBringBackState(HWND dialog, WindowState& state, const char* said) {
    const bool kept = state.host->HasAlbumBeforeClearAll();
    const HWND button = ControlOf(dialog, state, PARTS_BRING_BACK);
    const HWND had = GetFocus();
    EnableWindow(button, kept ? TRUE : FALSE);
    KeepFocus(dialog, had == button ? button : had);
    std::wstring text = said != nullptr ? Said(said)
                        : kept          ? Said("The album from before the last clear all is kept.")
                               : Said("There is no album from before a clear all to bring back.");
    text += L"\n" + Said("The album is kept in: {folder}",
                         {{"folder", Utf8FromWide(state.host->AlbumFolder())}});
    SetWindowTextW(ControlOf(dialog, state, PARTS_BRING_BACK_TEXT), text.c_str());
}

// The children's albums: who has one, the pictures free for a new child, where they are kept.
void ShowProgress(HWND dialog, WindowState& state);

void ShowChildren(HWND dialog, WindowState& state) {
    const std::vector<std::string>& children = ChildrenOfAlbum();
    std::string names;
    for (size_t k = 0; k < children.size(); ++k)
        names += (k > 0 ? ", " : "") + children[k];
    if (children.empty())
        names = Words("none yet.");
    const std::wstring text =
        children.size() < 2
            ? Said("One album, for every child. Add a child's album for each child who plays, "
                   "by a picture: {children}",
                   {{"children", names}})
            : Said("Children's albums (each child starts their own by its picture): {children}",
                   {{"children", names}});
    SetWindowTextW(ControlOf(dialog, state, PARTS_CHILDREN_TEXT), text.c_str());
    const HWND pictures = ControlOf(dialog, state, PARTS_CHILD_PICTURE);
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
    const HWND list = ControlOf(dialog, state, PARTS_CHILD_LIST);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::string& child : children)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(child).c_str()));
    // The last child is the one most likely to go; the first keeps today's album.
    SendMessageW(list, CB_SETCURSEL,
                 children.empty() ? static_cast<WPARAM>(-1) : children.size() - 1, 0);
    // The children are the settings' too: a school's lock keeps them as they are.
    const bool open = !state.corner->Get().locked;
    const HWND had = GetFocus();
    EnableWindow(ControlOf(dialog, state, PARTS_REMOVE_CHILD),
                 open && children.size() >= 2 ? TRUE : FALSE);
    EnableWindow(ControlOf(dialog, state, PARTS_AFRESH_CHILD),
                 open && !children.empty() ? TRUE : FALSE);
    EnableWindow(ControlOf(dialog, state, PARTS_CHILD_SHORTCUT), children.empty() ? FALSE : TRUE);
    EnableWindow(ControlOf(dialog, state, PARTS_ADD_CHILD),
                 open && children.size() < MAX_CHILDREN ? TRUE : FALSE);
    EnableWindow(pictures, open ? TRUE : FALSE);
    KeepFocus(dialog, had);
    const std::wstring where =
        Said("The albums are kept in: {folder}", {{"folder", AlbumsFolder()}});
    SetWindowTextW(ControlOf(dialog, state, PARTS_ALBUMS_WHERE), where.c_str());
    ShowProgress(dialog, state);
}

// When the album was last played, in the user's own way of writing a date: the time its
// stickers-used record was last written.
std::string LastPlayed(const std::string& albumFolder) {
    const std::wstring record =
        WideFromUtf8(albumFolder + CFileManager::NativeName("\\save002\\page00.sav"));
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    SYSTEMTIME utc = {};
    SYSTEMTIME local = {};
    wchar_t date[80] = L"";
    if (!GetFileAttributesExW(record.c_str(), GetFileExInfoStandard, &data) ||
        !FileTimeToSystemTime(&data.ftLastWriteTime, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) ||
        GetDateFormatW(LOCALE_USER_DEFAULT, DATE_LONGDATE, &local, nullptr, date, 80) <= 0)
        return std::string();
    return Utf8FromWide(std::wstring(date));
}

// One line for each child's album (or the one album every child shares): its stickers, its
// pages finished and when it was last played; the album open now is named as such.
void ShowProgress(HWND dialog, WindowState& state) {
    const std::vector<std::string>& children = ChildrenOfAlbum();
    const int32_t pages =
        std::max<int32_t>(MIN_ALBUM_PAGES, CountAlbumPages(CFileManager::GetStartDirectory()));
    std::string lines;
    const size_t albums = std::max<size_t>(children.size(), 1);
    for (size_t k = 0; k < albums; ++k) {
        const std::string folder =
            children.empty() ? AlbumsFolder() : ChildShelf().FolderOf(children[k]);
        const AlbumProgress progress = ProgressOfAlbum(folder, pages);
        const std::string played = progress.found ? LastPlayed(folder) : std::string();
        const std::map<std::string, std::string> values = {
            {"name", children.empty() ? Words("The album") : children[k]},
            {"stuck", std::to_string(progress.stuck)},
            {"stickers", std::to_string(NUMBEROFSTICKERGRAPHICS)},
            {"finished", std::to_string(progress.pagesFilled)},
            {"pages", std::to_string(pages)},
            {"date", played}};
        std::string line = WordsWith("{name}: {stuck} of {stickers} stickers, {finished} of "
                                     "{pages} pages finished",
                                     values);
        line += played.empty() ? WordsWith(", not played yet", values)
                               : WordsWith(", last played {date}", values);
        if (state.album->open && state.album->child == k)
            line += WordsWith(" (open now)", values);
        lines += (k > 0 ? "\n" : "") + line;
    }
    SetWindowTextW(ControlOf(dialog, state, PARTS_PROGRESS), WideFromUtf8(lines).c_str());
}

std::string SelectedText(HWND box) {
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
void TellCutShortRemoval(HWND dialog, WindowState& state) {
    const CutShortRemoval cutShort = TakeCutShortRemoval();
    if (cutShort.child.empty())
        return;
    // The dialog shows only once its queue is empty: the message goes over it, not before.
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    const std::map<std::string, std::string> values = {{"name", cutShort.child}};
    Ask(dialog,
        cutShort.finished ? Said("The removal of the album of {name} was cut short last time; it "
                                 "is done now: the album is kept aside.",
                                 values)
                          : Said("The removal of the album of {name} was cut short last time and "
                                 "is not done: {name} keeps the album.",
                                 values),
        MB_ICONINFORMATION);
    ShowChildren(dialog, state);
    Arrange(dialog, state);
}

void AddChosenChild(HWND dialog, WindowState& state) {
    const std::string name = SelectedText(ControlOf(dialog, state, PARTS_CHILD_PICTURE));
    // A child who comes back is offered the album they left.
    bool bringBack = false;
    if (!ChildShelf().KeptAlbumOf(name).empty())
        bringBack = Ask(dialog,
                        Said("The album of {name} was removed before and is kept. Give it back "
                             "to {name}? (No: a new album; the kept one stays kept.)",
                             {{"name", name}}),
                        MB_YESNO | MB_ICONQUESTION) == IDYES;
    std::wstring why;
    // A success may have a word too: the settings file was kept aside.
    if (!AddChild(name, bringBack, why) || !why.empty())
        Ask(dialog, Said(Utf8FromWide(why)), MB_ICONEXCLAMATION);
    ShowChildren(dialog, state);
    Arrange(dialog, state);
}

void RemoveChosenChild(HWND dialog, WindowState& state) {
    const HWND list = ControlOf(dialog, state, PARTS_CHILD_LIST);
    const LRESULT item = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR)
        return;
    const std::wstring question = Said("Remove the album of {name}? Its stickers are kept aside "
                                       "in the albums' folder, not deleted.",
                                       {{"name", SelectedText(list)}});
    if (Ask(dialog, question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    std::wstring why;
    if (!RemoveChild(*state.album, static_cast<size_t>(item), why) || !why.empty())
        Ask(dialog, Said(Utf8FromWide(why)), MB_ICONEXCLAMATION);
    ShowChildren(dialog, state);
    Arrange(dialog, state);
}

void AfreshChosenChild(HWND dialog, WindowState& state) {
    const HWND list = ControlOf(dialog, state, PARTS_CHILD_LIST);
    const LRESULT item = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR)
        return;
    const std::wstring question =
        Said("Start the album of {name} afresh? The album as it is now is kept aside in the "
             "albums' folder, not deleted; removing {name} and adding {name} again offers it "
             "back.",
             {{"name", SelectedText(list)}});
    if (Ask(dialog, question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    std::wstring why;
    if (!AfreshChild(*state.album, static_cast<size_t>(item), why))
        Ask(dialog, Said(Utf8FromWide(why)), MB_ICONEXCLAMATION);
    ShowChildren(dialog, state);
    Arrange(dialog, state);
}

// Every control of a setting shows the settings, and can be changed only while its row is
// open; `typing` is the box being typed in, left as the parent has it.
void Fill(HWND dialog, WindowState& state, int typing) {
    state.filling = true;
    const ParentSettings& s = state.corner->Get();
    const HWND had = GetFocus();
    for (const ParentsControl& control : state.controls) {
        if (control.row == nullptr)
            continue;
        const HWND window = GetDlgItem(dialog, control.id);
        // A caption or note is dimmed with its control.
        EnableWindow(window, SettingOpen(*control.row, s) ? TRUE : FALSE);
        if (control.part != PARTS_SETTING || control.id == typing)
            continue;
        const int shown = ShownValue(control, s);
        if (control.item.kind == FORM_NUMBER)
            SetDlgItemInt(dialog, control.id, static_cast<UINT>(shown), FALSE);
        else
            CheckDlgButton(dialog, control.id, shown != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    KeepFocus(dialog, had);
    state.filling = false;
}

void TakeChange(HWND dialog, WindowState& state, const ParentsControl& control) {
    if (state.filling)
        return;
    int shown = 0;
    if (control.item.kind == FORM_NUMBER) {
        BOOL good = FALSE;
        const UINT number = GetDlgItemInt(dialog, control.id, &good, FALSE);
        // The gap as it stood while its box holds no number.
        if (!good || number > static_cast<UINT>(control.row->most))
            return;
        shown = static_cast<int>(number);
    } else {
        shown = IsChecked(dialog, control.id) ? 1 : 0;
    }
    const ParentSettings changed = ChangedBy(control, state.corner->Get(), shown);
    if (changed != state.corner->Get()) {
        const SettingsFileWrite write = state.corner->Change(changed);
        if (!write)
            Ask(dialog,
                Said("The settings hold until the album closes, but they could not be kept for "
                     "the next time: the settings file cannot be written."),
                MB_ICONEXCLAMATION);
        else if (!write.keptAside.empty())
            Ask(dialog, WideFromUtf8(KeptAsideNotice(write.keptAside)), MB_ICONINFORMATION);
    }
    Fill(dialog, state, control.id);
}

void MakeControls(HWND dialog, WindowState& state) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const SettingRow* choice = nullptr;
    for (const ParentsControl& c : state.controls) {
        const bool firstOfChoice = c.item.kind == FORM_RADIO && c.row != choice;
        if (c.item.kind == FORM_RADIO)
            choice = c.row;
        const wchar_t* windowClass = L"Static";
        DWORD style = 0;
        StyleOf(c, firstOfChoice, &windowClass, &style);
        const std::wstring text = c.item.kind == FORM_NUMBER ? L"" : Said(c.item.text);
        const HWND control =
            CreateWindowExW(0, windowClass, text.c_str(), style, 0, 0, 10, 10, dialog,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance, nullptr);
        if (control != nullptr)
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font.Get()), FALSE);
    }
}

// The window's DPI changed (it went to another screen, or the scale was changed): a font of
// the new size and every control laid out again for it.
void FollowDpi(HWND dialog, WindowState& state, UINT dpi, const RECT* suggested) {
    state.dpi = dpi;
    state.font.Make(dpi);
    for (const ParentsControl& c : state.controls)
        SendDlgItemMessageW(dialog, c.id, WM_SETFONT, reinterpret_cast<WPARAM>(state.font.Get()),
                            FALSE);
    if (suggested != nullptr)
        SetWindowPos(dialog, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    Arrange(dialog, state);
}

INT_PTR OnCommand(HWND dialog, WindowState& state, int id, int code) {
    const ParentsControl* control = ParentsControlOf(state.controls, id);
    // The buttons tell of their focus, so a quick second click comes as a double one.
    const bool clicked = code == BN_CLICKED || code == BN_DOUBLECLICKED;
    // Escape, or Close clicked (it tells of its focus too).
    if (id == IDCANCEL || (control != nullptr && control->part == PARTS_CLOSE && clicked)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    if (control == nullptr)
        return FALSE;
    if (code == BN_SETFOCUS || code == EN_SETFOCUS ||
        (control->item.kind == FORM_LIST && code == CBN_SETFOCUS)) {
        ShowControl(dialog, state, id);
        return TRUE;
    }
    switch (control->part) {
    case PARTS_SETTING:
        if ((control->item.kind == FORM_NUMBER && code == EN_CHANGE) ||
            (control->item.kind != FORM_NUMBER && clicked))
            TakeChange(dialog, state, *control);
        return TRUE;
    case PARTS_BRING_BACK: {
        if (!clicked)
            return FALSE;
        const int answer = Ask(dialog,
                               Said("Bring back the album as it was before the last clear all? "
                                    "What the album holds now is kept aside, not lost."),
                               MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        if (answer != IDYES)
            return TRUE;
        const bool done = state.host->BringBackAlbum();
        ShowBringBackState(dialog, state,
                           done ? "The album is back as it was before the clear all."
                                : "The album could not be brought back: its folder cannot be "
                                  "written.");
        Arrange(dialog, state);
        return TRUE;
    }
    case PARTS_ADD_CHILD:
        if (clicked)
            AddChosenChild(dialog, state);
        return TRUE;
    case PARTS_REMOVE_CHILD:
        if (clicked)
            RemoveChosenChild(dialog, state);
        return TRUE;
    case PARTS_AFRESH_CHILD:
        if (clicked)
            AfreshChosenChild(dialog, state);
        return TRUE;
    case PARTS_CHILD_SHORTCUT:
        if (clicked) {
            const LRESULT item =
                SendMessageW(ControlOf(dialog, state, PARTS_CHILD_LIST), CB_GETCURSEL, 0, 0);
            std::wstring why;
            if (item != CB_ERR && !MakeChildShortcut(static_cast<size_t>(item), why))
                Ask(dialog, Said(Utf8FromWide(why)), MB_ICONEXCLAMATION);
        }
        return TRUE;
    case PARTS_OPEN_FOLDER:
        if (clicked)
            OpenAlbumsFolder();
        return TRUE;
    case PARTS_SAVE_ALBUM_FILE:
        if (clicked)
            SaveAlbumToFile(dialog, *state.corner);
        return TRUE;
    case PARTS_OPEN_ALBUM_FILE:
        if (clicked && OpenAlbumFromFile(dialog, *state.album, *state.corner)) {
            Fill(dialog, state, 0);
            ShowBringBackState(dialog, state, nullptr);
            ShowChildren(dialog, state);
            Arrange(dialog, state);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK ParentsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<WindowState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        state = reinterpret_cast<WindowState*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetWindowTextW(dialog, PARENTS_WINDOW_TITLE);
        LayOutOwnDpi(dialog);
        state->dpi = DpiOf(dialog);
        state->font.Make(state->dpi);
        MakeControls(dialog, *state);
        Fill(dialog, *state, 0);
        ShowBringBackState(dialog, *state, nullptr);
        ShowChildren(dialog, *state);
        Arrange(dialog, *state);
        WriteLog("ShowParentsWindow: %u DPI, %d column(s)%s%s", state->dpi, state->layout.columns,
                 state->layout.scrolls ? ", scrolled" : "",
                 state->corner->Get().locked ? ", locked" : "");
        SetForegroundWindow(dialog);
        // The keyboard starts at the top, where Tab goes down from.
        SendMessageW(dialog, WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(GetNextDlgTabItem(dialog, nullptr, FALSE)), TRUE);
        PostMessageW(dialog, WM_TELL_CUT_SHORT, 0, 0);
        return FALSE;
    case WM_TELL_CUT_SHORT:
        if (state != nullptr)
            TellCutShortRemoval(dialog, *state);
        return TRUE;
    case WM_COMMAND:
        if (state == nullptr)
            return FALSE;
        return OnCommand(dialog, *state, LOWORD(wParam), HIWORD(wParam));
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const ParentsControl* control =
            state == nullptr || item == nullptr
                ? nullptr
                : ParentsControlOf(state->controls, static_cast<int>(item->CtlID));
        if (control == nullptr || !control->item.pictures)
            return FALSE;
        return DrawPictureListItem(item, FormListPicture(static_cast<int>(state->dpi))) ? TRUE
                                                                                        : FALSE;
    }
    case WM_VSCROLL:
        if (state != nullptr)
            OnScroll(dialog, *state, LOWORD(wParam));
        return TRUE;
    case WM_MOUSEWHEEL:
        if (state != nullptr && state->layout.scrolls) {
            const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
            ScrollTo(dialog, *state,
                     state->scrolled - notches * 3 * FormPixels(24, static_cast<int>(state->dpi)));
        }
        return TRUE;
    case WM_DPICHANGED:
        if (state != nullptr)
            FollowDpi(dialog, *state, HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void ShowParentsWindow(HWND owner, CParentsCorner& corner, ChildAlbum& album,
                       CParentsWindowHost& host) {
    WriteLog("ShowParentsWindow");
    WindowState state;
    state.corner = &corner;
    state.host = &host;
    state.album = &album;
    ParentsNotes notes;
    notes.locked = corner.Get().locked;
    notes.noPrinter = corner.TakeNoPrinterNote();
    state.controls = ParentsControls(notes);
    ++g_Open;
    const INT_PTR result =
        ShowAdultsDialog(owner, WS_VSCROLL, ParentsProc, reinterpret_cast<LPARAM>(&state));
    --g_Open;
    if (result == -1)
        WriteLog("ShowParentsWindow: the window could not be shown");
    WriteLog("ShowParentsWindow end");
}

bool IsParentsWindowOpen() {
    return g_Open > 0;
}
