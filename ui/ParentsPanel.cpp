/*
 * Holds the decisions behind the parents' window, apart from the window itself: looks, sizes,
 * scrolling, what is enabled, and the words shown. A command passes through ActOf, which names an
 * act, and RunParentsAct, which carries out the acts on children, albums and the folder through
 * CParentsFace, asking and reporting on the way. Apart from RunParentsAct, the functions work only
 * from their arguments and return a result, so the window must apply it and keep state such as the
 * scroll position and the id being typed in.
 */
#include "ui/ParentsPanel.h"

#include "album/Catalogue.h"
#include "album/ChildShelf.h"
#include "album/Children.h"
#include "base/Words.h"

#include <algorithm>
#include <map>

// Each kind handled here adds exactly one look, so a look has the same index as its control.
std::vector<ControlLook> ParentsLooks(const std::vector<ParentsControl>& controls) {
    std::vector<ControlLook> looks;
    const SettingRow* choice = nullptr;
    for (const ParentsControl& control : controls) {
        switch (control.item.kind) {
        case FORM_TEXT:
            looks.push_back(control.item.pictures ? LOOK_PICTURE_WORDS : LOOK_WORDS);
            break;
        case FORM_CHECK:
            looks.push_back(LOOK_TICK);
            break;
        case FORM_RADIO:
            // A new row pointer marks the start of a group: three buttons of one row give
            // LOOK_CHOICE_FIRST, LOOK_CHOICE, LOOK_CHOICE. This needs the buttons of a row to
            // stand together in the list.
            looks.push_back(control.row != choice ? LOOK_CHOICE_FIRST : LOOK_CHOICE);
            choice = control.row;
            break;
        case FORM_NUMBER:
            looks.push_back(LOOK_NUMBER);
            break;
        case FORM_LIST:
            // The window draws a list of pictures; the entries keep their words for reading.
            looks.push_back(control.item.pictures ? LOOK_PICTURE_LIST : LOOK_LIST);
            break;
        case FORM_BUTTON:
            looks.push_back(control.part == PARTS_CLOSE ? LOOK_DEFAULT_BUTTON : LOOK_BUTTON);
            break;
        case FORM_PICTURE:
            looks.push_back(LOOK_PICTURE);
            break;
        }
    }
    return looks;
}

// A number's item text is its largest value, there for the layout; shown as a starting word it
// would look like the current setting.
std::string StartingWords(const ParentsControl& control) {
    return control.item.kind == FORM_NUMBER ? std::string() : Words(control.item.text);
}

std::string ButtonWords(const ParentsControl& control, bool enabled) {
    // Two no-break spaces: room for the wider letters at any DPI, never a line of their own.
    return StartingWords(control) + (enabled ? "" : "\u00a0\u00a0");
}

// A number box starts empty, so its own item text is measured and not what the window holds.
MeasuredText MeasuredTextOf(FormKind kind) {
    switch (kind) {
    case FORM_LIST:
        return MEASURE_WIDEST_ENTRY;
    case FORM_BUTTON:
        return MEASURE_WORDS;
    case FORM_NUMBER:
        return MEASURE_ITEM;
    default:
        return MEASURE_WINDOW;
    }
}

// The six letters are a least width, so an empty list or one with short names still gets a usable
// box. An entry replaces the widest only when strictly wider, so the first of equals stays.
std::string WidestEntry(const std::vector<std::string>& entries, const CTextMeasure& measure) {
    std::string widest = "wwwwww";
    int most = measure.Measure(widest, 0).width;
    for (const std::string& entry : entries) {
        const int width = measure.Measure(entry, 0).width;
        if (width > most) {
            most = width;
            widest = entry;
        }
    }
    return widest;
}

