/*
 * Builds the list of controls for the parents' window and translates between a control and the
 * settings it stands for. ParentsControls lists them in a fixed order, with AddRow turning each
 * settings row into its caption, inputs and note. A command's id leads back to its control through
 * ParentsControlOf; ShownValue then reads what that control should show, and ChangedBy works out
 * the settings after a change. Both go through the row's own get and set, and ChangedBy returns a
 * copy, so storing the result is left to the caller.
 */
#include "ui/ParentsForm.h"

namespace {

FormItem Item(FormKind kind, const char* text, bool newLine, bool indent, bool section) {
    FormItem item;
    item.kind = kind;
    item.text = text;
    item.newLine = newLine;
    item.indent = indent;
    item.section = section;
    return item;
}

// The id is taken before the control is appended, so the first gets 100 and the one at place 7
// gets 107. Close takes its fixed id instead; it is added last, so it leaves no gap in the others.
// Inserting a control shifts the ids of those after it, so an id holds only for the list it came
// from.
void Add(std::vector<ParentsControl>& controls, FormItem item, ParentsPart part,
         const SettingRow* row = nullptr, int value = 0) {
    ParentsControl control;
    control.item = std::move(item);
    control.part = part;
    control.row = row;
    control.value = value;
    control.id = part == PARTS_CLOSE ? PARENTS_CLOSE_ID
                                     : PARENTS_FIRST_ID + static_cast<int>(controls.size());
    controls.push_back(control);
}

// Captions and notes carry the row pointer too, although they are only PARTS_WORDS: GroupOf and
// ControlEnabled look at the row first, so the words go grey and refresh together with their
// input.
void AddRow(std::vector<ParentsControl>& controls, const SettingRow& row) {
    switch (row.control) {
    case SETTING_CHOICE:
        Add(controls, Item(FORM_TEXT, row.text, true, false, true), PARTS_WORDS, &row);
        // The buttons follow the caption while the line has room, else each takes its own.
        for (size_t w = 0; w < row.wordCount; ++w)
            Add(controls, Item(FORM_RADIO, row.words[w].text, false, true, false), PARTS_SETTING,
                &row, row.words[w].value);
        break;
    case SETTING_SWITCH:
        Add(controls, Item(FORM_CHECK, row.text, true, false, true), PARTS_SETTING, &row);
        break;
    case SETTING_NUMBER:
        // Under the switch it needs, set in.
        Add(controls, Item(FORM_TEXT, row.text, true, row.needs != nullptr, row.needs == nullptr),
            PARTS_WORDS, &row);
        // The largest allowed number is the item's text for the layout to go by; StartingWords
        // leaves the box itself empty.
        Add(controls, Item(FORM_NUMBER, std::to_string(row.most).c_str(), false, true, false),
            PARTS_SETTING, &row);
        break;
    case SETTING_FILE_ONLY:
        // Leaves the function instead of the switch, so a row kept only in the file does not show
        // its note either.
        return;
    }
    if (row.note != nullptr)
        Add(controls, Item(FORM_TEXT, row.note, true, true, false), PARTS_WORDS, &row);
}

} // namespace

