// check-data and the album judge a tiled picture alike: the kit passes a file exactly when
// the album's DIB section reader makes a section of it and reads its pixels.
#include "tools/kit/Commands.h"

#include "render/DIBSection.h"
#include "support/K2Image.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Taking the picture by value lets each case edit its own copy in place and still be written as
// one expression in the table.
Bytes Changed(Bytes bytes, const std::function<void(Bytes&)>& change) {
    change(bytes);
    return bytes;
}

// Most refused cases damage one header field of a picture that is otherwise accepted. The cut
// table leaves 60 bytes after byte 54, room for 15 four-byte colours where 4 bits need 16.
TEST(KitAndAlbum, GiveTheSameVerdictOnTiledPictures) {
    const struct {
        const char* name;
        Bytes bytes;
        bool draws;
    } cases[] = {
        {"1 bit", k2::Blank(7, 3, 1), true},
        {"4 bits", k2::Blank(7, 3, 4), true},
        {"8 bits", k2::Blank(7, 3, 8), true},
        {"16 bits", k2::Blank(7, 3, 16), true},
        {"24 bits", k2::Blank(7, 3, 24), true},
        {"32 bits", k2::Blank(7, 3, 32), true},
        {"2 bits", k2::Blank(7, 3, 2), false},
        {"planes 0",
         Changed(k2::Blank(7, 3, 24), [](Bytes& b) { k2::Put16(b, k2::PLANE_COUNT, 0); }), false},
        {"planes 2",
         Changed(k2::Blank(7, 3, 8), [](Bytes& b) { k2::Put16(b, k2::PLANE_COUNT, 2); }), false},
        {"planes 30000",
         Changed(k2::Blank(7, 3, 32), [](Bytes& b) { k2::Put16(b, k2::PLANE_COUNT, 30000); }),
         false},
        {"compressed",
         Changed(k2::Blank(7, 3, 8), [](Bytes& b) { k2::Put32(b, k2::COMPRESSION, 1); }), false},
        {"108-byte info header",
         Changed(k2::Blank(7, 3, 24), [](Bytes& b) { k2::Put32(b, k2::INFO_SIZE, 108); }), false},
        {"4 bits, table cut",
         Changed(k2::Blank(7, 3, 4), [](Bytes& b) { k2::Put32(b, k2::PIXEL_OFFSET, 54 + 60); }),
         false},
        {"16 bits, a byte short", Changed(k2::Blank(7, 3, 16), [](Bytes& b) { b.pop_back(); }),
         false},
        {"top-down",
         Changed(k2::Blank(7, 3, 24),
                 [](Bytes& b) { k2::Put32(b, k2::HEIGHT, static_cast<uint32_t>(-3)); }),
         false},
    };
    TempDir dir(true);
    const std::string path = dir.File("picture.dat");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        LogCapture log;
        // A fresh section for each case, so a bitmap left from the case before cannot count as
        // drawn.
        CDIBSection section;
        CMemoryFile file(c.bytes);
        // A true return is not enough: the picture counts as drawn once a bitmap handle exists as
        // well.
        const bool drawn = section.ReadSection(file, nullptr) && section.GetBitmap() != nullptr;
        EXPECT_EQ(drawn, c.draws);
        const std::string problem = PictureProblem(path, PictureNeed{}, true);
        // The kit is held to what the album just did, not to the table. If the album's rules
        // change, the check above fails first, and this one tells whether the kit moved with them.
        EXPECT_EQ(problem.empty(), drawn) << problem;
    }
}

} // namespace
