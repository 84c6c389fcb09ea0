#pragma once
// The faces of the title's buttons of the children: each a square at the album's own size,
// a frame and a pastel card with the child's picture in the middle; pressed, the card darkens
// and the picture sinks a little.

#include "album/Children.h"
#include "render/Image24.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// How many of the children get a button on the title.
size_t ChildButtonCount(const std::vector<std::string>& children);

// An album's faces, each child's picture read at its button's first draw and kept.
class CChildButtonFaces {
  public:
    // The face of the button of the child at that place; null when there is no such child,
    // the child wears no picture of the album's or the row has no room.
    std::unique_ptr<CImage24> Face(const std::vector<std::string>& children, size_t child,
                                   bool pressed);
    // The pictures go with the buttons.
    void Clear();

  private:
    std::unique_ptr<CImage24> m_Pictures[MAX_CHILDREN];
};
