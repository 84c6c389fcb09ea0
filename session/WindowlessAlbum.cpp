/*
 * Runs the album on fed inputs alone, with no window or timer of its own. Pointer input on the
 * page goes to m_Port and time input drives the two timers; other input goes through Run to
 * m_Session, whose effects CarryOut performs on the document, registry and port or hands to the
 * caller. An effect's follow-up input either runs at once, nested in the effect, or waits in
 * m_Queue, which Feed empties before returning. Screen changes just set m_Changed, so one Feed
 * adds at most one draw of its own, at the end.
 */
#include "session/WindowlessAlbum.h"

#include "album/Catalogue.h"
#include "album/Children.h"
#include "album/Reconcile.h"
#include "files/FileManager.h"
#include "render/Sprite.h"

namespace {

SessionInput At(SessionInputKind kind, uint32_t time, int32_t id = 0, int32_t value = 0) {
    SessionInput input = SessionInputOf(kind, id, value);
    input.time = time;
    return input;
}

// Takes album coordinates. The left and top edges belong to the page, the right and bottom do not:
// x == PAGE_LEFT + PAGE_WIDTH is already off it.
bool OnPage(int32_t x, int32_t y) {
    return x >= PAGE_LEFT && x < PAGE_LEFT + PAGE_WIDTH && y >= PAGE_TOP &&
           y < PAGE_TOP + PAGE_HEIGHT;
}

} // namespace

// The registry gets its file name here but is not opened until the session asks for
// SESSION_READ_ALBUM. The document needs its page count, view and registry by then.
CWindowlessAlbum::CWindowlessAlbum(const ParentSettings& settings) : m_Settings(settings) {
    m_Options.Open(CFileManager::GetAlbumDirectory());
    m_Registry.SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
    m_Document.Pages().SetCount(CountAlbumPages(CFileManager::GetStartDirectory()));
    m_Document.SetView(this);
    m_Document.SetRegistry(&m_Registry);
    m_Play.SetPage(&m_Document, &m_Registry);
}

CWindowlessAlbum::~CWindowlessAlbum() = default;

// The order matters, and so does the separate Feed for each step: the SESSION_PAINTED that answers
// a shown screen is run before the next step begins.
void CWindowlessAlbum::Start(SessionEffects& handedOn) {
    // Two children or more, and none asked for: the title lets each choose.
    const bool choose =
        LoadChildren(CFileManager::MakeFullPath(ParentSettings::FILE_NAME)).size() >= 2;
    Feed(At(SESSION_OPENED, m_Now, choose ? 1 : 0), handedOn);
    Feed(At(SESSION_ENTER, m_Now), handedOn);
    Feed(At(SESSION_TITLE_SHOWN, m_Now), handedOn);
    Feed(At(SESSION_FRONT_GAINED, m_Now), handedOn);
}

// m_HandedOn points at the caller's list for the length of this call. CarryOut uses it without a
// null check, so effects must be carried out from within Feed.
void CWindowlessAlbum::Feed(const SessionInput& input, SessionEffects& handedOn) {
    m_HandedOn = &handedOn;
    m_Changed = false;
    m_Now = input.time;
    switch (input.kind) {
    case SESSION_POINTER_DOWN:
    case SESSION_POINTER_UP:
    case SESSION_POINTER_MOVE:
    case SESSION_RIGHT_DOWN:
        Pointer(input);
        break;
    case SESSION_TIME:
        Time(input.time);
        break;
    default:
        Run(input);
        break;
    }
    while (!m_Queue.empty()) {
        // Copied before the pop, which destroys the front element. Run may append further inputs,
        // so the loop tests the queue afresh each time.
        const SessionInput next = m_Queue.front();
        m_Queue.pop_front();
        Run(next);
    }
    if (m_Changed)
        HandOn(SESSION_DRAW);
    m_HandedOn = nullptr;
}

// The list is local because CarryOut may call Run again: the nested input's effects are then
// carried out in full before the rest of this list.
void CWindowlessAlbum::Run(const SessionInput& input) {
    SessionEffects effects;
    m_Session.Feed(input, effects);
    for (const SessionEffect& effect : effects)
        CarryOut(effect);
}

