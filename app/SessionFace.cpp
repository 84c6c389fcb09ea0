/*
 * Carries out on the screen, in the music and on the page what the session decides. FeedSession
 * hands one input to the session, collects the effects it answers with and passes them in order to
 * CarryOut. Some effects have a result the session must know, such as a screen's answer or a page
 * change; CarryOut sends it back as a new input through FeedSession. That inner round ends before
 * the next effect of the outer list begins, so the order of effects within a list matters.
 */
#include "app/SessionFace.h"

#include "app/Album.h"
#include "app/ChildWindow.h"
#include "app/ParentsGateWindow.h"
#include "app/WM_Messages.h"
#include "base/GdiHandles.h"
#include "page/AnimDoc.h"
#include "page/AnimView.h"
#include "render/AlbumScreen.h"
#include "session/CommandKeys.h"
#include "sound/SoundEffect.h"
#include "ui/BitmapDialog.h"
#include "ui/ButtonGroup.h"

// The session's keys are the system's virtual keys.
static_assert(KEY_PAGE_UP == VK_PRIOR && KEY_PAGE_DOWN == VK_NEXT, "page keys");
static_assert(KEY_UP == VK_UP && KEY_DOWN == VK_DOWN, "arrow keys");
static_assert(KEY_RETURN == VK_RETURN && KEY_SPACE == VK_SPACE, "start keys");

