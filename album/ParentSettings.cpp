/*
 * Turns a settings text into a ParentSettings and back, driven by one table of rows that holds the
 * keys with their words, defaults, bounds and accessors. Reading starts from the defaults and
 * takes each line through the split, the row lookup and the word lookup. Writing walks the old
 * text with the same split and lookup, puts in the current values and then adds the keys that were
 * not met. Comparing settings and asking whether a control is open go through the rows as well, so
 * a new setting needs its field and its row here, but no further branch.
 */
#include "album/ParentSettings.h"

#include "base/Log.h"
#include "base/TextLines.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

// The words in these tables must be in small letters: SplitLine lowers the file's value and
// SetSettingWord then compares exactly, so "Quiet" in the file matches "quiet" here.
const SettingWord MUSIC_WORDS[] = {
    {"normal", MUSIC_NORMAL, "Normal"}, {"quiet", MUSIC_QUIET, "Quiet"}, {"off", MUSIC_OFF, "Off"}};
const SettingWord ON_OFF_WORDS[] = {{"off", 0, nullptr}, {"on", 1, nullptr}};
const SettingWord QUIT_WORDS[] = {
    {"click", QUIT_BY_CLICK, "By a click on the quit button"},
    {"hold", QUIT_BY_HOLD, "Only by holding the quit button down for 2 seconds"}};
const SettingWord FRONT_WORDS[] = {{"free", 0, nullptr}, {"keep", 1, nullptr}};
const SettingWord LOCK_WORDS[] = {{"open", 0, nullptr}, {"locked", 1, nullptr}};

// Takes the length from the array's type, so a word added to a table is counted without further
// change; a plain pointer does not compile.
template <size_t N> constexpr size_t Count(const SettingWord (&)[N]) {
    return N;
}

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    // The cast matters: a byte above 127, as in UTF-8 text, may be a negative char, which isspace
    // must not be given.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Digits only, no sign and no more than a number of seconds can sensibly hold.
bool ReadNumber(const std::string& word, int least, int most, int* number) {
    // The length is tested before the digits, so leading zeros count too: "000030" is taken as 30,
    // but "0000030" is refused.
    if (word.empty() || word.size() > 6)
        return false;
    for (char c : word) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    // At most six digits get this far, so the value fits a long and strtol needs no check for
    // overflow.
    const long value = std::strtol(word.c_str(), nullptr, 10);
    if (value < least || value > most)
        return false;
    *number = static_cast<int>(value);
    return true;
}

// Splits a line into its key and value, both trimmed, the key in small letters; false for a
// blank line, a comment or a line without '='.
bool SplitLine(const std::string& line, std::string* key, std::string* value) {
    const std::string text = Trim(line);
    if (text.empty() || text[0] == '#')
        return false;
    // The first '=' divides the line: "a = b = c" has the key "a" and the value "b = c".
    const size_t equals = text.find('=');
    if (equals == std::string::npos)
        return false;
    *key = Lower(Trim(text.substr(0, equals)));
    std::string rest = text.substr(equals + 1);
    // A comment may follow the value.
    const size_t hash = rest.find('#');
    // With "music = off # at night" the value is cut to "off"; "music =" leaves an empty value,
    // which no row accepts.
    if (hash != std::string::npos)
        rest = rest.substr(0, hash);
    *value = Lower(Trim(rest));
    return true;
}

} // namespace

