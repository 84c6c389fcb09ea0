#pragma once
// What the album is told, by any face (the Windows shell, the browser, the headless player):
// the pointer, a key, a picture button's press, time, and the album coming to the front or
// going to the back. Points are in album coordinates (1024 x 768); times are milliseconds of
// a clock that may wrap.

#include <cstdint>

class CSprite;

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
    SESSION_PAGE_PICKED,    // sticker button id is picked; its sticker is taken next
    SESSION_PAGE_RELEASED,  // the picked sticker button is given up
    SESSION_CLICK_RULE,     // the system's double-click rule for the next take: id ms, x by y
    SESSION_PAGE_TAKE,      // sprite hangs on the pointer at (x, y); repeat: taken held
    SESSION_PAGE_INTERRUPT, // something else needs the page: id is the carry's event for it
    SESSION_PAGE_TURN,      // another page (id) is shown: the cues end, the way and marks follow
    SESSION_PAGE_CLEARED,   // every sprite of the page goes (clear all): the cues end too
    SESSION_SPRITE_DELETED, // the page's sprite was deleted by someone else
    SESSION_QUESTION_SHOWN, // repeat: a question is open over the page now (nothing sticks)
    SESSION_STAR_READY,     // the reward's star picture is x by y; repeat: it can be shown
    SESSION_CLOCK,          // the face's clock reads time now (a press's own time may be older)
    SESSION_CUES_END,       // the page is set up afresh (a new background): every cue ends
    SESSION_NEW_SETTINGS,   // the parents' settings file may have changed: read it again
};

struct SessionInput {
    SessionInputKind kind = SESSION_TIME;
    uint32_t time = 0;
    int32_t x = 0, y = 0;
    // The key of SESSION_KEY, the button of SESSION_BUTTON, the answer of SESSION_ANSWER.
    int32_t id = 0;
    // A held key's repeat; a sticker button pulled out with the button held.
    bool repeat = false;
    // The sticker of SESSION_PAGE_TAKE (on the page already) or SESSION_SPRITE_DELETED.
    CSprite* sprite = nullptr;
};
