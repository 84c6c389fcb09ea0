/*
 * Checks the parents' window through its functions and a recording face. ParentsControls gives the
 * list of controls; ActOf turns a command on one of them into an act, and RunParentsAct carries an
 * act out through a CParentsFace, here RecordingFace. Other tests cover what is enabled or shown,
 * the scrolling sums and the words told to an adult. Those words come from a catalogue set by
 * UseWords for the whole process, so a test that changes it has to put the English back.
 */
#include "ui/ParentsPanel.h"

#include "album/Children.h"

#include "base/Words.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <string>
#include <vector>

namespace {

// The kind counts for PARTS_SETTING alone, since several controls share that part; for another
// part the first match is returned whatever its kind. The reference points into the caller's
// vector, so that vector has to outlive it. A part that is not there throws, which fails the test.
const ParentsControl& ControlOfPart(const std::vector<ParentsControl>& controls, ParentsPart part,
                                    FormKind kind = FORM_BUTTON) {
    for (const ParentsControl& control : controls) {
        if (control.part == part && (part != PARTS_SETTING || control.item.kind == kind))
            return control;
    }
    throw std::runtime_error("no such control");
}

TEST(ParentsPanel, ACommandMeansWhatItsControlAndItsNoticeSay) {
    const std::vector<ParentsControl> controls = ParentsControls({});
    // Each notice sets one flag at most, so a row shows what that flag alone means for its
    // control.
    const ControlNotice none;
    ControlNotice click;
    click.clicked = true;
    ControlNotice changed;
    changed.changed = true;
    ControlNotice listFocus;
    listFocus.listFocus = true;
    ControlNotice buttonFocus;
    buttonFocus.buttonFocus = true;
    const struct {
        ParentsPart part;
        FormKind kind;
        ControlNotice notice;
        ParentsAct act;
    } cases[] = {
        {PARTS_CLOSE, FORM_BUTTON, click, ACT_CLOSE},
        {PARTS_CLOSE, FORM_BUTTON, none, ACT_NOT_MINE},
        {PARTS_SETTING, FORM_CHECK, click, ACT_TAKE_SETTING},
        {PARTS_SETTING, FORM_RADIO, click, ACT_TAKE_SETTING},
        {PARTS_SETTING, FORM_CHECK, changed, ACT_NOTHING},
        {PARTS_SETTING, FORM_NUMBER, changed, ACT_TAKE_SETTING},
        {PARTS_SETTING, FORM_NUMBER, click, ACT_NOTHING},
        {PARTS_SETTING, FORM_CHECK, buttonFocus, ACT_SHOW_CONTROL},
        // A button's code that is a list's focus means nothing on a button.
        {PARTS_ADD_CHILD, FORM_BUTTON, listFocus, ACT_NOTHING},
        {PARTS_CHILD_LIST, FORM_LIST, listFocus, ACT_SHOW_CONTROL},
        {PARTS_CHILD_LIST, FORM_LIST, click, ACT_NOT_MINE},
        {PARTS_BRING_BACK, FORM_BUTTON, click, ACT_BRING_BACK},
        {PARTS_BRING_BACK, FORM_BUTTON, none, ACT_NOT_MINE},
        {PARTS_ADD_CHILD, FORM_BUTTON, click, ACT_ADD_CHILD},
        {PARTS_REMOVE_CHILD, FORM_BUTTON, click, ACT_REMOVE_CHILD},
        {PARTS_AFRESH_CHILD, FORM_BUTTON, click, ACT_AFRESH_CHILD},
        {PARTS_CHILD_SHORTCUT, FORM_BUTTON, click, ACT_CHILD_SHORTCUT},
        {PARTS_OPEN_FOLDER, FORM_BUTTON, click, ACT_OPEN_FOLDER},
        {PARTS_OPEN_FOLDER, FORM_BUTTON, none, ACT_NOTHING},
        {PARTS_SAVE_ALBUM_FILE, FORM_BUTTON, click, ACT_SAVE_ALBUM_FILE},
        {PARTS_SAVE_ALBUM_FILE, FORM_BUTTON, none, ACT_NOTHING},
        {PARTS_OPEN_ALBUM_FILE, FORM_BUTTON, click, ACT_OPEN_ALBUM_FILE},
        {PARTS_OPEN_ALBUM_FILE, FORM_BUTTON, none, ACT_NOTHING},
        {PARTS_WORDS, FORM_TEXT, click, ACT_NOT_MINE},
    };
    for (const auto& c : cases) {
        const ParentsControl& control = ControlOfPart(controls, c.part, c.kind);
        EXPECT_EQ(ActOf(&control, c.notice, false), c.act)
            << control.item.text << " part " << c.part;
    }
    // Escape closes whatever has the keyboard; an id the window never made is not its own.
    EXPECT_EQ(ActOf(&controls.front(), none, true), ACT_CLOSE);
    // The close flag wins even with no control at all; without it a null control is not the
    // window's own, even when clicked.
    EXPECT_EQ(ActOf(nullptr, none, true), ACT_CLOSE);
    EXPECT_EQ(ActOf(nullptr, click, false), ACT_NOT_MINE);
}

TEST(ParentsPanel, TheChildrensControlsFollowTheLockAndHowManyThereAre) {
    const std::vector<ParentsControl> controls = ParentsControls({});
    const struct {
        bool locked;
        size_t children;
        bool add, pictures, remove, afresh, shortcut;
    } cases[] = {
        {false, 0, true, true, false, false, false},
        {false, 1, true, true, false, true, true},
        {false, 2, true, true, true, true, true},
        {false, MAX_CHILDREN, false, true, true, true, true},
        // A school's lock keeps the children as they are; a shortcut changes none.
        {true, 2, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        // Fresh facts for each row, so that only the lock and the number of children differ.
        // Unlocked, adding stops at MAX_CHILDREN, removing needs two children, so that one is
        // always left, and starting afresh needs one.
        ParentsFacts facts;
        facts.settings.locked = c.locked;
        facts.children = c.children;
        const std::string what =
            "locked " + std::to_string(c.locked) + ", " + std::to_string(c.children) + " children";
        EXPECT_EQ(ControlEnabled(ControlOfPart(controls, PARTS_ADD_CHILD), facts), c.add) << what;
        EXPECT_EQ(ControlEnabled(ControlOfPart(controls, PARTS_CHILD_PICTURE), facts), c.pictures)
            << what;
        EXPECT_EQ(ControlEnabled(ControlOfPart(controls, PARTS_REMOVE_CHILD), facts), c.remove)
            << what;
        EXPECT_EQ(ControlEnabled(ControlOfPart(controls, PARTS_AFRESH_CHILD), facts), c.afresh)
            << what;
        EXPECT_EQ(ControlEnabled(ControlOfPart(controls, PARTS_CHILD_SHORTCUT), facts), c.shortcut)
            << what;
        // Close and the children's list are never dimmed.
        EXPECT_TRUE(ControlEnabled(ControlOfPart(controls, PARTS_CLOSE), facts)) << what;
        EXPECT_TRUE(ControlEnabled(ControlOfPart(controls, PARTS_CHILD_LIST), facts)) << what;
    }
    // An album file replaces the settings too: a school's lock keeps it shut; saving one
    // changes nothing.
    ParentsFacts locked;
    locked.settings.locked = true;
    EXPECT_FALSE(ControlEnabled(ControlOfPart(controls, PARTS_OPEN_ALBUM_FILE), locked));
    EXPECT_TRUE(ControlEnabled(ControlOfPart(controls, PARTS_OPEN_ALBUM_FILE), ParentsFacts{}));
    EXPECT_TRUE(ControlEnabled(ControlOfPart(controls, PARTS_SAVE_ALBUM_FILE), locked));
    EXPECT_EQ(GroupOf(ControlOfPart(controls, PARTS_OPEN_ALBUM_FILE)), GROUP_SETTINGS);
    ParentsFacts kept;
    kept.keptBeforeClearAll = true;
    EXPECT_TRUE(ControlEnabled(ControlOfPart(controls, PARTS_BRING_BACK), kept));
    EXPECT_FALSE(ControlEnabled(ControlOfPart(controls, PARTS_BRING_BACK), ParentsFacts{}));
    // Each control changes at one moment only, with the facts of that moment.
    for (const ParentsControl& control : controls) {
        // A control with a row is a setting and changes with the settings. The button that brings
        // an album back has its own group, as it follows keptBeforeClearAll instead.
        const ParentsGroup group = GroupOf(control);
        if (control.row != nullptr) {
            EXPECT_EQ(group, GROUP_SETTINGS) << control.item.text;
        } else if (control.part == PARTS_BRING_BACK) {
            EXPECT_EQ(group, GROUP_BRING_BACK);
        }
    }
}

TEST(ParentsPanel, ASettingsControlShowsAndTakesItsOwnKindOfValue) {
    const std::vector<ParentsControl> controls = ParentsControls({});
    const ParentsControl& number = ControlOfPart(controls, PARTS_SETTING, FORM_NUMBER);
    const ParentsControl& tick = ControlOfPart(controls, PARTS_SETTING, FORM_CHECK);
    // The second argument is the id of the control that has the keyboard; 0 is none of them.
    EXPECT_EQ(ShownAsOf(number, 0), SHOWS_NUMBER);
    EXPECT_EQ(ShownAsOf(tick, 0), SHOWS_TICK);
    // The box being typed in is left as the parent has it.
    EXPECT_EQ(ShownAsOf(number, number.id), SHOWS_NOTHING);
    EXPECT_EQ(ShownAsOf(ControlOfPart(controls, PARTS_CLOSE), 0), SHOWS_NOTHING);
    // After the control come whether a number could be read, that number, and whether the box is
    // ticked. -1 means there is no value to take: no number was read, or it is above the row's
    // most.
    EXPECT_EQ(ShownByControl(number, true, 7, false), 7);
    EXPECT_EQ(ShownByControl(number, false, 0, false), -1);
    EXPECT_EQ(ShownByControl(number, true, static_cast<unsigned>(number.row->most) + 1, false), -1);
    EXPECT_EQ(ShownByControl(tick, false, 0, true), 1);
    EXPECT_EQ(ShownByControl(tick, false, 0, false), 0);
}

TEST(ParentsPanel, EachChoiceStartsItsOwnGroupOfRoundButtons) {
    const std::vector<ParentsControl> controls = ParentsControls({});
    const std::vector<ControlLook> looks = ParentsLooks(controls);
    ASSERT_EQ(looks.size(), controls.size());
    // The row of the last round button seen. Buttons of one choice share a row, so a change of row
    // marks the first button of the next choice; controls of other kinds are skipped and leave it
    // as it was.
    const SettingRow* row = nullptr;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].item.kind != FORM_RADIO)
            continue;
        EXPECT_EQ(looks[i], controls[i].row != row ? LOOK_CHOICE_FIRST : LOOK_CHOICE)
            << controls[i].item.text;
        row = controls[i].row;
    }
    EXPECT_EQ(looks.back(), LOOK_DEFAULT_BUTTON);
    // A dimmed button's words keep room after them for their wider dimmed letters, and the
    // form is laid out for the words alone.
    const ParentsControl& remove = ControlOfPart(controls, PARTS_REMOVE_CHILD);
    EXPECT_EQ(ButtonWords(remove, true), remove.item.text);
    EXPECT_EQ(ButtonWords(remove, false), remove.item.text + "\u00a0\u00a0");
    EXPECT_EQ(MeasuredTextOf(FORM_BUTTON), MEASURE_WORDS);
    // The looks run parallel to the controls, so the distance of the found control from the first
    // element is its index. This holds only because ControlOfPart returns a reference into that
    // same vector, not a copy.
    EXPECT_EQ(
        looks[static_cast<size_t>(&ControlOfPart(controls, PARTS_CHILD_PICTURE) - &controls[0])],
        LOOK_PICTURE_LIST);
}