std::vector<ParentsControl> ParentsControls(const ParentsNotes& notes) {
    std::vector<ParentsControl> controls;
    Add(controls,
        Item(FORM_TEXT,
             "These settings are for adults. Each change takes effect at once and is kept for "
             "the next time.",
             true, false, true),
        PARTS_WORDS);
    if (notes.noPrinter)
        Add(controls,
            Item(FORM_TEXT,
                 "A child pressed print, but no printer was found: add a printer in Windows to "
                 "print the album's pages.",
                 true, false, false),
            PARTS_NO_PRINTER);
    if (notes.locked)
        Add(controls,
            Item(FORM_TEXT,
                 "The school set these settings: they are shown here and cannot be changed.", true,
                 false, false),
            PARTS_LOCKED);
    // The rows appear in the order of the table, so reordering the table reorders the window and
    // the tab order.
    for (size_t r = 0; r < SETTING_ROW_COUNT; ++r)
        AddRow(controls, SETTING_ROWS[r]);
    Add(controls,
        Item(FORM_BUTTON, "bring back the album as it was before clear all", true, false, true),
        PARTS_BRING_BACK);
    Add(controls, Item(FORM_TEXT, "", true, false, false), PARTS_BRING_BACK_TEXT);
    Add(controls, Item(FORM_TEXT, "", true, false, true), PARTS_CHILDREN_TEXT);
    // Each child's album by the child's picture.
    FormItem progress = Item(FORM_TEXT, "", true, true, false);
    progress.pictures = true;
    Add(controls, progress, PARTS_PROGRESS);
    // The pictures themselves, for the child; their names beside, for the adult.
    FormItem pictures = Item(FORM_LIST, "", true, false, false);
    pictures.pictures = true;
    Add(controls, pictures, PARTS_CHILD_PICTURE);
    Add(controls, Item(FORM_BUTTON, "Add a child's album", false, false, false), PARTS_ADD_CHILD);
    Add(controls, Item(FORM_LIST, "", true, false, false), PARTS_CHILD_LIST);
    Add(controls, Item(FORM_BUTTON, "Remove this child's album", false, false, false),
        PARTS_REMOVE_CHILD);
    Add(controls, Item(FORM_BUTTON, "Start this album afresh", false, false, false),
        PARTS_AFRESH_CHILD);
    Add(controls, Item(FORM_BUTTON, "Desktop shortcut", false, false, false), PARTS_CHILD_SHORTCUT);
    Add(controls, Item(FORM_TEXT, "", true, false, false), PARTS_ALBUMS_WHERE);
    Add(controls, Item(FORM_BUTTON, "Open the folder", false, false, false), PARTS_OPEN_FOLDER);
    Add(controls, Item(FORM_BUTTON, "Save the album to a file", true, false, false),
        PARTS_SAVE_ALBUM_FILE);
    Add(controls, Item(FORM_BUTTON, "Open an album file", false, false, false),
        PARTS_OPEN_ALBUM_FILE);
    FormItem close = Item(FORM_BUTTON, "Close", true, false, true);
    close.right = true;
    Add(controls, close, PARTS_CLOSE);
    return controls;
}

// Searches instead of using the id as an index, since the id of Close does not follow its place.
const ParentsControl* ParentsControlOf(const std::vector<ParentsControl>& controls, int id) {
    for (const ParentsControl& control : controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

// Words and controls without a row show 0. For a choice, each round button compares the row's
// value with its own, so the buttons of one row need distinct values for just one to be ticked.
int ShownValue(const ParentsControl& control, const ParentSettings& settings) {
    if (control.part != PARTS_SETTING || control.row == nullptr)
        return 0;
    const SettingRow& row = *control.row;
    const int value = row.get(settings);
    switch (row.control) {
    case SETTING_CHOICE:
        return value == control.value ? 1 : 0;
    case SETTING_SWITCH:
        // A switch keeps its off value in words[0] and its on value in words[1]; ChangedBy writes
        // by the same order.
        return value == row.words[1].value ? 1 : 0;
    case SETTING_NUMBER:
        return value;
    case SETTING_FILE_ONLY:
        break;
    }
    return 0;
}

// A closed row returns the settings untouched, so a late notice from a control just disabled
// changes nothing.
ParentSettings ChangedBy(const ParentsControl& control, const ParentSettings& settings, int shown) {
    ParentSettings changed = settings;
    if (control.part != PARTS_SETTING || control.row == nullptr ||
        !SettingOpen(*control.row, settings))
        return changed;
    const SettingRow& row = *control.row;
    switch (row.control) {
    case SETTING_CHOICE:
        // A round button that goes off says nothing: the one that comes on does.
        if (shown != 0)
            row.set(changed, control.value);
        break;
    case SETTING_SWITCH:
        row.set(changed, row.words[shown != 0 ? 1 : 0].value);
        break;
    case SETTING_NUMBER:
        // Both bounds are allowed values. The -1 that ShownByControl gives for an unreadable box
        // is refused here as long as the row's least is 0 or more.
        if (shown >= row.least && shown <= row.most)
            row.set(changed, shown);
        break;
    case SETTING_FILE_ONLY:
        break;
    }
    return changed;
}
