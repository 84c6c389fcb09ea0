/*
 * Checks a dialog answered with pictures, where the yes has to be held until a ring is full and
 * the safe answer takes a click. CHeldScreen gets presses, keys and timer ticks with their times
 * and tells a CHeldScreenFace what to show; CFaceLog writes those calls down as lines. Release
 * only returns an answer, and Take has to be called with it before the face shows or ends
 * anything.
 */
#include "ui/PictureScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the dialog was told, one line a call.
class CFaceLog : public CHeldScreenFace {
  public:
    void ShowPushed(int id, bool pushed) override {
        lines.push_back("pushed " + std::to_string(id) + " " + std::to_string(pushed));
    }
    void StartRing() override { lines.push_back("ring start"); }
    void DrawRing(double fill) override {
        // Whole percent, cut and not rounded: a fill of 0.5 reads "ring 50".
        lines.push_back("ring " + std::to_string(static_cast<int>(fill * 100)));
    }
    void StopRing() override { lines.push_back("ring stop"); }
    void End(HeldAnswer answer) override { lines.push_back("end " + std::to_string(answer)); }
    // Hands over the lines so far and empties the log, so that the next check sees only newer
    // calls.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;
constexpr uint32_t OPEN = 5000;
// The earliest time at which the tests expect input to be heard; a key before it, such as the
// Escape at OPEN + 10, does nothing.
constexpr uint32_t AWAKE = OPEN + DIALOG_DEAF_MS;

TEST(HeldScreen, TheYesHeldFillsItsRingAndEndsOnlyWhenFull) {
    CHeldScreen screen(OPEN);
    CFaceLog face;
    screen.Press(HELD_PICTURE_YES, AWAKE, face);
    EXPECT_EQ(face.Take(), (Lines{"pushed 1 1", "pushed 2 0", "ring start", "ring 0"}));
    screen.Tick(AWAKE + HELD_ANSWER_MS / 2, face);
    EXPECT_EQ(face.Take(), Lines{"ring 50"});
    // Let go early on the picture: no answer, the ring goes.
    const HeldAnswer early = screen.Release(HELD_PICTURE_YES, true, AWAKE + HELD_ANSWER_MS / 2);
    screen.Take(early, AWAKE + HELD_ANSWER_MS / 2, face);
    EXPECT_EQ(face.Take(), (Lines{"pushed 1 0", "pushed 2 0", "ring stop"}));
    screen.Press(HELD_PICTURE_YES, AWAKE + 2000, face);
    face.Take();
    // The pictures come up and the ring stops before End, so that End is the last call the face
    // gets.
    screen.Tick(AWAKE + 2000 + HELD_ANSWER_MS, face);
    EXPECT_EQ(face.Take(), (Lines{"pushed 1 0", "pushed 2 0", "ring stop", "end 1"}));
}

TEST(HeldScreen, NoKeyNoCommandAndNoPointerLeavingGivesTheYes) {
    // "end 2" is the safe answer. A Windows dialog sends command 1 for Return and 2 for Escape,
    // and both must give the safe answer, although 1 is also the number of the yes.
    const struct {
        const char* what;
        void (*act)(CHeldScreen&, CFaceLog&);
        Lines expected;
    } cases[] = {
        {"return",
         [](CHeldScreen& s, CFaceLog& f) { s.Key(HELD_KEY_RETURN, AWAKE, f); },
         {"end 2"}},
        {"space", [](CHeldScreen& s, CFaceLog& f) { s.Key(HELD_KEY_SPACE, AWAKE, f); }, {"end 2"}},
        {"a letter", [](CHeldScreen& s, CFaceLog& f) { s.Key('Y', AWAKE, f); }, {}},
        {"the dialog's return",
         [](CHeldScreen& s, CFaceLog& f) { s.Command(1, AWAKE, f); },
         {"end 2"}},
        {"the dialog's escape",
         [](CHeldScreen& s, CFaceLog& f) { s.Command(2, AWAKE, f); },
         {"end 2"}},
        {"another command", [](CHeldScreen& s, CFaceLog& f) { s.Command(7, AWAKE, f); }, {}},
        {"a key in the deaf time",
         [](CHeldScreen& s, CFaceLog& f) { s.Key(HELD_KEY_ESCAPE, OPEN + 10, f); },
         {}},
        {"held yes dragged off",
         [](CHeldScreen& s, CFaceLog& f) {
             s.Press(HELD_PICTURE_YES, AWAKE, f);
             // Throws away the lines of the press itself, so the row lists only what the dragging
             // off causes.
             f.Take();
             s.Move(HELD_PICTURE_YES, false, AWAKE + 10, f);
             // Twice the holding time has passed and still no line is added: the hold was given
             // up, not just paused.
             s.Tick(AWAKE + 2 * HELD_ANSWER_MS, f);
         },
         {"pushed 1 0", "pushed 2 0", "ring stop"}},
        {"held yes loses the pointer",
         [](CHeldScreen& s, CFaceLog& f) {
             s.Press(HELD_PICTURE_YES, AWAKE, f);
             f.Take();
             s.PointerLost(HELD_PICTURE_YES, AWAKE + 10, f);
             s.Tick(AWAKE + 2 * HELD_ANSWER_MS, f);
         },
         {"pushed 1 0", "pushed 2 0", "ring stop"}},
        {"a click on the safe picture",
         [](CHeldScreen& s, CFaceLog& f) {
             s.Press(HELD_PICTURE_SAFE, AWAKE, f);
             // The safe picture needs no holding: let go after 50 ms it ends with 2, and no ring
             // was started.
             s.Take(s.Release(HELD_PICTURE_SAFE, true, AWAKE + 50), AWAKE + 50, f);
         },
         {"pushed 1 0", "pushed 2 1", "pushed 1 0", "pushed 2 0", "end 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CHeldScreen screen(OPEN);
        CFaceLog face;
        c.act(screen, face);
        EXPECT_EQ(face.lines, c.expected);
    }
}

TEST(PictureScreen, EachScreenShowsItsOwnPicturesAndTakesItsOwnAnswers) {
    EXPECT_STREQ(ScreenPictureName(DIALOG_QUESTION, 1, true), "YESButtonDown");
    EXPECT_STREQ(ScreenPictureName(DIALOG_QUESTION, 2, false), "NOButtonUp");
    EXPECT_STREQ(ScreenPictureName(DIALOG_ENDING, 1, false), "QuitButtonUp");
    EXPECT_STREQ(ScreenPictureName(DIALOG_ENDING, 2, true), "BackButtonDown");
    EXPECT_EQ(ScreenPictureName(DIALOG_ENDING, 3, true), nullptr);
    // A plain screen shows OK for ids 1 and 2 alike, yet they stay different answers below; an id
    // it does not know is answered with 0.
    EXPECT_STREQ(ScreenPictureName(DIALOG_PLAIN, 1, true), "OKButtonDown");
    EXPECT_STREQ(ScreenPictureName(DIALOG_PLAIN, 2, false), "OKButtonUp");
    EXPECT_EQ(PlainScreenAnswer(1), 1);
    EXPECT_EQ(PlainScreenAnswer(2), 2);
    EXPECT_EQ(PlainScreenAnswer(3), 0);
    EXPECT_TRUE(ScreenKeepsClose(DIALOG_ENDING));
    EXPECT_FALSE(ScreenKeepsClose(DIALOG_QUESTION));
    EXPECT_FALSE(ScreenKeepsClose(DIALOG_PLAIN));
}

} // namespace