TEST(ParentsPanel, TheFormScrollsWithinItselfAndBringsTheKeyboardsControlIntoSight) {
    FormLayout layout;
    // The form is 1000 high and the window shows 400 of it, so the furthest position is 600: a
    // wish for -50 gives 0 and one for 900 gives 600.
    layout.height = 1000;
    layout.clientHeight = 400;
    layout.scrolls = true;
    EXPECT_EQ(ScrolledTo(layout, 0, -50), 0);
    EXPECT_EQ(ScrolledTo(layout, 0, 900), 600);
    EXPECT_EQ(ScrolledTo(layout, 0, 250), 250);
    // ScrollWanted says where a command would go and does not cut it to the range: the bottom is
    // answered with 1000, past the last position of 600. The cutting is left to ScrolledTo.
    EXPECT_EQ(ScrollWanted(SCROLL_BOTTOM, layout, 100, 0, 96), 1000);
    EXPECT_EQ(ScrollWanted(SCROLL_TRACK, layout, 100, 333, 96), 333);
    EXPECT_EQ(ScrollWanted(SCROLL_NONE, layout, 100, 333, 96), 100);
    // A line is 24 at 96 dpi and grows with the dpi: at 192 it is 48, so 100 becomes 148.
    EXPECT_EQ(ScrollWanted(SCROLL_LINE_DOWN, layout, 100, 0, 192), 148);
    // A page is the visible height less one line, so a line of the old view stays in sight: 500 -
    // 376 = 124.
    EXPECT_EQ(ScrollWanted(SCROLL_PAGE_UP, layout, 500, 0, 96), 500 - (400 - 24));
    // One notch of the wheel moves three lines of 24, and a positive turn scrolls up: 300 - 72 =
    // 228.
    EXPECT_EQ(WheelWanted(300, 1, 96), 300 - 72);
    // The rectangles are in the form's own coordinates, not moved by the scrolling. At position
    // 200 the window shows 200 to 600.
    FormRect above{10, 50, 80, 20};
    FormRect inside{10, 250, 80, 20};
    FormRect below{10, 700, 80, 20};
    // A control out of sight is brought just inside the nearer edge with 8 to spare: the upper one
    // gives 50 - 8 = 42, the lower one, which ends at 720, gives 328. One already in sight moves
    // nothing.
    EXPECT_EQ(ScrollToShow(layout, 200, above, 96), 42);
    EXPECT_EQ(ScrollToShow(layout, 200, inside, 96), 200);
    EXPECT_EQ(ScrollToShow(layout, 200, below, 96), 720 - 400 + 8);
    // A form that does not scroll stays where it is.
    layout.scrolls = false;
    EXPECT_EQ(ScrolledTo(layout, 0, 250), 0);
    // The window: centred the first time, then where it was but whole on its screen.
    const ScreenArea area{0, 0, 1280, 690};
    // Centred: (1280 - 500) / 2 = 390 across and (690 - 600) / 2 = 45 down.
    EXPECT_EQ(FormWindowPlace(area, 500, 600, {0, 0}, true).x, 390);
    EXPECT_EQ(FormWindowPlace(area, 500, 600, {0, 0}, true).y, 45);
    // At 1000 a width of 500 would end at 1500, so x is drawn back to 1280 - 500 = 780, and y is
    // raised from -20 to 0.
    EXPECT_EQ(FormWindowPlace(area, 500, 600, {1000, -20}, false).x, 780);
    EXPECT_EQ(FormWindowPlace(area, 500, 600, {1000, -20}, false).y, 0);
}

