#pragma once
// What the parents' window shows and what its controls mean, without its face: how each
// control is made, which can be used, the words it shows, what a notification from it asks
// for, and the one way every change of an album goes (take the chosen item, ask, act, tell,
// show again). The window's Win32 half turns messages into these calls and draws what they
// answer.

#include "album/SettingsFile.h"
#include "ui/ParentsForm.h"

#include <string>
#include <vector>

class CChildShelf;

// How a control is made: its window class and style, one for each.
enum ControlLook {
    LOOK_WORDS,
    // Words the window draws, with a picture before some of their lines.
    LOOK_PICTURE_WORDS,
    LOOK_TICK,
    // The first round button of a choice starts its group: the arrows move inside it.
    LOOK_CHOICE_FIRST,
    LOOK_CHOICE,
    LOOK_NUMBER,
    LOOK_LIST,
    LOOK_PICTURE_LIST,
    LOOK_BUTTON,
    // Close: the button Return presses.
    LOOK_DEFAULT_BUTTON,
    LOOK_PICTURE,
    LOOK_COUNT
};

// One look per control, in their order.
std::vector<ControlLook> ParentsLooks(const std::vector<ParentsControl>& controls);
// The words a control is made with, in the window's language (a number box starts empty).
std::string StartingWords(const ParentsControl& control);
// A push button's words as it is dimmed or not. The system draws dimmed words into a picture
// as wide as their measure, in a look whose letters come out a little wider, so the last
// letters would be cut: dimmed, they are followed by room for them.
std::string ButtonWords(const ParentsControl& control, bool enabled);

// The text that stands for a control when the form is laid out.
enum MeasuredText {
    // The item's own: a number box's widest number.
    MEASURE_ITEM,
    // The words it was made with: a button's, whether it is dimmed or not.
    MEASURE_WORDS,
    // What the control says now.
    MEASURE_WINDOW,
    // A list's widest entry.
    MEASURE_WIDEST_ENTRY,
};
MeasuredText MeasuredTextOf(FormKind kind);
// The widest of `entries` in the window's font, and never narrower than a few letters, so
// that an empty list still has room for a name.
std::string WidestEntry(const std::vector<std::string>& entries, const CTextMeasure& measure);

// Whether a control's words go on more than one line where it is placed.
enum WordsBreak {
    // Words that are no button's: the control breaks them itself, or not at all.
    BREAK_AS_THEY_ARE,
    BREAK_ONE_LINE,
    BREAK_LINES,
};
// A button's words break only where they need to, so a line that fits is never broken by the
// system's own rounding; `measured` is their width on one line.
WordsBreak WordsBreakAt(const FormItem& item, int measured, const FormRect& place, int dpi);
// Where a control goes, less what the form is scrolled: a drop-down list's box is its closed
// height and the list it drops goes below.
FormRect ShownPlace(const FormItem& item, const FormRect& place, int scrolled);

// The window's place on its screen: centred in the work area the first time, then where it
// is; always whole on it.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
struct WindowPlace {
    int x = 0;
    int y = 0;
};
WindowPlace FormWindowPlace(const ScreenArea& area, int width, int height, WindowPlace now,
                            bool centre);

// A request of the scroll bar or the wheel, as far as the form scrolls.
enum FormScroll {
    SCROLL_LINE_UP,
    SCROLL_LINE_DOWN,
    SCROLL_PAGE_UP,
    SCROLL_PAGE_DOWN,
    SCROLL_TRACK,
    SCROLL_TOP,
    SCROLL_BOTTOM,
    // The end of a drag, or any request the form does not follow.
    SCROLL_NONE,
};
// The scroll within the form, 0 when it does not scroll.
int ScrollWithin(const FormLayout& layout, int wanted);
// How far the form is scrolled up for `wanted`: within the form, or where it is when it does
// not scroll.
int ScrolledTo(const FormLayout& layout, int scrolled, int wanted);
// The scroll a request wants (`track`: where the bar's thumb is dragged to).
int ScrollWanted(FormScroll request, const FormLayout& layout, int scrolled, int track, int dpi);
// The wheel turned by `notches` (up is more), three lines a notch.
int WheelWanted(int scrolled, int notches, int dpi);
// The scroll that brings a control at `place` whole into sight, a little spare around it.
int ScrollToShow(const FormLayout& layout, int scrolled, const FormRect& place, int dpi);

// What the window knows when it decides which control can be used.
struct ParentsFacts {
    ParentSettings settings;
    size_t children = 0;
    // An album from before a clear all is kept, to bring back.
    bool keptBeforeClearAll = false;
};

// The controls change at three moments, each with what it changes: the settings' controls
// when a setting changes, the bring-back button when the album is brought back, the
// children's when a child's album changes.
enum ParentsGroup { GROUP_NONE, GROUP_SETTINGS, GROUP_BRING_BACK, GROUP_CHILDREN };
ParentsGroup GroupOf(const ParentsControl& control);
// Whether the control can be used now (a caption or note is dimmed with its row's control).
bool ControlEnabled(const ParentsControl& control, const ParentsFacts& facts);