// The order of the rows is the order in which missing keys are written. The accessors capture
// nothing, which is what lets them convert to the plain function pointers of SettingRow, and they
// carry each value as an int, a switch as 0 or 1.
const SettingRow SETTING_ROWS[] = {
    {"music", "# music = normal | quiet | off", SETTING_CHOICE, MUSIC_WORDS, Count(MUSIC_WORDS),
     MUSIC_NORMAL, 0, 0, "Music:", nullptr, nullptr,
     [](const ParentSettings& s) { return static_cast<int>(s.music); },
     [](ParentSettings& s, int v) { s.music = static_cast<MusicLevel>(v); }},
    {"sounds", "# sounds = on | off (the sounds of picking, sticking, sheets and clearing)",
     SETTING_SWITCH, ON_OFF_WORDS, Count(ON_OFF_WORDS), 1, 0, 0,
     "Sounds of picking, sticking, sheets and clearing", nullptr, nullptr,
     [](const ParentSettings& s) { return s.sounds ? 1 : 0; },
     [](ParentSettings& s, int v) { s.sounds = v != 0; }},
    {"keys", "# keys = on | off (the command keys Q, C, P and I; the page keys always work)",
     SETTING_SWITCH, ON_OFF_WORDS, Count(ON_OFF_WORDS), 1, 0, 0,
     "Command keys Q (quit), C (clear all), P (print) and I (information)", nullptr, nullptr,
     [](const ParentSettings& s) { return s.keys ? 1 : 0; },
     [](ParentSettings& s, int v) { s.keys = v != 0; }},
    {"print", "# print = on | off", SETTING_SWITCH, ON_OFF_WORDS, Count(ON_OFF_WORDS), 1, 0, 0,
     "Printing allowed", nullptr, nullptr, [](const ParentSettings& s) { return s.print ? 1 : 0; },
     [](ParentSettings& s, int v) { s.print = v != 0; }},
    {"print-gap", "# print-gap = the least number of seconds between two prints (0: none)",
     SETTING_NUMBER, nullptr, 0, ParentSettings::DEFAULT_PRINT_GAP, 0,
     ParentSettings::MAX_PRINT_GAP, "Least time between two prints, in seconds:", nullptr, "print",
     [](const ParentSettings& s) { return static_cast<int>(s.printGap); },
     [](ParentSettings& s, int v) { s.printGap = v; }},
    {"quit", "# quit = click | hold (hold: the quit button held for 2 seconds)", SETTING_CHOICE,
     QUIT_WORDS, Count(QUIT_WORDS), QUIT_BY_CLICK, 0, 0,
     "Quitting:", "Alt+F4 always shows the ending screen: the way out for adults.", nullptr,
     [](const ParentSettings& s) { return static_cast<int>(s.quit); },
     [](ParentSettings& s, int v) { s.quit = static_cast<QuitWay>(v); }},
    {"front", "# front = free | keep (keep: the system keys are held back while playing)",
     SETTING_SWITCH, FRONT_WORDS, Count(FRONT_WORDS), 0, 0, 0,
     "Keep the child in the album: hold back the Windows keys, Alt+Tab and Ctrl+Esc while it "
     "is in front",
     nullptr, nullptr, [](const ParentSettings& s) { return s.keepInFront ? 1 : 0; },
     [](ParentSettings& s, int v) { s.keepInFront = v != 0; }},
    {"mute", "# mute = on | off (the mute key: music and sounds silent together)", SETTING_SWITCH,
     ON_OFF_WORDS, Count(ON_OFF_WORDS), 0, 0, 0,
     "Mute music and sounds (the keys Ctrl+Shift+M do the same)", nullptr, nullptr,
     [](const ParentSettings& s) { return s.mute ? 1 : 0; },
     [](ParentSettings& s, int v) { s.mute = v != 0; }},
    {"parents", "# parents = open | locked (locked: the parents' window changes nothing)",
     SETTING_FILE_ONLY, LOCK_WORDS, Count(LOCK_WORDS), 0, 0, 0, nullptr, nullptr, nullptr,
     [](const ParentSettings& s) { return s.locked ? 1 : 0; },
     [](ParentSettings& s, int v) { s.locked = v != 0; }},
};
// Counted here because the header declares the array without its size, so sizeof works only beside
// the definition.
const size_t SETTING_ROW_COUNT = sizeof(SETTING_ROWS) / sizeof(SETTING_ROWS[0]);

const SettingRow* FindSettingRow(const std::string& key) {
    // The comparison is exact; keys from the file arrive in small letters from SplitLine, so the
    // rows' keys must be in small letters too.
    for (size_t i = 0; i < SETTING_ROW_COUNT; ++i) {
        if (key == SETTING_ROWS[i].key)
            return &SETTING_ROWS[i];
    }
    return nullptr;
}

std::string SettingWordOf(const SettingRow& row, const ParentSettings& settings) {
    const int value = row.get(settings);
    if (row.words == nullptr)
        return std::to_string(value);
    for (size_t i = 0; i < row.wordCount; ++i) {
        if (row.words[i].value == value)
            return row.words[i].word;
    }
    // A value no word stands for cannot come from the file; its default's word is written.
    for (size_t i = 0; i < row.wordCount; ++i) {
        if (row.words[i].value == row.defaultValue)
            return row.words[i].word;
    }
    // Reached only when the default has no word either; the first word still gives a line that can
    // be read back.
    return row.words[0].word;
}

bool SetSettingWord(const SettingRow& row, ParentSettings& settings, const std::string& word) {
    if (row.words == nullptr) {
        int number = 0;
        // The number goes into a local first, so a refused word leaves the settings untouched.
        if (!ReadNumber(word, row.least, row.most, &number))
            return false;
        row.set(settings, number);
        return true;
    }
    for (size_t i = 0; i < row.wordCount; ++i) {
        if (word == row.words[i].word) {
            row.set(settings, row.words[i].value);
            return true;
        }
    }
    return false;
}

