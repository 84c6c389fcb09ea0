#pragma once
// The album without a window: its parts wired as the Windows album wires them (the registry,
// the pages in the page document, the options, the parents' settings, the page's play and
// its port, the session), with a face that needs no platform. The page's stickers stay in
// the album's own page document, its files are written where the file manager points, and
// what only a person or a device can do (show, sound, music, ask, print, the parents' window,
// the end) is handed on to the caller, who feeds back what the session waits for: a picture
// screen's answer (SESSION_ANSWER, screen in id, answer in value), a print's outcome
// (SESSION_PRINTED), the parents' window closing (SESSION_PARENTS_CLOSED).

#include "album/Initialization.h"
#include "album/ParentSettings.h"
#include "album/StickersUsed.h"
#include "page/AnimDoc.h"
#include "page/PageFace.h"
#include "page/PageView.h"
#include "render/AlbumFrame.h"
#include "render/UpdateRects.h"
#include "session/PagePlay.h"
#include "session/PagePort.h"
#include "session/Session.h"

#include <cstdint>
#include <deque>

// How long a key's press shows its button pushed, as the Windows album shows it.
constexpr uint32_t WINDOWLESS_PRESS_SHOW_MS = 125;

class CWindowlessAlbum final : private CPageFace, private CPageView, private CUpdateRectTarget {
  public:
    // The album of the folders the file manager points at now; settings are the parents'.
    explicit CWindowlessAlbum(const ParentSettings& settings);
    ~CWindowlessAlbum();
    CWindowlessAlbum(const CWindowlessAlbum&) = delete;
    CWindowlessAlbum& operator=(const CWindowlessAlbum&) = delete;

    // The album opens as the shell opens it: its files, the title shown, then in front.
    void Start(SessionEffects& handedOn);
    // One input of the caller (album coordinates, the caller's clock); what the caller must
    // carry out is appended to handedOn, in order (a SESSION_DRAW where the screen changed).
    void Feed(const SessionInput& input, SessionEffects& handedOn);

    // What the album shows now, for CAlbumFrame::Compose.
    AlbumShown Shown() const;
    CSession& Session() { return m_Session; }
    const CPagePlay& Play() const { return m_Play; }
    StickersUsed& Registry() { return m_Registry; }

  private:
    // One input to the session and everything it leads to, queued inputs included.
    void Run(const SessionInput& input);
    void CarryOut(const SessionEffect& effect);
    void Pointer(const SessionInput& input);
    void Time(uint32_t now);
    void HandOn(SessionEffectKind kind, int32_t id = 0, int32_t value = 0);
    void Take(int32_t index, bool pulledOut, uint32_t pickTime);

    // The page's face: what the page's play asks of the page window.
    void Redraw(const Rect&) override { m_Changed = true; }
    void RedrawAll() override { m_Changed = true; }
    void UpdateNow() override { m_Changed = true; }
    void Capture() override;
    void LetGo() override;
    void ShowArrow() override;
    void KeepPointer() override {}
    void PointerTo(int32_t x, int32_t y) override;
    void Sound(int32_t id) override { HandOn(SESSION_SOUND, id); }
    bool ShowFlight(const CImage24&, ColourValue) override { return true; }
    void PlaceFlight(const Rect& album) override;
    void HideFlight() override;
    bool ShowStar(CuePoint* size) override;
    void PlaceStar(const Rect& album) override;
    void HideStar() override;
    void StartCueTimer() override { m_CueTimer = true; }
    void StopCueTimer() override { m_CueTimer = false; }
    void PopUpButton(int32_t) override { m_Changed = true; }
    void StickerStuck() override { m_Changed = true; }
    void RedrawWay() override { m_Changed = true; }
    void RedrawMarks() override { m_Changed = true; }
    void RedrawPageLabel() override { m_Changed = true; }
    void AlbumNotSaved() override { HandOn(SESSION_TELL_NOT_SAVED); }

    // The page document's view.
    int NewBackground(void*, CImage24*) override { return 1; }
    void OnSpriteAdded(CSprite*) override { m_Changed = true; }
    bool IsDragging() const override { return m_Play.Carry().dragging; }
    CSprite* GetCapturedSprite() const override { return m_Play.Carry().sprite; }
    CUpdateRectTarget* GetUpdateTarget() override { return this; }
    void AddUpdateRect(const Rect&) override { m_Changed = true; }

    ParentSettings m_Settings;
    CInitialization m_Options;
    StickersUsed m_Registry;
    CPagePlay m_Play;
    CAnimDoc m_Document;
    CPagePort m_Port{m_Play, *this};
    CSession m_Session{m_Registry, m_Document.Pages(), m_Options, m_Settings, m_Play};

    SessionEffects* m_HandedOn = nullptr;
    // Inputs the face posts to itself, run once the one in hand is done.
    std::deque<SessionInput> m_Queue;
    uint32_t m_Now = 0;
    int32_t m_X = 0, m_Y = 0;
    bool m_Down = false;
    // The page holds the pointer while a sticker hangs on it.
    bool m_PageHasPointer = false;
    bool m_CueTimer = false;
    bool m_PressTimer = false;
    uint32_t m_PressDue = 0;
    bool m_Changed = false;
    Rect m_Flight{}, m_Star{};
};
