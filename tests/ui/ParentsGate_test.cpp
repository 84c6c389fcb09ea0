/*
 * Checks the gate that asks for two digits: how a question is drawn and worded, how presses are
 * judged, and how a button's command becomes a step. DrawGateTask gives the two digits,
 * CGateAnswer remembers the presses so far, and GateCommand feeds it the digits it reads from
 * control ids.
 */
#include "ui/ParentsGate.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(ParentsGate, EveryTaskIsTwoDifferentDigitsAndEachPairComesUp) {
    std::set<std::pair<int, int>> seen;
    for (uint32_t random = 0; random < 2000; ++random) {
        // The odd multiplier wraps in 32 bits, which gives 2000 different inputs spread over the
        // whole range instead of 2000 small ones.
        const GateTask task = DrawGateTask(random * 2654435761u);
        ASSERT_GE(task.first, 1);
        ASSERT_LE(task.first, 9);
        ASSERT_GE(task.second, 1);
        ASSERT_LE(task.second, 9);
        ASSERT_NE(task.first, task.second);
        seen.insert({task.first, task.second});
    }
    // All 72 ordered pairs: a child cannot learn one answer.
    EXPECT_EQ(seen.size(), 72u);
    EXPECT_EQ(GateQuestion({7, 3}), "Press seven, then three");
    EXPECT_EQ(DigitWord(0), "");
    EXPECT_EQ(DigitWord(10), "");
}

TEST(ParentsGate, OnlyTheTwoDigitsInTheirOrderPass) {
    const struct {
        const char* what;
        std::vector<int> presses;
        GateAnswer last;
    } cases[] = {
        {"right", {7, 3}, GATE_PASSED},
        {"one right so far", {7}, GATE_WAITING},
        {"the wrong order", {3, 7}, GATE_REFUSED},
        {"a wrong second digit", {7, 4}, GATE_REFUSED},
        {"the first digit held down", {7, 7}, GATE_REFUSED},
        {"right after a wrong one", {1, 7, 3}, GATE_REFUSED},
    };
    for (const auto& c : cases) {
        CGateAnswer answer({7, 3});
        GateAnswer last = GATE_WAITING;
        for (int digit : c.presses)
            last = answer.Press(digit);
        // Only the answer to the last press is compared: after a wrong 1, the right 7 and 3 must
        // still be refused.
        EXPECT_EQ(last, c.last) << c.what;
    }
}

TEST(ParentsGate, OnlyTheDigitsButtonsAnswerAndOnlyTheRightTwoPass) {
    const struct {
        const char* what;
        int id;
        bool clicked, closes;
        GateStep step;
    } cases[] = {
        {"Escape or closing refuses", GATE_QUESTION_ID, false, true, GATE_END_REFUSED},
        {"the first digit right", GATE_FIRST_DIGIT_ID + 7, true, false, GATE_GO_ON},
        {"a digit's focus is no press", GATE_FIRST_DIGIT_ID + 3, false, false, GATE_NOT_MINE},
        {"the words are no digit", GATE_QUESTION_ID, true, false, GATE_NOT_MINE},
        {"no digit 0", GATE_FIRST_DIGIT_ID, true, false, GATE_NOT_MINE},
        {"no digit 10", GATE_FIRST_DIGIT_ID + 10, true, false, GATE_NOT_MINE},
        {"the second digit right", GATE_FIRST_DIGIT_ID + 3, true, false, GATE_END_PASSED},
    };
    // One answer lives through all rows, so their order counts: the second row takes the 7, the
    // rows that are no press must leave it waiting, and only then does the 3 pass.
    CGateAnswer answer({7, 3});
    for (const auto& c : cases)
        EXPECT_EQ(GateCommand(answer, c.id, c.clicked, c.closes), c.step) << c.what;
    CGateAnswer wrong({7, 3});
    EXPECT_EQ(GateCommand(wrong, GATE_FIRST_DIGIT_ID + 2, true, false), GATE_END_REFUSED);
    // Each item's control has its own id, the digits' by their digit.
    const std::vector<FormItem> items = GateItems("Press seven, then three");
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(GateControlId(0), GATE_QUESTION_ID);
    // Item 0 is the question, which has no number for stoi to read, so the loop starts at 1.
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_EQ(GateControlId(i), GATE_FIRST_DIGIT_ID + std::stoi(items[i].text));
}

} // namespace