bool SettingOpen(const SettingRow& row, const ParentSettings& settings) {
    if (settings.locked || row.control == SETTING_FILE_ONLY)
        return false;
    // The needed row is looked up by its key and read from the same settings: with print off its
    // value is 0, and the control of print-gap is closed although its number is kept.
    const SettingRow* needed = row.needs != nullptr ? FindSettingRow(row.needs) : nullptr;
    return needed == nullptr || needed->get(settings) != 0;
}

std::vector<std::string> SettingsLines(const std::string& text) {
    return TextLines(text);
}

bool ParentSettings::operator==(const ParentSettings& other) const {
    // Compares through the accessors, so a field without a row would not count as a difference.
    for (size_t i = 0; i < SETTING_ROW_COUNT; ++i) {
        if (SETTING_ROWS[i].get(*this) != SETTING_ROWS[i].get(other))
            return false;
    }
    return true;
}

ParentSettings ReadSettingsText(const std::string& text) {
    // Begins with the defaults, so a key the text lacks keeps its default; where a key stands
    // twice, the later line decides.
    ParentSettings settings;
    int number = 0;
    for (const std::string& line : SettingsLines(text)) {
        // Blank lines and comments are counted as well, so that the log gives the line's place in
        // the whole text.
        ++number;
        std::string key;
        std::string value;
        if (!SplitLine(line, &key, &value))
            continue;
        // Unknown keys (those of a later version) are passed over.
        const SettingRow* row = FindSettingRow(key);
        // A bad value also undoes an earlier good line for its key: "music = off" followed by
        // "music = loud" ends at normal.
        if (row != nullptr && !SetSettingWord(*row, settings, value)) {
            // The default stays: a later good line for the key may still set it.
            row->set(settings, row->defaultValue);
            WriteLog("ReadSettingsText: line %d: \"%s\" is no value for %s; the default is taken",
                     number, value.c_str(), key.c_str());
        }
    }
    return settings;
}

std::string WriteSettingsText(const ParentSettings& settings, const std::string& previous) {
    std::string text;
    std::vector<bool> written(SETTING_ROW_COUNT, false);
    for (const std::string& line : SettingsLines(previous)) {
        std::string key;
        std::string value;
        // A line counts as a setting here exactly when it does for ReadSettingsText. "# music =
        // off" is therefore copied as a comment, and music itself is added below if no other line
        // sets it.
        const SettingRow* row = SplitLine(line, &key, &value) ? FindSettingRow(key) : nullptr;
        if (row != nullptr) {
            // FindSettingRow returns a pointer into SETTING_ROWS, so the difference is the row's
            // index. A key that stands twice is written twice with the same value, and reading the
            // text back gives that value.
            written[static_cast<size_t>(row - SETTING_ROWS)] = true;
            text += key + " = " + SettingWordOf(*row, settings) + "\r\n";
        } else {
            text += line + "\r\n";
        }
    }
    // The heading goes only into a text that starts from nothing; an existing file does not gain
    // it.
    if (previous.empty())
        text += "# Pastelle 2 for parents: the album's settings.\r\n";
    for (size_t i = 0; i < SETTING_ROW_COUNT; ++i) {
        if (written[i])
            continue;
        text += std::string(SETTING_ROWS[i].comment) + "\r\n";
        text += std::string(SETTING_ROWS[i].key) + " = " +
                SettingWordOf(SETTING_ROWS[i], settings) + "\r\n";
    }
    return text;
}

ParentSettings LoadParentSettings(const std::string& path) {
    // No file is the usual case: the defaults, silently; a file that is no text says why in
    // the log.
    const SettingsFileText file = ReadSettingsFile(path);
    if (file.state == SettingsFileState::NOT_TEXT)
        WriteLog("LoadParentSettings: %s is no text; the defaults are taken", path.c_str());
    return ReadSettingsText(file.text);
}

SettingsFileWrite SaveParentSettings(const std::string& path, const ParentSettings& settings) {
    // The edit works on the file as it stands at this write and not as it was loaded, so unknown
    // keys and comments added by hand in the meantime are kept.
    const SettingsFileWrite write = WriteSettingsFile(
        path, [&](const std::string& previous) { return WriteSettingsText(settings, previous); });
    if (!write.written)
        WriteLog("SaveParentSettings: file write failed");
    return write;
}

bool MayPrintAt(const ParentSettings& settings, bool printedBefore, uint32_t lastMs,
                uint32_t nowMs) {
    if (!settings.print)
        return false;
    // Without an earlier print lastMs means nothing and is not looked at.
    if (!printedBefore || settings.printGap <= 0)
        return true;
    // Unsigned subtraction carries the gap over the clock's wrap: from 4294967000 to 29704 is
    // 30000 ms, just enough for a gap of 30 seconds. The largest gap a file can set, 86400
    // seconds, is 86400000 ms and still fits 32 bits.
    return nowMs - lastMs >= static_cast<uint32_t>(settings.printGap) * 1000u;
}