// What a setting's control shows: nothing (words, or the box being typed in, left as the
// parent has it), a number, or a tick.
enum ShownAs { SHOWS_NOTHING, SHOWS_NUMBER, SHOWS_TICK };
ShownAs ShownAsOf(const ParentsControl& control, int typingId);
// What the parent set the control to, from what it holds (`numberRead`: its box holds a
// number, `number`; `ticked`: it is ticked); -1 when it holds nothing to take, as a number
// box that is empty or beyond its row's bounds, which keeps the setting as it stood.
int ShownByControl(const ParentsControl& control, bool numberRead, unsigned number, bool ticked);

// How a message over the window asks or tells.
enum AskKind {
    ASK_YES_NO,
    // A question whose No is the default: it changes an album.
    ASK_YES_NO_NO_FIRST,
    TELL_WARNING,
    TELL_INFORMATION,
    ASK_KIND_COUNT
};
struct ParentsNotice {
    std::string words;
    AskKind kind = TELL_INFORMATION;
};
// What the parent is told after a setting was changed and its file written: nothing, that
// the file could not be written, or where a file that was no text was kept.
ParentsNotice ChangeNotice(const SettingsFileWrite& write);

// What a control told the window, as its notification code says.
struct ControlNotice {
    bool clicked = false;
    // A number box's text changed.
    bool changed = false;
    // The focus came to a button, a box or a list (each has its own code).
    bool buttonFocus = false;
    bool boxFocus = false;
    bool listFocus = false;
};

enum ParentsAct {
    // Not the window's: the dialog manager's own.
    ACT_NOT_MINE,
    // Taken, and nothing to do.
    ACT_NOTHING,
    ACT_CLOSE,
    // The control that took the keyboard is scrolled into sight.
    ACT_SHOW_CONTROL,
    ACT_TAKE_SETTING,
    ACT_BRING_BACK,
    ACT_ADD_CHILD,
    ACT_REMOVE_CHILD,
    ACT_AFRESH_CHILD,
    ACT_CHILD_SHORTCUT,
    ACT_OPEN_FOLDER,
    // The whole album into a file the parent chooses, and back from one.
    ACT_SAVE_ALBUM_FILE,
    ACT_OPEN_ALBUM_FILE,
};
// What a command from a control means (`control` null: an id the window does not have;
// `cancel`: Escape, or the window's close).
ParentsAct ActOf(const ParentsControl* control, const ControlNotice& notice, bool cancel);

// What the window's face does for an act.
class CParentsFace {
  public:
    // True for a yes; a message that only tells answers false.
    virtual bool Ask(const ParentsNotice& notice) = 0;
    // The picture chosen for a new child, and the child chosen in the list (-1: none).
    virtual std::string ChosenPicture() = 0;
    virtual int ChosenChild() = 0;
    virtual std::string ChildName(size_t child) = 0;
    virtual bool HasKeptAlbum(const std::string& child) = 0;
    // Each change answers whether it was done, and why not or what else to tell (English).
    virtual bool AddChild(const std::string& name, bool bringBack, std::string& why) = 0;
    virtual bool RemoveChild(size_t child, std::string& why) = 0;
    virtual bool AfreshChild(size_t child, std::string& why) = 0;
    virtual bool MakeShortcut(size_t child, std::string& why) = 0;
    virtual bool BringBackAlbum() = 0;
    virtual void OpenFolder() = 0;
    // The window shown again after a change: the children, or the bring-back button with
    // the words of what was done.
    virtual void ShowChildren() = 0;
    virtual void ShowBringBack(const std::string& said) = 0;

  protected:
    ~CParentsFace() = default;
};

// Carries out an act on the albums.
void RunParentsAct(ParentsAct act, CParentsFace& face);

// The window's words, in its language.
// Under the bring-back button: what was done (`said`, English; empty: nothing yet), or
// whether an album is kept to bring back, and where the album is.
std::string BringBackWords(const std::string& said, bool kept, const std::string& albumFolder);
// Who has an album.
std::string ChildrenWords(const std::vector<std::string>& children);
// The pictures a new child may still wear.
std::vector<std::string> FreePictures(const std::vector<std::string>& children);
// The child chosen in the list when it is shown: the last, the one most likely to go; -1
// for none.
int ChosenAtFirst(const std::vector<std::string>& children);
std::string AlbumsWhereWords(const std::string& albumsFolder);

// One line of the albums at a glance.
struct AlbumAtGlance {
    // Empty: the one album every child shares.
    std::string child;
    // Where it lies.
    std::string folder;
    // The record was found, with its stickers and pages finished.
    bool found = false;
    int stuck = 0;
    int pagesFilled = 0;
    // When it was last played, in the user's way of writing a date (empty: not known).
    std::string played;
    bool openNow = false;
};
// Each child's album (or the one every child shares), named, with where it lies.
std::vector<AlbumAtGlance> AlbumsAtGlance(const std::vector<std::string>& children,
                                          const std::string& albumsFolder,
                                          const CChildShelf& shelf);
std::string ProgressWords(const std::vector<AlbumAtGlance>& albums, int pages);
// The picture before an album's line: the child's (empty for the album every child shares).
std::string PictureOfAlbum(const AlbumAtGlance& album);
// A removal cut short by a kill, finished or undone at this start; empty: none.
std::string CutShortWords(const std::string& child, bool finished);
// The window's log line once it is laid out.
std::string ShownLogLine(unsigned dpi, const FormLayout& layout, bool locked);
