#pragma once
// The face of a title's button of a child: a frame, a pastel card and the child's picture in
// its middle; pressed, the card darkens and the picture sinks a little. Every face of the row
// is one square of ChildButtonSize.

#include "render/Image24.h"

// The face of side `size` wearing `picture` (keyed magenta) into face; false when it cannot
// be made.
bool MakeChildButtonFace(const CImage24& picture, int32_t size, bool pressed, CImage24* face);
