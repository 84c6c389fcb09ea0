#pragma once
// The playing screen's page and its sticker buttons: the pick, the carry, the drop and its
// stick or flight back, the right button, the page turns and the way, the marks, the reward
// and the star. Its state is its own; Feed is the one place it changes.

#include "session/SessionEffect.h"
#include "session/SessionInput.h"

class CPagePlay {
  public:
    // One input of the page or its buttons; what the face must do is appended to out.
    void Feed(const SessionInput& input, SessionEffects& out);
};
