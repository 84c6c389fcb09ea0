/*
 * Works out the row of square buttons under the title's card. ChildButtonPlace() takes its side
 * from ChildButtonSize(), so both must be given the same count for a face to match its place.
 */
#include "render/ChildButtonPlaces.h"

#include "album/Catalogue.h"

#include <algorithm>

namespace {
const int32_t GAP = 16;
// Kept clear above and below the row: the card's rim and the screen's edge stay in sight.
const int32_t MARGIN = 8;
} // namespace

Rect TitleCard() {
    return MakeRect(TITLE_PICTURE_X, TITLE_PICTURE_Y, TITLE_PICTURE_X + TITLE_PICTURE_WIDTH,
                    TITLE_PICTURE_Y + TITLE_PICTURE_HEIGHT);
}

int32_t ChildButtonSize(size_t count) {
    if (count == 0)
        return 0;
    const int32_t n = static_cast<int32_t>(count);
    const int32_t room = SCREEN_HEIGHT - TitleCard().bottom - 2 * MARGIN;
    // Six buttons on a screen 1024 wide: (1024 - 16 - 80) / 6 = 154, which CHILD_BUTTON_LARGEST
    // then cuts to 150.
    const int32_t across = (SCREEN_WIDTH - 2 * MARGIN - (n - 1) * GAP) / n;
    return std::max<int32_t>(0, std::min({CHILD_BUTTON_LARGEST, room, across}));
}

Rect ChildButtonPlace(size_t child, size_t count) {
    // This also turns away a count of 0.
    if (child >= count)
        return Rect();
    const int32_t n = static_cast<int32_t>(count);
    const int32_t size = ChildButtonSize(count);
    const int32_t width = n * size + (n - 1) * GAP;
    const int32_t left = (SCREEN_WIDTH - width) / 2 + static_cast<int32_t>(child) * (size + GAP);
    const int32_t room = SCREEN_HEIGHT - TitleCard().bottom;
    const int32_t top = TitleCard().bottom + (room - size) / 2;
    return MakeRect(left, top, left + size, top + size);
}