// Only ticks, round buttons and buttons are decided here. The words break once their width and the
// spare exceed the room: 90 with a spare of 10 fits a room of 100 on one line, 91 does not. Empty
// text never breaks.
WordsBreak WordsBreakAt(const FormItem& item, int measured, const FormRect& place, int dpi) {
    if (item.kind != FORM_CHECK && item.kind != FORM_RADIO && item.kind != FORM_BUTTON)
        return BREAK_AS_THEY_ARE;
    const bool lines =
        !item.text.empty() && measured + FormSpare(dpi) > FormTextRoom(item, place, dpi);
    return lines ? BREAK_LINES : BREAK_ONE_LINE;
}

// The layout's place is in whole-form coordinates, so the scrolled distance comes off to get the
// place in the window. A list is given nine times its laid-out height: 24 becomes 216.
FormRect ShownPlace(const FormItem& item, const FormRect& place, int scrolled) {
    FormRect shown = place;
    shown.y -= scrolled;
    if (item.kind == FORM_LIST)
        shown.height += 8 * place.height;
    return shown;
}

WindowPlace FormWindowPlace(const ScreenArea& area, int width, int height, WindowPlace now,
                            bool centre) {
    WindowPlace place = now;
    if (centre) {
        place.x = area.left + (area.right - area.left - width) / 2;
        place.y = area.top + (area.bottom - area.top - height) / 2;
    }
    // The left and top limits are applied last, so they win when the window is larger than the
    // area. With an area from 0 to 1000 and a width of 1200, the right limit gives -200 and the
    // left one brings it back to 0.
    place.x = std::max(area.left, std::min(place.x, area.right - width));
    place.y = std::max(area.top, std::min(place.y, area.bottom - height));
    return place;
}

// With a height of 900 and a client height of 600, a wish for 400 becomes 300. A form shorter than
// its window gives a negative limit, which the outer max turns into 0.
int ScrollWithin(const FormLayout& layout, int wanted) {
    return std::max(0, std::min(wanted, layout.height - layout.clientHeight));
}

// A form that does not scroll keeps the position it has, whatever is asked.
int ScrolledTo(const FormLayout& layout, int scrolled, int wanted) {
    return layout.scrolls ? ScrollWithin(layout, wanted) : scrolled;
}

// The result is only a wish and may lie outside the form: a line up from 0 is negative, and
// SCROLL_BOTTOM names the whole height. It has to pass through ScrolledTo or ScrollWithin before
// use.
int ScrollWanted(FormScroll request, const FormLayout& layout, int scrolled, int track, int dpi) {
    const int line = FormPixels(24, dpi);
    // A page keeps one line of the old view for the eye to follow: a client height of 600 and a
    // line of 24 give 576. A very low window still moves by a whole line.
    const int page = std::max(line, layout.clientHeight - line);
    switch (request) {
    case SCROLL_LINE_UP:
        return scrolled - line;
    case SCROLL_LINE_DOWN:
        return scrolled + line;
    case SCROLL_PAGE_UP:
        return scrolled - page;
    case SCROLL_PAGE_DOWN:
        return scrolled + page;
    case SCROLL_TRACK:
        return track;
    case SCROLL_TOP:
        return 0;
    case SCROLL_BOTTOM:
        return layout.height;
    case SCROLL_NONE:
        break;
    }
    return scrolled;
}

// Positive notches move towards the top, three lines each. The result is unclamped, as with
// ScrollWanted.
int WheelWanted(int scrolled, int notches, int dpi) {
    return scrolled - notches * 3 * FormPixels(24, dpi);
}

// Moves as little as brings the control into view. Scrolled to 100 in a window 300 high, a control
// at 390 with a height of 30 ends at 420, past 400, so with a spare of 8 the answer is 128. A
// control near the top can give a negative wish, to be clamped like the others. One already in
// full view leaves the position alone.
int ScrollToShow(const FormLayout& layout, int scrolled, const FormRect& place, int dpi) {
    const int spare = FormPixels(8, dpi);
    if (place.y < scrolled)
        return place.y - spare;
    if (place.y + place.height > scrolled + layout.clientHeight)
        return place.y + place.height - layout.clientHeight + spare;
    return scrolled;
}

