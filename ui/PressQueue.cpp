/*
 * Runs a first-in, first-out queue whose front is the press on show.
 */
#include "ui/PressQueue.h"

bool CPressQueue::Add(int id, bool repeat) {
    if (id == 0)
        return false;
    // The front is not waiting: nine keys count as eight waiting, and a tenth is refused.
    const size_t waiting = m_Keys.empty() ? 0 : m_Keys.size() - 1;
    if (!m_Keys.empty() && (waiting >= MAX_WAITING || (repeat && waiting > 0)))
        return false;
    m_Keys.push_back(id);
    return m_Keys.size() == 1;
}

int CPressQueue::Finish() {
    if (m_Keys.empty())
        return 0;
    const int done = m_Keys.front();
    m_Keys.pop_front();
    return done;
}

int CPressQueue::Clear() {
    const int shown = Showing();
    m_Keys.clear();
    return shown;
}
