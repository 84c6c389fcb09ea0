// The browser's parents' page, its C++ half: the gate's task and answer, the settings' rows as
// the page lists them (the same table the Windows window is made from), and each change written
// to settings02.ini in the stored folder in the file's own form. The album reads its settings
// from the start directory, so the stored file is copied there at the start and after a change.
// The album file too: saved from the stored folder, and opened into it, by the album's own code.

#include "album/AlbumBackup.h"
#include "album/AlbumPages.h"
#include "album/KeptAlbums.h"
#include "album/ParentSettings.h"
#include "album/StickersUsed.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "ui/ParentsGate.h"
#include "ui/ParentsPanel.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <exception>
#include <filesystem>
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

// The album files the page hands over and takes, in memory beside the stored folder.
constexpr const char* FILE_FOLDER = "/album-file";
constexpr const char* SAVED_FILE = "/album-file/saved.zip";
constexpr const char* CHOSEN_FILE = "/album-file/chosen.zip";

AlbumFolders StoredFolders() {
    AlbumFolders place;
    place.albumsFolder = CFileManager::GetAlbumDirectory();
    place.settingsPath = StoredPath();
    return place;
}

// The parents' acts the page offers, carried out by the window's own steps: asked once with
// the answer no to learn the question (nothing changes on a no), then with the parent's answer.
// The children are the title's on Windows; the page offers none of their acts.
class CWebParentsFace : public CParentsFace {
  public:
    explicit CWebParentsFace(bool answer) : m_Answer(answer) {}
    bool Ask(const ParentsNotice& notice) override {
        if (m_Question.empty())
            m_Question = notice.words;
        return m_Answer;
    }
    std::string ChosenPicture() override { return std::string(); }
    int ChosenChild() override { return -1; }
    std::string ChildName(size_t) override { return std::string(); }
    bool HasKeptAlbum(const std::string&) override { return false; }
    bool AddChild(const std::string&, bool, std::string&) override { return false; }
    bool RemoveChild(size_t, std::string&) override { return false; }
    bool AfreshChild(size_t, std::string&) override { return false; }
    bool MakeShortcut(size_t, std::string&) override { return false; }
    // The album in memory is not the one brought back: the page starts it again afterwards,
    // so the pages and the registry here are read from the stored folder for this alone.
    bool BringBackAlbum() override {
        // A file that cannot be read stops it as a refusal, never as a crash of the album.
        try {
            StickersUsed registry;
            registry.Open();
            CAlbumPages pages;
            pages.SetCount(CountAlbumPages(CFileManager::GetStartDirectory()));
            return RestoreBeforeClearAll(registry, pages);
        } catch (const std::exception& error) {
            WriteLog("web_bring_back: %s", error.what());
        } catch (...) {
            WriteLog("web_bring_back: the album cannot be read");
        }
        return false;
    }
    void OpenFolder() override {}
    void ShowChildren() override {}
    void ShowBringBack(const std::string& said) override { m_Said = said; }

    const std::string& Question() const { return m_Question; }
    const std::string& Said() const { return m_Said; }

  private:
    bool m_Answer;
    std::string m_Question;
    std::string m_Said;
};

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
    // An album file's opening that a closed tab cut short is undone before anything is read.
    SettleAlbumFileOpening(StoredFolders());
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

// --- the album in one file ---

// The path the page writes a chosen album file to (0) or reads a saved one from (1); its folder
// is made.
EMSCRIPTEN_KEEPALIVE const char* web_album_file_path(int32_t saved) {
    std::error_code error;
    std::filesystem::create_directories(FILE_FOLDER, error);
    return saved ? SAVED_FILE : CHOSEN_FILE;
}

// Saves the stored album as an album file at web_album_file_path(1): an AlbumFileFault.
EMSCRIPTEN_KEEPALIVE int32_t web_album_file_save() {
    web_album_file_path(1);
    return static_cast<int32_t>(SaveAlbumFile(StoredFolders(), SAVED_FILE));
}

// Whether the file at web_album_file_path(0) would open: an AlbumFileFault.
EMSCRIPTEN_KEEPALIVE int32_t web_album_file_check() {
    return static_cast<int32_t>(CheckAlbumFile(CHOSEN_FILE));
}

// Why no album file can be opened now, in the parents' words; empty when one can. The page
// replaces the album only after it has stopped playing it, so only the school's lock refuses.
EMSCRIPTEN_KEEPALIVE const char* web_album_file_refusal() {
    return AlbumFileRefusal(false, LoadParentSettings(StartPath()).locked);
}

// What the parent is asked before the album is replaced.
EMSCRIPTEN_KEEPALIVE const char* web_album_file_question() {
    return OPEN_ALBUM_FILE_QUESTION;
}

// Opens the file at web_album_file_path(0) into the stored folder, the album as it was kept
// aside first: an AlbumFileFault. The settings are copied where the album reads them; the page
// then makes it lasting and starts the album again.
EMSCRIPTEN_KEEPALIVE int32_t web_album_file_open() {
    WebParents& parents = Parents();
    const AlbumFileOpened opened = OpenAlbumFile(StoredFolders(), CHOSEN_FILE);
    std::error_code error;
    std::filesystem::remove(CHOSEN_FILE, error);
    const std::string& top = CFileManager::GetAlbumDirectory();
    // The parent knows the kept album by its name under the album's storage.
    parents.notice = opened.keptAs.compare(0, top.size(), top) == 0
                         ? opened.keptAs.substr(std::min(opened.keptAs.size(), top.size() + 1))
                         : opened.keptAs;
    CopyStoredSettings();
    return static_cast<int32_t>(opened.fault);
}

// Where the last opening kept the album it replaced, under the album's storage.
EMSCRIPTEN_KEEPALIVE const char* web_album_file_kept() {
    return Parents().notice.c_str();
}

// What the parent is told after a save (0) or an opening (1) that came to `fault`; {file} is
// for the page to fill.
EMSCRIPTEN_KEEPALIVE const char* web_album_file_words(int32_t opening, int32_t fault) {
    return AlbumFileOutcome(opening != 0, static_cast<AlbumFileFault>(fault));
}

// --- bring back after clear all ---

// 1 when an album kept by clear all waits to be brought back.
EMSCRIPTEN_KEEPALIVE int32_t web_kept_before_clear_all() {
    return HasAlbumBeforeClearAll() ? 1 : 0;
}

// The question before the album is brought back (0), or, with the parent's yes (1), brings it
// back: what the parent is told. The page then makes it lasting and starts the album again.
EMSCRIPTEN_KEEPALIVE const char* web_bring_back(int32_t yes) {
    WebParents& parents = Parents();
    CWebParentsFace face(yes != 0);
    RunParentsAct(ACT_BRING_BACK, face);
    parents.text = yes ? face.Said() : face.Question();
    return parents.text.c_str();
}
}
