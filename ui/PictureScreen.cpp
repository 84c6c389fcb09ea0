/*
 * Maps a screen's kind and control id to picture names and answers, and drives the screens whose
 * yes must be held. Press, move, key and tick calls first change m_Answer, then go through Take,
 * which compares the pressed picture with the one last shown and brings the face into line.
 * Release alone stops short of Take: it returns the answer for the caller to pass on.
 */
#include "ui/PictureScreen.h"

namespace {

// Each screen's two pictures, pushed and up, by id.
struct PicturePair {
    const char* pushed;
    const char* up;
};
const PicturePair QUESTION_PICTURES[2] = {{"YESButtonDown", "YESButtonUp"},
                                          {"NOButtonDown", "NOButtonUp"}};
const PicturePair PLAIN_PICTURES[2] = {{"OKButtonDown", "OKButtonUp"},
                                       {"OKButtonDown", "OKButtonUp"}};
const PicturePair ENDING_PICTURES[2] = {{"QuitButtonDown", "QuitButtonUp"},
                                        {"BackButtonDown", "BackButtonUp"}};

const PicturePair* PicturesOf(DialogKind kind) {
    switch (kind) {
    case DIALOG_QUESTION:
        return QUESTION_PICTURES;
    case DIALOG_ENDING:
        return ENDING_PICTURES;
    default:
        return PLAIN_PICTURES;
    }
}

} // namespace

const char* ScreenPictureName(DialogKind kind, int id, bool pushed) {
    // The information screen and the hint have one picture, whatever its id.
    if (kind != DIALOG_PLAIN && id != 1 && id != 2)
        return nullptr;
    // Id 2 takes the second pair and any other id the first: the ending screen's id 2, not pushed,
    // gives BackButtonUp.
    const PicturePair& pair = PicturesOf(kind)[id == 2 ? 1 : 0];
    return pushed ? pair.pushed : pair.up;
}

int PlainScreenAnswer(int id) {
    return id == 1 || id == 2 ? id : 0;
}

bool ScreenKeepsClose(DialogKind kind) {
    return kind == DIALOG_ENDING;
}

void CHeldScreen::Take(HeldAnswer answer, uint32_t now, CHeldScreenFace& face) {
    const HeldPicture pressed = m_Answer.Pressed();
    if (pressed != m_ShownPressed) {
        // Both pictures are set, so a press passing from one to the other lifts the first. The
        // comparison needs HeldPicture's values to match ids 1 and 2.
        for (int id = 1; id <= 2; ++id)
            face.ShowPushed(id, pressed == id);
        m_ShownPressed = pressed;
    }
    if (pressed == HELD_PICTURE_YES) {
        // Take runs on every tick, so m_RingShown keeps StartRing to once per hold while DrawRing
        // repeats.
        if (!m_RingShown)
            face.StartRing();
        m_RingShown = true;
        face.DrawRing(m_Answer.RingFill(now));
    } else if (m_RingShown) {
        m_RingShown = false;
        face.StopRing();
    }
    // Comes last, so that looks and ring are up to date before the screen ends.
    if (answer != HELD_ANSWER_NONE)
        face.End(answer);
}

void CHeldScreen::Press(HeldPicture picture, uint32_t now, CHeldScreenFace& face) {
    m_Answer.Press(picture, now);
    Take(HELD_ANSWER_NONE, now, face);
}

void CHeldScreen::Move(HeldPicture picture, bool over, uint32_t now, CHeldScreenFace& face) {
    // Only leaving the pressed picture matters; coming back over it does not press it again.
    if (m_Answer.Pressed() != picture || over)
        return;
    m_Answer.Leave();
    Take(HELD_ANSWER_NONE, now, face);
}

HeldAnswer CHeldScreen::Release(HeldPicture picture, bool over, uint32_t now) {
    return m_Answer.Release(over ? picture : HELD_PICTURE_NONE, now);
}

void CHeldScreen::PointerLost(HeldPicture picture, uint32_t now, CHeldScreenFace& face) {
    if (m_Answer.Pressed() != picture)
        return;
    m_Answer.Leave();
    Take(HELD_ANSWER_NONE, now, face);
}

void CHeldScreen::Key(unsigned virtualKey, uint32_t now, CHeldScreenFace& face) {
    Take(m_Answer.Key(virtualKey, now), now, face);
}

void CHeldScreen::Command(int id, uint32_t now, CHeldScreenFace& face) {
    // The pictures never send a command: what reaches the dialog is a key it turned into one.
    const unsigned key = id == 1 ? HELD_KEY_RETURN : id == 2 ? HELD_KEY_ESCAPE : 0;
    Key(key, now, face);
}

void CHeldScreen::Tick(uint32_t now, CHeldScreenFace& face) {
    Take(m_Answer.Tick(now), now, face);
}
