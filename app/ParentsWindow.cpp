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
#include "ui/ParentsPanel.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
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
    // The albums at a glance as last shown, which the window draws with their pictures.
    std::vector<AlbumAtGlance> albums;
    int pages = 0;
};

const DWORD CHILD = WS_CHILD | WS_VISIBLE;

// The window class and style of each look of a control.
struct ControlKind {
    const wchar_t* windowClass;
    DWORD style;
};
const ControlKind KINDS[LOOK_COUNT] = {
    {L"Static", CHILD | SS_LEFT | SS_NOPREFIX | WS_GROUP},
    {L"Static", CHILD | SS_OWNERDRAW | SS_NOPREFIX | WS_GROUP},
    {L"Button", CHILD | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX | BS_NOTIFY},
    // A choice is one group: the arrows move between its buttons, Tab past it.
    {L"Button", CHILD | WS_TABSTOP | BS_AUTORADIOBUTTON | BS_NOTIFY | WS_GROUP},
    {L"Button", CHILD | WS_TABSTOP | BS_AUTORADIOBUTTON | BS_NOTIFY},
    {L"Edit", CHILD | WS_TABSTOP | WS_GROUP | WS_BORDER | ES_NUMBER | ES_AUTOHSCROLL},
    {L"ComboBox", CHILD | WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {L"ComboBox", CHILD | WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST |
                      CBS_OWNERDRAWFIXED | CBS_HASSTRINGS},
    {L"Button", CHILD | WS_TABSTOP | WS_GROUP | BS_NOTIFY | BS_PUSHBUTTON},
    {L"Button", CHILD | WS_TABSTOP | WS_GROUP | BS_NOTIFY | BS_DEFPUSHBUTTON},
    {L"Static", CHILD | SS_ICON | WS_GROUP},
};

// The message box of each way of asking or telling.
const UINT ASK_TYPES[ASK_KIND_COUNT] = {
    MB_YESNO | MB_ICONQUESTION,
    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
    MB_ICONEXCLAMATION,
    MB_ICONINFORMATION,
};

// The scroll bar's requests, by their codes.
static_assert(SB_LINEUP == 0 && SB_LINEDOWN == 1 && SB_PAGEUP == 2 && SB_PAGEDOWN == 3 &&
                  SB_THUMBPOSITION == 4 && SB_THUMBTRACK == 5 && SB_TOP == 6 && SB_BOTTOM == 7 &&
                  SB_ENDSCROLL == 8,
              "the scroll bar's codes");
const FormScroll SCROLLS[] = {SCROLL_LINE_UP,   SCROLL_LINE_DOWN, SCROLL_PAGE_UP,
                              SCROLL_PAGE_DOWN, SCROLL_TRACK,     SCROLL_TRACK,
                              SCROLL_TOP,       SCROLL_BOTTOM,    SCROLL_NONE};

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

// A list's entries, as far as they are measured.
std::vector<std::string> ListEntries(HWND list) {
    const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
    std::vector<std::string> entries;
    for (LRESULT k = 0; k < count && k < 64; ++k)
        entries.push_back(Utf8FromWide(ListEntryText(list, static_cast<WPARAM>(k))));
    return entries;
}

// The text that stands for a control when the form is laid out.
std::string MeasuredOf(HWND dialog, const WindowState& state, const ParentsControl& control) {
    const HWND window = GetDlgItem(dialog, control.id);
    switch (MeasuredTextOf(control.item.kind)) {
    case MEASURE_WIDEST_ENTRY:
        return WidestEntry(ListEntries(window), CFontMeasure(dialog, state.font.Get()));
    case MEASURE_WINDOW:
        return WindowText(window);
    case MEASURE_WORDS:
        return StartingWords(control);
    case MEASURE_ITEM:
        break;
    }
    return control.item.text;
}

// Puts each control at its place, less what the form is scrolled; `breaks` says which
// buttons' words break into lines (empty: as they are).
void PlaceControls(HWND dialog, WindowState& state, const std::vector<WordsBreak>& breaks) {
    for (size_t i = 0; i < state.controls.size(); ++i) {
        const HWND window = GetDlgItem(dialog, state.controls[i].id);
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        switch (breaks.empty() ? BREAK_AS_THEY_ARE : breaks[i]) {
        case BREAK_LINES:
            SetWindowLongPtrW(window, GWL_STYLE, style | BS_MULTILINE);
            break;
        case BREAK_ONE_LINE:
            SetWindowLongPtrW(window, GWL_STYLE, style & ~LONG_PTR(BS_MULTILINE));
            break;
        case BREAK_AS_THEY_ARE:
            break;
        }
        if (state.controls[i].item.pictures)
            SizePictureList(window, FormListPicture(static_cast<int>(state.dpi)));
        const FormRect p =
            ShownPlace(state.controls[i].item, state.layout.places[i], state.scrolled);
        MoveWindow(window, p.x, p.y, p.width, p.height, TRUE);
    }
}

// Lays the controls out for their texts now, at the window's DPI, in the room its monitor's
// work area gives, and fits the window around them.
void Arrange(HWND dialog, WindowState& state) {
    std::vector<FormItem> items;
    for (const ParentsControl& control : state.controls) {
        items.push_back(control.item);
        items.back().text = MeasuredOf(dialog, state, control);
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
    const int dpi = static_cast<int>(state.dpi);
    std::vector<WordsBreak> breaks;
    {
        const CFontMeasure measure(dialog, state.font.Get());
        state.layout = LayOutForm(items, measure, dpi, room);
        for (size_t i = 0; i < items.size(); ++i)
            breaks.push_back(WordsBreakAt(items[i], measure.Measure(items[i].text, 0).width,
                                          state.layout.places[i], dpi));
    }
    const FormLayout& layout = state.layout;
    state.scrolled = ScrollWithin(layout, state.scrolled);
    PlaceControls(dialog, state, breaks);
    ShowScrollBar(dialog, SB_VERT, static_cast<BOOL>(layout.scrolls));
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
    // Centred on the screen of the album behind it, and whole on its screen.
    const WindowPlace place = FormWindowPlace({area.left, area.top, area.right, area.bottom}, width,
                                              height, {now.left, now.top}, !state.placed);
    state.placed = true;
    SetWindowPos(dialog, nullptr, place.x, place.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(dialog, nullptr, TRUE);
}

void ScrollTo(HWND dialog, WindowState& state, int wanted) {
    const int to = ScrolledTo(state.layout, state.scrolled, wanted);
    if (to == state.scrolled)
        return;
    state.scrolled = to;
    // The controls are placed afresh rather than scrolled with the window's pixels, which a
    // window not shown yet does not have.
    PlaceControls(dialog, state, {});
    SetScrollPos(dialog, SB_VERT, to, TRUE);
    InvalidateRect(dialog, nullptr, TRUE);
}

void OnScroll(HWND dialog, WindowState& state, unsigned request) {
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(dialog, SB_VERT, &info);
    const FormScroll scroll = request < std::size(SCROLLS) ? SCROLLS[request] : SCROLL_NONE;
    ScrollTo(dialog, state,
             ScrollWanted(scroll, state.layout, state.scrolled, info.nTrackPos,
                          static_cast<int>(state.dpi)));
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

// A message over the window, after which the keyboard is where it was; true for a yes.
bool Ask(HWND dialog, const ParentsNotice& notice) {
    const HWND had = GetFocus();
    const int answer = MessageBoxW(dialog, WideFromUtf8(notice.words).c_str(), PARENTS_WINDOW_TITLE,
                                   ASK_TYPES[notice.kind]);
    if (had != nullptr && IsChild(dialog, had) && IsWindowEnabled(had))
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(had), TRUE);
    KeepFocus(dialog, had);
    return answer == IDYES;
}

// The controls that change at one moment follow the facts of that moment.
void EnableGroup(HWND dialog, const WindowState& state, ParentsGroup group,
                 const ParentsFacts& facts) {
    const HWND had = GetFocus();
    for (const ParentsControl& control : state.controls) {
        if (GroupOf(control) != group)
            continue;
        const HWND window = GetDlgItem(dialog, control.id);
        const bool enabled = ControlEnabled(control, facts);
        EnableWindow(window, static_cast<BOOL>(enabled));
        if (control.item.kind == FORM_BUTTON)
            SetWindowTextW(window, WideFromUtf8(ButtonWords(control, enabled)).c_str());
    }
    KeepFocus(dialog, had);
}

void ShowBringBackState(HWND dialog, WindowState& state, const std::string& said) {
    ParentsFacts facts;
    facts.keptBeforeClearAll = state.host->HasAlbumBeforeClearAll();
    EnableGroup(dialog, state, GROUP_BRING_BACK, facts);
    const std::string text =
        BringBackWords(said, facts.keptBeforeClearAll, Utf8FromWide(state.host->AlbumFolder()));
    SetWindowTextW(ControlOf(dialog, state, PARTS_BRING_BACK_TEXT), WideFromUtf8(text).c_str());
}

void FillList(HWND list, const std::vector<std::string>& entries, int chosen) {
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::string& entry : entries)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(entry).c_str()));
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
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
    std::vector<AlbumAtGlance> albums = AlbumsAtGlance(children, AlbumsFolder(), ChildShelf());
    for (size_t k = 0; k < albums.size(); ++k) {
        const AlbumProgress progress = ProgressOfAlbum(albums[k].folder, pages);
        albums[k].found = progress.found;
        albums[k].stuck = progress.stuck;
        albums[k].pagesFilled = progress.pagesFilled;
        albums[k].played = LastPlayed(albums[k].folder);
        albums[k].openNow = state.album->open && state.album->child == k;
    }
    state.albums = albums;
    state.pages = pages;
    SetWindowTextW(ControlOf(dialog, state, PARTS_PROGRESS),
                   WideFromUtf8(ProgressWords(albums, pages)).c_str());
}

