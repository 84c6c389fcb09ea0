#pragma once
// The controls of the parents' window, in the order they are laid out and tabbed through:
// one or more for each row of the settings table, then the album's and the children's.
// A control's id is its place in the list, so what a click means is found by its id alone,
// never by a range of ids, and a new row of the table brings its controls with it.

#include "album/ParentSettings.h"
#include "ui/FormLayout.h"

#include <vector>

enum ParentsPart {
    // Words only: the window's opening lines, a row's caption or note.
    PARTS_WORDS,
    // A row's control: its round button for one value, its tick box, its number box.
    PARTS_SETTING,
    // Why nothing can be changed: the settings were set by the school.
    PARTS_LOCKED,
    // A child pressed print and the album found no printer.
    PARTS_NO_PRINTER,
    PARTS_BRING_BACK,
    PARTS_BRING_BACK_TEXT,
    PARTS_CHILDREN_TEXT,
    // Each child's album at a glance: stickers, pages finished, last played, the open one.
    PARTS_PROGRESS,
    PARTS_CHILD_PICTURE,
    PARTS_ADD_CHILD,
    PARTS_CHILD_LIST,
    PARTS_REMOVE_CHILD,
    PARTS_AFRESH_CHILD,
    PARTS_CHILD_SHORTCUT,
    PARTS_ALBUMS_WHERE,
    PARTS_OPEN_FOLDER,
    // The whole album kept in one file a parent chooses, and opened from one.
    PARTS_SAVE_ALBUM_FILE,
    PARTS_OPEN_ALBUM_FILE,
    PARTS_CLOSE,
};

struct ParentsControl {
    // How it is laid out, with the words it starts with (English; the shell shows them in
    // the window's language).
    FormItem item;
    ParentsPart part = PARTS_WORDS;
    // For PARTS_SETTING: the row, and for a round button the value it stands for.
    const SettingRow* row = nullptr;
    int value = 0;
    int id = 0;
};

// The control ids start here; Close is the dialog's own OK.
constexpr int PARENTS_FIRST_ID = 100;
constexpr int PARENTS_CLOSE_ID = 1;

// What the window has to tell besides the settings.
struct ParentsNotes {
    // The settings file locks them: the school set them.
    bool locked = false;
    // A print since the window was last open found no printer.
    bool noPrinter = false;
};

// Every control, with the notes the window has to give.
std::vector<ParentsControl> ParentsControls(const ParentsNotes& notes);
// The control of an id, or null for an id the window does not have.
const ParentsControl* ParentsControlOf(const std::vector<ParentsControl>& controls, int id);

// What the control of a setting shows for `settings`: whether a box or round button is
// ticked, or the number in its box.
int ShownValue(const ParentsControl& control, const ParentSettings& settings);
// The settings after the parent changed the control to `shown` (ticked or not, the number
// typed); the settings as they were when the control changes nothing or the number is out of
// the row's bounds.
ParentSettings ChangedBy(const ParentsControl& control, const ParentSettings& settings, int shown);
