#pragma once
// The adults' question before the parents' window opens from the album: a task that needs
// reading ("Press seven, then three", in words, above buttons showing the digits), drawn
// afresh each time, so that a child holding a button or pressing at random does not pass.

#include "ui/FormLayout.h"

#include <cstdint>
#include <string>
#include <vector>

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

// The question's window: its words, then the nine digits' buttons in three rows.
std::vector<FormItem> GateItems(const std::string& question);
// The control id of each item; the digit d's button has the id GATE_FIRST_DIGIT_ID + d.
constexpr int GATE_QUESTION_ID = 100;
constexpr int GATE_FIRST_DIGIT_ID = 200;
int GateControlId(size_t item);

// What a command to the question's window does: nothing of its own (not `mine`), wait for
// the next digit, or end it (`ends`), answered (`passed`) or refused.
struct GateStep {
    bool mine = false;
    bool ends = false;
    bool passed = false;
    bool operator==(const GateStep& other) const {
        return mine == other.mine && ends == other.ends && passed == other.passed;
    }
};
constexpr GateStep GATE_NOT_MINE{false, false, false};
constexpr GateStep GATE_GO_ON{true, false, false};
constexpr GateStep GATE_END_REFUSED{true, true, false};
constexpr GateStep GATE_END_PASSED{true, true, true};
// `closes`: Escape, Return or the window's close; `clicked`: a button was clicked.
GateStep GateCommand(CGateAnswer& answer, int id, bool clicked, bool closes);
// The log word of the answer.
const char* GateLogWord(bool answered);
