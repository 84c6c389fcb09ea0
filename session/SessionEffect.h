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
    SESSION_PRINT,         // print the page shown, then feed back SESSION_PRINTED
    SESSION_OPEN_PARENTS,  // open the parents' window, then feed back SESSION_PARENTS_CLOSED
    SESSION_POINTER_SHOWN, // value 1: the arrow; 0: hidden (a sticker hangs on it)
    SESSION_TELL_NOT_SAVED,// tell the parent once that the album cannot be saved
    SESSION_END,           // the album ends: its windows go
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
    SESSION_FOCUS,         // the keyboard comes back to the album's window
    SESSION_POST_COMMAND,  // command id runs once the face's queue reaches it
    SESSION_POST_CLOSE,    // the album's orderly close runs once the face's queue reaches it
    SESSION_SHOW_PUSHED,   // command button id shows pushed (value 1) or up (value 0)
    SESSION_PRESS_TIMER,   // the press's timer starts (value 1) or stops (value 0)
    SESSION_TOGGLE_MUTE,   // the parents' mute turns over
    SESSION_OPEN_CHOSEN,   // the album of child id opens in place of the one opened at start
    SESSION_READ_ALBUM,    // the registry is made to agree with the pages; the page is read
    SESSION_LEAVE_TITLE,   // the title goes; the playing screen is made and entered
    SESSION_DROP_HANGING,  // a sticker on the pointer goes back; value 1: its button too
    SESSION_SAVE_PAGE,     // the page shown is saved; feed back SESSION_SAVED (value: tell a failure)
    SESSION_CHANGE_PAGE,   // one page on or back (id: PAGE_NEXT or PAGE_PREVIOUS)
    SESSION_TURN_TO,       // straight to page id; both then feed back SESSION_PAGE_TURNED
    SESSION_REMOVE_SPRITES,// the page's stickers leave the view (the album is emptied)
    SESSION_SHOW_AFRESH,   // the page, the buttons, the counter, the label and the marks anew
    SESSION_SHOW_COUNT,    // the sticker buttons and the counter show the registry anew
    SESSION_WAY_PAGE_SHOWN,// the way and the marks follow the page shown
    SESSION_SHEET_TAB_UP,  // sheet tab id shows up
    SESSION_SHOW_SHEET,    // the sticker buttons show the stickers of sheet tab id
    SESSION_RELEASE_PICK,  // the picked sticker button is given up
    SESSION_REDRAW_STICKERS,// the sticker buttons draw afresh
    SESSION_PICK,          // sticker button id is picked
    SESSION_TAKE,          // the sticker of button id (sticker value) hangs on the pointer
    SESSION_RESTORE_WINDOW,// a minimised window shows again
    SESSION_LET_GO,        // the album went to the back: a carry ends
    SESSION_KEYBOARD_LOCK, // the system keys are held back (value 1) or not (value 0)
    SESSION_MUSIC_END,     // the tune stops for good (the album closes)
    SESSION_CAPTURE,       // the main window keeps the pointer until the button comes up
    SESSION_NO_PRINTER,    // no printer at all: the parents' window tells it once
    SESSION_REDRAW_BUTTON, // command button id draws afresh
};

enum SessionScreen {
    SESSION_SCREEN_TITLE,   // the title with its start button
    SESSION_SCREEN_PLAYING, // the playing screen's buttons
    SESSION_SCREEN_CHOICE,  // the title with the children's buttons
};

enum SessionAsk {
    SESSION_ASK_CLEAR_ALL, // the clear-all question
    SESSION_ASK_HINT,      // the first-sticker hint
    SESSION_ASK_INFO,      // the information screen
    SESSION_ASK_ENDING,    // the ending screen
    SESSION_ASK_GATE,      // the adults' question before their window; answer 1: an adult
};

struct SessionEffect {
    SessionEffectKind kind = SESSION_DRAW;
    int32_t id = 0;
    int32_t value = 0;
    Rect rect{};
    // The time of the input that asked for it (a pick's own time).
    uint32_t time = 0;
};

using SessionEffects = std::vector<SessionEffect>;
