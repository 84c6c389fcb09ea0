#include "session/PagePlay.h"

#include "album/Catalogue.h"
#include "album/FilledPages.h"
#include "album/StickersUsed.h"
#include "base/Assert.h"
#include "base/Log.h"
#include "page/AnimDoc.h"
#include "page/PageView.h"
#include "page/Stick.h"
#include "page/StickerOverPosition.h"
#include "render/Sprite.h"
#include "sound/SoundTable.h"

#include <algorithm>

namespace {

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
    return std::min(std::max(value, low), high);
}

// The snap reads the hanging sticker from a page view; this one is the play's carry.
class CHangingSticker : public CPageView {
  public:
    explicit CHangingSticker(const CarryState& carry) : m_Carry(carry) {}
    int NewBackground(void*, CImage24*) override { return 0; }
    void OnSpriteAdded(CSprite*) override {}
    bool IsDragging() const override { return m_Carry.dragging; }
    CSprite* GetCapturedSprite() const override { return m_Carry.sprite; }
    CUpdateRectTarget* GetUpdateTarget() override { return nullptr; }

  private:
    const CarryState& m_Carry;
};

} // namespace

CarryAction CPagePlay::CCarryState::Step(const CarryInput& input) {
    const CarryStep step = NextCarry(m_State, input);
    m_State = step.state;
    return step.action;
}

void CPagePlay::Add(SessionEffects& out, SessionEffectKind kind, int32_t id, int32_t value,
                    const Rect& rect) {
    SessionEffect effect;
    effect.kind = kind;
    effect.id = id;
    effect.value = value;
    effect.rect = rect;
    out.push_back(effect);
}

CPagePlay::CPagePlay() = default;
CPagePlay::~CPagePlay() = default;

void CPagePlay::SetPage(CAnimDoc* document, StickersUsed* registry) {
    m_Document = document;
    m_Registry = registry;
}

void CPagePlay::Feed(const SessionInput& input, SessionEffects& out) {
    const CarryInput pointer{CARRY_MOVE, input.time, input.x, input.y};
    switch (input.kind) {
    case SESSION_PAGE_PICKED:
        Picked(input.id, out);
        break;
    case SESSION_PAGE_RELEASED:
        FeedCarry(CarryInput{CARRY_BUTTON_RELEASED}, out);
        break;
    case SESSION_CLICK_RULE:
        // A small hand shakes more than the system allows for.
        m_ClickRule =
            ChildDoubleClick(DoubleClickRule{static_cast<uint32_t>(input.id), input.x, input.y});
        break;
    case SESSION_PAGE_TAKE:
        Take(input, out);
        break;
    case SESSION_POINTER_DOWN:
        FeedCarry(CarryInput{CARRY_PRESS, input.time, input.x, input.y}, out);
        break;
    case SESSION_POINTER_UP:
        FeedCarry(CarryInput{CARRY_RELEASE, input.time, input.x, input.y}, out);
        break;
    case SESSION_POINTER_MOVE:
        FeedCarry(pointer, out);
        break;
    case SESSION_RIGHT_DOWN:
        if (!Carry().dragging)
            break;
        WriteLog("OnRButtonDown: ReleaseCapture");
        FeedCarry(CarryInput{CARRY_RIGHT_PRESS, input.time}, out);
        break;
    case SESSION_POINTER_LOST:
        if (!Carry().dragging)
            break;
        WriteLog("CAnimView::OnCaptureLost: the sticker goes back to its sheet");
        FeedCarry(CarryInput{CARRY_CAPTURE_LOST, input.time}, out);
        break;
    case SESSION_PAGE_INTERRUPT:
        Interrupt(static_cast<CarryEvent>(input.id), input.time, out);
        break;
    case SESSION_FRONT_LOST:
        Interrupt(CARRY_DEACTIVATE, input.time, out);
        break;
    case SESSION_TIME:
        Tick(input.time, out);
        break;
    case SESSION_PAGE_TURN:
        Turned(input.id, input.time, out);
        break;
    case SESSION_CUES_END:
        StopCues(input.time, out);
        break;
    case SESSION_PAGE_CLEARED:
        Clear(input.time, out);
        break;
    case SESSION_SPRITE_DELETED:
        FeedCarry(CarryInput{CARRY_SPRITE_DELETED, 0, 0, 0, input.sprite}, out);
        break;
    case SESSION_QUESTION_SHOWN:
        m_QuestionOpen = input.repeat;
        break;
    case SESSION_CLOCK:
        m_Now = input.time;
        break;
    case SESSION_STAR_READY:
        StarReady(input, out);
        break;
    default:
        break;
    }
}

