/*
 * Carries the session's decisions out on a face. PlaySession feeds one input to the session, then
 * passes the effects it answers one by one to CarryOut, which turns each kind it handles into a
 * call on the face. Where such a call has an outcome, CarryOut builds an input from it and calls
 * PlaySession again, so the two functions recurse into each other. The effects of that inner input
 * are all carried out before the next effect of the outer list.
 */
#include "session/SessionFace.h"

#include "session/Session.h"

namespace {

// Gives the screen's answer as an int whatever the face returns: AskGate's true becomes 1, its
// false 0. The gate is the default, so an id without a case of its own asks the adults' question
// too.
int Ask(CSessionFace& face, int screen) {
    switch (screen) {
    case SESSION_ASK_CLEAR_ALL:
        return face.AskClearAll();
    case SESSION_ASK_HINT:
        return face.ShowHint();
    case SESSION_ASK_INFO:
        return face.ShowInfo();
    case SESSION_ASK_ENDING:
        return face.ShowEnding();
    default:
        return face.AskGate();
    }
}

void ShowScreen(CSessionFace& face, int screen) {
    switch (screen) {
    case SESSION_SCREEN_CHOICE:
        face.ShowChoice();
        return;
    case SESSION_SCREEN_TITLE:
        face.ShowTitle();
        return;
    default:
        face.ShowPlaying();
        return;
    }
}

void CarryOut(CSession& session, CSessionFace& face, const SessionEffect& effect) {
    switch (effect.kind) {
    case SESSION_SHOW_SCREEN:
        ShowScreen(face, effect.id);
        return;
    case SESSION_SOUND:
        face.Sound(effect.id);
        return;
    case SESSION_MUSIC_START:
        face.MusicStart();
        return;
    case SESSION_MUSIC_STOP:
        face.MusicStop();
        return;
    case SESSION_MUSIC_END:
        face.MusicEnd();
        return;
    case SESSION_KEYBOARD_LOCK:
        face.KeyboardLock(effect.value != 0);
        return;
    case SESSION_ASK:
        // The face's screen must have ended before the answer can be built, so the effects after
        // this one wait for it.
        PlaySession(session, face, SessionInputOf(SESSION_ANSWER, effect.id, Ask(face, effect.id)));
        return;
    case SESSION_PRINT: {
        const PrintOutcome printed = face.Print();
        SessionInput outcome = SessionInputOf(SESSION_PRINTED, printed.printed, printed.noPrinter);
        // SessionInputOf leaves the time at 0, so the print's own end time is put in here.
        outcome.time = printed.time;
        PlaySession(session, face, outcome);
        return;
    }
    case SESSION_OPEN_PARENTS:
        // The closing is fed back as soon as this call returns, so a face must not return from it
        // while the window is still open.
        face.OpenParents();
        PlaySession(session, face, SessionInputOf(SESSION_PARENTS_CLOSED, 0));
        return;
    case SESSION_TELL_NOT_SAVED:
        face.TellNotSaved();
        return;
    case SESSION_END:
        face.End();
        return;
    case SESSION_FOCUS:
        face.Focus();
        return;
    case SESSION_POST_COMMAND:
        face.PostCommand(effect.id);
        return;
    case SESSION_POST_CLOSE:
        face.PostClose();
        return;
    case SESSION_SHOW_PUSHED:
        face.ShowPushed(effect.id, effect.value != 0);
        return;
    case SESSION_PRESS_TIMER:
        if (effect.value != 0)
            face.StartPressTimer();
        else
            face.StopPressTimer();
        return;
    case SESSION_TOGGLE_MUTE:
        face.ToggleMute();
        return;
    case SESSION_OPEN_CHOSEN:
        face.OpenChosen(effect.id);
        return;
    case SESSION_READ_ALBUM:
        face.ReadAlbum();
        return;
    case SESSION_LEAVE_TITLE:
        face.LeaveTitle();
        return;
    case SESSION_DROP_HANGING:
        face.DropHanging(effect.value != 0);
        return;
    case SESSION_SAVE_PAGE:
        // The id tells whether the save worked; the value is the effect's own, handed back
        // unchanged. A failed save asked for with value 1 comes back as id 0, value 1.
        PlaySession(session, face, SessionInputOf(SESSION_SAVED, face.SavePage(), effect.value));
        return;
    case SESSION_CHANGE_PAGE:
        PlaySession(session, face, SessionInputOf(SESSION_PAGE_TURNED, face.ChangePage(effect.id)));
        return;
    case SESSION_TURN_TO:
        PlaySession(session, face, SessionInputOf(SESSION_PAGE_TURNED, face.TurnTo(effect.id)));
        return;
    case SESSION_REMOVE_SPRITES:
        face.RemoveSprites();
        return;
    case SESSION_SHOW_AFRESH:
        face.ShowAfresh();
        return;
    case SESSION_SHOW_COUNT:
        face.ShowCount();
        return;
    case SESSION_WAY_PAGE_SHOWN:
        face.WayPageShown();
        return;
    case SESSION_SHEET_TAB_UP:
        face.SheetTabUp(effect.id);
        return;
    case SESSION_SHOW_SHEET:
        face.ShowSheet(effect.id);
        return;
    case SESSION_RELEASE_PICK:
        face.ReleasePick();
        return;
    case SESSION_REDRAW_STICKERS:
        face.RedrawStickers();
        return;
    case SESSION_PICK:
        face.Pick(effect.id);
        return;
    case SESSION_TAKE:
        face.Take(effect.id, effect.value != 0, effect.time);
        return;
    case SESSION_RESTORE_WINDOW:
        face.RestoreWindow();
        return;
    case SESSION_LET_GO:
        face.LetGo();
        return;
    case SESSION_CAPTURE:
        face.Capture();
        return;
    case SESSION_NO_PRINTER:
        face.NoPrinter();
        return;
    case SESSION_REDRAW_BUTTON:
        face.RedrawButton(effect.id);
        return;
    // SESSION_COMMIT also ends here, so the effects after it follow without a wait. A new effect
    // kind without a case is passed over silently.
    default:
        // The page's own effects (drawing, the pointer's look) are the page view's today.
        return;
    }
}

} // namespace

void PlaySession(CSession& session, CSessionFace& face, const SessionInput& input) {
    // Each call has its own list, so an inner PlaySession cannot disturb the one being walked
    // here. Feed has returned before the first effect runs, so the session can be fed again from
    // inside the loop.
    SessionEffects effects;
    session.Feed(input, effects);
    for (const SessionEffect& effect : effects)
        CarryOut(session, face, effect);
}
