#pragma once
// The title screen as a frame of memory, from the data set's two title pictures: the
// pattern's top-left 8 by 8 cell over the whole screen and the title picture in its middle.
// It stands in for the album's whole composed screen until the session draws one.

#include "render/Image24.h"

#include <cstdint>

constexpr int32_t TITLE_PATTERN_CELL = 8;

class CTitleFrame {
  public:
    // False (and a log line) when a picture of the data set cannot be read.
    bool Load();
    // The composed 1024 x 768 screen, 24-bit bottom-up as the album's pictures are.
    const CImage24& Screen() const { return m_Screen; }
    // The pattern's cell that fills the margins around the album.
    const CImage24& Cell() const { return m_Cell; }

  private:
    CImage24 m_Screen;
    CImage24 m_Cell;
};