// Position and button state are recorded wherever the pointer is, since Take later hangs a sticker
// at m_X, m_Y and asks whether the button is still down.
void CWindowlessAlbum::Pointer(const SessionInput& input) {
    m_X = input.x;
    m_Y = input.y;
    if (input.kind == SESSION_POINTER_DOWN)
        m_Down = true;
    else if (input.kind == SESSION_POINTER_UP)
        m_Down = false;
    const bool playing = m_Session.Phase() == PLAY_STATE_PLAYING;
    // The page window has what falls on it, and all of it while a sticker hangs there.
    const bool page = playing && (m_PageHasPointer || OnPage(input.x, input.y));
    // Page coordinates for the port. While the page holds the pointer they may be negative or
    // beyond the page's size.
    const int32_t x = input.x - PAGE_LEFT, y = input.y - PAGE_TOP;
    switch (input.kind) {
    case SESSION_POINTER_DOWN:
        if (page) {
            m_Port.PointerDown(x, y, input.time, input.time, m_Session.Asking());
            return;
        }
        {
            SessionInput press = input;
            // A press off the page goes to the session, with the page that the way finds at that
            // place, or -1 when not playing. Releases, moves and right presses off the page go no
            // further.
            press.id = playing ? m_Play.Way().PageForPress(input.x, input.y) : -1;
            Run(press);
        }
        return;
    case SESSION_POINTER_UP:
        if (page)
            m_Port.PointerUp(x, y, input.time, input.time, m_Session.Asking());
        return;
    case SESSION_POINTER_MOVE:
        if (page)
            m_Port.PointerMove(x, y, input.time);
        return;
    default:
        if (page)
            m_Port.RightDown(x, y, input.time);
        return;
    }
}

void CWindowlessAlbum::Time(uint32_t now) {
    if (m_CueTimer)
        m_Port.Tick(now);
    // The signed difference survives the clock's wrap: a press at 0xFFFFFFF0 is due at 0x6D, so
    // 0xFFFFFFF8 gives -117 and waits, while 0x70 gives 3 and fires.
    if (m_PressTimer && static_cast<int32_t>(now - m_PressDue) >= 0) {
        // Cleared before Run, because the session may start the timer again in answer and that
        // must not be undone.
        m_PressTimer = false;
        Run(At(SESSION_PRESS_SHOWN, now));
    }
}

void CWindowlessAlbum::HandOn(SessionEffectKind kind, int32_t id, int32_t value) {
    SessionEffect effect;
    effect.kind = kind;
    effect.id = id;
    effect.value = value;
    effect.time = m_Now;
    if (m_HandedOn != nullptr)
        m_HandedOn->push_back(effect);
}

// The sticker hangs at the last recorded pointer position, turned into page coordinates. index
// must be a valid place in StickerSpriteFileNames.
void CWindowlessAlbum::Take(int32_t index, bool pulledOut, uint32_t pickTime) {
    const int32_t x = m_X - PAGE_LEFT, y = m_Y - PAGE_TOP;
    CSprite* sprite = m_Document.CreateSprite(StickerSpriteFileNames[static_cast<size_t>(index)],
                                              index, x, y);
    // A sticker whose picture cannot be read cannot hang on the pointer.
    if (sprite == nullptr) {
        m_Port.Released();
        return;
    }
    // A sticker pulled out counts as such only while the button is still down; if it was released
    // meanwhile, it is taken as a plain pick.
    m_Port.Take(x, y, sprite, pulledOut && m_Down, pickTime, DoubleClickRule{});
}

