/*
 * Checks the settings a parent keeps in a small text file: how text turns into a ParentSettings,
 * how settings are put back into text that is already there, and what a missing or damaged file
 * gives. The reader and the writer are tested against each other and also against literal text,
 * since a mistake shared by both would pass a round trip. The later tests walk SETTING_ROWS, so a
 * row added to that table is checked without a new case here. Each test that touches the disk
 * works in a temporary folder of its own.
 */
#include "album/ParentSettings.h"

#include "files/FileManager.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Starts from the defaults and applies one change, so a table row states just what its text alters
// and the comparison still covers the other fields.
ParentSettings With(const std::function<void(ParentSettings&)>& change) {
    ParentSettings settings;
    change(settings);
    return settings;
}

std::vector<unsigned char> Bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

// Built from both ends of the range, not from a C string, so zero bytes stay in the result; the
// search for '\0' further down depends on that.
std::string Text(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Unknown keys, comments and lines without a key are passed over silently; a log line is expected
// just for a known key with a value that cannot be used. Such a value costs its own key alone:
// after "front = locked" the line "keys = off" still counts. With a repeated key the last line
// decides, even when it is the bad one.
TEST(ParentSettings, ReadsEveryKeyAndPassesOverWhatItDoesNotKnow) {
    const struct {
        const char* text;
        ParentSettings want;
        bool logs;
    } cases[] = {
        {"", ParentSettings(), false},
        {"music = quiet", With([](ParentSettings& s) { s.music = MUSIC_QUIET; }), false},
        {"music=off\r\n", With([](ParentSettings& s) { s.music = MUSIC_OFF; }), false},
        {"  Music  =  NORMAL  # as it came", ParentSettings(), false},
        {"sounds = off", With([](ParentSettings& s) { s.sounds = false; }), false},
        {"keys = off", With([](ParentSettings& s) { s.keys = false; }), false},
        {"print = off", With([](ParentSettings& s) { s.print = false; }), false},
        {"print-gap = 0", With([](ParentSettings& s) { s.printGap = 0; }), false},
        {"print-gap = 120", With([](ParentSettings& s) { s.printGap = 120; }), false},
        {"quit = hold", With([](ParentSettings& s) { s.quit = QUIT_BY_HOLD; }), false},
        {"front = keep", With([](ParentSettings& s) { s.keepInFront = true; }), false},
        {"mute = on", With([](ParentSettings& s) { s.mute = true; }), false},
        {"\xEF\xBB\xBFmusic = off", With([](ParentSettings& s) { s.music = MUSIC_OFF; }), false},
        {"# music = off\n#keys = off", ParentSettings(), false},
        {"children = bee cat\ncolour = blue", ParentSettings(), false},
        {"no equals sign here\n= off", ParentSettings(), false},
        {"music = quiet\nmusic = off", With([](ParentSettings& s) { s.music = MUSIC_OFF; }), false},
        // A bad value takes the default, even over an earlier good line, and says so.
        {"music = quiet\nmusic = loud", ParentSettings(), true},
        {"sounds = maybe", ParentSettings(), true},
        {"print-gap = -5", ParentSettings(), true},
        {"print-gap = 30s", ParentSettings(), true},
        {"print-gap = 99999999999999999999", ParentSettings(), true},
        {"print-gap = 86401", ParentSettings(), true},
        {"quit =", ParentSettings(), true},
        {"front = locked\nkeys = off", With([](ParentSettings& s) { s.keys = false; }), true},
    };
    for (const auto& c : cases) {
        TempDir dir(true);
        // A new capture for each case, so a line logged by an earlier text cannot count for this
        // one.
        LogCapture log;
        EXPECT_EQ(ReadSettingsText(c.text), c.want) << c.text;
        EXPECT_EQ(!log.Lines().empty(), c.logs) << c.text;
    }
}

// Mute is laid over the choices when they are asked for and never stored into them: music stays
// MUSIC_QUIET underneath, so taking mute off needs no memory of what was set before.
TEST(ParentSettings, MuteSilencesBothAndKeepsTheChoices) {
    ParentSettings settings;
    settings.music = MUSIC_QUIET;
    settings.mute = true;
    EXPECT_EQ(settings.HeardMusic(), MUSIC_OFF);
    EXPECT_FALSE(settings.HeardSounds());
    settings.mute = false;
    EXPECT_EQ(settings.HeardMusic(), MUSIC_QUIET);
    EXPECT_TRUE(settings.HeardSounds());
}

TEST(ParentSettings, WritingKeepsCommentsUnknownKeysAndOrder) {
    const std::string school = "# Class 2B\r\nchildren = bee cat\r\nquit = hold # the teacher's\r\n"
                               "music = off\r\n";
    ParentSettings settings = ReadSettingsText(school);
    settings.music = MUSIC_QUIET;
    // The old text goes in with the new settings because it supplies the order, the comment lines
    // and the keys the program does not know.
    const std::string written = WriteSettingsText(settings, school);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; keys the old text lacked may follow. The quit line comes back without "# the
    // teacher's": a line whose key is known is written anew, and a remark behind its value is not
    // carried over.
    EXPECT_EQ(
        written.rfind("# Class 2B\r\nchildren = bee cat\r\nquit = hold\r\nmusic = quiet\r\n", 0),
        0u)
        << written;
    EXPECT_EQ(ReadSettingsText(written), settings);
    // Every key is written, so the file shows a parent what can be set.
    for (const char* key : {"sounds =", "keys =", "print =", "print-gap =", "front =", "mute ="})
        EXPECT_NE(written.find(key), std::string::npos) << key;
}

TEST(ParentSettings, EverySettingSurvivesTheFile) {
    TempDir dir;
    const std::string path = dir.File("settings02.ini");
    ParentSettings settings;
    settings.music = MUSIC_OFF;
    settings.sounds = false;
    settings.keys = false;
    settings.print = false;
    settings.printGap = 0;
    settings.quit = QUIT_BY_HOLD;
    settings.keepInFront = true;
    settings.mute = true;
    ASSERT_TRUE(SaveParentSettings(path, settings));
    EXPECT_EQ(LoadParentSettings(path), settings);
    // The new text is written under this second name first; after a successful save nothing may
    // remain there.
    EXPECT_FALSE(FileExists(path + ".writing"));
    // And back to the defaults, over the same file.
    ASSERT_TRUE(SaveParentSettings(path, ParentSettings()));
    EXPECT_EQ(LoadParentSettings(path), ParentSettings());
}

TEST(ParentSettings, ADamagedOrMissingFileGivesTheDefaults) {
    TempDir dir(true);
    LogCapture log;
    const std::string path = dir.File("settings02.ini");
    EXPECT_EQ(LoadParentSettings(path), ParentSettings());
    // A missing file is an ordinary first start and is not logged, unlike the damaged one below.
    EXPECT_TRUE(log.Lines().empty());

    // The readable beginning says music=off, yet the defaults are expected: the zero byte and the
    // two bytes after it spoil the file as a whole, and no part of it is used.
    WriteBytes(path, {'m', 'u', 's', 'i', 'c', '=', 'o', 'f', 'f', 0, 0xFF, 0xFE});
    EXPECT_EQ(LoadParentSettings(path), ParentSettings());
    EXPECT_FALSE(log.Lines().empty());

    WriteBytes(path, Bytes(std::string(100 * 1024, 'x')));
    EXPECT_EQ(LoadParentSettings(path), ParentSettings());

    // A folder where the file should be.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(LoadParentSettings(path), ParentSettings());
    // Loading from a folder falls back to the defaults, but saving has to report failure, or the
    // caller would believe the choices were kept.
    EXPECT_FALSE(SaveParentSettings(path, ParentSettings()));
}

TEST(ParentSettings, ADamagedFileIsWrittenAfresh) {
    TempDir dir;
    const std::string path = dir.File("settings02.ini");
    // Saving normally keeps what the old file said. These bytes are no settings text, so they must
    // be dropped and not copied in among the new lines.
    WriteBytes(path, {0, 1, 2, 3});
    ParentSettings settings;
    settings.sounds = false;
    ASSERT_TRUE(SaveParentSettings(path, settings));
    const std::string text = Text(ReadBytes(path));
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(LoadParentSettings(path), settings);
}

TEST(ParentSettings, AFolderInAnyLanguage) {
    TempDir dir;
    // Дети 子
    const std::string folder = dir.Path() + CFileManager::NativeName("\\") +
                               "\xD0\x94\xD0\xB5\xD1\x82\xD0\xB8 \xE5\xAD\x90";
    ASSERT_TRUE(CFileManager::MakeDirectory(folder.c_str()));
    const std::string path = folder + CFileManager::NativeName("\\settings02.ini");
    ParentSettings settings;
    settings.quit = QUIT_BY_HOLD;
    ASSERT_TRUE(SaveParentSettings(path, settings));
    EXPECT_EQ(LoadParentSettings(path), settings);
}

} // namespace

