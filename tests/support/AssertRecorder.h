/*
 * Installs a static reporter on construction and puts the previous one back on destruction; texts
 * and answer are static too, so a second recorder empties the first one's list and replaces its
 * answer.
 */
#pragma once
// Records the texts DoAssert reports while it lives, answering with a chosen button.

#include "base/Assert.h"

#include <string>
#include <vector>

class AssertRecorder {
  public:
    explicit AssertRecorder(AssertAnswer answer = ASSERT_ANSWER_OK) {
        ms_Answer = answer;
        ms_Messages.clear();
        m_Previous = SetAssertReporter(&AssertRecorder::Report);
    }
    ~AssertRecorder() { SetAssertReporter(m_Previous); }
    // A copy's destructor would put the previous reporter back a second time.
    AssertRecorder(const AssertRecorder&) = delete;
    AssertRecorder& operator=(const AssertRecorder&) = delete;

    const std::vector<std::string>& Messages() const { return ms_Messages; }

  private:
    static AssertAnswer Report(const char* message) {
        ms_Messages.push_back(message);
        return ms_Answer;
    }
    static inline std::vector<std::string> ms_Messages;
    static inline AssertAnswer ms_Answer = ASSERT_ANSWER_OK;
    AssertReporter m_Previous;
};
