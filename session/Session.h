#pragma once
// The album's behaviour, without a face: the title and its choice of children, the playing
// screen, the ending; the commands and their keys; the answers of the picture screens; the
// print gap, the parents' hold, the mute and the music. A face feeds it every input and
// carries out the effects it answers; its state is private and Feed is its one mutator.
// An effect that asks something of the face (a screen's answer, a save, a print) is answered
// by the face feeding the outcome back, while it carries out the effects.

#include "album/Catalogue.h"
#include "render/AlbumFrame.h"
#include "session/PagePlay.h"
#include "session/SessionEffect.h"
#include "session/SessionInput.h"
#include "ui/ButtonHold.h"
#include "ui/PressQueue.h"

#include <cstdint>

class StickersUsed;
class CAlbumPages;
class CInitialization;
struct ParentSettings;

// The screen shown: the title, the playing screen made but not yet painted, the playing screen.
enum SessionPhase { PLAY_STATE_TITLE = 0, PLAY_STATE_STARTING = 1, PLAY_STATE_PLAYING = 2 };

// Which way the page goes (the page document's numbers).
enum { PAGE_PREVIOUS = 0, PAGE_NEXT = 1, PAGE_STAY = 2 };

class CSession {
  public:
    // The album's registry, pages, options and the parents' settings (their owner changes
    // them; the session reads them as they are), and the album's one page play, which the
    // session feeds what is the page's and reads for what is shown.
    CSession(StickersUsed& registry, CAlbumPages& pages, CInitialization& options,
             const ParentSettings& settings, CPagePlay& play)
        : m_Registry(registry), m_Pages(pages), m_Options(options), m_Settings(settings),
          m_Play(play) {}
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    // One input; what the face must do is appended to out, in order.
    void Feed(const SessionInput& input, SessionEffects& out);
    // What the album shows now, for a face that composes its screen with CAlbumFrame.
    AlbumShown Shown() const;

    SessionPhase Phase() const { return m_Phase; }
    // The sheet whose stickers the sticker buttons show (a sheet tab's command id).
    int Sheet() const { return m_Sheet; }
    // Whether a print may start at now: printing on and the gap since the last print over.
    bool MayPrintAt(uint32_t now) const;
    // How a press on command button id counts at now (the information button's hold, the
    // quit button's hold, a print button that rests).
    HoldRule RuleFor(int id, uint32_t now) const;
    // Whether the last bringing back of the album kept before clear all was done whole.
    bool BroughtBack() const { return m_BroughtBack; }
    // Whether one of the session's picture screens or questions is open.
    bool Asking() const { return m_Asking > 0; }

  private:
    void Key(const SessionInput& input, SessionEffects& out);
    void Press(int id, bool repeat, SessionEffects& out);
    void PressShown(SessionEffects& out);
    void Command(const SessionInput& input, SessionEffects& out);
    void Answer(const SessionInput& input, SessionEffects& out);
    void FinishStart(SessionEffects& out);
    void Start(int child, SessionEffects& out);
    void Close(SessionEffects& out);
    void Front(bool gained, SessionEffects& out);
    void Size(bool minimised, SessionEffects& out);
    void Print(uint32_t now, SessionEffects& out);
    void Printed(const SessionInput& input, SessionEffects& out);
    void ClearAll(SessionEffects& out);
    void Cleared(SessionEffects& out);
    void BringBack(SessionEffects& out);
    void Info(SessionEffects& out);
    void Parents(bool askFirst, SessionEffects& out);
    void PageChange(int direction, int page, SessionEffects& out);
    void PageTurned(bool saved, SessionEffects& out);
    void Sheet(int id, SessionEffects& out);
    void StickerButton(const SessionInput& input, SessionEffects& out);
    void Ask(int screen, SessionEffects& out);

    StickersUsed& m_Registry;
    CAlbumPages& m_Pages;
    CInitialization& m_Options;
    const ParentSettings& m_Settings;
    CPagePlay& m_Play;
    CPressQueue m_Presses;
    SessionPhase m_Phase = PLAY_STATE_TITLE;
    // The title waits for a child to choose their album.
    bool m_ChoicePending = false;
    bool m_StartFinished = false;
    // Set as the orderly close begins; it runs once.
    bool m_CloseStarted = false;
    // Set once the close has stopped the music, so a late activation cannot restart it.
    bool m_Closing = false;
    // Minimised while in front: the music stopped as if the front had gone.
    bool m_Minimised = false;
    bool m_Active = true;
    bool m_ParentsOpen = false;
    // Screens and questions open, one inside another's wait.
    int m_Asking = 0;
    bool m_Printed = false;
    uint32_t m_LastPrint = 0;
    // A page turn asked of the face: the counter before it, to see stickers it brought.
    int32_t m_LeftBeforeTurn = 0;
    int m_Sheet = IDM_SHEET1;
    // The album kept before clear all comes back once the page shown is saved.
    bool m_BringingBack = false;
    bool m_BroughtBack = false;
};
