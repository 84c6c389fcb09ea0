#pragma once
// The answer of a question whose yes a child's bash must never give: the clear-all
// question (yes empties the album) and the ending screen (yes ends the program). Its yes
// comes only from a press held on the yes picture until the ring round it is full; the
// safe answer (keep the album, back to the album) from a click on the other picture or
// from Return, Space or Escape. Nothing is taken in the first DIALOG_DEAF_MS, so the keys
// and clicks of the bash that opened the question answer nothing.

#include <cstdint>

#include "ui/ButtonHold.h"

constexpr uint32_t DIALOG_DEAF_MS = 1000;
// How long the yes picture must be held: the time the ring takes to fill.
constexpr uint32_t HELD_ANSWER_MS = 1000;

// The keys that give the safe answer, by their virtual-key codes. Enter on the keypad
// arrives as Return.
constexpr unsigned HELD_KEY_RETURN = 0x0D;
constexpr unsigned HELD_KEY_ESCAPE = 0x1B;
constexpr unsigned HELD_KEY_SPACE = 0x20;

enum HeldPicture { HELD_PICTURE_NONE = 0, HELD_PICTURE_YES = 1, HELD_PICTURE_SAFE = 2 };
// The values are the dialog's results: 1 yes, 2 the safe answer.
enum HeldAnswer { HELD_ANSWER_NONE = 0, HELD_ANSWER_YES = 1, HELD_ANSWER_SAFE = 2 };

class CHeldAnswer {
  public:
    explicit CHeldAnswer(uint32_t opened) : m_Opened(opened) {}

    // The left button went down (or double-clicked) on a picture; a press in the deaf
    // time is not taken and stays untaken until it is let go.
    void Press(HeldPicture picture, uint32_t now);
    // Time passing while the question is open: the yes once its press has lasted.
    HeldAnswer Tick(uint32_t now);
    // The left button came up over `picture` (HELD_PICTURE_NONE: over neither).
    HeldAnswer Release(HeldPicture picture, uint32_t now);
    // The press ends without an answer: the pointer left its picture, or the mouse went
    // elsewhere.
    void Leave();
    HeldAnswer Key(unsigned virtualKey, uint32_t now);

    // The picture held down now (its pushed look), or none.
    HeldPicture Pressed() const;
    // How much of the ring is filled, from 0 to 1: only while the yes picture is held.
    double RingFill(uint32_t now) const;

  private:
    bool Deaf(uint32_t now) const { return now - m_Opened < DIALOG_DEAF_MS; }
    HeldAnswer Answer(HeldAnswer answer);

    uint32_t m_Opened;
    uint32_t m_Down = 0;
    HeldPicture m_Picture = HELD_PICTURE_NONE;
    CButtonHold m_Hold;
    HeldAnswer m_Answer = HELD_ANSWER_NONE;
};