namespace {

// The gap is in seconds and the clock in milliseconds: with a gap of 30 and a last print at 1000,
// 30999 is one too early and 31000 is just allowed. The clock is unsigned and wraps: 0xFFFFF000
// lies 4096 before the wrap, so a time of 20000 means 24096 passed and 40000 means 44096. Without
// an earlier print the last time is ignored, which is why 5 is enough in the first case.
TEST(ParentSettings, PrintsNoSoonerThanTheGapAllows) {
    const struct {
        const char* what;
        bool print;
        int32_t gap;
        bool before;
        uint32_t last, now;
        bool may;
    } cases[] = {
        {"the first print", true, 30, false, 0, 5, true},
        {"too soon", true, 30, true, 1000, 30999, false},
        {"the gap passed", true, 30, true, 1000, 31000, true},
        {"no gap", true, 0, true, 1000, 1001, true},
        {"over the clock's wrap, too soon", true, 30, true, 0xFFFFF000u, 20000, false},
        {"over the clock's wrap, passed", true, 30, true, 0xFFFFF000u, 40000, true},
        {"printing off", false, 0, false, 0, 100000, false},
    };
    for (const auto& c : cases) {
        ParentSettings settings;
        settings.print = c.print;
        settings.printGap = c.gap;
        EXPECT_EQ(MayPrintAt(settings, c.before, c.last, c.now), c.may) << c.what;
    }
}

} // namespace