namespace {

// A picture screen shown for the session's question: its template, procedure and background.
INT_PTR ShowScreen(HWND window, int ask) {
    // The result is the screen's answer, which CarryOut feeds back to the session. Any question
    // without a case of its own goes to the parents' gate, so a new picture screen needs its case
    // here.
    switch (ask) {
    case SESSION_ASK_CLEAR_ALL:
        return ShowBitmapDialog(window, DIALOG_TEMPLATE_YESNO, YesNoDialogProc,
                                "ClearAllDialogBkg");
    case SESSION_ASK_HINT:
        return ShowBitmapDialog(window, DIALOG_TEMPLATE_ONEBUTTON, OkDialogProc,
                                "NewStkrDialogBkg");
    case SESSION_ASK_INFO:
        return ShowBitmapDialog(window, DIALOG_TEMPLATE_ONEBUTTON, OkDialogProc,
                                "AboutDialogBkg");
    case SESSION_ASK_ENDING:
        return ShowBitmapDialog(window, DIALOG_TEMPLATE_ENDING, QuitDialogProc,
                                "EndingScrnDialogBkg");
    default:
        return AskParentsGate(window);
    }
}

// Minimised by another program taking the front, the album shows again as it comes back.
void RestoreAlbumWindow(HWND window) {
    // SW_RESTORE would also bring a maximised window back to its normal size, hence the test for a
    // minimised one first.
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
}

void EnterScreen(CAlbum& album, HWND window, int screen) {
    switch (screen) {
    case SESSION_SCREEN_CHOICE:
        album.TitlePhase.EnterChoice(window);
        return;
    case SESSION_SCREEN_TITLE:
        album.TitlePhase.Enter(window);
        return;
    // Every screen number other than the choice and the title enters the playing screen.
    default:
        album.PlayingPhase.Enter(window);
        return;
    }
}

// What id and value mean depends on the kind: id may be a screen, a sound, a command or a page,
// and value is mostly a yes or no where any non-zero number is yes. Only SESSION_TAKE uses the
// time.
void CarryOut(CAlbum& album, HWND window, const SessionEffect& effect) {
    MESSAGES& messages = album.Messages;
    switch (effect.kind) {
    case SESSION_SHOW_SCREEN:
        EnterScreen(album, window, effect.id);
        return;
    case SESSION_SOUND:
        CSoundEffect(window, effect.id);
        return;
    case SESSION_MUSIC_START:
    case SESSION_MUSIC_STOP:
        // Both kinds share this call; the comparison gives true for the start and false for the
        // stop.
        album.MidiManager.ActivateApp(effect.kind == SESSION_MUSIC_START, window);
        return;
    case SESSION_MUSIC_END:
        album.MidiManager.StopMIDI();
        return;
    case SESSION_KEYBOARD_LOCK:
        album.ParentsCorner.ActivateApp(effect.value != 0);
        return;
    case SESSION_ASK: {
        // The question's own id goes back with the answer, so that the session can tell which
        // screen was answered.
        SessionInput answer = SessionInputOf(SESSION_ANSWER, effect.id);
        answer.value = static_cast<int32_t>(ShowScreen(window, effect.id));
        FeedSession(album, window, answer);
        return;
    }
    case SESSION_PRINT:
        messages.Print(window);
        return;
    case SESSION_OPEN_PARENTS:
        messages.ShowParents(window);
        return;
    case SESSION_TELL_NOT_SAVED:
        TellAlbumNotSaved(album, window);
        return;
    case SESSION_END:
        messages.EndAlbum(window);
        return;
    case SESSION_FOCUS:
        SetFocus(window);
        return;
    case SESSION_POST_COMMAND:
        // Posted, not sent: the call returns at once and the command is handled when the window's
        // messages are next dispatched, not inside this effect.
        PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(effect.id), 0);
        return;
    case SESSION_POST_CLOSE:
        PostMessageA(window, WM_CLOSE, 0, 0);
        return;
    case SESSION_SHOW_PUSHED:
        album.PlayingPhase.ShowPushed(effect.id, effect.value != 0);
        return;
    case SESSION_PRESS_TIMER:
        album.PlayingPhase.PressTimer(window, effect.value != 0);
        return;
    case SESSION_TOGGLE_MUTE:
        album.ParentsCorner.ToggleMute();
        return;
    case SESSION_OPEN_CHOSEN:
        // The id serves as an index and must not be negative: the cast would turn -1 into the
        // largest size_t.
        messages.OpenChosen(static_cast<size_t>(effect.id));
        return;
    case SESSION_READ_ALBUM:
        messages.ReadAlbum(window);
        return;
    case SESSION_LEAVE_TITLE:
        messages.LeaveTitle(window);
        return;
    case SESSION_DROP_HANGING:
        messages.DropHanging(effect.value != 0);
        return;
    case SESSION_SAVE_PAGE: {
        // PAGE_STAY goes through the same call as a page change, and its result travels as the
        // input's id. The effect's value is handed back unchanged: sent with 1, the SESSION_SAVED
        // input carries 1 too.
        SessionInput saved = SessionInputOf(SESSION_SAVED, album.AnimDoc.ChangePage(PAGE_STAY));
        saved.value = effect.value;
        FeedSession(album, window, saved);
        return;
    }
    case SESSION_CHANGE_PAGE:
        // This effect and SESSION_TURN_TO both report SESSION_PAGE_TURNED, so the kind of input
        // does not tell the session which of the two ran.
        FeedSession(album, window,
                    SessionInputOf(SESSION_PAGE_TURNED, album.AnimDoc.ChangePage(effect.id)));
        return;
    case SESSION_TURN_TO:
        FeedSession(album, window,
                    SessionInputOf(SESSION_PAGE_TURNED, album.AnimDoc.TurnTo(effect.id)));
        return;
    case SESSION_REMOVE_SPRITES:
        album.AnimView.RemoveAllSprites();
        return;
    case SESSION_SHOW_AFRESH:
        messages.ShowAlbumAfresh(window);
        return;
    case SESSION_SHOW_COUNT:
        messages.ShowCount(window);
        return;
    case SESSION_WAY_PAGE_SHOWN:
        album.PlayingPhase.PageShown();
        return;
    case SESSION_SHEET_TAB_UP:
        messages.SheetTabUp(effect.id);
        return;
    case SESSION_SHOW_SHEET:
        album.PlayingPhase.SetCurrentSheet(effect.id);
        return;
    case SESSION_RELEASE_PICK:
        album.AnimView.ReleaseStickerButton();
        return;
    case SESSION_REDRAW_STICKERS:
        RedrawStickerButtons(album);
        return;
    case SESSION_PICK:
        messages.Pick(effect.id);
        return;
    case SESSION_TAKE:
        messages.Take(effect.id, effect.value != 0, effect.time);
        return;
    case SESSION_RESTORE_WINDOW:
        RestoreAlbumWindow(window);
        return;
    case SESSION_LET_GO:
        album.AnimView.Interrupt(GetChildWindowHandle(album), CARRY_DEACTIVATE);
        return;
    case SESSION_CAPTURE:
        // With the capture the main window gets the mouse messages even while the pointer is over
        // its child window.
        SetCapture(window);
        return;
    case SESSION_NO_PRINTER:
        album.ParentsCorner.FoundNoPrinter();
        return;
    case SESSION_REDRAW_BUTTON:
        album.PlayingPhase.RedrawButton(effect.id);
        return;
    // A new kind of effect does nothing until it has a case above: it ends here without a line in
    // the log.
    default:
        // The page's own effects are carried out by the page view for now.
        return;
    }
}

} // namespace

// Sets the kind and the id only; a caller with a value to pass on fills it in afterwards, as the
// answer and the saved page do.
SessionInput SessionInputOf(SessionInputKind kind, int32_t id) {
    SessionInput input;
    input.kind = kind;
    input.id = id;
    return input;
}

// The list is local to each call, so an inner round started by CarryOut cannot disturb the one
// being walked. Feed has also returned before the first effect runs, so the session is not entered
// halfway through a decision. For a list of a question followed by a sound, the screen is shown,
// its answer is fed, all effects of that answer are carried out, and then the sound plays.
void FeedSession(CAlbum& album, HWND window, const SessionInput& input) {
    SessionEffects effects;
    album.Session.Feed(input, effects);
    for (const SessionEffect& effect : effects)
        CarryOut(album, window, effect);
}
