#include "render/ChildButtonFace.h"

namespace {

constexpr ColourValue FRAME_COLOUR = 0x00604878;
constexpr ColourValue CARD_COLOUR = 0x00F4E8FF;
constexpr ColourValue PRESSED_CARD_COLOUR = 0x00D8C0E8;
constexpr int32_t FRAME_WIDTH = 5;
constexpr int32_t PRESSED_SINK = 3;

void Fill(CImage24& image, ColourValue colour, int inset) {
    for (int y = inset; y < image.GetHeight() - inset; ++y) {
        for (int x = inset; x < image.GetWidth() - inset; ++x)
            image.SetPixel(x, y, colour);
    }
}

} // namespace

bool MakeChildButtonFace(const CImage24& picture, int32_t size, bool pressed, CImage24* face) {
    if (face == nullptr || size <= 0 || !face->Create(size, size))
        return false;
    Fill(*face, FRAME_COLOUR, 0);
    Fill(*face, pressed ? PRESSED_CARD_COLOUR : CARD_COLOUR, FRAME_WIDTH);
    const int sink = pressed ? PRESSED_SINK : 0;
    picture.Blit(face, (size - picture.GetWidth()) / 2 + sink,
                 (size - picture.GetHeight()) / 2 + sink, picture.GetWidth(), picture.GetHeight(),
                 0, 0, MAGENTA_COLOUR_KEY);
    return true;
}
