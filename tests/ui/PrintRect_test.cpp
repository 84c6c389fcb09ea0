#include "ui/PrintRect.h"

#include <gtest/gtest.h>

TEST(PrintRect, ThreeQuartersOfTheWidthCentred) {
    const struct {
        int32_t pictureWidth, pictureHeight, printableWidth, printableHeight;
        PrintRect expected;
    } cases[] = {
        // The 844 by 588 page with its frame.
        {848, 592, 6600, 5100, {825, 822, 4950, 3455}},
        // A4 landscape at 300 dpi.
        {848, 592, 3508, 2479, {438, 321, 2631, 1836}},
        // Portrait paper: narrower, still three quarters and centred.
        {848, 592, 2479, 3508, {310, 1105, 1859, 1297}},
        // A picture much wider than tall prints low, centred vertically.
        {2000, 10, 4000, 3000, {500, 1492, 3000, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.printableWidth << "x" << c.printableHeight);
        PrintRect rect = {0, 0, c.pictureWidth, c.pictureHeight};
        ScalePrintRect(rect, c.printableWidth, c.printableHeight);
        EXPECT_EQ(rect.x, c.expected.x);
        EXPECT_EQ(rect.y, c.expected.y);
        EXPECT_EQ(rect.width, c.expected.width);
        EXPECT_EQ(rect.height, c.expected.height);
    }
}

TEST(PrintRect, NoPictureWidthGivesNoHeightInsteadOfDividingByZero) {
    PrintRect rect = {0, 0, 0, 592};
    ScalePrintRect(rect, 6600, 5100);
    EXPECT_EQ(rect.width, 4950);
    EXPECT_EQ(rect.height, 0);
    EXPECT_EQ(rect.y, 2550);
}
