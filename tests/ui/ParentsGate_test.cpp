#include "ui/ParentsGate.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(ParentsGate, EveryTaskIsTwoDifferentDigitsAndEachPairComesUp) {
    std::set<std::pair<int, int>> seen;
    for (uint32_t random = 0; random < 2000; ++random) {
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
        EXPECT_EQ(last, c.last) << c.what;
    }
}

} // namespace