TEST(ParentsPanel, ProgressNamesEachAlbumAndTheOneOpenNow) {
    std::vector<AlbumAtGlance> albums(2);
    albums[0].child = "owl";
    albums[0].found = true;
    albums[0].stuck = 2;
    albums[0].played = "Monday";
    albums[1].child = "fox";
    // The fox's album is not marked as found, so this date must not be shown: its line says "not
    // played yet".
    albums[1].played = "a damaged record's date";
    albums[1].openNow = true;
    EXPECT_EQ(ProgressWords(albums, 25),
              "owl: 2 of 224 stickers, 0 of 25 pages finished, last played Monday\n"
              "fox: 0 of 224 stickers, 0 of 25 pages finished, not played yet (open now)");
    AlbumAtGlance shared;
    EXPECT_EQ(ProgressWords({shared}, 4),
              "The album: 0 of 224 stickers, 0 of 4 pages finished, not played yet");
    EXPECT_EQ(CutShortWords("", true), "");
    EXPECT_NE(CutShortWords("owl", false).find("owl keeps the album"), std::string::npos);
    EXPECT_EQ(FreePictures({"owl", "fox"}).size(), ChildPictures.size() - 2);
    // -1 stands for no child chosen, the same value with which a removal below neither asks nor
    // acts.
    EXPECT_EQ(ChosenAtFirst({}), -1);
    EXPECT_EQ(ChosenAtFirst({"owl", "fox"}), 1);
}