// The row is tested first, so a setting's caption and note fall into the same group as its input.
// Opening an album file goes with the settings because, like them, it depends on the lock.
ParentsGroup GroupOf(const ParentsControl& control) {
    if (control.row != nullptr)
        return GROUP_SETTINGS;
    switch (control.part) {
    case PARTS_BRING_BACK:
        return GROUP_BRING_BACK;
    case PARTS_OPEN_ALBUM_FILE:
        return GROUP_SETTINGS;
    case PARTS_ADD_CHILD:
    case PARTS_CHILD_PICTURE:
    case PARTS_REMOVE_CHILD:
    case PARTS_AFRESH_CHILD:
    case PARTS_CHILD_SHORTCUT:
        return GROUP_CHILDREN;
    default:
        return GROUP_NONE;
    }
}

// The rows answer for themselves through SettingOpen; the remaining parts depend on the lock and
// on the number of children. Bringing the album back and making a shortcut do not look at the
// lock.
bool ControlEnabled(const ParentsControl& control, const ParentsFacts& facts) {
    if (control.row != nullptr)
        return SettingOpen(*control.row, facts.settings);
    // The children are the settings' too: a school's lock keeps them as they are.
    const bool open = !facts.settings.locked;
    switch (control.part) {
    case PARTS_BRING_BACK:
        return facts.keptBeforeClearAll;
    case PARTS_ADD_CHILD:
        return open && facts.children < MAX_CHILDREN;
    case PARTS_CHILD_PICTURE:
        return open;
    case PARTS_REMOVE_CHILD:
        // The last remaining child cannot be removed, only started afresh.
        return open && facts.children >= 2;
    case PARTS_AFRESH_CHILD:
        return open && facts.children > 0;
    case PARTS_CHILD_SHORTCUT:
        return facts.children > 0;
    // An album file brings its own settings and children.
    case PARTS_OPEN_ALBUM_FILE:
        return open;
    default:
        return true;
    }
}

// The box being typed in is left out of a refresh: writing the stored number back would replace a
// half-typed one under the parent's hands.
ShownAs ShownAsOf(const ParentsControl& control, int typingId) {
    if (control.part != PARTS_SETTING || control.id == typingId)
        return SHOWS_NOTHING;
    return control.item.kind == FORM_NUMBER ? SHOWS_NUMBER : SHOWS_TICK;
}

// A number comes back as typed, a box or round button as 1 or 0. -1 stands for no usable number:
// an unread box, or a value above the row's most. That bound is checked while the number is still
// unsigned, so 4000000000 is refused before the cast to int could spoil it. The row's least is
// left to ChangedBy.
int ShownByControl(const ParentsControl& control, bool numberRead, unsigned number, bool ticked) {
    if (control.item.kind != FORM_NUMBER)
        return ticked ? 1 : 0;
    // The gap as it stood while its box holds no number.
    if (!numberRead || control.row == nullptr || number > static_cast<unsigned>(control.row->most))
        return -1;
    return static_cast<int>(number);
}

// A failed write is told before anything else, even if a file was also kept aside. A plain success
// returns a default notice.
ParentsNotice ChangeNotice(const SettingsFileWrite& write) {
    if (!write)
        return {Words("The settings hold until the album closes, but they could not be kept for "
                      "the next time: the settings file cannot be written."),
                TELL_WARNING};
    if (!write.keptAside.empty())
        return {KeptAsideNotice(write.keptAside), TELL_INFORMATION};
    return {};
}