// Each album's line, the child's picture before it, broken into lines as the form measured it.
void DrawAlbumsAtGlance(const WindowState& state, const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const RECT& box = item.rcItem;
    const COLORREF ground = GetSysColor(COLOR_BTNFACE);
    FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ font = SelectObject(dc, state.font.Get());
    const int mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF colour = SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    const int dpi = static_cast<int>(state.dpi);
    const int side = std::min(FormLinePicture(dpi), static_cast<int>(metrics.tmHeight));
    int y = box.top;
    for (const AlbumAtGlance& album : state.albums) {
        const std::wstring words = WideFromUtf8(ProgressWords({album}, state.pages));
        RECT text = {box.left + FormLinePictureRoom(dpi), y, box.right, box.bottom};
        RECT need = text;
        DrawTextW(dc, words.c_str(), -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        DrawTextW(dc, words.c_str(), -1, &text, DT_WORDBREAK | DT_NOPREFIX);
        DrawChildPicture(dc, PictureOfAlbum(album), ground, box.left, y, side);
        y += need.bottom - need.top;
    }
    SetTextColor(dc, colour);
    SetBkMode(dc, mode);
    SelectObject(dc, font);
}

// The children's albums: who has one, the pictures free for a new child, where they are kept.
void ShowChildren(HWND dialog, WindowState& state) {
    const std::vector<std::string>& children = ChildrenOfAlbum();
    SetWindowTextW(ControlOf(dialog, state, PARTS_CHILDREN_TEXT),
                   WideFromUtf8(ChildrenWords(children)).c_str());
    FillList(ControlOf(dialog, state, PARTS_CHILD_PICTURE), FreePictures(children), 0);
    FillList(ControlOf(dialog, state, PARTS_CHILD_LIST), children, ChosenAtFirst(children));
    ParentsFacts facts;
    facts.settings = state.corner->Get();
    facts.children = children.size();
    EnableGroup(dialog, state, GROUP_CHILDREN, facts);
    SetWindowTextW(ControlOf(dialog, state, PARTS_ALBUMS_WHERE),
                   WideFromUtf8(AlbumsWhereWords(AlbumsFolder())).c_str());
    ShowProgress(dialog, state);
}

std::string SelectedText(HWND box) {
    const LRESULT item = SendMessageW(box, CB_GETCURSEL, 0, 0);
    return Utf8FromWide(ListEntryText(box, static_cast<WPARAM>(item)));
}

// A removal that a kill cut short was finished or undone at this start: the parent is told
// which, once.
void TellCutShortRemoval(HWND dialog, WindowState& state) {
    const CutShortRemoval cutShort = TakeCutShortRemoval();
    const std::string words = CutShortWords(cutShort.child, cutShort.finished);
    if (words.empty())
        return;
    // The dialog shows only once its queue is empty: the message goes over it, not before.
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    Ask(dialog, {words, TELL_INFORMATION});
    ShowChildren(dialog, state);
    Arrange(dialog, state);
}

// The window's face for the changes of an album: each turns into its call and shows again.
class CWindowFace : public CParentsFace {
  public:
    CWindowFace(HWND dialog, WindowState& state) : m_Dialog(dialog), m_State(state) {}

    bool Ask(const ParentsNotice& notice) override { return ::Ask(m_Dialog, notice); }
    std::string ChosenPicture() override {
        return SelectedText(ControlOf(m_Dialog, m_State, PARTS_CHILD_PICTURE));
    }
    int ChosenChild() override {
        return static_cast<int>(
            SendMessageW(ControlOf(m_Dialog, m_State, PARTS_CHILD_LIST), CB_GETCURSEL, 0, 0));
    }
    std::string ChildName(size_t) override {
        return SelectedText(ControlOf(m_Dialog, m_State, PARTS_CHILD_LIST));
    }
    bool HasKeptAlbum(const std::string& child) override {
        return !ChildShelf().KeptAlbumOf(child).empty();
    }
    bool AddChild(const std::string& name, bool bringBack, std::string& why) override {
        return Said(::AddChild(name, bringBack, m_Why), why);
    }
    bool RemoveChild(size_t child, std::string& why) override {
        return Said(::RemoveChild(*m_State.album, child, m_Why), why);
    }
    bool AfreshChild(size_t child, std::string& why) override {
        return Said(::AfreshChild(*m_State.album, child, m_Why), why);
    }
    bool MakeShortcut(size_t child, std::string& why) override {
        return Said(MakeChildShortcut(child, m_Why), why);
    }
    bool BringBackAlbum() override { return m_State.host->BringBackAlbum(); }
    void OpenFolder() override { OpenAlbumsFolder(); }
    void ShowChildren() override {
        ::ShowChildren(m_Dialog, m_State);
        Arrange(m_Dialog, m_State);
    }
    void ShowBringBack(const std::string& said) override {
        ShowBringBackState(m_Dialog, m_State, said);
        Arrange(m_Dialog, m_State);
    }

  private:
    bool Said(bool done, std::string& why) const {
        why = Utf8FromWide(m_Why);
        return done;
    }

    HWND m_Dialog;
    WindowState& m_State;
    std::wstring m_Why;
};

// Every control of a setting shows the settings, and can be changed only while its row is
// open; `typing` is the box being typed in, left as the parent has it.
void Fill(HWND dialog, WindowState& state, int typing) {
    state.filling = true;
    ParentsFacts facts;
    facts.settings = state.corner->Get();
    EnableGroup(dialog, state, GROUP_SETTINGS, facts);
    for (const ParentsControl& control : state.controls) {
        const int shown = ShownValue(control, facts.settings);
        switch (ShownAsOf(control, typing)) {
        case SHOWS_NUMBER:
            SetDlgItemInt(dialog, control.id, static_cast<UINT>(shown), FALSE);
            break;
        case SHOWS_TICK:
            CheckDlgButton(dialog, control.id, static_cast<UINT>(shown) * BST_CHECKED);
            break;
        case SHOWS_NOTHING:
            break;
        }
    }
    state.filling = false;
}

void TakeChange(HWND dialog, WindowState& state, const ParentsControl& control) {
    BOOL numberRead = FALSE;
    const UINT number = GetDlgItemInt(dialog, control.id, &numberRead, FALSE);
    const int shown = ShownByControl(control, numberRead != FALSE, number,
                                     IsDlgButtonChecked(dialog, control.id) == BST_CHECKED);
    // Filling the controls changes nothing, nor does a box that holds no number.
    if (state.filling || shown < 0)
        return;
    const ParentSettings changed = ChangedBy(control, state.corner->Get(), shown);
    if (changed != state.corner->Get()) {
        const ParentsNotice notice = ChangeNotice(state.corner->Change(changed));
        if (!notice.words.empty())
            Ask(dialog, notice);
    }
    Fill(dialog, state, control.id);
}

void MakeControls(HWND dialog, WindowState& state) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::vector<ControlLook> looks = ParentsLooks(state.controls);
    for (size_t i = 0; i < state.controls.size(); ++i) {
        const ParentsControl& c = state.controls[i];
        const ControlKind& kind = KINDS[looks[i]];
        const HWND control = CreateWindowExW(
            0, kind.windowClass, WideFromUtf8(StartingWords(c)).c_str(), kind.style, 0, 0, 10, 10,
            dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font.Get()), FALSE);
    }
}