// A face that answers as told and writes down what the window was asked to do.
class RecordingFace : public CParentsFace {
  public:
    bool answer = true;
    bool done = true;
    // Handed to the caller whatever done says, because a change can succeed and still have
    // something to tell, such as a removal that kept the settings file aside.
    std::string why;
    int chosen = 0;
    bool kept = false;
    // One entry for each request, in the order they came, so the order is checked too. Queries
    // such as HasKeptAlbum leave no entry.
    std::vector<std::string> steps;

    bool Ask(const ParentsNotice& notice) override {
        steps.push_back((notice.kind == TELL_WARNING ? "tell " : "ask ") + notice.words);
        return answer;
    }
    std::string ChosenPicture() override { return "owl"; }
    int ChosenChild() override { return chosen; }
    std::string ChildName(size_t child) override { return "child" + std::to_string(child); }
    bool HasKeptAlbum(const std::string&) override { return kept; }
    bool AddChild(const std::string& name, bool bringBack, std::string& w) override {
        // The choice is joined to the name without a space, because Joined keeps only two words of
        // a step and would cut it off.
        steps.push_back("add " + name + (bringBack ? "+back" : "+new"));
        w = why;
        return done;
    }
    bool RemoveChild(size_t child, std::string& w) override { return Change("remove", child, w); }
    bool AfreshChild(size_t child, std::string& w) override { return Change("afresh", child, w); }
    bool MakeShortcut(size_t child, std::string& w) override {
        return Change("shortcut", child, w);
    }
    bool BringBackAlbum() override {
        steps.push_back("bring back");
        return done;
    }
    void OpenFolder() override { steps.push_back("open folder"); }
    void ShowChildren() override { steps.push_back("show children"); }
    void ShowBringBack(const std::string& said) override { steps.push_back("show " + said); }

