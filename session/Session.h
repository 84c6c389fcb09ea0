#pragma once
// The album's behaviour, without a face: the title and its choice of children, the playing
// screen, the ending; the commands and their keys; the answers of the picture screens; the
// print gap, the parents' hold, the mute and the music. A face feeds it every input and
// carries out the effects it answers; its state is private and Feed is its one mutator.

#include "render/AlbumFrame.h"
#include "session/PagePlay.h"
#include "session/SessionEffect.h"
#include "session/SessionInput.h"

class CSession {
  public:
    // One input; what the face must do is appended to out, in order.
    void Feed(const SessionInput& input, SessionEffects& out);
    // What the album shows now, for a face that composes its screen with CAlbumFrame.
    AlbumShown Shown() const;

  private:
    CPagePlay m_Play;
};
