#include "session/Session.h"

#include "album/AlbumPages.h"
#include "album/Children.h"
#include "album/DeleteAll.h"
#include "album/Initialization.h"
#include "album/KeptAlbums.h"
#include "album/ParentSettings.h"
#include "album/StickersUsed.h"
#include "base/Assert.h"
#include "base/Log.h"
#include "session/CommandKeys.h"
#include "sound/SoundTable.h"
#include "ui/CommandRules.h"
#include "ui/HeldAnswer.h"

namespace {

void Emit(SessionEffects& out, SessionEffectKind kind, int32_t id = 0, int32_t value = 0) {
    SessionEffect effect;
    effect.kind = kind;
    effect.id = id;
    effect.value = value;
    out.push_back(effect);
}

} // namespace

void CSession::Feed(const SessionInput& input, SessionEffects& out) {
    switch (input.kind) {
    case SESSION_OPENED:
        m_ChoicePending = input.id != 0;
        return;
    case SESSION_ENTER:
        if (m_Phase != PLAY_STATE_TITLE)
            Emit(out, SESSION_SHOW_SCREEN, SESSION_SCREEN_PLAYING);
        else
            // Two or more children and none asked for: each starts their own album by their
            // picture.
            Emit(out, SESSION_SHOW_SCREEN,
                 m_ChoicePending ? SESSION_SCREEN_CHOICE : SESSION_SCREEN_TITLE);
        return;
    case SESSION_TITLE_SHOWN:
        FinishStart(out);
        return;
    case SESSION_PAINTED:
        if (m_Phase == PLAY_STATE_STARTING)
            m_Phase = PLAY_STATE_PLAYING;
        Emit(out, SESSION_FOCUS);
        return;
    case SESSION_CLOSE:
        Close(out);
        return;
    case SESSION_FRONT_GAINED:
    case SESSION_FRONT_LOST:
        Front(input.kind == SESSION_FRONT_GAINED, out);
        return;
    case SESSION_SIZE:
        Size(input.id != 0, out);
        return;
    case SESSION_KEY:
        Key(input, out);
        return;
    case SESSION_PRESS:
        Press(input.id, input.repeat, out);
        return;
    case SESSION_PRESS_SHOWN:
        PressShown(out);
        return;
    case SESSION_BUTTON:
        Command(input, out);
        return;
    case SESSION_ANSWER:
        Answer(input, out);
        return;
    case SESSION_SAVED:
        if (m_BringingBack) {
            BringBack(out);
            return;
        }
        if (input.id == 0 && input.value != 0)
            Emit(out, SESSION_TELL_NOT_SAVED);
        return;
    case SESSION_BRING_BACK: {
        m_Registry.Open();
        StickersUsed* stickersUsed = &m_Registry;
        ASSERT_VALID(stickersUsed, "WM_Messages", 1180);
        // What the page shows now is written first, so that it is kept aside with the rest.
        m_BringingBack = true;
        Emit(out, SESSION_SAVE_PAGE, 0, 0);
        return;
    }
    case SESSION_PAGE_TURNED:
        PageTurned(input.id != 0, out);
        return;
    case SESSION_PRINTED:
        Printed(input, out);
        return;
    case SESSION_PARENTS_CLOSED:
        m_ParentsOpen = false;
        // Printing may have been switched on or off: the print button shows it.
        Emit(out, SESSION_REDRAW_BUTTON, IDM_PRINT);
        Emit(out, SESSION_FOCUS);
        return;
    case SESSION_PARENTS_ASKED:
        // The adult has chosen the window already: no question first.
        if (m_Phase == PLAY_STATE_PLAYING && m_Asking == 0)
            Parents(false, out);
        return;
    case SESSION_POINTER_DOWN:
        // A press on the main window: the lit page label (id, the way's page under the
        // press, or -1) turns straight to the way's page.
        if (input.id >= 0 && m_Phase == PLAY_STATE_PLAYING && m_Asking == 0)
            PageChange(PAGE_STAY, input.id, out);
        else
            Emit(out, SESSION_CAPTURE);
        return;
    default:
        m_Play.Feed(input, out);
        return;
    }
}

void CSession::FinishStart(SessionEffects& out) {
    // The album is opened once the child has chosen it.
    if (m_StartFinished || m_ChoicePending)
        return;
    m_StartFinished = true;
    Emit(out, SESSION_READ_ALBUM);
}

