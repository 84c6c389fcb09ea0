#pragma once
// How a sticker button looks as the mouse goes over it, presses and leaves, and when a press
// pulled out of it takes its sticker, without the platform. The button's window reports
// each mouse message and carries out what the look asks of it.

#include <cstdint>

enum StickerButtonEvent {
    STICKER_BUTTON_MOVE,  // the mouse moved over the button, or out of it while captured
    STICKER_BUTTON_DOWN,  // the left button went down on it
    STICKER_BUTTON_UP,    // ... and up
    STICKER_BUTTON_LEAVE, // the mouse has left the button
};

struct StickerButtonSeen {
    StickerButtonEvent event = STICKER_BUTTON_MOVE;
    // The pointer is on the button; the left button is held; the button has the mouse.
    bool inside = false;
    bool leftHeld = false;
    bool captured = false;
};

// What the look asks of the button's window.
class CStickerButtonWindow {
  public:
    // The button hears at once that the mouse left it (a STICKER_BUTTON_LEAVE comes back).
    virtual void LeaveNow() = 0;
    // The system tells the button when the mouse leaves it; false when it will not.
    virtual bool TrackLeave() = 0;
    virtual void Invalidate() = 0;
    // The press pulled out of the button takes its sticker, as a click does.
    virtual void TellPulledOut() = 0;

  protected:
    ~CStickerButtonWindow() = default;
};

// One message's meaning: mouseState (a FACE_STATE_ look) and tracking (whether the leave is
// tracked) change, and window is asked to do the rest.
void FeedStickerButton(int& mouseState, int& tracking, const StickerButtonSeen& seen,
                       CStickerButtonWindow& window);
