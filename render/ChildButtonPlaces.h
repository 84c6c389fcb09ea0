#pragma once
// Where the title's buttons of the children lie: one row under the title's card, centred,
// every button the same square, as large as the room under the card and the screen's width
// let it be, so that six fit as well as two and none covers the card.

#include "base/Rect.h"

#include <cstddef>
#include <cstdint>

constexpr int32_t CHILD_BUTTON_LARGEST = 150;

// The title's card, as the title picture draws it on the screen.
Rect TitleCard();
// The square side of each of `count` buttons; 0 when there are none.
int32_t ChildButtonSize(size_t count);
// The place of button `child` of `count`, first child leftmost; empty when there is no such
// button.
Rect ChildButtonPlace(size_t child, size_t count);
