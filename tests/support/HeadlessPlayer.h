#pragma once
// The album without a window (session/WindowlessAlbum.h) with its frames captured: frames are
// composed by CAlbumFrame into memory at every draw, the album's files go in a temporary
// folder (the data set is read where the generator made it), and the sounds, the music and
// the picture screens asked for are kept as lists to look at.

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/Initialization.h"
#include "album/ParentSettings.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "render/AlbumFrame.h"
#include "session/Session.h"
#include "session/WindowlessAlbum.h"
#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CHeadlessPlayer {
  public:
    // The program's folder is a temporary one that shows the data set's folders, so the
    // album's files and the parents' settings are written there; settings, when given, is
    // the text of its settings02.ini.
    explicit CHeadlessPlayer(const std::string& settings = std::string()) {
        m_PreviousStart = CFileManager::GetStartDirectory();
        m_PreviousAlbum = CFileManager::GetAlbumDirectory();
        std::error_code error;
        for (const char* shown : {"data002", "res", "KRV02.mid"}) {
            std::filesystem::create_symlink(std::filesystem::path(PASTELLE_DATASET_DIR) / shown,
                                            m_Program.File(shown), error);
            m_Linked = m_Linked && !error;
        }
        std::filesystem::create_directories(m_Program.File("save002"));
        if (!settings.empty())
            WriteBytes(m_Program.File("settings02.ini"),
                       std::vector<unsigned char>(settings.begin(), settings.end()));
        CFileManager::SetStartDirectory(m_Program.Path());
        CFileManager::SetAlbumDirectory(std::string());
        m_Album = std::make_unique<CWindowlessAlbum>(
            LoadParentSettings(CFileManager::MakeFullPath(ParentSettings::FILE_NAME)));
    }
    ~CHeadlessPlayer() {
        // Unset, the album's folder reads as the start folder: it stays unset then.
        CFileManager::SetAlbumDirectory(m_PreviousAlbum == m_PreviousStart ? std::string()
                                                                           : m_PreviousAlbum);
        CFileManager::SetStartDirectory(m_PreviousStart);
    }
    CHeadlessPlayer(const CHeadlessPlayer&) = delete;
    CHeadlessPlayer& operator=(const CHeadlessPlayer&) = delete;

    // One input at the player's clock; the effects answered are carried out and kept.
    const SessionEffects& Feed(SessionInput input) {
        input.time = m_Now;
        m_Last.clear();
        m_Album->Feed(input, m_Last);
        for (const SessionEffect& e : m_Last)
            CarryOut(e);
        return m_Last;
    }
    const SessionEffects& Feed(SessionInputKind kind, int32_t x = 0, int32_t y = 0,
                               int32_t id = 0) {
        SessionInput input;
        input.kind = kind;
        input.x = x;
        input.y = y;
        input.id = id;
        return Feed(input);
    }
    const SessionEffects& Button(int32_t id) { return Feed(SESSION_BUTTON, 0, 0, id); }
    const SessionEffects& Key(int32_t key) { return Feed(SESSION_KEY, 0, 0, key); }
    // A click at (x, y) in album coordinates: down and up.
    void Click(int32_t x, int32_t y) {
        Feed(SESSION_POINTER_DOWN, x, y);
        Feed(SESSION_POINTER_UP, x, y);
    }
    // Time goes by in the face's timer steps.
    void Wait(uint32_t ms, uint32_t step = 20) {
        for (uint32_t gone = 0; gone < ms; gone += step) {
            m_Now += step;
            Feed(SESSION_TIME);
        }
    }
    // The answer of the picture screen shown last, as its dialog would give it.
    const SessionEffects& Answer(int32_t answer) {
        SessionInput input = SessionInputOf(SESSION_ANSWER, m_Asked.empty() ? 0 : m_Asked.back(),
                                            answer);
        return Feed(input);
    }

    // The album starts as the shell starts it: in front.
    const SessionEffects& Start() {
        m_Last.clear();
        m_Album->Start(m_Last);
        for (const SessionEffect& e : m_Last)
            CarryOut(e);
        return m_Last;
    }

    // Whether the program folder shows the data set: a system without symbolic links (Wine)
    // cannot make it.
    static bool CanPlayHere() {
        CHeadlessPlayer probe;
        return probe.m_Linked;
    }

    // A stub session answers nothing at all, whatever it is told: the album's start, the
    // title's start button and time going by.
    static bool SessionAnswers() {
        CHeadlessPlayer probe;
        size_t answered = probe.Start().size();
        answered += probe.Button(IDM_START).size();
        answered += probe.Feed(SESSION_TIME).size();
        return answered > 0;
    }
    // The kinds of the effects the session asked for that this face did not carry out, in
    // the order asked: none while the scenarios can be played with it.
    static std::vector<int> EffectsNotCarriedOut() {
        CHeadlessPlayer probe;
        probe.Start();
        probe.Button(IDM_START);
        probe.Feed(SESSION_TIME);
        return probe.m_Unknown;
    }

    CSession& Session() { return m_Album->Session(); }
    // What the album shows now, the flight and the star where its face placed them.
    AlbumShown Shown() const { return m_Album->Shown(); }
    const CImage24& Frame() const { return m_Frame; }
    int Frames() const { return m_Frames; }
    bool FrameWhole() const { return m_FrameWhole; }
    const std::vector<int32_t>& Sounds() const { return m_Sounds; }
    const std::vector<SessionEffect>& Music() const { return m_Music; }
    const std::vector<int32_t>& Asked() const { return m_Asked; }
    int32_t Screen() const { return m_Screen; }
    bool Ended() const { return m_Ended; }
    bool PointerShown() const { return m_PointerShown; }
    int Prints() const { return m_Prints; }
    // A file of the album, by its relative name ("\save002\page01.sav").
    std::string AlbumFile(const char* relativeName) const {
        return CFileManager::MakeFullPath(relativeName);
    }

    // What a face does with one effect; the session's Feed calls it for each.
    void CarryOut(const SessionEffect& e) {
        switch (e.kind) {
        case SESSION_DRAW:
            m_FrameWhole = m_Composer.Compose(m_Album->Shown(), m_Frame);
            ++m_Frames;
            break;
        case SESSION_SHOW_SCREEN:
            m_Screen = e.id;
            break;
        case SESSION_SOUND:
            m_Sounds.push_back(e.id);
            break;
        case SESSION_MUSIC_START:
        case SESSION_MUSIC_STOP:
        case SESSION_MUSIC_LEVEL:
        case SESSION_MUSIC_END:
            m_Music.push_back(e);
            break;
        case SESSION_ASK:
            m_Asked.push_back(e.id);
            break;
        case SESSION_PRINT:
            ++m_Prints;
            break;
        case SESSION_OPEN_PARENTS:
        case SESSION_TELL_NOT_SAVED:
        case SESSION_TOGGLE_MUTE:
        case SESSION_NO_PRINTER:
            break;
        case SESSION_POINTER_SHOWN:
            m_PointerShown = e.value != 0;
            break;
        case SESSION_END:
            m_Ended = true;
            break;
        default:
            // An effect this face does not carry out yet: the scenarios cannot be played.
            m_Unknown.push_back(e.kind);
            break;
        }
    }

  private:
    TempDir m_Program;
    std::string m_PreviousStart, m_PreviousAlbum;
    std::unique_ptr<CWindowlessAlbum> m_Album;
    CAlbumFrame m_Composer;
    CImage24 m_Frame{SCREEN_WIDTH, SCREEN_HEIGHT};
    SessionEffects m_Last;
    uint32_t m_Now = 1000;
    int m_Frames = 0;
    bool m_FrameWhole = false;
    std::vector<int32_t> m_Sounds;
    std::vector<SessionEffect> m_Music;
    std::vector<int32_t> m_Asked;
    int32_t m_Screen = SESSION_SCREEN_TITLE;
    bool m_Ended = false;
    bool m_PointerShown = true;
    int m_Prints = 0;
    bool m_Linked = true;
    std::vector<int> m_Unknown;
};