// The order of the tests matters. Closing comes first, so Escape works even when the command
// belongs to no control. Focus comes before the parts, so a notice that reports focus only scrolls
// the control into view and never starts its act.
ParentsAct ActOf(const ParentsControl* control, const ControlNotice& notice, bool cancel) {
    // Escape, or Close clicked (it tells of its focus too).
    if (cancel || (control != nullptr && control->part == PARTS_CLOSE && notice.clicked))
        return ACT_CLOSE;
    if (control == nullptr)
        return ACT_NOT_MINE;
    // A list's code for its focus is a button's for something else.
    if (notice.buttonFocus || notice.boxFocus ||
        (control->item.kind == FORM_LIST && notice.listFocus))
        return ACT_SHOW_CONTROL;
    switch (control->part) {
    case PARTS_SETTING: {
        const bool number = control->item.kind == FORM_NUMBER;
        // A number box acts when its text changes, ticks and round buttons when clicked; every
        // other notice from a setting is taken and ignored.
        return (number && notice.changed) || (!number && notice.clicked) ? ACT_TAKE_SETTING
                                                                         : ACT_NOTHING;
    }
    case PARTS_BRING_BACK:
        return notice.clicked ? ACT_BRING_BACK : ACT_NOT_MINE;
    case PARTS_ADD_CHILD:
        return notice.clicked ? ACT_ADD_CHILD : ACT_NOTHING;
    case PARTS_REMOVE_CHILD:
        return notice.clicked ? ACT_REMOVE_CHILD : ACT_NOTHING;
    case PARTS_AFRESH_CHILD:
        return notice.clicked ? ACT_AFRESH_CHILD : ACT_NOTHING;
    case PARTS_CHILD_SHORTCUT:
        return notice.clicked ? ACT_CHILD_SHORTCUT : ACT_NOTHING;
    case PARTS_OPEN_FOLDER:
        return notice.clicked ? ACT_OPEN_FOLDER : ACT_NOTHING;
    case PARTS_SAVE_ALBUM_FILE:
        return notice.clicked ? ACT_SAVE_ALBUM_FILE : ACT_NOTHING;
    case PARTS_OPEN_ALBUM_FILE:
        return notice.clicked ? ACT_OPEN_ALBUM_FILE : ACT_NOTHING;
    default:
        return ACT_NOT_MINE;
    }
}

namespace {

// What an act is chosen on.
enum ActOn { ON_NOTHING, ON_PICTURE, ON_CHILD };
// What is shown again after it.
enum ShowAfter { SHOW_NOTHING, SHOW_CHILDREN, SHOW_BRING_BACK };

// The one shape of every act: the item it is chosen on, the question asked first ({name} the
// chosen child's; none: it is not asked), whether a No stops it, and what is shown again.
struct ActSteps {
    ActOn on;
    const char* question;
    AskKind kind;
    // When false, a No does not end the act but is handed on to it as the answer.
    bool noStops;
    ShowAfter show;
};

// The default entry asks nothing, chooses nothing and shows nothing again, which is all
// ACT_OPEN_FOLDER needs. An act that needs a question or a refresh must have its own case here as
// well as one in Act.
ActSteps StepsOf(ParentsAct act) {
    switch (act) {
    case ACT_BRING_BACK:
        return {ON_NOTHING,
                "Bring back the album as it was before the last clear all? What the album holds "
                "now is kept aside, not lost.",
                ASK_YES_NO_NO_FIRST, true, SHOW_BRING_BACK};
    case ACT_ADD_CHILD:
        // A child who comes back is offered the album they left: a No gives a new one.
        return {ON_PICTURE,
                "The album of {name} was removed before and is kept. Give it back to {name}? (No: "
                "a new album; the kept one stays kept.)",
                ASK_YES_NO, false, SHOW_CHILDREN};
    case ACT_REMOVE_CHILD:
        return {ON_CHILD,
                "Remove the album of {name}? Its stickers are kept aside in the albums' folder, "
                "not deleted.",
                ASK_YES_NO_NO_FIRST, true, SHOW_CHILDREN};
    case ACT_AFRESH_CHILD:
        return {ON_CHILD,
                "Start the album of {name} afresh? The album as it is now is kept aside in the "
                "albums' folder, not deleted; removing {name} and adding {name} again offers it "
                "back.",
                ASK_YES_NO_NO_FIRST, true, SHOW_CHILDREN};
    case ACT_CHILD_SHORTCUT:
        return {ON_CHILD, nullptr, ASK_YES_NO, true, SHOW_NOTHING};
    default:
        return {ON_NOTHING, nullptr, ASK_YES_NO, true, SHOW_NOTHING};
    }
}

// The change itself; false, with why, when it was not done.
bool Act(ParentsAct act, CParentsFace& face, const std::string& name, size_t child, bool yes,
         std::string& why) {
    // `yes` matters only when adding a child, where it decides between the kept album and a new
    // one. Bringing the album back leaves `why` empty, so its failure is told through
    // ShowBringBack instead.
    switch (act) {
    case ACT_BRING_BACK:
        return face.BringBackAlbum();
    case ACT_ADD_CHILD:
        return face.AddChild(name, yes, why);
    case ACT_REMOVE_CHILD:
        return face.RemoveChild(child, why);
    case ACT_AFRESH_CHILD:
        return face.AfreshChild(child, why);
    case ACT_CHILD_SHORTCUT:
        return face.MakeShortcut(child, why);
    case ACT_OPEN_FOLDER:
        face.OpenFolder();
        return true;
    default:
        return true;
    }
}

} // namespace