void CSession::Start(int child, SessionEffects& out) {
    // The start button is gone once used, but a queued key could still ask again.
    if (m_Phase != PLAY_STATE_TITLE)
        return;
    if (m_ChoicePending) {
        Emit(out, SESSION_OPEN_CHOSEN, child);
        m_ChoicePending = false;
    }
    FinishStart(out);
    Emit(out, SESSION_LEAVE_TITLE);
    m_Phase = PLAY_STATE_STARTING;
}

void CSession::Close(SessionEffects& out) {
    // A second close (a quit key pressed twice, Alt+F4 during the ending screen) arrives
    // inside the first one's ending screen; the first one finishes the work.
    if (m_CloseStarted)
        return;
    m_CloseStarted = true;
    // A close that comes before the start has finished must still save a page it read.
    FinishStart(out);
    Emit(out, SESSION_DROP_HANGING, 0, 1);
    Ask(SESSION_ASK_ENDING, out);
}

void CSession::Front(bool gained, SessionEffects& out) {
    m_Active = gained;
    // Minimised by another program taking the front, the window must show again.
    if (gained) {
        m_Minimised = false;
        Emit(out, SESSION_RESTORE_WINDOW);
    } else {
        // The mouse belongs to another program now: the sticker must not hang hidden over
        // the frame when the album comes back.
        Emit(out, SESSION_LET_GO);
    }
    if (!m_Closing)
        Emit(out, gained ? SESSION_MUSIC_START : SESSION_MUSIC_STOP);
    Emit(out, SESSION_KEYBOARD_LOCK, 0, gained && !m_Closing);
}

void CSession::Size(bool minimised, SessionEffects& out) {
    // Minimised where no window manager takes the front away, the album keeps it: the music
    // stops as when the front goes, and comes back with the window.
    if (minimised == m_Minimised)
        return;
    m_Minimised = minimised;
    if (m_Closing)
        return;
    if (minimised)
        Emit(out, SESSION_MUSIC_STOP);
    else if (m_Active)
        Emit(out, SESSION_MUSIC_START);
}

void CSession::Key(const SessionInput& input, SessionEffects& out) {
    const unsigned key = static_cast<unsigned>(input.id);
    if (IsMuteKey(key, input.ctrl, input.shift, input.alt)) {
        Emit(out, SESSION_TOGGLE_MUTE);
        return;
    }
    if (m_Phase == PLAY_STATE_TITLE && (key == KEY_RETURN || key == KEY_SPACE))
        Emit(out, SESSION_POST_COMMAND, IDM_START);
    if (m_Phase != PLAY_STATE_PLAYING)
        return;
    const int id = CommandForKey(key);
    if (id == 0 || !CommandKeyAllowed(m_Settings, MayPrintAt(input.time), key, id))
        return;
    Press(id, input.repeat, out);
}

void CSession::Press(int id, bool repeat, SessionEffects& out) {
    // The look lasts by the face's timer, so the window draws, answers and plays on meanwhile.
    if (!m_Presses.Add(id, repeat))
        return;
    Emit(out, SESSION_SHOW_PUSHED, m_Presses.Showing(), 1);
    Emit(out, SESSION_PRESS_TIMER, 0, 1);
}

void CSession::PressShown(SessionEffects& out) {
    Emit(out, SESSION_PRESS_TIMER, 0, 0);
    const int id = m_Presses.Finish();
    if (id == 0)
        return;
    Emit(out, SESSION_SHOW_PUSHED, id, 0);
    Emit(out, SESSION_POST_COMMAND, id);
    if (m_Presses.Showing() == 0)
        return;
    Emit(out, SESSION_SHOW_PUSHED, m_Presses.Showing(), 1);
    Emit(out, SESSION_PRESS_TIMER, 0, 1);
}

