/*
 * Draws the children's buttons up and pressed and reads single pixels back, so that the frame, the
 * card and the shift of the picture are held to exact places. The fixture's face maker looks for
 * its pictures by name under the start directory, which must therefore be set before Face is
 * called. One test points it at a temporary folder without the pictures to follow a failed read
 * through to recovery. The count test at the end needs no pictures, as it works on names alone.
 */
#include "render/ChildButtonFace.h"

#include "render/ChildButtonPlaces.h"

#include "files/FileManager.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Names = std::vector<std::string>;

// Red is in the lowest byte, so FRAME is red 0x78, green 0x48, blue 0x60.
const ColourValue FRAME = 0x00604878;
const ColourValue CARD = 0x00F4E8FF;
const ColourValue PRESSED_CARD = 0x00D8C0E8;

ColourValue At(const CImage24& image, int x, int y) {
    ColourValue colour = 0;
    EXPECT_TRUE(image.GetPixel(x, y, &colour)) << x << "," << y;
    return colour;
}

class ChildButtonFaces : public testing::Test {
  protected:
    ChildButtonFaces() { CFileManager::SetStartDirectory(PASTELLE_DATASET_DIR); }
    ~ChildButtonFaces() override { CFileManager::SetStartDirectory(""); }
    CChildButtonFaces m_Faces;
};

TEST_F(ChildButtonFaces, OneSquareAtTheRowsSizeFramedWithTheCardInside) {
    const Names children = {"cat", "dog", "fox"};
    for (bool pressed : {false, true}) {
        const std::unique_ptr<CImage24> face = m_Faces.Face(children, 1, pressed);
        ASSERT_NE(face, nullptr);
        const int size = ChildButtonSize(3);
        EXPECT_EQ(face->GetWidth(), size);
        EXPECT_EQ(face->GetHeight(), size);
        // The frame is five pixels thick: on the diagonal 4 is still frame and 5 is already card.
        // The matching pixel from the far side is size - 1 - 5, hence size - 6 below.
        for (int at : {0, 4, size - 1})
            EXPECT_EQ(At(*face, at, at), FRAME) << at;
        const ColourValue card = pressed ? PRESSED_CARD : CARD;
        EXPECT_EQ(At(*face, 5, 5), card);
        EXPECT_EQ(At(*face, size - 6, 5), card);
        EXPECT_NE(At(*face, size / 2, size / 2), card) << "the picture in its middle";
    }
}

// Pressed, the picture sinks by three pixels: what was at a point is three pixels further
// right and down.
TEST_F(ChildButtonFaces, PressedThePictureSinks) {
    const Names children = {"cat", "dog"};
    const std::unique_ptr<CImage24> up = m_Faces.Face(children, 0, false);
    const std::unique_ptr<CImage24> down = m_Faces.Face(children, 0, true);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    const int middle = up->GetWidth() / 2;
    // The samples have to fall on the picture itself, because a point of bare card would be CARD
    // in one face and PRESSED_CARD in the other.
    for (int d = -20; d <= 20; d += 5)
        EXPECT_EQ(At(*down, middle + d + 3, middle + 3), At(*up, middle + d, middle)) << d;
}

TEST_F(ChildButtonFaces, NoFaceForAPlaceWithoutAChildsPicture) {
    const Names children = {"cat", "nobody", "dog", "fox", "bee", "owl", "sun"};
    EXPECT_EQ(m_Faces.Face(children, 1, false), nullptr) << "a name that is no picture";
    EXPECT_EQ(m_Faces.Face(children, 6, false), nullptr) << "past the row's six";
    EXPECT_EQ(m_Faces.Face(children, 7, false), nullptr) << "past the list";
    // This is the largest size_t, for which a bounds check that adds one to the index would wrap
    // to 0.
    EXPECT_EQ(m_Faces.Face(children, static_cast<size_t>(-1), false), nullptr);
    EXPECT_NE(m_Faces.Face(children, 5, false), nullptr);
    EXPECT_EQ(m_Faces.Face(Names{}, 0, false), nullptr);
}

TEST_F(ChildButtonFaces, APictureThatCannotBeReadIsToldOnceAndTheButtonStillDrawn) {
    TempDir folder(true);
    CFileManager::SetStartDirectory(folder.Path());
    LogCapture log;
    const Names children = {"cat"};
    // It is drawn twice so that a count of one in the log shows the failure is not told again by a
    // later draw.
    for (int draw = 0; draw < 2; ++draw) {
        const std::unique_ptr<CImage24> face = m_Faces.Face(children, 0, false);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(At(*face, 0, 0), FRAME);
        EXPECT_EQ(At(*face, 5, 5), CARD);
    }
    const Names lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "DrawChildButton: no picture for cat"), 1);
    // Cleared with the buttons, the picture is read again at the next draw.
    m_Faces.Clear();
    CFileManager::SetStartDirectory(PASTELLE_DATASET_DIR);
    const std::unique_ptr<CImage24> face = m_Faces.Face(children, 0, false);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(At(*face, face->GetWidth() / 2, face->GetHeight() / 2), CARD);
    EXPECT_EQ(log.Lines(), lines) << "read, it tells nothing";
}

TEST(ChildButtonCount, AtMostSix) {
    EXPECT_EQ(ChildButtonCount({}), 0u);
    EXPECT_EQ(ChildButtonCount({"cat", "dog"}), 2u);
    EXPECT_EQ(ChildButtonCount(Names(9, "cat")), MAX_CHILDREN);
}

} // namespace
