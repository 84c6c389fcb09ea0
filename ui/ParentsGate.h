#pragma once
// The adults' question before the parents' window opens from the album: a task that needs
// reading ("Press seven, then three", in words, above buttons showing the digits), drawn
// afresh each time, so that a child holding a button or pressing at random does not pass.

#include <cstdint>
#include <string>

struct GateTask {
    // The two digits to press, in order: 1 to 9, never the same twice.
    int first = 1;
    int second = 2;
};

// The task for a random number (any 32 bits).
GateTask DrawGateTask(uint32_t random);
// The task in words, in English: "Press seven, then three".
std::string GateQuestion(const GateTask& task);
// The word for a digit from 1 to 9 ("seven"); empty for any other.
std::string DigitWord(int digit);

enum GateAnswer { GATE_WAITING, GATE_PASSED, GATE_REFUSED };

// The presses so far: a wrong digit refuses at once, the right two pass.
class CGateAnswer {
  public:
    explicit CGateAnswer(const GateTask& task) : m_Task(task) {}
    GateAnswer Press(int digit);

  private:
    GateTask m_Task;
    int m_Pressed = 0;
    bool m_Refused = false;
};