// Runs each act in the same order: find what it is for, ask, stop on a No where a No stops it, do
// it, report, show again. Adding a child who has no kept album, for example, asks nothing, leaves
// `yes` false and goes straight to AddChild with it.
void RunParentsAct(ParentsAct act, CParentsFace& face) {
    const ActSteps steps = StepsOf(act);
    std::string name;
    size_t child = 0;
    bool asks = steps.question != nullptr;
    if (steps.on == ON_PICTURE) {
        name = face.ChosenPicture();
        // The question offers a kept album, so it is dropped when the chosen picture has none.
        asks = asks && face.HasKeptAlbum(name);
    } else if (steps.on == ON_CHILD) {
        const int chosen = face.ChosenChild();
        // A negative index means no child is chosen; the act ends before any question, and before
        // the cast would turn the index into a huge one.
        if (chosen < 0)
            return;
        child = static_cast<size_t>(chosen);
        name = face.ChildName(child);
    }
    bool yes = false;
    if (asks)
        yes = face.Ask({WordsWith(steps.question, {{"name", name}}), steps.kind});
    if (steps.noStops && asks && !yes)
        return;
    std::string why;
    const bool done = Act(act, face, name, child, yes, why);
    // A change that was done may have a word too: the settings file was kept aside.
    if (steps.on != ON_NOTHING && (!done || !why.empty()))
        face.Ask({Words(why), TELL_WARNING});
    // The refresh also follows a failed change, so the window shows what really stands. An act
    // stopped by a No returned earlier and refreshes nothing.
    switch (steps.show) {
    case SHOW_CHILDREN:
        face.ShowChildren();
        break;
    case SHOW_BRING_BACK:
        face.ShowBringBack(done ? "The album is back as it was before the clear all."
                                : "The album could not be brought back: its folder cannot be "
                                  "written.");
        break;
    case SHOW_NOTHING:
        break;
    }
}

// What has just been said wins over the standing line about the kept album; the folder follows on
// a second line in each case.
std::string BringBackWords(const std::string& said, bool kept, const std::string& albumFolder) {
    std::string words = !said.empty() ? Words(said)
                        : kept        ? Words("The album from before the last clear all is kept.")
                               : Words("There is no album from before a clear all to bring back.");
    return words + "\n" + WordsWith("The album is kept in: {folder}", {{"folder", albumFolder}});
}

// The wording changes at the second child: none or one still gets the invitation to add children,
// with "none yet." in place of the names when the list is empty.
std::string ChildrenWords(const std::vector<std::string>& children) {
    std::string names;
    for (const std::string& child : children)
        names += (names.empty() ? "" : ", ") + child;
    if (children.empty())
        names = Words("none yet.");
    return children.size() < 2
               ? WordsWith("One album, for every child. Add a child's album for each child who "
                           "plays, by a picture: {children}",
                           {{"children", names}})
               : WordsWith("Children's albums (each child starts their own by its picture): "
                           "{children}",
                           {{"children", names}});
}

