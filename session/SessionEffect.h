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
    SESSION_PAGE_DRAW,     // rect of the page is to be drawn again (id 1: the whole page)
    SESSION_PAGE_UPDATE,   // the page's rects to draw are drawn into its window now
    SESSION_PAGE_CAPTURE,  // the page window takes the mouse; the pointer is hidden
    SESSION_PAGE_LET_GO,   // the drag is over: the mouse and the pointer are the page's own
    SESSION_POINTER_ARROW, // the arrow shows again, at once
    SESSION_POINTER_KEEP,  // the pointer keeps its look as the mouse moves on
    SESSION_POINTER_TO,    // the pointer is put at (rect.left, rect.top) of the page
    SESSION_FLIGHT_SHOW,   // the flying sticker is shown at rect (album coordinates)
    SESSION_FLIGHT_MOVE,   // ... and moves to rect
    SESSION_FLIGHT_HIDE,   // ... and is gone
    SESSION_STAR_SHOW,     // the reward's star picture is made ready (SESSION_STAR_READY back)
    SESSION_STAR_MOVE,     // ... is shown at rect (album coordinates)
    SESSION_STAR_HIDE,     // ... and is gone
    SESSION_CUE_TIMER,     // value 1: the page's cue timer runs; 0: it stops
    SESSION_BUTTON_POP_UP, // sticker button id, given up, pops up (CARRY_NO_BUTTON: none)
    SESSION_STICKER_STUCK, // a sticker is on the disk: the counter, the marks and its button
    SESSION_WAY_REDRAW,    // the page buttons and the label show the way as it stands now
    SESSION_LABEL_REDRAW,  // the page label is drawn again (its star)
    SESSION_MARKS_REDRAW,  // every sheet tab and sticker button draws its mark afresh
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
