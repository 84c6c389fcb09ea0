/*
 * Checks the queue that runs key presses one after another, each shown on its button until a timer
 * ends it. Add shows a key at once when nothing is shown and otherwise lets it wait if there is
 * room; Finish returns the command to run and shows the next one; Clear returns the shown one and
 * drops the rest. Play drives a queue through a table of steps, and 0 stands for no command.
 */
#include "ui/PressQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const int NEXT = 1006, PREVIOUS = 1005, INFO = 1004;

// One step of the keyboard and the timer: a key (fresh or repeated) and whether its button
// shows now, or the timer's end of the shown press and the command it runs.
struct Step {
    enum { KEY, REPEAT, TIME_UP, CLEAR } what;
    int id;       // the key's command; for TIME_UP and CLEAR what is answered
    bool showNow; // KEY, REPEAT: the answer of Add
    int showing;  // after the step
};

void Play(const std::vector<Step>& steps) {
    // One queue serves all steps of a case, so each step starts from what the earlier ones left.
    CPressQueue presses;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        const Step& s = steps[i];
        switch (s.what) {
        case Step::KEY:
        case Step::REPEAT:
            EXPECT_EQ(presses.Add(s.id, s.what == Step::REPEAT), s.showNow);
            break;
        case Step::TIME_UP:
            EXPECT_EQ(presses.Finish(), s.id);
            break;
        case Step::CLEAR:
            EXPECT_EQ(presses.Clear(), s.id);
            break;
        }
        // Checked after each step, so that a wrong state is reported with the number of the step
        // that made it.
        EXPECT_EQ(presses.Showing(), s.showing);
    }
}

// In the row of the key held down, five key events give three runs. Of the first three repeats
// only one is kept, as one press already waits; the timer then shows that one, so the fourth
// repeat finds the queue empty and waits in its turn.
TEST(PressQueue, KeysRunOneAfterAnotherInTheirOrder) {
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"one key", {{Step::KEY, NEXT, true, NEXT}, {Step::TIME_UP, NEXT, false, 0}}},
        {"a second key inside the press waits and shows next",
         {{Step::KEY, NEXT, true, NEXT},
          {Step::KEY, PREVIOUS, false, NEXT},
          {Step::TIME_UP, NEXT, false, PREVIOUS},
          {Step::TIME_UP, PREVIOUS, false, 0}}},
        {"the same key twice runs twice",
         {{Step::KEY, NEXT, true, NEXT},
          {Step::KEY, NEXT, false, NEXT},
          {Step::TIME_UP, NEXT, false, NEXT},
          {Step::TIME_UP, NEXT, false, 0}}},
        {"a key after the press ended shows at once",
         {{Step::KEY, INFO, true, INFO},
          {Step::TIME_UP, INFO, false, 0},
          {Step::KEY, NEXT, true, NEXT}}},
        {"a key held down runs one press at a time and stops when it comes up",
         {{Step::KEY, NEXT, true, NEXT},
          {Step::REPEAT, NEXT, false, NEXT},
          {Step::REPEAT, NEXT, false, NEXT},
          {Step::REPEAT, NEXT, false, NEXT},
          {Step::TIME_UP, NEXT, false, NEXT},
          {Step::REPEAT, NEXT, false, NEXT},
          {Step::TIME_UP, NEXT, false, NEXT},
          {Step::TIME_UP, NEXT, false, 0}}},
        {"a fresh key behind a held one still waits",
         {{Step::KEY, NEXT, true, NEXT},
          {Step::REPEAT, NEXT, false, NEXT},
          {Step::KEY, INFO, false, NEXT},
          {Step::TIME_UP, NEXT, false, NEXT},
          {Step::TIME_UP, NEXT, false, INFO},
          {Step::TIME_UP, INFO, false, 0}}},
        {"a repeat with nothing shown shows at once", {{Step::REPEAT, NEXT, true, NEXT}}},
        {"the timer with nothing shown runs nothing", {{Step::TIME_UP, 0, false, 0}}},
        {"no command is no press", {{Step::KEY, 0, false, 0}, {Step::TIME_UP, 0, false, 0}}},
        {"cleared: the shown one is answered, nothing runs after",
         {{Step::KEY, NEXT, true, NEXT},
          {Step::KEY, INFO, false, NEXT},
          {Step::CLEAR, NEXT, false, 0},
          {Step::TIME_UP, 0, false, 0},
          {Step::CLEAR, 0, false, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.steps);
    }
}

TEST(PressQueue, AKeyBashEndsSoonAfterTheHandsStop) {
    CPressQueue presses;
    EXPECT_TRUE(presses.Add(NEXT, false));
    // The shown press does not count among the waiting, so MAX_WAITING more fit behind it. They
    // alternate, which lets the loop below notice a changed order.
    for (size_t i = 0; i < CPressQueue::MAX_WAITING; ++i)
        EXPECT_FALSE(presses.Add(i % 2 ? NEXT : PREVIOUS, false));
    // Full: the next fresh key is let go, and those waiting still run in their order.
    EXPECT_FALSE(presses.Add(INFO, false));
    // Add returns false for a waiting key and a dropped one alike. That INFO was dropped shows
    // only here: 1 + MAX_WAITING commands run, none of them INFO, and then comes 0.
    EXPECT_EQ(presses.Finish(), NEXT);
    for (size_t i = 0; i < CPressQueue::MAX_WAITING; ++i)
        EXPECT_EQ(presses.Finish(), i % 2 ? NEXT : PREVIOUS);
    EXPECT_EQ(presses.Finish(), 0);
}

} // namespace
