#pragma once
// What a parent (or a school) sets for the album, kept in "\settings02.ini" in the start
// directory: text (album/SettingsFile.h) of `key = value` lines with `#` comments, so that a
// school can deploy one file and a parent's window can write the same file.

#include "album/SettingsFile.h"

#include <cstdint>
#include <string>
#include <vector>

enum MusicLevel { MUSIC_NORMAL = 0, MUSIC_QUIET = 1, MUSIC_OFF = 2 };
enum QuitWay { QUIT_BY_CLICK = 0, QUIT_BY_HOLD = 1 };

struct ParentSettings {
    static constexpr const char* FILE_NAME = "\\settings02.ini";
    static constexpr int32_t DEFAULT_PRINT_GAP = 30;
    // A day: a longer gap is a typing slip, not a wish.
    static constexpr int32_t MAX_PRINT_GAP = 86400;

    MusicLevel music = MUSIC_NORMAL;
    bool sounds = true;
    // The command keys Q, C, P and I; the page keys always work.
    bool keys = true;
    bool print = true;
    // The least number of seconds between two prints; 0 lets every press print.
    int32_t printGap = DEFAULT_PRINT_GAP;
    QuitWay quit = QUIT_BY_CLICK;
    // The system keys (Windows keys, Alt+Tab, Ctrl+Esc) are held back while the album is in
    // front.
    bool keepInFront = false;
    // The mute key: music and sounds silent together, the other choices kept for unmuting.
    bool mute = false;
    // A school's deployed file: the parents' window shows the settings and changes none.
    bool locked = false;

    // What is heard once the mute is taken into account.
    MusicLevel HeardMusic() const { return mute ? MUSIC_OFF : music; }
    bool HeardSounds() const { return sounds && !mute; }

    bool operator==(const ParentSettings& other) const;
    bool operator!=(const ParentSettings& other) const { return !(*this == other); }
};

// How a setting is shown in the parents' window.
enum SettingControl {
    // One round button per value, under a caption.
    SETTING_CHOICE,
    // A box that is ticked for the row's second value.
    SETTING_SWITCH,
    // A whole number typed in a box beside its caption.
    SETTING_NUMBER,
    // Set in the file only: the window shows what it says but offers no control.
    SETTING_FILE_ONLY,
};

// One value of a setting: the word the file holds, the value it stands for, and the window's
// words for it (a choice's round button; null where the row's words say it all).
struct SettingWord {
    const char* word;
    int value;
    const char* text;
};

// One setting, all that is known of it: everything else (reading, writing, the window's
// controls and what a click changes) follows the rows.
struct SettingRow {
    const char* key;
    // The line that explains the key in a new file.
    const char* comment;
    SettingControl control;
    // The words of a choice or a switch (a switch's first word is "off"); a number has none.
    const SettingWord* words;
    size_t wordCount;
    int defaultValue;
    // A number's bounds.
    int least, most;
    // The window's words: a choice's or a number's caption, a switch's text.
    const char* text;
    // A line of explanation under the control, or null.
    const char* note;
    // The key of a switch that must be on for this setting to mean anything, or null.
    const char* needs;
    int (*get)(const ParentSettings&);
    void (*set)(ParentSettings&, int);
};

// The settings, in the order a new file and the window list them.
extern const SettingRow SETTING_ROWS[];
extern const size_t SETTING_ROW_COUNT;
// The row of a key, or null.
const SettingRow* FindSettingRow(const std::string& key);
// The file's word for the row's value in `settings` (a number in digits).
std::string SettingWordOf(const SettingRow& row, const ParentSettings& settings);
// Sets the row's value from a word of the file; false (nothing changed) for a bad word.
bool SetSettingWord(const SettingRow& row, ParentSettings& settings, const std::string& word);
// Whether the row's control can be changed now: the window is not locked and the switch the
// row needs is on.
bool SettingOpen(const SettingRow& row, const ParentSettings& settings);

// The lines of a settings text, without a byte-order mark or the CR of CR LF line ends: what
// every reader of the file's keys goes through.
std::vector<std::string> SettingsLines(const std::string& text);

// The settings a text gives: every known key with a good value sets it, an unknown key is
// passed over, a bad value leaves the default and writes a log line.
ParentSettings ReadSettingsText(const std::string& text);
// The text for `settings`, written over `previous` (the file as it stands): comments,
// unknown keys and the order of the lines are kept, each known key's value is set, and a key
// the text lacks is added at the end.
std::string WriteSettingsText(const ParentSettings& settings, const std::string& previous);

// Reads the file at `path`; a missing file, or one that cannot be read as text, gives the
// defaults (and a log line when it is there but cannot be read).
ParentSettings LoadParentSettings(const std::string& path);
// Writes the file with the album's safe replace, keeping what the file holds besides the
// settings, in its own form; a file that is no text is kept aside first (`keptAside`).
// `written` is false when nothing could be written.
SettingsFileWrite SaveParentSettings(const std::string& path, const ParentSettings& settings);

// Whether a print may start at `nowMs` (milliseconds of any clock that wraps at 2^32):
// printing is allowed and, after an earlier print at `lastMs`, the least gap has passed.
bool MayPrintAt(const ParentSettings& settings, bool printedBefore, uint32_t lastMs,
                uint32_t nowMs);