void CPagePlay::FeedCarry(const CarryInput& input, SessionEffects& out) {
    const int32_t wasPicked = Carry().button;
    switch (m_Carry.Step(input)) {
    case CARRY_TAKE:
        Hang(input.x, input.y, out);
        break;
    case CARRY_FOLLOW:
        Follow(input.x, input.y, Carry().mode == CARRY_DOUBLE_CLICK, out);
        break;
    case CARRY_DROP:
        Drop(input, out);
        break;
    case CARRY_PUT_BACK:
        Abandon(true, out);
        break;
    case CARRY_GIVE_WAY:
        Abandon(false, out);
        break;
    case CARRY_FLY_BACK:
        FlyBack(input.time, out);
        break;
    case CARRY_FLY_ON:
        MoveFlight(input.time, out);
        break;
    case CARRY_LAND:
        Land(out);
        break;
    case CARRY_END_DRAG:
        EndDrag(out);
        break;
    case CARRY_POP_UP:
        Add(out, SESSION_BUTTON_POP_UP, wasPicked);
        break;
    case CARRY_DO_NOTHING:
        break;
    }
}

int32_t CPagePlay::PickedSticker() const {
    // The sticker taken is the one its button shows (the shell makes it so at the pick).
    if (Carry().button == CARRY_NO_BUTTON || Carry().sprite == nullptr)
        return -1;
    return Carry().sprite->GetGraphicIndex();
}

void CPagePlay::Picked(int32_t button, SessionEffects& out) {
    CarryInput picked{CARRY_BUTTON_PICKED};
    picked.button = button;
    FeedCarry(picked, out);
    // A sticker taken from its sheet: the way to the last one's page goes out.
    if (!m_Way.IsLit())
        return;
    m_Way.StickerTaken();
    Add(out, SESSION_WAY_REDRAW);
}

void CPagePlay::Turned(int32_t page, uint32_t time, SessionEffects& out) {
    StopCues(time, out);
    // The way may end on the page shown, and the marks are this page's.
    m_Way.PageShown(page);
    Add(out, SESSION_WAY_REDRAW);
    Add(out, SESSION_MARKS_REDRAW);
}

void CPagePlay::Take(const SessionInput& input, SessionEffects& out) {
    if (input.sprite == nullptr)
        return;
    FeedCarry(CarryInput{CARRY_NEW_PICK, input.time}, out);
    CarryInput pick{input.repeat ? CARRY_PICK_HELD : CARRY_PICK_CLICK, input.time, input.x, input.y,
                    input.sprite};
    pick.doubleClick = m_ClickRule;
    FeedCarry(pick, out);
}

void CPagePlay::Hang(int32_t x, int32_t y, SessionEffects& out) {
    CSprite* sprite = Carry().sprite;
    Add(out, SESSION_PAGE_CAPTURE);
    sprite->SetPosition(x - sprite->GetWidth() / 2, y - sprite->GetHeight() / 2);
    m_GrabX = x - sprite->GetX();
    m_GrabY = y - sprite->GetY();
}

void CPagePlay::Follow(int32_t x, int32_t y, bool loose, SessionEffects& out) {
    if (!Carry().dragging || Carry().sprite == nullptr)
        return;
    Carry().sprite->SetPosition(x - m_GrabX, y - m_GrabY);
    // Right after a click on its button the pointer stays where it is, so that the second
    // press of a double-click lands where the first one did.
    if (!loose && (x < 0 || x > PAGE_WIDTH || y < 0 || y > PAGE_HEIGHT)) {
        const int32_t px = Clamp(x, 0, PAGE_WIDTH), py = Clamp(y, 0, PAGE_HEIGHT);
        Add(out, SESSION_POINTER_TO, 0, 0, MakeRect(px, py, px, py));
    }
    Add(out, SESSION_POINTER_KEEP);
    ShowHomeCue(out);
}