  private:
    bool Change(const char* what, size_t child, std::string& w) {
        steps.push_back(std::string(what) + " " + std::to_string(child));
        w = why;
        return done;
    }
};

std::string Joined(const std::vector<std::string>& steps) {
    std::string all;
    // Cuts each step at its second space and puts a bar between steps: "ask Remove the album of
    // child0?" becomes "ask Remove". In a step of two words find gives npos, and substr keeps it
    // whole.
    for (const std::string& step : steps)
        all += (all.empty() ? "" : " | ") + step.substr(0, step.find(' ', step.find(' ') + 1));
    return all;
}

TEST(ParentsPanel, EveryChangeOfAnAlbumTakesAsksActsTellsAndShowsAgain) {
    const struct {
        const char* what;
        ParentsAct act;
        bool answer, done, kept;
        int chosen;
        const char* why;
        const char* steps;
    } cases[] = {
        {"remove, yes", ACT_REMOVE_CHILD, true, true, false, 1, "",
         "ask Remove | remove 1 | show children"},
        {"remove, no", ACT_REMOVE_CHILD, false, true, false, 1, "", "ask Remove"},
        {"remove, none chosen", ACT_REMOVE_CHILD, true, true, false, -1, "", ""},
        {"remove fails", ACT_REMOVE_CHILD, true, false, false, 0, "Nothing was changed",
         "ask Remove | remove 0 | tell Nothing | show children"},
        {"a removal that kept the file aside says so", ACT_REMOVE_CHILD, true, true, false, 0,
         "The settings file", "ask Remove | remove 0 | tell The | show children"},
        {"afresh", ACT_AFRESH_CHILD, true, true, false, 0, "",
         "ask Start | afresh 0 | show children"},
        {"afresh, no", ACT_AFRESH_CHILD, false, true, false, 0, "", "ask Start"},
        // A child who comes back: a No still adds, with a new album.
        {"add, kept, yes", ACT_ADD_CHILD, true, true, true, 0, "",
         "ask The | add owl+back | show children"},
        {"add, kept, no", ACT_ADD_CHILD, false, true, true, 0, "",
         "ask The | add owl+new | show children"},
        {"add, none kept", ACT_ADD_CHILD, true, true, false, 0, "", "add owl+new | show children"},
        {"shortcut", ACT_CHILD_SHORTCUT, true, true, false, 0, "", "shortcut 0"},
        {"shortcut fails", ACT_CHILD_SHORTCUT, true, false, false, 0, "The shortcut",
         "shortcut 0 | tell The"},
        {"bring back", ACT_BRING_BACK, true, true, false, 0, "",
         "ask Bring | bring back | show The"},
        {"bring back, no", ACT_BRING_BACK, false, true, false, 0, "", "ask Bring"},
        {"open folder", ACT_OPEN_FOLDER, true, true, false, 0, "", "open folder"},
        {"nothing", ACT_NOTHING, true, true, false, 0, "", ""},
    };
    for (const auto& c : cases) {
        RecordingFace face;
        face.answer = c.answer;
        face.done = c.done;
        face.kept = c.kept;
        face.chosen = c.chosen;
        face.why = c.why;
        // The rows fix the order: the question, the change, what there is to tell, then the
        // children shown again, even after a failed removal. A No ends it at the question, except
        // when adding. A shortcut asks nothing and does not show the children again.
        RunParentsAct(c.act, face);
        EXPECT_EQ(Joined(face.steps), c.steps) << c.what;
    }
    // The question names the chosen child, and what was brought back is said under the button.
    RecordingFace face;
    RunParentsAct(ACT_REMOVE_CHILD, face);
    EXPECT_NE(face.steps[0].find("Remove the album of child0?"), std::string::npos);
    // Emptied so that back() below can only be a step of the bringing back.
    face.steps.clear();
    face.done = false;
    RunParentsAct(ACT_BRING_BACK, face);
    EXPECT_EQ(face.steps.back(),
              "show The album could not be brought back: its folder cannot be written.");
}

