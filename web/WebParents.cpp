// The browser's parents' page, its C++ half: the gate's task and answer, the settings' rows as
// the page lists them (the same table the Windows window is made from), and each change written
// to settings02.ini in the stored folder in the file's own form. The album reads its settings
// from the start directory, so the stored file is copied there at the start and after a change.

#include "album/ParentSettings.h"
#include "files/FileManager.h"
#include "ui/ParentsGate.h"
#include "ui/ParentsPanel.h"

#include <emscripten/emscripten.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

struct WebParents {
    CGateAnswer gate{GateTask{}};
    std::string text;   // the last string handed to the page
    std::string notice; // what the last change tells the parent, or nothing
};

WebParents& Parents() {
    static WebParents parents;
    return parents;
}

std::string StoredPath() {
    return CFileManager::GetAlbumDirectory() + CFileManager::NativeName(ParentSettings::FILE_NAME);
}

std::string StartPath() {
    return CFileManager::GetStartDirectory() + CFileManager::NativeName(ParentSettings::FILE_NAME);
}

void AppendJson(std::string& out, const char* text) {
    if (text == nullptr) {
        out += "null";
        return;
    }
    out += '"';
    for (const char* c = text; *c != '\0'; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (*c == '"' || *c == '\\') {
            out += '\\';
            out += *c;
        } else if (u < 0x20) {
            out += ' ';
        } else {
            out += *c;
        }
    }
    out += '"';
}

const char* ControlName(SettingControl control) {
    switch (control) {
    case SETTING_CHOICE:
        return "choice";
    case SETTING_SWITCH:
        return "switch";
    case SETTING_NUMBER:
        return "number";
    case SETTING_FILE_ONLY:
        break;
    }
    return "file";
}

// A row the page offers: the file's own rows are set in the file, and a browser cannot hold
// back the system's keys.
bool ShownHere(const SettingRow& row) {
    return row.control != SETTING_FILE_ONLY && std::string(row.key) != "front";
}

void CopyStoredSettings() {
    std::ifstream in(StoredPath(), std::ios::binary);
    if (!in)
        return;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(StartPath(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" {

// The stored settings file, where the album reads it; nothing when there is none. Called once
// the stored folder has been read.
EMSCRIPTEN_KEEPALIVE void web_settings_stored() {
    CopyStoredSettings();
}

// A new task for the gate from 32 random bits: its question, in words.
EMSCRIPTEN_KEEPALIVE const char* web_gate_question(uint32_t random) {
    WebParents& parents = Parents();
    const GateTask task = DrawGateTask(random);
    parents.gate = CGateAnswer(task);
    parents.text = GateQuestion(task);
    return parents.text.c_str();
}

// A digit pressed at the gate: a GateAnswer.
EMSCRIPTEN_KEEPALIVE int32_t web_gate_press(int32_t digit) {
    return Parents().gate.Press(digit);
}

// The word for a digit of the gate's buttons ("seven").
EMSCRIPTEN_KEEPALIVE const char* web_gate_digit(int32_t digit) {
    WebParents& parents = Parents();
    parents.text = DigitWord(digit);
    return parents.text.c_str();
}

// The settings as the stored file gives them, row by row, as JSON: each row's key, control,
// words, bounds, the word of its value and whether it can be changed now.
EMSCRIPTEN_KEEPALIVE const char* web_parents_rows() {
    WebParents& parents = Parents();
    const ParentSettings settings = LoadParentSettings(StartPath());
    std::string& out = parents.text;
    out = "{\"locked\":";
    out += settings.locked ? "true" : "false";
    out += ",\"rows\":[";
    for (size_t i = 0; i < SETTING_ROW_COUNT; ++i) {
        const SettingRow& row = SETTING_ROWS[i];
        out += i ? ",{\"key\":" : "{\"key\":";
        AppendJson(out, row.key);
        out += ",\"control\":";
        AppendJson(out, ControlName(row.control));
        out += ",\"text\":";
        AppendJson(out, row.text);
        out += ",\"note\":";
        AppendJson(out, row.note);
        out += ",\"needs\":";
        AppendJson(out, row.needs);
        out += ",\"least\":" + std::to_string(row.least) + ",\"most\":" + std::to_string(row.most);
        out += ",\"value\":";
        AppendJson(out, SettingWordOf(row, settings).c_str());
        out += ",\"shown\":";
        out += ShownHere(row) ? "true" : "false";
        out += ",\"open\":";
        out += SettingOpen(row, settings) ? "true" : "false";
        out += ",\"words\":[";
        for (size_t w = 0; w < row.wordCount; ++w) {
            out += w ? ",{\"word\":" : "{\"word\":";
            AppendJson(out, row.words[w].word);
            out += ",\"text\":";
            AppendJson(out, row.words[w].text);
            out += '}';
        }
        out += "]}";
    }
    out += "]}";
    return out.c_str();
}

// Sets one setting from its file word and writes the stored file: 1 when written, 0 when the
// word is bad or the row cannot be changed now. The page then makes the write last and tells
// the album. A stored file that cannot be written leaves the setting for this time only, as
// the parent is told (web_parents_notice).
EMSCRIPTEN_KEEPALIVE int32_t web_parents_set(const char* key, const char* word) {
    WebParents& parents = Parents();
    parents.notice.clear();
    const SettingRow* row = FindSettingRow(key);
    ParentSettings settings = LoadParentSettings(StartPath());
    if (row == nullptr || row->control == SETTING_FILE_ONLY || !SettingOpen(*row, settings) ||
        !SetSettingWord(*row, settings, word))
        return 0;
    const SettingsFileWrite write = SaveParentSettings(StoredPath(), settings);
    parents.notice = ChangeNotice(write).words;
    if (!write) {
        SaveParentSettings(StartPath(), settings);
        return 0;
    }
    CopyStoredSettings();
    return 1;
}

// What the last change tells the parent: where a file that was no text was kept, or that the
// settings could not be kept; empty when there is nothing to tell.
EMSCRIPTEN_KEEPALIVE const char* web_parents_notice() {
    return Parents().notice.c_str();
}
}
