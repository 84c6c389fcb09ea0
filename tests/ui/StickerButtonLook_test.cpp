/*
 * Plays one scripted mouse session through FeedStickerButton and checks the button's look, its
 * tracking flag and the window calls after each step. State and tracking are two ints owned by the
 * test and shared by reference with CRecordedButton, so a leave fed back from inside a call
 * changes the same values. They carry over from row to row, which makes the order of the rows part
 * of the test.
 */
#include <gtest/gtest.h>

#include "render/TileChoice.h"
#include "ui/StickerButtonLook.h"

#include <string>
#include <vector>

namespace {

// The button's window as a list of what it was asked; its leave notice comes back at once,
// as the system's SendMessage brings it.
class CRecordedButton : public CStickerButtonWindow {
  public:
    CRecordedButton(int& state, int& tracking) : m_State(state), m_Tracking(tracking) {}
    // Runs inside an outer FeedStickerButton call and feeds the leave event back in, so state and
    // tracking may already differ when it returns to that call.
    void LeaveNow() override {
        asked.push_back("leave");
        StickerButtonSeen seen;
        seen.event = STICKER_BUTTON_LEAVE;
        FeedStickerButton(m_State, m_Tracking, seen, *this);
    }
    bool TrackLeave() override {
        asked.push_back("track");
        return true;
    }
    void Invalidate() override { asked.push_back("repaint"); }
    void TellPulledOut() override { asked.push_back("pulled out"); }
    std::vector<std::string> asked;

  private:
    int& m_State;
    int& m_Tracking;
};

StickerButtonSeen Seen(StickerButtonEvent event, bool inside, bool leftHeld, bool captured) {
    StickerButtonSeen seen;
    seen.event = event;
    seen.inside = inside;
    seen.leftHeld = leftHeld;
    seen.captured = captured;
    return seen;
}

using Asked = std::vector<std::string>;

TEST(StickerButtonLook, FollowsTheMouseAndTakesAStickerPulledOutOncePerPress) {
    int state = FACE_STATE_UP, tracking = 0;
    CRecordedButton button(state, tracking);
    struct Step {
        const char* what;
        StickerButtonSeen seen;
        int state, tracking;
        Asked asked;
    };
    // One press gives one sticker: pulling out while pressed ends in FACE_STATE_CHOSEN with
    // "pulled out", and the next move outside drops to FACE_STATE_UP without a second notice. Rows
    // for press and release expect no window calls, and a press leaves tracking as it was, here 1
    // or 0.
    const Step steps[] = {
        {"enter",
         Seen(STICKER_BUTTON_MOVE, true, false, false),
         FACE_STATE_OVER,
         1,
         {"track", "repaint"}},
        {"move inside", Seen(STICKER_BUTTON_MOVE, true, false, false), FACE_STATE_OVER, 1, {}},
        {"press", Seen(STICKER_BUTTON_DOWN, true, true, true), FACE_STATE_PRESSED, 1, {}},
        {"pull out",
         Seen(STICKER_BUTTON_MOVE, false, true, true),
         FACE_STATE_CHOSEN,
         0,
         {"leave", "repaint", "pulled out"}},
        {"further out",
         Seen(STICKER_BUTTON_MOVE, false, true, true),
         FACE_STATE_UP,
         0,
         {"leave", "repaint"}},
        {"back in held",
         Seen(STICKER_BUTTON_MOVE, true, true, true),
         FACE_STATE_PRESSED,
         1,
         {"track", "repaint"}},
        {"release inside", Seen(STICKER_BUTTON_UP, true, false, false), FACE_STATE_CHOSEN, 1, {}},
        {"left", Seen(STICKER_BUTTON_LEAVE, false, false, false), FACE_STATE_UP, 0, {"repaint"}},
        {"press again", Seen(STICKER_BUTTON_DOWN, true, true, true), FACE_STATE_PRESSED, 0, {}},
        {"release outside", Seen(STICKER_BUTTON_UP, false, false, false), FACE_STATE_UP, 0, {}},
        // Out with the button held but the mouse not captured: no sticker is taken.
        {"press", Seen(STICKER_BUTTON_DOWN, true, true, true), FACE_STATE_PRESSED, 0, {}},
        {"out uncaptured",
         Seen(STICKER_BUTTON_MOVE, false, true, false),
         FACE_STATE_UP,
         0,
         {"leave", "repaint"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The list grows with each call, so it is emptied to hold this step's requests alone.
        button.asked.clear();
        FeedStickerButton(state, tracking, step.seen, button);
        EXPECT_EQ(state, step.state);
        EXPECT_EQ(tracking, step.tracking);
        EXPECT_EQ(button.asked, step.asked);
    }
}

} // namespace
