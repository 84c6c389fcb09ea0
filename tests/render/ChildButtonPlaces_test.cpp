/*
 * Lays out the button row for each count from one to MAX_CHILDREN and holds it against the screen,
 * the title card and the neighbouring button. The size is asked for by count, and a place by index
 * and count, so the tests need no set-up. Where there is no button to place, the size is 0 and the
 * rectangle is the default one.
 */
#include "render/ChildButtonPlaces.h"

#include "album/Catalogue.h"
#include "album/Children.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// A button a child's finger finds without aiming: well over a finger's width at any scale
// the album is shown at.
const int32_t FINGER = 120;
} // namespace

TEST(ChildButtonPlaces, EveryCountFitsUnderTheCardInOneCentredRow) {
    const Rect screen = MakeRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    for (size_t count = 1; count <= MAX_CHILDREN; ++count) {
        SCOPED_TRACE(count);
        const int32_t size = ChildButtonSize(count);
        EXPECT_GE(size, FINGER);
        EXPECT_LE(size, CHILD_BUTTON_LARGEST);
        Rect previous;
        for (size_t child = 0; child < count; ++child) {
            SCOPED_TRACE(child);
            const Rect place = ChildButtonPlace(child, count);
            EXPECT_EQ(place.Width(), size);
            EXPECT_EQ(place.Height(), size);
            Rect inside;
            ASSERT_TRUE(RectIntersect(&inside, place, screen));
            // The intersection equals the place only if no side of it was cut off.
            EXPECT_EQ(inside, place) << "off the screen";
            EXPECT_FALSE(RectIntersect(&inside, place, TitleCard())) << "over the card";
            EXPECT_GT(place.top, TitleCard().bottom);
            if (child > 0) {
                EXPECT_EQ(place.top, previous.top);
                EXPECT_GT(place.left, previous.right) << "touches the one before";
            }
            previous = place;
        }
        const Rect first = ChildButtonPlace(0, count);
        // After the loop, previous is the last button. The side margins may differ by one because
        // an odd remainder cannot be halved: 101 pixels left over give 50 and 51.
        EXPECT_LE(std::abs(first.left - (SCREEN_WIDTH - previous.right)), 1) << "not centred";
    }
}

TEST(ChildButtonPlaces, NoButtonBeyondTheCount) {
    EXPECT_EQ(ChildButtonSize(0), 0);
    EXPECT_EQ(ChildButtonPlace(0, 0), Rect());
    EXPECT_EQ(ChildButtonPlace(3, 3), Rect());
}
