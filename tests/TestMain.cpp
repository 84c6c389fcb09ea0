#include <gtest/gtest.h>

#include "base/Assert.h"

namespace {
// A test that trips a check must never wait for a box; tests that look at assertions
// install a recording reporter of their own.
AssertAnswer AnswerOk(const char*) {
    return ASSERT_ANSWER_OK;
}
} // namespace

int main(int argc, char** argv) {
    SetAssertReporter(AnswerOk);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