// A child is known by its picture's name, so a picture in use is not offered again. The order of
// ChildPictures is kept, and the result is empty once all are taken.
std::vector<std::string> FreePictures(const std::vector<std::string>& children) {
    std::vector<std::string> free;
    for (const ChildPicture& picture : ChildPictures) {
        if (std::find(children.begin(), children.end(), picture.name) == children.end())
            free.push_back(picture.name);
    }
    return free;
}

// The last child of the list, or -1, no choice, when there is none.
int ChosenAtFirst(const std::vector<std::string>& children) {
    return static_cast<int>(children.size()) - 1;
}

std::string AlbumsWhereWords(const std::string& albumsFolder) {
    return WordsWith("The albums are kept in: {folder}", {{"folder", albumsFolder}});
}

// Without children there is one entry with an empty name for the shared album, in the albums'
// folder itself; with children that entry is dropped and each child gets its own. Only name and
// folder are set here, so the counts, the date and the open mark must be filled in before
// ProgressWords.
std::vector<AlbumAtGlance> AlbumsAtGlance(const std::vector<std::string>& children,
                                          const std::string& albumsFolder,
                                          const CChildShelf& shelf) {
    std::vector<AlbumAtGlance> albums(1);
    albums[0].folder = albumsFolder;
    if (!children.empty())
        albums.clear();
    for (const std::string& child : children) {
        albums.emplace_back();
        albums.back().child = child;
        albums.back().folder = shelf.FolderOf(child);
    }
    return albums;
}

// Gives one line for each album, in the same order, with no line break after the last. An album
// that was not found counts as not played, whatever its `played` holds, and an empty child name
// reads "The album".
std::string ProgressWords(const std::vector<AlbumAtGlance>& albums, int pages) {
    std::string lines;
    for (const AlbumAtGlance& album : albums) {
        const std::string played = album.found ? album.played : std::string();
        const std::map<std::string, std::string> values = {
            {"name", album.child.empty() ? Words("The album") : album.child},
            {"stuck", std::to_string(album.stuck)},
            {"stickers", std::to_string(NUMBEROFSTICKERGRAPHICS)},
            {"finished", std::to_string(album.pagesFilled)},
            {"pages", std::to_string(pages)},
            {"date", played}};
        std::string line = WordsWith("{name}: {stuck} of {stickers} stickers, {finished} of "
                                     "{pages} pages finished",
                                     values);
        line += played.empty() ? WordsWith(", not played yet", values)
                               : WordsWith(", last played {date}", values);
        if (album.openNow)
            line += WordsWith(" (open now)", values);
        lines += (lines.empty() ? "" : "\n") + line;
    }
    return lines;
}

// Empty for the shared album, which has no child's picture.
std::string PictureOfAlbum(const AlbumAtGlance& album) {
    return album.child;
}

// An empty name gives no words, so there is nothing to tell.
std::string CutShortWords(const std::string& child, bool finished) {
    if (child.empty())
        return std::string();
    const std::map<std::string, std::string> values = {{"name", child}};
    return finished ? WordsWith("The removal of the album of {name} was cut short last time; it "
                                "is done now: the album is kept aside.",
                                values)
                    : WordsWith("The removal of the album of {name} was cut short last time and "
                                "is not done: {name} keeps the album.",
                                values);
}

// A scrolled and locked window in two columns gives "ShowParentsWindow: 144 DPI, 2 column(s),
// scrolled, locked"; the last two appear only when they hold.
std::string ShownLogLine(unsigned dpi, const FormLayout& layout, bool locked) {
    return "ShowParentsWindow: " + std::to_string(dpi) + " DPI, " + std::to_string(layout.columns) +
           " column(s)" + (layout.scrolls ? ", scrolled" : "") + (locked ? ", locked" : "");
}