void CPagePlay::Drop(const CarryInput& input, SessionEffects& out) {
    // A finger that taps somewhere new brings no moves before it: the sticker is dropped
    // where the press is.
    if (Carry().dragging && Carry().sprite != nullptr)
        Carry().sprite->SetPosition(input.x - m_GrabX, input.y - m_GrabY);
    CHangingSticker hanging(Carry());
    const auto owner = std::make_unique<StickerOverPosition>(&hanging, m_Document);
    StickerOverPosition* stickerPosition = owner.get();
    ASSERT_VALID(stickerPosition, "AnimView", 552);
    // A page whose background did not load is never saved, so it takes no sticker; nor does
    // a page behind an open question.
    const bool pageTakesStickers =
        (m_Document == nullptr || m_Document->IsPageSetUp()) && !m_QuestionOpen;
    if (!pageTakesStickers || stickerPosition->SnapToHome() != 1) {
        FeedCarry(CarryInput{CARRY_MISSED, m_Now}, out);
        return;
    }
    // Read before the drag's end forgets the sprite.
    const int32_t index = PickedSticker();
    CSprite* stuck = Carry().sprite;
    FeedCarry(CarryInput{CARRY_LET_GO}, out);
    StickersUsed* stickersUsed = m_Registry;
    ASSERT_VALID(stickersUsed, "AnimView", 574);
    if (StickOnDisk(m_Document, stickersUsed, stuck, index)) {
        // Heard only once the disk holds the sticker: an undone stick makes no sound.
        Add(out, SESSION_SOUND, SOUND_STICK);
        Add(out, SESSION_STICKER_STUCK);
        CelebrateIfFilled(index, stuck, m_Now, out);
    } else {
        // The screen never shows what the disk does not hold: back to its sheet, shown so
        // before the parent is told.
        FeedCarry(CarryInput{CARRY_BUTTON_RELEASED}, out);
        Add(out, SESSION_PAGE_UPDATE);
        Add(out, SESSION_TELL_NOT_SAVED);
    }
    Add(out, SESSION_PAGE_UPDATE);
}

void CPagePlay::RemoveWithRedraw(CSprite* sprite) {
    if (sprite == nullptr)
        return;
    Rect r;
    sprite->GetRect(&r);
    sprite->RequestRedraw(r);
    if (m_Document != nullptr && m_Document->GetSprites().Remove(sprite) != nullptr)
        delete sprite;
}

void CPagePlay::Abandon(bool releaseButton, SessionEffects& out) {
    RemoveWithRedraw(Carry().sprite);
    FeedCarry(CarryInput{CARRY_LET_GO}, out);
    Add(out, SESSION_POINTER_ARROW);
    if (releaseButton)
        FeedCarry(CarryInput{CARRY_BUTTON_RELEASED}, out);
}

void CPagePlay::EndDrag(SessionEffects& out) {
    // The carry has let go of the drag already: giving up the capture reports a lost
    // capture, which finds no drag left to end.
    Add(out, SESSION_PAGE_LET_GO);
    HideHomeCue(out);
}

void CPagePlay::Interrupt(CarryEvent event, uint32_t time, SessionEffects& out) {
    FeedCarry(CarryInput{event, time}, out);
    // Nothing of the album stays above another program: the star lands at once.
    if (event == CARRY_DEACTIVATE && !m_StarLanded) {
        m_SparkleElapsed = STAR_SHINE_MS + STAR_FLIGHT_MS;
        MoveStar(out);
    }
}

void CPagePlay::Clear(uint32_t time, SessionEffects& out) {
    StopCues(time, out);
    if (m_Document == nullptr)
        return;
    CSpriteList& sprites = m_Document->GetSprites();
    while (sprites.GetCount() > 0) {
        CSprite* front = sprites.Front();
        if (front == nullptr)
            break;
        if (front == Carry().sprite)
            FeedCarry(CarryInput{CARRY_SPRITE_DELETED, 0, 0, 0, front}, out);
        RemoveWithRedraw(front);
    }
}
