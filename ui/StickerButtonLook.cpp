/*
 * Turns each mouse message into the button's next look, with the state kept by the caller between
 * calls. While tracking is set, further moves inside change nothing; a leave clears it, so the
 * next entry is noticed again.
 */
#include "ui/StickerButtonLook.h"

#include "render/TileChoice.h"

void FeedStickerButton(int& mouseState, int& tracking, const StickerButtonSeen& seen,
                       CStickerButtonWindow& window) {
    switch (seen.event) {
    case STICKER_BUTTON_MOVE:
        if (!seen.inside) {
            // Pressed here and pulled out: the sticker goes with the pointer (once a press).
            const bool pulledOut =
                seen.leftHeld && mouseState == FACE_STATE_PRESSED && seen.captured;
            // The leave this brings back resets mouseState, so pulledOut is worked out before it
            // and FACE_STATE_CHOSEN is set after it.
            window.LeaveNow();
            if (pulledOut) {
                mouseState = FACE_STATE_CHOSEN;
                window.TellPulledOut();
            }
        } else if (tracking == 0) {
            mouseState = seen.leftHeld ? FACE_STATE_PRESSED : FACE_STATE_OVER;
            // If tracking is refused, the next move inside tries again.
            tracking = window.TrackLeave() ? 1 : 0;
            window.Invalidate();
        }
        break;
    case STICKER_BUTTON_DOWN:
        mouseState = FACE_STATE_PRESSED;
        break;
    case STICKER_BUTTON_UP:
        mouseState = seen.inside ? FACE_STATE_CHOSEN : FACE_STATE_UP;
        break;
    case STICKER_BUTTON_LEAVE:
        tracking = 0;
        mouseState = FACE_STATE_UP;
        window.Invalidate();
        break;
    }
}