namespace {

TEST(SettingRows, EachRowHoldsItsDefaultAndEveryWordComesBack) {
    const ParentSettings defaults;
    for (size_t r = 0; r < SETTING_ROW_COUNT; ++r) {
        const SettingRow& row = SETTING_ROWS[r];
        EXPECT_EQ(row.get(defaults), row.defaultValue) << row.key;
        // Comparing addresses also catches two rows with the same key, as the lookup can return
        // just one of them.
        EXPECT_EQ(FindSettingRow(row.key), &row);
        EXPECT_EQ(std::string(row.comment).rfind(std::string("# ") + row.key + " =", 0), 0u)
            << row.key;
        // Each word read from a file is written back as it came, and sets only its own key.
        for (size_t w = 0; w < row.wordCount; ++w) {
            // Fresh settings for each word, so that any other row found away from its default was
            // changed by this row's setter.
            ParentSettings settings;
            ASSERT_TRUE(SetSettingWord(row, settings, row.words[w].word)) << row.key;
            // This fails too if two words of a row share a value, because a value is written back
            // as a single word.
            EXPECT_EQ(SettingWordOf(row, settings), row.words[w].word) << row.key;
            for (size_t o = 0; o < SETTING_ROW_COUNT; ++o) {
                if (o != r) {
                    EXPECT_EQ(SETTING_ROWS[o].get(settings), SETTING_ROWS[o].defaultValue)
                        << row.key << " changed " << SETTING_ROWS[o].key;
                }
            }
        }
        if (row.control == SETTING_SWITCH) {
            EXPECT_EQ(row.wordCount, 2u) << row.key;
        }
        if (row.control == SETTING_CHOICE) {
            for (size_t w = 0; w < row.wordCount; ++w)
                EXPECT_NE(row.words[w].text, nullptr) << row.key;
        }
        if (row.control != SETTING_FILE_ONLY) {
            EXPECT_NE(row.text, nullptr) << row.key;
        }
    }
    // A number keeps to its bounds.
    const SettingRow& gap = *FindSettingRow("print-gap");
    ParentSettings settings;
    EXPECT_TRUE(SetSettingWord(gap, settings, "86400"));
    EXPECT_EQ(settings.printGap, 86400);
    // A refused number leaves the settings untouched, so the 86400 set before is still there
    // afterwards.
    EXPECT_FALSE(SetSettingWord(gap, settings, "86401"));
    EXPECT_EQ(settings.printGap, 86400);
    EXPECT_EQ(FindSettingRow("colour"), nullptr);
}

TEST(SettingRows, EveryKeyIsWrittenWithItsOwnValue) {
    // Each key set away from its default on its own: the file says that key's value and no
    // other key's.
    for (size_t r = 0; r < SETTING_ROW_COUNT; ++r) {
        const SettingRow& row = SETTING_ROWS[r];
        ParentSettings settings;
        // Rows without a word list are numbers and take their upper bound; the others take their
        // last word.
        row.set(settings, row.words != nullptr ? row.words[row.wordCount - 1].value : row.most);
        // If that happened to be the default, the other end of the list or range is used. A key
        // left at its default would prove little, since reading a file without its line gives the
        // same value.
        if (row.get(settings) == row.defaultValue)
            row.set(settings, row.words != nullptr ? row.words[0].value : row.least);
        const std::string text = WriteSettingsText(settings, "");
        EXPECT_EQ(ReadSettingsText(text), settings) << row.key << "\n" << text;
        // The line breaks on both sides make the match a whole line: a gap written as 864000 would
        // not pass for 86400.
        const std::string line =
            "\r\n" + std::string(row.key) + " = " + SettingWordOf(row, settings) + "\r\n";
        EXPECT_NE(text.find(line), std::string::npos) << row.key << "\n" << text;
    }
}

// A row can be closed for two reasons: the switch it depends on is off, as print is for print-gap,
// or the file says "parents = locked". The row for the lock itself is closed even with default
// settings.
TEST(SettingRows, ALockedFileOrAnUnmetSwitchLetsNothingChange) {
    ParentSettings settings;
    const SettingRow& gap = *FindSettingRow("print-gap");
    const SettingRow& music = *FindSettingRow("music");
    EXPECT_TRUE(SettingOpen(gap, settings));
    settings.print = false;
    EXPECT_FALSE(SettingOpen(gap, settings));
    EXPECT_TRUE(SettingOpen(music, settings));
    // The lock stops changes, not reading: the music line after it still takes effect.
    settings = ReadSettingsText("parents = locked\r\nmusic = quiet\r\n");
    EXPECT_TRUE(settings.locked);
    EXPECT_EQ(settings.music, MUSIC_QUIET);
    for (size_t r = 0; r < SETTING_ROW_COUNT; ++r)
        EXPECT_FALSE(SettingOpen(SETTING_ROWS[r], settings)) << SETTING_ROWS[r].key;
    // The lock is the school's: no control of the window can take it off.
    EXPECT_FALSE(SettingOpen(*FindSettingRow("parents"), ParentSettings()));
}

} // namespace
