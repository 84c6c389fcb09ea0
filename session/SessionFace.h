#pragma once
// A face of the album: what it does for each of the session's effects. PlaySession feeds one
// input to the session and carries out every effect it answers on the face, in order; where
// an effect has an outcome (a screen's answer, a save, a page turn, a print, the parents'
// window closing), the outcome is fed back to the session at once, so the face only acts.

#include "session/SessionInput.h"

#include <cstdint>

class CSession;

// What a print came to.
struct PrintOutcome {
    bool printed = false;   // a page went to the printer
    bool noPrinter = false; // there is no printer at all
    uint32_t time = 0;      // when it ended
};

class CSessionFace {
  public:
    virtual ~CSessionFace() = default;

    // The screens.
    virtual void ShowTitle() = 0;
    virtual void ShowChoice() = 0;
    virtual void ShowPlaying() = 0;
    virtual void LeaveTitle() = 0;
    virtual void OpenChosen(int child) = 0;
    virtual void ReadAlbum() = 0;
    virtual void End() = 0;
    virtual void Focus() = 0;
    virtual void RestoreWindow() = 0;
    virtual void Capture() = 0;
    // The picture screens and the adults' question, each answering as its dialog does.
    virtual int AskClearAll() = 0;
    virtual int ShowHint() = 0;
    virtual int ShowInfo() = 0;
    virtual int ShowEnding() = 0;
    virtual bool AskGate() = 0;
    virtual void OpenParents() = 0;
    virtual void TellNotSaved() = 0;
    virtual PrintOutcome Print() = 0;
    virtual void NoPrinter() = 0;
    // The commands' buttons and the keys' presses.
    virtual void PostCommand(int id) = 0;
    virtual void PostClose() = 0;
    virtual void ShowPushed(int id, bool pushed) = 0;
    virtual void StartPressTimer() = 0;
    virtual void StopPressTimer() = 0;
    virtual void RedrawButton(int id) = 0;
    // Sound, music, the parents' switches.
    virtual void Sound(int sound) = 0;
    virtual void MusicStart() = 0;
    virtual void MusicStop() = 0;
    virtual void MusicEnd() = 0;
    virtual void ToggleMute() = 0;
    virtual void KeyboardLock(bool on) = 0;
    // The page and its buttons, as the page view does them.
    virtual void DropHanging(bool releaseButton) = 0;
    virtual void LetGo() = 0;
    // True when the page was saved.
    virtual bool SavePage() = 0;
    virtual bool ChangePage(int direction) = 0;
    virtual bool TurnTo(int page) = 0;
    virtual void RemoveSprites() = 0;
    virtual void ShowAfresh() = 0;
    virtual void ShowCount() = 0;
    virtual void WayPageShown() = 0;
    virtual void SheetTabUp(int id) = 0;
    virtual void ShowSheet(int id) = 0;
    virtual void ReleasePick() = 0;
    virtual void RedrawStickers() = 0;
    virtual void Pick(int id) = 0;
    virtual void Take(int index, bool pulledOut, uint32_t pickTime) = 0;
};

// Feeds input to session and carries out what it answers on face.
void PlaySession(CSession& session, CSessionFace& face, const SessionInput& input);