// The window's DPI changed (it went to another screen, or the scale was changed): a font of
// the new size and every control laid out again for it.
void FollowDpi(HWND dialog, WindowState& state, UINT dpi, const RECT& suggested) {
    state.dpi = dpi;
    state.font.Make(dpi);
    for (const ParentsControl& c : state.controls)
        SendDlgItemMessageW(dialog, c.id, WM_SETFONT, reinterpret_cast<WPARAM>(state.font.Get()),
                            FALSE);
    SetWindowPos(dialog, nullptr, suggested.left, suggested.top, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    Arrange(dialog, state);
}

INT_PTR OnCommand(HWND dialog, WindowState& state, int id, UINT code) {
    const ParentsControl* control = ParentsControlOf(state.controls, id);
    ControlNotice notice;
    // The buttons tell of their focus, so a quick second click comes as a double one.
    notice.clicked = code == BN_CLICKED || code == BN_DOUBLECLICKED;
    notice.changed = code == EN_CHANGE;
    notice.buttonFocus = code == BN_SETFOCUS;
    notice.boxFocus = code == EN_SETFOCUS;
    notice.listFocus = code == CBN_SETFOCUS;
    const ParentsAct act = ActOf(control, notice, id == IDCANCEL);
    switch (act) {
    case ACT_NOT_MINE:
        return FALSE;
    case ACT_CLOSE:
        EndDialog(dialog, 0);
        break;
    case ACT_SHOW_CONTROL: {
        const size_t at = static_cast<size_t>(control - state.controls.data());
        ScrollTo(dialog, state,
                 ScrollToShow(state.layout, state.scrolled, state.layout.places[at],
                              static_cast<int>(state.dpi)));
        break;
    }
    case ACT_TAKE_SETTING:
        TakeChange(dialog, state, *control);
        break;
    case ACT_SAVE_ALBUM_FILE:
        SaveAlbumToFile(dialog, *state.corner);
        break;
    case ACT_OPEN_ALBUM_FILE:
        OpenAlbumFromFile(dialog, *state.album, *state.corner);
        // What the file brought (or nothing, when it was not opened) is shown afresh.
        Fill(dialog, state, 0);
        ShowBringBackState(dialog, state, std::string());
        ShowChildren(dialog, state);
        Arrange(dialog, state);
        break;
    default: {
        CWindowFace face(dialog, state);
        RunParentsAct(act, face);
        break;
    }
    }
    return TRUE;
}

INT_PTR OnInit(HWND dialog, WindowState& state) {
    SetWindowTextW(dialog, PARENTS_WINDOW_TITLE);
    LayOutOwnDpi(dialog);
    state.dpi = DpiOf(dialog);
    state.font.Make(state.dpi);
    MakeControls(dialog, state);
    Fill(dialog, state, 0);
    ShowBringBackState(dialog, state, std::string());
    ShowChildren(dialog, state);
    Arrange(dialog, state);
    WriteLog("%s", ShownLogLine(state.dpi, state.layout, state.corner->Get().locked).c_str());
    SetForegroundWindow(dialog);
    // The keyboard starts at the top, where Tab goes down from.
    SendMessageW(dialog, WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(GetNextDlgTabItem(dialog, nullptr, FALSE)), TRUE);
    PostMessageW(dialog, WM_TELL_CUT_SHORT, 0, 0);
    return FALSE;
}

INT_PTR CALLBACK ParentsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        return OnInit(dialog, *reinterpret_cast<WindowState*>(lParam));
    }
    auto* state = reinterpret_cast<WindowState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (state == nullptr)
        return FALSE;
    switch (message) {
    case WM_TELL_CUT_SHORT:
        TellCutShortRemoval(dialog, *state);
        return TRUE;
    case WM_COMMAND:
        return OnCommand(dialog, *state, LOWORD(wParam), HIWORD(wParam));
    case WM_DRAWITEM: {
        // The window draws the albums at a glance and the list of pictures.
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlType == ODT_STATIC) {
            DrawAlbumsAtGlance(*state, *item);
            return TRUE;
        }
        return static_cast<INT_PTR>(
            DrawPictureListItem(item, FormListPicture(static_cast<int>(state->dpi))));
    }
    case WM_VSCROLL:
        OnScroll(dialog, *state, LOWORD(wParam));
        return TRUE;
    case WM_MOUSEWHEEL:
        ScrollTo(dialog, *state,
                 WheelWanted(state->scrolled, GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA,
                             static_cast<int>(state->dpi)));
        return TRUE;
    case WM_DPICHANGED:
        FollowDpi(dialog, *state, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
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