TEST(ParentsPanel, AChangedSettingTellsOnlyWhatWentWrongOrWhereTheFileWent) {
    SettingsFileWrite written;
    written.written = true;
    // Empty words mean there is nothing to tell: a plain success stays silent.
    EXPECT_TRUE(ChangeNotice(written).words.empty());
    SettingsFileWrite failed;
    failed.written = false;
    EXPECT_EQ(ChangeNotice(failed).kind, TELL_WARNING);
    SettingsFileWrite aside = written;
    aside.keptAside = "settings02.ini.unread";
    EXPECT_EQ(ChangeNotice(aside).kind, TELL_INFORMATION);
    EXPECT_NE(ChangeNotice(aside).words.find("settings02.ini.unread"), std::string::npos);
}

// Every message the window gives an adult speaks each language the program ships.
TEST(ParentsPanel, EveryMessageToAnAdultSpeaksEachLanguage) {
    SettingsFileWrite failed;
    SettingsFileWrite aside;
    aside.written = true;
    aside.keptAside = "C:\\Pastelle\\settings02.ini.unread";
    AlbumAtGlance shared;
    shared.found = true;
    shared.played = "1";
    // Collects the messages in a fixed order, so that one index is the same message in each
    // language. An album has to be kept here, because adding a child asks its question only then.
    auto said = [&] {
        RecordingFace face;
        face.kept = true;
        face.done = false;
        std::vector<std::string> all = {
            ChangeNotice(failed).words,
            ChangeNotice(aside).words,
            BringBackWords("", true, "C:"),
            BringBackWords("", false, "C:"),
            ChildrenWords({}),
            ChildrenWords({"owl", "fox"}),
            AlbumsWhereWords("C:"),
            ProgressWords({shared, AlbumAtGlance{}}, 25),
            CutShortWords("owl", true),
            CutShortWords("owl", false),
        };
        for (ParentsAct act : {ACT_BRING_BACK, ACT_ADD_CHILD, ACT_REMOVE_CHILD, ACT_AFRESH_CHILD})
            RunParentsAct(act, face);
        // The questions asked on the way.
        for (const std::string& step : face.steps) {
            // Searching back from position 0 tests only the start of the step. The prefix is the
            // face's own and stays the same in each language, so a difference can come only from
            // the words after it.
            if (step.rfind("ask ", 0) == 0)
                all.push_back(step);
        }
        return all;
    };
    UseWords({});
    const std::vector<std::string> english = said();
    for (const char* language : {"de", "fr", "es"}) {
        // Read from the source tree as plain bytes, so that line ends and accented letters reach
        // ReadWordCatalogue unchanged.
        std::ifstream file(std::string(PASTELLE_SOURCE_DIR) + "/resources/languages/" + language +
                               ".txt",
                           std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        UseWords(ReadWordCatalogue(text.str()));
        const std::vector<std::string> translated = said();
        // The loop below reads both lists by one index, so a shorter one has to stop the test
        // here.
        ASSERT_EQ(translated.size(), english.size());
        for (size_t k = 0; k < english.size(); ++k)
            EXPECT_NE(translated[k], english[k]) << language << ": " << english[k];
    }
    // The catalogue outlives this test: without this line, later tests in the process that compare
    // English words would get the last language of the loop.
    UseWords({});
}

} // namespace
