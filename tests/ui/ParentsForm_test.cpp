/*
 * Checks the list of controls that ParentsControls builds from the setting rows, and how ChangedBy
 * turns a control's new value into new settings. ShownValue reads the value back, so a change can
 * be followed from control to setting and back again. ChangedBy returns fresh settings and leaves
 * its argument alone, which lets the tests compare before and after. The last test reads the
 * language files to see that the window's texts are all in them.
 */
#include "ui/ParentsForm.h"

#include "base/Words.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <set>
#include <string>

namespace {

TEST(ParentsForm, EveryRowBringsItsControlsAndEachIdOneControl) {
    const std::vector<ParentsControl> controls = ParentsControls({});
    std::set<int> ids;
    for (const ParentsControl& control : controls) {
        // The set refuses an id it already holds, so a duplicate shows up as false.
        EXPECT_TRUE(ids.insert(control.id).second) << control.item.text;
        // Compares addresses: the lookup returns a pointer into the list it was given, so that
        // list has to outlive the result.
        EXPECT_EQ(ParentsControlOf(controls, control.id), &control) << control.item.text;
    }
    for (size_t r = 0; r < SETTING_ROW_COUNT; ++r) {
        const SettingRow& row = SETTING_ROWS[r];
        size_t shown = 0;
        for (const ParentsControl& control : controls)
            shown += control.part == PARTS_SETTING && control.row == &row;
        // A choice has one round button for each of its words, a setting kept only in the file has
        // none, and any other row has a single control.
        const size_t wanted = row.control == SETTING_CHOICE      ? row.wordCount
                              : row.control == SETTING_FILE_ONLY ? 0
                                                                 : 1;
        EXPECT_EQ(shown, wanted) << row.key;
    }
    // An id the window has not made is no control, whatever ids lie around it.
    EXPECT_EQ(ParentsControlOf(controls, PARENTS_FIRST_ID - 1), nullptr);
    EXPECT_EQ(ParentsControlOf(controls, PARENTS_FIRST_ID + static_cast<int>(controls.size())),
              nullptr);
    EXPECT_EQ(ParentsControlOf(controls, PARENTS_CLOSE_ID)->part, PARTS_CLOSE);
    // The school's words only when the file locks the window.
    auto said = [](const std::vector<ParentsControl>& list) {
        for (const ParentsControl& control : list)
            if (control.part == PARTS_LOCKED)
                return true;
        return false;
    };
    EXPECT_FALSE(said(controls));
    // The first flag alone brings the words; the second is left off here.
    EXPECT_TRUE(said(ParentsControls({true, false})));
}

TEST(ParentsForm, EachControlChangesItsOwnSettingAndNoOther) {
    const ParentSettings before;
    for (const ParentsControl& control : ParentsControls({})) {
        if (control.part != PARTS_SETTING)
            continue;
        const SettingRow& row = *control.row;
        const std::string what = std::string(row.key) + " '" + control.item.text + "'";
        // Ticked (a round button, a box), or the box's number taken away from its default.
        const int shown = row.control == SETTING_NUMBER   ? row.defaultValue + 1
                          : row.control == SETTING_SWITCH ? 1 - ShownValue(control, before)
                                                          : 1;
        // A number goes one above its default and a switch to the opposite of what it shows, so
        // both really change. A choice gets 1, the value of a round button coming on.
        const ParentSettings after = ChangedBy(control, before, shown);
        EXPECT_EQ(ShownValue(control, after), shown) << what;
        for (size_t o = 0; o < SETTING_ROW_COUNT; ++o) {
            // Rows are told apart by address, which works because a control points at its row in
            // SETTING_ROWS itself and not at a copy.
            if (&SETTING_ROWS[o] != &row) {
                EXPECT_EQ(SETTING_ROWS[o].get(after), SETTING_ROWS[o].get(before))
                    << what << " changed " << SETTING_ROWS[o].key;
            }
        }
        // A round button going off changes nothing: the one coming on speaks.
        if (row.control == SETTING_CHOICE) {
            EXPECT_EQ(ChangedBy(control, after, 0), after) << what;
        }
        // Locked, nothing.
        ParentSettings locked = before;
        locked.locked = true;
        // Compares the whole settings, so any field altered in spite of the lock would show.
        EXPECT_EQ(ChangedBy(control, locked, shown), locked) << what;
    }
}

TEST(ParentsForm, TheGapTakesOnlyNumbersInItsBoundsAndOnlyWhilePrintingIsOn) {
    const std::vector<ParentsControl> controls = ParentsControls({});
    const ParentsControl* gap = nullptr;
    for (const ParentsControl& control : controls) {
        if (control.part == PARTS_SETTING && std::string(control.row->key) == "print-gap")
            gap = &control;
    }
    // Stops here if no row has that key, since the pointer is followed below.
    ASSERT_NE(gap, nullptr);
    ParentSettings settings;
    // Both ends of the range, 0 and the maximum, are still accepted.
    EXPECT_EQ(ChangedBy(*gap, settings, 0).printGap, 0);
    EXPECT_EQ(ChangedBy(*gap, settings, ParentSettings::MAX_PRINT_GAP).printGap,
              ParentSettings::MAX_PRINT_GAP);
    // A number out of bounds is refused and not pulled back to the nearest bound, so the settings
    // stay exactly as they were.
    EXPECT_EQ(ChangedBy(*gap, settings, ParentSettings::MAX_PRINT_GAP + 1), settings);
    EXPECT_EQ(ChangedBy(*gap, settings, -1), settings);
    settings.print = false;
    EXPECT_EQ(ChangedBy(*gap, settings, 5), settings);
}

// Each language the program ships says every word of the window.
TEST(ParentsForm, EveryLanguageHasTheWindowsWords) {
    for (const char* language : {"de", "fr", "es"}) {
        // The files are read from the source tree, whose path the build has to supply as a string
        // macro.
        const std::string path =
            std::string(PASTELLE_SOURCE_DIR) + "/resources/languages/" + language + ".txt";
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        // A file that cannot be opened leaves the text empty, so the counts below find no words in
        // it.
        text << file.rdbuf();
        const WordCatalogue catalogue = ReadWordCatalogue(text.str());
        // Both flags are on so that the words shown only in a locked window are looked up too.
        for (const ParentsControl& control : ParentsControls({true, true})) {
            if (!control.item.text.empty() && control.item.kind != FORM_NUMBER) {
                // The control's own text is the key in the catalogue, so rewording it in the code
                // without changing the language files fails here.
                EXPECT_EQ(catalogue.count(control.item.text), 1u)
                    << language << ": " << control.item.text;
            }
        }
    }
}

} // namespace
