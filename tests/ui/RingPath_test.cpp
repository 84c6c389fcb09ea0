#include "ui/RingPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const Rect PICTURE = MakeRect(100, 200, 228, 250); // 128 by 50, like the yes picture
const RingShape SHAPE{7, 16, 6};

double Length(const std::vector<RingPoint>& path) {
    double total = 0;
    for (size_t i = 1; i < path.size(); ++i)
        total += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    return total;
}

TEST(RingPath, RunsClockwiseFromTheTopMiddleAndGrowsWithTheFill) {
    EXPECT_TRUE(RingPath(PICTURE, SHAPE, 0).empty());
    EXPECT_TRUE(RingPath(PICTURE, SHAPE, -1).empty());
    EXPECT_TRUE(RingPath(Rect(), SHAPE, 0.5).empty());

    const auto whole = RingPath(PICTURE, SHAPE, 1);
    ASSERT_GE(whole.size(), 3u);
    // Starts and ends at the middle of the top edge, margin above the picture.
    EXPECT_EQ(whole.front().x, 164);
    EXPECT_EQ(whole.front().y, 193);
    EXPECT_EQ(whole.back().x, whole.front().x);
    EXPECT_EQ(whole.back().y, whole.front().y);
    // Every point lies on the ring: margin outside the picture on at least one side, and
    // never nearer to it or farther out.
    for (const RingPoint& p : whole) {
        EXPECT_GE(p.x, PICTURE.left - SHAPE.margin);
        EXPECT_LE(p.x, PICTURE.right + SHAPE.margin);
        EXPECT_GE(p.y, PICTURE.top - SHAPE.margin);
        EXPECT_LE(p.y, PICTURE.bottom + SHAPE.margin);
        EXPECT_FALSE(p.x > PICTURE.left && p.x < PICTURE.right && p.y > PICTURE.top &&
                     p.y < PICTURE.bottom);
    }
    // A quarter of the way: right along the top, round the corner and down the right side.
    const auto quarter = RingPath(PICTURE, SHAPE, 0.25);
    EXPECT_EQ(quarter.back().x, PICTURE.right + SHAPE.margin);
    EXPECT_GT(quarter.back().y, PICTURE.top);
    // Half way: the middle of the bottom edge.
    const auto half = RingPath(PICTURE, SHAPE, 0.5);
    EXPECT_NEAR(half.back().x, 164, 1);
    EXPECT_EQ(half.back().y, PICTURE.bottom + SHAPE.margin);

    double previous = 0;
    for (double fill : {0.1, 0.25, 0.5, 0.75, 0.9, 1.0}) {
        SCOPED_TRACE(fill);
        const double length = Length(RingPath(PICTURE, SHAPE, fill));
        EXPECT_NEAR(length, fill * Length(whole), 3.0);
        EXPECT_GT(length, previous);
        previous = length;
    }
    EXPECT_EQ(RingPath(PICTURE, SHAPE, 7).size(), whole.size());
}

TEST(RingPath, BoundsHoldTheWholeLine) {
    const Rect bounds = RingBounds(PICTURE, SHAPE);
    for (const RingPoint& p : RingPath(PICTURE, SHAPE, 1)) {
        EXPECT_GE(p.x - SHAPE.width / 2, bounds.left);
        EXPECT_LE(p.x + SHAPE.width / 2, bounds.right);
        EXPECT_GE(p.y - SHAPE.width / 2, bounds.top);
        EXPECT_LE(p.y + SHAPE.width / 2, bounds.bottom);
    }
}

} // namespace
