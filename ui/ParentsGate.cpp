#include "ui/ParentsGate.h"

namespace {

const char* const DIGIT_WORDS[] = {"one", "two",   "three", "four", "five",
                                   "six", "seven", "eight", "nine"};

} // namespace

GateTask DrawGateTask(uint32_t random) {
    GateTask task;
    task.first = static_cast<int>(random % 9) + 1;
    // One of the eight others: never the same digit twice, so a held key never passes.
    const int other = static_cast<int>((random / 9) % 8);
    task.second = other + (other + 1 >= task.first ? 2 : 1);
    return task;
}

std::string DigitWord(int digit) {
    return digit >= 1 && digit <= 9 ? DIGIT_WORDS[digit - 1] : "";
}

std::string GateQuestion(const GateTask& task) {
    return "Press " + DigitWord(task.first) + ", then " + DigitWord(task.second);
}

GateAnswer CGateAnswer::Press(int digit) {
    if (m_Refused)
        return GATE_REFUSED;
    if (m_Pressed >= 2)
        return GATE_PASSED;
    const int wanted = m_Pressed == 0 ? m_Task.first : m_Task.second;
    if (digit != wanted) {
        // Refused for good: a second try needs a new hold and a new task.
        m_Refused = true;
        return GATE_REFUSED;
    }
    ++m_Pressed;
    return m_Pressed == 2 ? GATE_PASSED : GATE_WAITING;
}
