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
    SESSION_ANSWER,         // screen id (SESSION_ASK_*) shown ended with answer value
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
    // The sticker of SESSION_PAGE_TAKE (on the page already) or SESSION_SPRITE_DELETED.
    CSprite* sprite = nullptr;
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
