#include "album/ParentSettings.h"

#include "base/Log.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

struct Choice {
    const char* word;
    int value;
};

const Choice MUSIC_WORDS[] = {{"normal", MUSIC_NORMAL}, {"quiet", MUSIC_QUIET}, {"off", MUSIC_OFF}};
const Choice ON_OFF_WORDS[] = {{"on", 1}, {"off", 0}};
const Choice QUIT_WORDS[] = {{"click", QUIT_BY_CLICK}, {"hold", QUIT_BY_HOLD}};
const Choice FRONT_WORDS[] = {{"free", 0}, {"keep", 1}};

// The keys in the order a new file lists them, each with the line that explains it.
struct KeyInfo {
    const char* key;
    const char* comment;
};
const KeyInfo KEYS[] = {
    {"music", "# music = normal | quiet | off"},
    {"sounds", "# sounds = on | off (the sounds of picking, sticking, sheets and clearing)"},
    {"keys", "# keys = on | off (the command keys Q, C, P and I; the page keys always work)"},
    {"print", "# print = on | off"},
    {"print-gap", "# print-gap = the least number of seconds between two prints (0: none)"},
    {"quit", "# quit = click | hold (hold: the quit button held for 2 seconds)"},
    {"front", "# front = free | keep (keep: the system keys are held back while playing)"},
    {"mute", "# mute = on | off (the mute key: music and sounds silent together)"},
};

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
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

template <size_t N> bool Choose(const Choice (&choices)[N], const std::string& word, int* value) {
    for (const Choice& choice : choices) {
        if (word == choice.word) {
            *value = choice.value;
            return true;
        }
    }
    return false;
}

template <size_t N> const char* WordOf(const Choice (&choices)[N], int value) {
    for (const Choice& choice : choices) {
        if (choice.value == value)
            return choice.word;
    }
    return choices[0].word;
}

bool ReadSeconds(const std::string& word, int32_t* seconds) {
    if (word.empty() || word.size() > 6)
        return false;
    for (char c : word) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    const long value = std::strtol(word.c_str(), nullptr, 10);
    if (value > ParentSettings::MAX_PRINT_GAP)
        return false;
    *seconds = static_cast<int32_t>(value);
    return true;
}

// Splits a line into its key and value, both trimmed, the key in small letters; false for a
// blank line, a comment or a line without '='.
bool SplitLine(const std::string& line, std::string* key, std::string* value) {
    const std::string text = Trim(line);
    if (text.empty() || text[0] == '#')
        return false;
    const size_t equals = text.find('=');
    if (equals == std::string::npos)
        return false;
    *key = Lower(Trim(text.substr(0, equals)));
    std::string rest = text.substr(equals + 1);
    // A comment may follow the value.
    const size_t hash = rest.find('#');
    if (hash != std::string::npos)
        rest = rest.substr(0, hash);
    *value = Lower(Trim(rest));
    return true;
}

// Sets one known key; false when the key is known and the value is bad. Unknown keys
// (those of a later version) are passed over.
bool SetKey(ParentSettings& settings, const std::string& key, const std::string& value) {
    int choice = 0;
    if (key == "music") {
        if (!Choose(MUSIC_WORDS, value, &choice))
            return false;
        settings.music = static_cast<MusicLevel>(choice);
    } else if (key == "sounds" || key == "keys" || key == "print" || key == "mute") {
        if (!Choose(ON_OFF_WORDS, value, &choice))
            return false;
        bool& flag = key == "sounds"  ? settings.sounds
                     : key == "keys"  ? settings.keys
                     : key == "print" ? settings.print
                                      : settings.mute;
        flag = choice != 0;
    } else if (key == "print-gap") {
        return ReadSeconds(value, &settings.printGap);
    } else if (key == "quit") {
        if (!Choose(QUIT_WORDS, value, &choice))
            return false;
        settings.quit = static_cast<QuitWay>(choice);
    } else if (key == "front") {
        if (!Choose(FRONT_WORDS, value, &choice))
            return false;
        settings.keepInFront = choice != 0;
    }
    return true;
}

std::string ValueOf(const ParentSettings& settings, const std::string& key) {
    if (key == "music")
        return WordOf(MUSIC_WORDS, settings.music);
    if (key == "sounds")
        return WordOf(ON_OFF_WORDS, settings.sounds ? 1 : 0);
    if (key == "keys")
        return WordOf(ON_OFF_WORDS, settings.keys ? 1 : 0);
    if (key == "print")
        return WordOf(ON_OFF_WORDS, settings.print ? 1 : 0);
    if (key == "print-gap")
        return std::to_string(settings.printGap);
    if (key == "quit")
        return WordOf(QUIT_WORDS, settings.quit);
    if (key == "front")
        return WordOf(FRONT_WORDS, settings.keepInFront ? 1 : 0);
    return WordOf(ON_OFF_WORDS, settings.mute ? 1 : 0);
}

bool IsKnownKey(const std::string& key) {
    for (const KeyInfo& info : KEYS) {
        if (key == info.key)
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> SettingsLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    // A byte-order mark from a Windows editor is no part of the first key.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        begin = 3;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        begin = end + 1;
    }
    return lines;
}

bool ParentSettings::operator==(const ParentSettings& other) const {
    return music == other.music && sounds == other.sounds && keys == other.keys &&
           print == other.print && printGap == other.printGap && quit == other.quit &&
           keepInFront == other.keepInFront && mute == other.mute;
}

ParentSettings ReadSettingsText(const std::string& text) {
    ParentSettings settings;
    int number = 0;
    for (const std::string& line : SettingsLines(text)) {
        ++number;
        std::string key;
        std::string value;
        if (!SplitLine(line, &key, &value))
            continue;
        if (!SetKey(settings, key, value)) {
            // The default stays: a later good line for the key may still set it.
            SetKey(settings, key, ValueOf(ParentSettings(), key));
            WriteLog("ReadSettingsText: line %d: \"%s\" is no value for %s; the default is taken",
                     number, value.c_str(), key.c_str());
        }
    }
    return settings;
}

std::string WriteSettingsText(const ParentSettings& settings, const std::string& previous) {
    std::string text;
    bool written[sizeof(KEYS) / sizeof(KEYS[0])] = {};
    for (const std::string& line : SettingsLines(previous)) {
        std::string key;
        std::string value;
        if (SplitLine(line, &key, &value) && IsKnownKey(key)) {
            for (size_t i = 0; i < sizeof(KEYS) / sizeof(KEYS[0]); ++i) {
                if (key == KEYS[i].key)
                    written[i] = true;
            }
            text += key + " = " + ValueOf(settings, key) + "\r\n";
        } else {
            text += line + "\r\n";
        }
    }
    if (previous.empty())
        text += "# Pastelle 2 for parents: the album's settings.\r\n";
    for (size_t i = 0; i < sizeof(KEYS) / sizeof(KEYS[0]); ++i) {
        if (written[i])
            continue;
        text += std::string(KEYS[i].comment) + "\r\n";
        text += std::string(KEYS[i].key) + " = " + ValueOf(settings, KEYS[i].key) + "\r\n";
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
    if (!printedBefore || settings.printGap <= 0)
        return true;
    return nowMs - lastMs >= static_cast<uint32_t>(settings.printGap) * 1000u;
}
