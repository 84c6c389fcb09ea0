#pragma once
// Command keys shown as presses of their buttons, one at a time: a key's button shows pushed
// for a moment (a timer's), then its command runs and the next key's button shows. A key that
// comes while a press shows waits its turn, so a quick second key is never lost, and nothing
// waits on the window's thread meanwhile.

#include <cstddef>
#include <deque>

class CPressQueue {
  public:
    // Fresh keys that may wait behind the one shown: a child's key bash ends soon after the
    // hands stop, not many seconds later.
    static const size_t MAX_WAITING = 8;

    // A command key; repeat: the system's repeat of a key held down. True when its button is
    // to show pushed now (none showed). A key that comes while one shows waits, but a repeat
    // only when nothing waits, so a held key runs its command one press at a time and stops
    // when it comes up.
    bool Add(int id, bool repeat);
    // The button shown pushed now, or 0.
    int Showing() const { return m_Keys.empty() ? 0 : m_Keys.front(); }
    // The shown press has lasted: the command to run now (0 for none). The next key's button,
    // if one waits, shows from now (Showing).
    int Finish();
    // Every key let go without its command (the buttons went away); the one shown, or 0, so
    // that its look can be undone.
    int Clear();

  private:
    // The one shown first, then those waiting, oldest first.
    std::deque<int> m_Keys;
};
