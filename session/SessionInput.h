#pragma once
// What the album is told, by any face (the Windows shell, the browser, the headless player):
// the pointer, a key, a picture button's press, time, and the album coming to the front or
// going to the back. Points are in album coordinates (1024 x 768); times are milliseconds of
// a clock that may wrap.

#include <cstdint>

enum SessionInputKind {
    SESSION_POINTER_DOWN,   // the left button or a finger went down at (x, y)
    SESSION_POINTER_UP,     // ... and up again
    SESSION_POINTER_MOVE,   // the pointer moved to (x, y)
    SESSION_RIGHT_DOWN,     // the right button went down at (x, y)
    SESSION_POINTER_LOST,   // another window took the pointer
    SESSION_KEY,            // key (a virtual-key code) went down; repeat when held
    SESSION_BUTTON,         // picture button id was pressed (a click, or a pull out of it)
    SESSION_TIME,           // time went by (a timer of the face)
    SESSION_FRONT_GAINED,   // the album came to the front
    SESSION_FRONT_LOST,     // another program came to the front
    SESSION_CLOSE,          // the system asks the album to close (Alt+F4, a log-off)
    SESSION_ANSWER,         // the question, hint, information or ending screen shown ended
    SESSION_COMMIT_FAILED,  // a SESSION_COMMIT could not make the writes last; the effects
                            // answered after it were not carried out
};

struct SessionInput {
    SessionInputKind kind = SESSION_TIME;
    uint32_t time = 0;
    int32_t x = 0, y = 0;
    // The key of SESSION_KEY, the button of SESSION_BUTTON, the answer of SESSION_ANSWER.
    int32_t id = 0;
    // A held key's repeat; a sticker button pulled out with the button held.
    bool repeat = false;
};
