#pragma once
// What the picture screens do, apart from their windows: which pictures each shows, what a
// command that reaches one means, and for the screens whose yes must be held (the clear-all
// question, the ending screen) how each press, release, key and tick on their pictures moves
// the held answer, the pictures' pushed looks and the ring round the yes picture. The dialog
// turns its messages into these calls and does what the face is told.

#include "ui/HeldAnswer.h"

#include <cstdint>

// The information screen and the hint end at any answer; the question and the ending screen
// take their answer through a CHeldAnswer.
enum DialogKind { DIALOG_PLAIN, DIALOG_QUESTION, DIALOG_ENDING };

// The resource name of picture id (1 or 2) of a screen of kind, pushed or not; null for a
// control that has no picture.
const char* ScreenPictureName(DialogKind kind, int id, bool pushed);
// A plain screen's answer for command id: id 1 and id 2 end it; 0: the command is not its.
int PlainScreenAnswer(int id);
// Whether a close (Alt+F4) is taken by the screen itself, so it does nothing: the ending's.
bool ScreenKeepsClose(DialogKind kind);

// What a held screen's window does at the screen's word.
class CHeldScreenFace {
  public:
    virtual ~CHeldScreenFace() = default;
    // Picture id (1 yes, 2 the safe one) shows pushed or up.
    virtual void ShowPushed(int id, bool pushed) = 0;
    // The ring's redraw timer starts; the ring is drawn filled so far (0 to 1); the timer
    // stops and the ring goes.
    virtual void StartRing() = 0;
    virtual void DrawRing(double fill) = 0;
    virtual void StopRing() = 0;
    // The screen ends with answer.
    virtual void End(HeldAnswer answer) = 0;
};

class CHeldScreen {
  public:
    explicit CHeldScreen(uint32_t opened) : m_Answer(opened) {}

    // The left button went down on picture (or double-clicked).
    void Press(HeldPicture picture, uint32_t now, CHeldScreenFace& face);
    // The pointer moved on picture; over: whether it still lies on it.
    void Move(HeldPicture picture, bool over, uint32_t now, CHeldScreenFace& face);
    // The left button came up on picture (over: whether the pointer lies on it): the answer
    // it gives, to be taken with Take once the picture has let the pointer go.
    HeldAnswer Release(HeldPicture picture, bool over, uint32_t now);
    // Another window took the pointer from picture.
    void PointerLost(HeldPicture picture, uint32_t now, CHeldScreenFace& face);
    void Key(unsigned virtualKey, uint32_t now, CHeldScreenFace& face);
    // A command that reached the dialog itself: the dialog manager's Return (1) or Escape (2).
    void Command(int id, uint32_t now, CHeldScreenFace& face);
    void Tick(uint32_t now, CHeldScreenFace& face);
    // The looks follow the press; a given answer ends the screen.
    void Take(HeldAnswer answer, uint32_t now, CHeldScreenFace& face);

  private:
    CHeldAnswer m_Answer;
    HeldPicture m_ShownPressed = HELD_PICTURE_NONE;
    bool m_RingShown = false;
};
