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
    SESSION_ANSWER,         // screen id (SESSION_ASK_*) shown ended with answer value
    SESSION_COMMIT_FAILED,  // a SESSION_COMMIT could not make the writes last; the effects
                            // answered after it were not carried out
    SESSION_OPENED,         // the album's files are open; id 1: the title waits for a child's choice
    SESSION_ENTER,          // the screen made current is to show its buttons
    SESSION_TITLE_SHOWN,    // the title is on the screen: the rest of the start may happen
    SESSION_PAINTED,        // the album's screen was painted
    SESSION_SIZE,           // the window was minimised (id 1) or shown again (id 0)
    SESSION_PRESS,          // command id's button is to show pushed, then run (a key's press)
    SESSION_PRESS_SHOWN,    // the pushed look of a key's press has lasted
    SESSION_SAVED,          // the page asked to be saved was (id 1) or not; value: the effect's
    SESSION_PAGE_TURNED,    // the page asked for is shown; id 1: saved on the way
    SESSION_PRINTED,        // the print ended; id 1: a page printed, value 1: no printer at all
    SESSION_PARENTS_CLOSED, // the parents' window opened by the album closed
    SESSION_PARENTS_ASKED,  // the parents' own entry asks the running album for their window
    SESSION_PAGE_SHOWN,     // to the page: another page is shown
    SESSION_PAGE_CLEARED,   // to the page: the album was emptied or brought back
    SESSION_BRING_BACK,     // the parents bring back the album kept before clear all
};

struct SessionInput {
    SessionInputKind kind = SESSION_TIME;
    uint32_t time = 0;
    int32_t x = 0, y = 0;
    // The key of SESSION_KEY, the button of SESSION_BUTTON, the screen of SESSION_ANSWER.
    int32_t id = 0;
    // A held key's repeat; a sticker button pulled out with the button held.
    bool repeat = false;
    // A command button held for its hold time rather than clicked.
    bool held = false;
    // The modifier keys down with SESSION_KEY.
    bool ctrl = false, shift = false, alt = false;
    // The answer of SESSION_ANSWER; what else an input carries beside its id.
    int32_t value = 0;
};

// An input of kind with id and value, at no particular time.
inline SessionInput SessionInputOf(SessionInputKind kind, int32_t id = 0, int32_t value = 0) {
    SessionInput input;
    input.kind = kind;
    input.id = id;
    input.value = value;
    return input;
}