void CSession::Command(const SessionInput& input, SessionEffects& out) {
    const int id = input.id;
    if (id == IDM_START) {
        Start(0, out);
    } else if (id >= IDM_CHILD1 && id <= IDM_CHILD_LAST) {
        Start(id - IDM_CHILD1, out);
    } else if (id == IDM_QUIT) {
        // A click where quitting asks for a hold is no quit (the button rests under it).
        if (m_Settings.quit != QUIT_BY_HOLD || input.held)
            Emit(out, SESSION_POST_CLOSE);
    } else if (id == IDM_PRINT) {
        Print(input.time, out);
    } else if (id == IDM_CLEARALL) {
        ClearAll(out);
    } else if (id == IDM_INFO) {
        if (input.held)
            Parents(true, out);
        else
            Info(out);
    } else if (id == IDM_PREVPAGE || id == IDM_NEXTPAGE) {
        PageChange(id == IDM_NEXTPAGE ? PAGE_NEXT : PAGE_PREVIOUS, -1, out);
    } else if (id >= IDM_SHEET1 && id <= IDM_SHEET8) {
        Sheet(id, out);
    } else if (id >= IDM_STICKERBTN1 && id <= IDM_STICKERBTN28) {
        StickerButton(input, out);
    }
}

void CSession::Ask(int screen, SessionEffects& out) {
    ++m_Asking;
    Emit(out, SESSION_ASK, screen);
}

void CSession::Answer(const SessionInput& input, SessionEffects& out) {
    // The adults' question is a window of its own, no picture screen.
    if (input.id != SESSION_ASK_GATE && m_Asking > 0)
        --m_Asking;
    switch (input.id) {
    case SESSION_ASK_ENDING:
        // The way back leaves the album as it was; anything else (the held way out, a
        // screen that could not be shown) ends it.
        if (input.value == HELD_ANSWER_SAFE) {
            m_CloseStarted = false;
            Emit(out, SESSION_FOCUS);
            return;
        }
        Emit(out, SESSION_SAVE_PAGE, 0, 0);
        m_Closing = true;
        Emit(out, SESSION_MUSIC_END);
        Emit(out, SESSION_END);
        return;
    case SESSION_ASK_CLEAR_ALL:
        // Only the held yes empties the album.
        if (input.value == HELD_ANSWER_YES)
            Cleared(out);
        return;
    case SESSION_ASK_HINT:
        m_Options.m_ShowNewStickerHint = 0;
        m_Options.SaveOptions();
        return;
    case SESSION_ASK_GATE:
        if (input.value != 1) {
            Emit(out, SESSION_FOCUS);
            return;
        }
        m_ParentsOpen = true;
        Emit(out, SESSION_OPEN_PARENTS);
        return;
    default:
        Emit(out, SESSION_FOCUS);
        return;
    }
}

bool CSession::MayPrintAt(uint32_t now) const {
    return ::MayPrintAt(m_Settings, m_Printed, m_LastPrint, now);
}

HoldRule CSession::RuleFor(int id, uint32_t now) const {
    return CommandRule(id, m_Settings, MayPrintAt(now));
}

void CSession::Print(uint32_t now, SessionEffects& out) {
    WriteLog("IDM_PRINT  %i", IDM_PRINT);
    // Printing off, or too soon after the last print: the button rests.
    if (!MayPrintAt(now)) {
        WriteLog("IDM_PRINT not now");
        Emit(out, SESSION_FOCUS);
        return;
    }
    Emit(out, SESSION_DROP_HANGING, 0, 1);
    Emit(out, SESSION_SAVE_PAGE, 0, 1);
    Emit(out, SESSION_PRINT);
}

void CSession::Printed(const SessionInput& input, SessionEffects& out) {
    // Only a page printed starts the gap: a cancelled dialog lets the next press print.
    if (input.id != 0) {
        m_Printed = true;
        m_LastPrint = input.time;
    }
    if (input.value != 0)
        Emit(out, SESSION_NO_PRINTER);
    WriteLog("IDM_PRINT end");
}

void CSession::ClearAll(SessionEffects& out) {
    m_Registry.Open();
    // The album's assertion list names these checks by the unit and line it documents.
    StickersUsed* stickersUsed = &m_Registry;
    ASSERT_VALID(stickersUsed, "WM_Messages", 113);
    Emit(out, SESSION_DROP_HANGING, 0, 1);
    if (m_Registry.GetStickersLeft() == NUMBEROFSTICKERGRAPHICS) {
        Emit(out, SESSION_FOCUS);
        return;
    }
    Ask(SESSION_ASK_CLEAR_ALL, out);
}

