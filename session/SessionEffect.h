#pragma once
// What the album asks its face to do. The face carries each effect out in order and decides
// nothing: where the session says draw, it draws; where it says play, it plays.

#include "base/Rect.h"

#include <cstdint>
#include <vector>

enum SessionEffectKind {
    SESSION_DRAW,          // draw rect of the album again (the whole album when empty)
    SESSION_SHOW_SCREEN,   // show screen id (SESSION_SCREEN_*)
    SESSION_SOUND,         // play sound id (the sound table's)
    SESSION_MUSIC_START,   // the tune plays, at level value
    SESSION_MUSIC_STOP,    // the tune stops
    SESSION_MUSIC_LEVEL,   // the tune's level is value
    SESSION_ASK,           // show the picture screen id (SESSION_ASK_*) and feed back its answer
    SESSION_PRINT,         // print the page shown
    SESSION_OPEN_PARENTS,  // open the parents' window
    SESSION_POINTER_SHOWN, // value 1: the arrow; 0: hidden (a sticker hangs on it)
    SESSION_TELL_NOT_SAVED,// tell the parent once that the album cannot be saved
    SESSION_END,           // the album ends
    SESSION_COMMIT,        // what was written must be made lasting; the effects after it wait
                           // until it is (a face whose writes last at once goes straight on)
};

enum SessionScreen { SESSION_SCREEN_TITLE, SESSION_SCREEN_PLAYING };

enum SessionAsk {
    SESSION_ASK_CLEAR_ALL, // the clear-all question
    SESSION_ASK_HINT,      // the first-sticker hint
    SESSION_ASK_INFO,      // the information screen
    SESSION_ASK_ENDING,    // the ending screen
};

struct SessionEffect {
    SessionEffectKind kind = SESSION_DRAW;
    int32_t id = 0;
    int32_t value = 0;
    Rect rect{};
};

using SessionEffects = std::vector<SessionEffect>;
