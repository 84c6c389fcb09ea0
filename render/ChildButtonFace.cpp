/*
 * Composes a button face for a child: a framed card with the child's sticker centred on it. Face()
 * builds a new image at each call, while the sticker loaded for it stays in m_Pictures until
 * Clear(). That store goes by the child's place in the list, not by name, so a list whose order or
 * pictures changed needs Clear() before the next Face().
 */
#include "render/ChildButtonFace.h"

#include "album/Catalogue.h"
#include "base/Log.h"
#include "render/ChildButtonPlaces.h"

#include <algorithm>

namespace {

const ColourValue FRAME_COLOUR = 0x00604878;
const ColourValue CARD_COLOUR = 0x00F4E8FF;
const ColourValue PRESSED_CARD_COLOUR = 0x00D8C0E8;
const int CARD_INSET = 5;
const int PRESSED_SINK = 3;

void Fill(CImage24& image, ColourValue colour, int inset) {
    for (int y = inset; y < image.GetHeight() - inset; ++y) {
        for (int x = inset; x < image.GetWidth() - inset; ++x)
            image.SetPixel(x, y, colour);
    }
}

} // namespace

size_t ChildButtonCount(const std::vector<std::string>& children) {
    return std::min(children.size(), MAX_CHILDREN);
}

std::unique_ptr<CImage24> CChildButtonFaces::Face(const std::vector<std::string>& children,
                                                  size_t child, bool pressed) {
    // The second test keeps the index inside m_Pictures, whose length is MAX_CHILDREN, however
    // long the list is.
    if (child >= children.size() || child >= MAX_CHILDREN)
        return nullptr;
    const ChildPicture* picture = FindChildPicture(children[child]);
    if (picture == nullptr)
        return nullptr;
    // The slot is filled before loading, so a picture that fails to load is logged once and not
    // tried again until Clear().
    if (m_Pictures[child] == nullptr) {
        m_Pictures[child] = std::make_unique<CImage24>();
        if (!m_Pictures[child]->LoadFromFileName(
                StickerSpriteFileNames[static_cast<size_t>(picture->sticker)]))
            WriteLog("DrawChildButton: no picture for %s", picture->name);
    }
    const int size = ChildButtonSize(ChildButtonCount(children));
    if (size <= 0)
        return nullptr;
    auto face = std::make_unique<CImage24>(size, size);
    Fill(*face, FRAME_COLOUR, 0);
    Fill(*face, pressed ? PRESSED_CARD_COLOUR : CARD_COLOUR, CARD_INSET);
    const CImage24& sticker = *m_Pictures[child];
    // Pressed, the sticker moves 3 pixels both right and down.
    const int sink = pressed ? PRESSED_SINK : 0;
    sticker.Blit(face.get(), (size - sticker.GetWidth()) / 2 + sink,
                 (size - sticker.GetHeight()) / 2 + sink, sticker.GetWidth(), sticker.GetHeight(),
                 0, 0, MAGENTA_COLOUR_KEY);
    return face;
}

void CChildButtonFaces::Clear() {
    for (std::unique_ptr<CImage24>& picture : m_Pictures)
        picture.reset();
}
