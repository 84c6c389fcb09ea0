/*
 * Makes the two-digit task, lays out its window and judges the clicks. DrawGateTask's result feeds
 * both GateQuestion and one CGateAnswer, which must live as long as the question, since it counts
 * the presses. GateCommand turns window commands into presses on it and tells the window whether
 * to go on or end.
 */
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
    // Skips over the first digit. With first 5, an `other` of 3 gives 4 and an `other` of 4 gives
    // 6; 0 to 7 thus cover the eight remaining digits once each.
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
    // Once passed, further presses still report a pass and change nothing.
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

std::vector<FormItem> GateItems(const std::string& question) {
    std::vector<FormItem> items;
    FormItem words;
    words.text = question;
    items.push_back(words);
    for (int digit = 1; digit <= 9; ++digit) {
        FormItem button;
        button.kind = FORM_BUTTON;
        button.text = std::to_string(digit);
        // 1, 4 and 7 begin the three rows.
        button.newLine = digit % 3 == 1;
        button.section = digit == 1;
        items.push_back(button);
    }
    return items;
}

// Item 0 is the question, so an item's index is also its digit.
int GateControlId(size_t item) {
    return item == 0 ? GATE_QUESTION_ID : GATE_FIRST_DIGIT_ID + static_cast<int>(item);
}

GateStep GateCommand(CGateAnswer& answer, int id, bool clicked, bool closes) {
    if (closes)
        return GATE_END_REFUSED;
    // Only 201 to 209 are digits; 200 itself belongs to no item.
    if (!clicked || id <= GATE_FIRST_DIGIT_ID || id > GATE_FIRST_DIGIT_ID + 9)
        return GATE_NOT_MINE;
    switch (answer.Press(id - GATE_FIRST_DIGIT_ID)) {
    case GATE_WAITING:
        return GATE_GO_ON;
    case GATE_PASSED:
        return GATE_END_PASSED;
    case GATE_REFUSED:
        break;
    }
    return GATE_END_REFUSED;
}

const char* GateLogWord(bool answered) {
    return answered ? "answered" : "refused";
}