void CSession::Cleared(SessionEffects& out) {
    Emit(out, SESSION_SOUND, SOUND_CLEAR);
    Emit(out, SESSION_REMOVE_SPRITES);
    DeleteAll deleteAll;
    ASSERT_VALID(&deleteAll, "WM_Messages", 188);
    const bool saved = ClearAlbum(deleteAll, m_Registry, m_Pages);
    Emit(out, SESSION_SHOW_AFRESH);
    if (!saved)
        Emit(out, SESSION_TELL_NOT_SAVED);
    Emit(out, SESSION_FOCUS);
}

void CSession::BringBack(SessionEffects& out) {
    m_BringingBack = false;
    Emit(out, SESSION_REMOVE_SPRITES);
    m_BroughtBack = RestoreBeforeClearAll(m_Registry, m_Pages);
    Emit(out, SESSION_SHOW_AFRESH);
}

void CSession::Info(SessionEffects& out) {
    WriteLog("IDM_INFO ");
    Emit(out, SESSION_DROP_HANGING, 0, 1);
    Emit(out, SESSION_SAVE_PAGE, 0, 1);
    Ask(SESSION_ASK_INFO, out);
}

void CSession::Parents(bool askFirst, SessionEffects& out) {
    if (m_ParentsOpen || m_Closing)
        return;
    WriteLog("OnParents");
    Emit(out, SESSION_DROP_HANGING, 0, 1);
    if (askFirst) {
        Emit(out, SESSION_ASK, SESSION_ASK_GATE);
        return;
    }
    m_ParentsOpen = true;
    Emit(out, SESSION_OPEN_PARENTS);
}

void CSession::PageChange(int direction, int page, SessionEffects& out) {
    Emit(out, SESSION_DROP_HANGING, 0, 1);
    m_Registry.Open();
    m_LeftBeforeTurn = m_Registry.GetStickersLeft();
    if (page >= 0)
        Emit(out, SESSION_TURN_TO, page);
    else
        Emit(out, SESSION_CHANGE_PAGE, direction);
}

void CSession::PageTurned(bool saved, SessionEffects& out) {
    // A page file copied in while the album ran brings stickers the registry did not count:
    // their buttons and the counter show them used now.
    if (m_Registry.GetStickersLeft() != m_LeftBeforeTurn)
        Emit(out, SESSION_SHOW_COUNT);
    if (!saved)
        Emit(out, SESSION_TELL_NOT_SAVED);
    Emit(out, SESSION_WAY_PAGE_SHOWN);
    Emit(out, SESSION_FOCUS);
}

void CSession::Sheet(int id, SessionEffects& out) {
    if (id == m_Sheet) {
        Emit(out, SESSION_FOCUS);
        return;
    }
    Emit(out, SESSION_DROP_HANGING, 0, 1);
    Emit(out, SESSION_SOUND, SOUND_SELECT);
    Emit(out, SESSION_SHEET_TAB_UP, m_Sheet);
    m_Sheet = id;
    Emit(out, SESSION_SHOW_SHEET, id);
    Emit(out, SESSION_RELEASE_PICK);
    Emit(out, SESSION_REDRAW_STICKERS);
    Emit(out, SESSION_FOCUS);
}

void CSession::StickerButton(const SessionInput& input, SessionEffects& out) {
    m_Registry.Open();
    StickersUsed* stickersUsed = &m_Registry;
    ASSERT_VALID(stickersUsed, "WM_Messages", 527);
    const int index = StickerIndexFor(m_Sheet, input.id);
    // A used sticker takes nothing; while a question waits nothing is taken from the sheets.
    if (m_Registry.GetStickerUsed(index) != SU_NOT_USED || m_Asking > 0)
        return;
    // A new pick replaces a sticker still hanging on the mouse; its button pops up below.
    Emit(out, SESSION_DROP_HANGING, 0, 0);
    Emit(out, SESSION_PICK, input.id);
    Emit(out, SESSION_SOUND, SOUND_PEEL);
    if (m_Options.m_ShowNewStickerHint)
        Ask(SESSION_ASK_HINT, out);
    SessionEffect take;
    take.kind = SESSION_TAKE;
    take.id = index;
    take.value = input.repeat;
    // The pick's own time, before the hint can take any.
    take.time = input.time;
    out.push_back(take);
    Emit(out, SESSION_FOCUS);
}