void CWindowlessAlbum::CarryOut(const SessionEffect& effect) {
    switch (effect.kind) {
    case SESSION_SHOW_SCREEN:
        // Shown at once: the screen is painted as soon as it is drawn.
        m_Changed = true;
        m_HandedOn->push_back(effect);
        // Queued, not run, so that the session's remaining effects are carried out before it hears
        // of the painting.
        m_Queue.push_back(At(SESSION_PAINTED, m_Now));
        return;
    case SESSION_LEAVE_TITLE:
        // The playing screen is made, then entered.
        m_Queue.push_back(At(SESSION_ENTER, m_Now));
        return;
    case SESSION_OPEN_CHOSEN:
        // The folders are asked for again, as the chosen child's may differ from those the
        // constructor opened.
        m_Options.Open(CFileManager::GetAlbumDirectory());
        m_Registry.SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
        return;
    case SESSION_READ_ALBUM: {
        m_Registry.Open();
        // The pages are what the album keeps: the registry is made to agree with them.
        const bool saved = ReconcileAlbum(m_Registry, m_Document.Pages()).allWritten;
        // Comes after the reconciling, so that the background and the stickers loaded next are
        // those of the agreed current page.
        m_Document.SetupPage(nullptr, PageBackgroundFileNames[static_cast<size_t>(
                                          m_Document.Pages().Current())],
                             PageCornerRecords.data());
        m_Document.LoadPage();
        if (!saved)
            HandOn(SESSION_TELL_NOT_SAVED);
        return;
    }
    case SESSION_DROP_HANGING:
        m_Port.Interrupt(effect.value != 0 ? CARRY_COMMAND : CARRY_NEW_PICK, m_Now);
        return;
    case SESSION_LET_GO:
        m_Port.Interrupt(CARRY_DEACTIVATE, m_Now);
        return;
    case SESSION_SAVE_PAGE:
        // The page is saved first and the outcome goes back as the id, with the effect's own value
        // returned unchanged. The session has its answer before the next effect in the list.
        Run(At(SESSION_SAVED, m_Now, m_Document.ChangePage(PAGE_STAY), effect.value));
        return;
    case SESSION_CHANGE_PAGE:
        Run(At(SESSION_PAGE_TURNED, m_Now, m_Document.ChangePage(effect.id)));
        m_Changed = true;
        return;
    case SESSION_TURN_TO:
        Run(At(SESSION_PAGE_TURNED, m_Now, m_Document.TurnTo(effect.id)));
        m_Changed = true;
        return;
    case SESSION_REMOVE_SPRITES:
        m_Port.Cleared(m_Now);
        return;
    case SESSION_SHOW_AFRESH:
        m_Document.ReloadPage();
        m_Changed = true;
        return;
    case SESSION_WAY_PAGE_SHOWN:
        m_Port.PageTurned(m_Document.Pages().Current(), m_Now);
        return;
    case SESSION_PICK:
        m_Port.Picked(effect.id);
        return;
    case SESSION_RELEASE_PICK:
        m_Port.Released();
        return;
    case SESSION_TAKE:
        Take(effect.id, effect.value != 0, effect.time);
        return;
    case SESSION_POST_COMMAND:
        m_Queue.push_back(At(SESSION_BUTTON, m_Now, effect.id));
        return;
    case SESSION_POST_CLOSE:
        m_Queue.push_back(At(SESSION_CLOSE, m_Now));
        return;
    case SESSION_PRESS_TIMER:
        // A value of zero stops the timer, and the due time is then not looked at. Started at
        // 1000, it is due at 1125: a time input of 1124 waits, one of 1130 fires.
        m_PressTimer = effect.value != 0;
        m_PressDue = m_Now + WINDOWLESS_PRESS_SHOW_MS;
        return;
    case SESSION_SHOW_PUSHED:
    case SESSION_SHOW_COUNT:
    case SESSION_SHEET_TAB_UP:
    case SESSION_SHOW_SHEET:
    case SESSION_REDRAW_STICKERS:
    case SESSION_REDRAW_BUTTON:
        m_Changed = true;
        return;
    case SESSION_FOCUS:
    case SESSION_CAPTURE:
    case SESSION_KEYBOARD_LOCK:
    case SESSION_RESTORE_WINDOW:
    case SESSION_COMMIT:
        // Nothing to do without windows; writes here last once written.
        return;
    case SESSION_DRAW:
    case SESSION_SOUND:
    case SESSION_MUSIC_START:
    case SESSION_MUSIC_STOP:
    case SESSION_MUSIC_LEVEL:
    case SESSION_MUSIC_END:
    case SESSION_ASK:
    case SESSION_PRINT:
    case SESSION_OPEN_PARENTS:
    case SESSION_POINTER_SHOWN:
    case SESSION_TELL_NOT_SAVED:
    case SESSION_END:
    case SESSION_TOGGLE_MUTE:
    case SESSION_NO_PRINTER:
        m_HandedOn->push_back(effect);
        return;
    default:
        // The page's own effects, answered when the session handed an input to the play.
        CarryOutPageEffect(effect, m_Play, *this, m_Port);
        return;
    }
}

// From here until LetGo, Pointer sends all pointer input during play to the port, even from
// outside the page.
void CWindowlessAlbum::Capture() {
    m_PageHasPointer = true;
    HandOn(SESSION_POINTER_SHOWN, 0, 0);
}

void CWindowlessAlbum::LetGo() {
    m_PageHasPointer = false;
    HandOn(SESSION_POINTER_SHOWN, 0, 1);
}

void CWindowlessAlbum::ShowArrow() {
    HandOn(SESSION_POINTER_SHOWN, 0, 1);
}

// The reverse of the shift in Pointer. The place is just remembered for Take; nothing is handed on
// to the caller.
void CWindowlessAlbum::PointerTo(int32_t x, int32_t y) {
    m_X = x + PAGE_LEFT;
    m_Y = y + PAGE_TOP;
}

// The picture is loaded for its measurements and dropped on return; the caller draws the star from
// the rectangle in Shown.
bool CWindowlessAlbum::ShowStar(CuePoint* size) {
    CImage24 star;
    const bool made = LoadPageStar(&star);
    *size = CuePoint{star.GetWidth(), star.GetHeight()};
    return made;
}

void CWindowlessAlbum::PlaceFlight(const Rect& album) {
    m_Flight = album;
    m_Changed = true;
}

void CWindowlessAlbum::HideFlight() {
    m_Flight = Rect{};
    m_Changed = true;
}

void CWindowlessAlbum::PlaceStar(const Rect& album) {
    m_Star = album;
    m_Changed = true;
}

void CWindowlessAlbum::HideStar() {
    m_Star = Rect{};
    m_Changed = true;
}

// The flight rectangle is filled in only while the session reports a flying sticker, whereas the
// star's is always copied and is Rect{} when hidden.
AlbumShown CWindowlessAlbum::Shown() const {
    AlbumShown shown = m_Session.Shown();
    // The flying sticker and the star are where this face last placed them.
    if (shown.flyingSticker >= 0)
        shown.flight = m_Flight;
    shown.star = m_Star;
    return shown;
}
