/*
 * Checks the byte block that WriteDialogTemplate produces, from two sides. Build fills a zeroed
 * buffer through the writer, and Decode walks that buffer with a Reader into plain structs, so one
 * test compares fields while another compares raw bytes at fixed offsets. The remaining tests
 * cover refused arguments and a template that has no button table. Each test calls
 * InitDialogTables before it writes, so it can run alone.
 */
#include "ui/DialogTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Item {
    uint32_t style, exStyle;
    int x, y, width, height, id;
    std::string windowClass, text;
    int creationData;
};
struct Decoded {
    uint32_t style, exStyle;
    int count, x, y, width, height;
    std::string menu, windowClass, title;
    std::vector<Item> items;
    size_t end;
};

// Reads a template back the way the system's dialog manager lays it out.
class Reader {
  public:
    // Holds no length and checks no bounds, so the caller must pass a block whose counts and
    // string ends are complete. The pointer is borrowed and must outlive the reader.
    explicit Reader(const unsigned char* b) : m_B(b) {}
    uint16_t Word() {
        // Low byte first. Joining single bytes gives the same answer whatever the host's byte
        // order or the block's address.
        const uint16_t v = uint16_t(m_B[m_At] | m_B[m_At + 1] << 8);
        m_At += 2;
        return v;
    }
    uint32_t Dword() {
        // The low word is read in a statement of its own because the two calls move the same
        // position. Inside one expression their order would be unspecified, and the halves could
        // swap.
        const uint32_t lo = Word();
        return lo | uint32_t(Word()) << 16;
    }
    std::string Text() {
        std::string s;
        // The zero word that ends the string is consumed too, so an empty string still moves the
        // position by two bytes. Each 16-bit unit is cut to a char, which is enough for the plain
        // ASCII texts expected here.
        for (uint16_t c = Word(); c != 0; c = Word())
            s += static_cast<char>(c);
        return s;
    }
    // Rounds the position up to a multiple of four, counted from the start of the block: 66
    // becomes 69 and then 68, while 24 becomes 27 and falls back to 24.
    void Align() { m_At = (m_At + 3) & ~size_t(3); }
    size_t At() const { return m_At; }

  private:
    const unsigned char* m_B;
    size_t m_At = 0;
};

Decoded Decode(const unsigned char* block) {
    Reader r(block);
    Decoded d;
    d.style = r.Dword();
    d.exStyle = r.Dword();
    d.count = r.Word();
    // Positions and sizes are signed 16-bit values; without the cast a negative one would come out
    // as a large positive int.
    d.x = int16_t(r.Word());
    d.y = int16_t(r.Word());
    d.width = int16_t(r.Word());
    d.height = int16_t(r.Word());
    d.menu = r.Text();
    d.windowClass = r.Text();
    d.title = r.Text();
    for (int i = 0; i < d.count; ++i) {
        // Padding comes before an item and not after it, so the end recorded below is the last
        // byte in use, without trailing padding.
        r.Align();
        Item it;
        it.style = r.Dword();
        it.exStyle = r.Dword();
        it.x = int16_t(r.Word());
        it.y = int16_t(r.Word());
        it.width = int16_t(r.Word());
        it.height = int16_t(r.Word());
        it.id = r.Word();
        it.windowClass = r.Text();
        it.text = r.Text();
        it.creationData = r.Word();
        d.items.push_back(it);
    }
    d.end = r.At();
    return d;
}

// Returns the whole buffer, not only the part in use; the length the writer reports goes to
// `used`, and bytes it did not touch stay zero.
std::vector<unsigned char> Build(int index, int baseX, int baseY, size_t* used) {
    std::vector<unsigned char> block(DIALOG_TEMPLATE_BYTES, 0);
    *used = WriteDialogTemplate(block.data(), block.size(), index, baseX, baseY);
    return block;
}

} // namespace

TEST(DialogTemplate, LaysOutEveryTemplateInDialogUnits) {
    InitDialogTables();
    struct Button {
        int x, y, width, height, id;
    };
    // In the row with units 7 and 15, horizontal values are multiplied by 8 and divided by 7,
    // vertical ones by 16 and divided by 15. The width 180 gives 1440 / 7 = 205 and the height
    // 2880 / 15 = 192; the button's x of 57 gives 456 / 7 = 65 and its y of 148 gives 2368 / 15 =
    // 157.
    const struct {
        int index, baseX, baseY, width, height;
        std::vector<Button> buttons;
    } cases[] = {
        // With the common units of 8 and 16 the units equal the table's half pixels.
        {DIALOG_TEMPLATE_YESNO, 8, 16, 180, 180, {{19, 144, 64, 25, 1}, {98, 144, 64, 25, 2}}},
        {DIALOG_TEMPLATE_ONEBUTTON, 8, 16, 180, 180, {{57, 148, 64, 25, 1}}},
        {DIALOG_TEMPLATE_ENDING, 8, 16, 512, 384, {{225, 348, 62, 26, 1}, {141, 348, 62, 26, 2}}},
        // Other units: integer divisions, rounded down.
        {DIALOG_TEMPLATE_ONEBUTTON, 7, 15, 205, 192, {{65, 157, 73, 26, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " units " << c.baseX << "," << c.baseY);
        size_t used = 0;
        const auto block = Build(c.index, c.baseX, c.baseY, &used);
        const Decoded d = Decode(block.data());
        // The writer's own count must agree with where an independent reading stops, which catches
        // a missing field or padding counted at the end.
        EXPECT_EQ(used, d.end);
        EXPECT_EQ(d.style, 0x80000000u);
        EXPECT_EQ(d.exStyle, 0u);
        EXPECT_EQ(d.x, 0);
        EXPECT_EQ(d.y, 0);
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.height, c.height);
        EXPECT_EQ(d.menu, "");
        EXPECT_EQ(d.windowClass, "");
        EXPECT_EQ(d.title, "");
        // Stops the test on a mismatch, since the loop below indexes the decoded items by the
        // expected count.
        ASSERT_EQ(d.items.size(), c.buttons.size());
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            const Item& it = d.items[i];
            EXPECT_EQ(it.style, 0x5000000Bu); // child, visible, owner-drawn
            EXPECT_EQ(it.exStyle, 0u);
            EXPECT_EQ(it.x, c.buttons[i].x);
            EXPECT_EQ(it.y, c.buttons[i].y);
            EXPECT_EQ(it.width, c.buttons[i].width);
            EXPECT_EQ(it.height, c.buttons[i].height);
            EXPECT_EQ(it.id, c.buttons[i].id);
            EXPECT_EQ(it.windowClass, "BUTTON");
            EXPECT_EQ(it.text, "&OK");
            EXPECT_EQ(it.creationData, 0);
        }
    }
}

TEST(DialogTemplate, YesNoBytesAreExact) {
    InitDialogTables();
    size_t used = 0;
    const auto b = Build(DIALOG_TEMPLATE_YESNO, 8, 16, &used);
    // Header 18 bytes + three empty strings; each item starts on a 4-byte boundary.
    const std::vector<unsigned char> header = {0, 0, 0,   0x80, 0,   0, 0, 0, 2, 0, 0, 0,
                                               0, 0, 180, 0,    180, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<unsigned char>(b.begin(), b.begin() + 24), header);
    // The first 22 bytes of the item: two double words, four words of place and size, the id, then
    // the start of the class name as 16-bit characters.
    const std::vector<unsigned char> first = {0x0B, 0,  0, 0x50, 0, 0, 0, 0,   19, 0,   144,
                                              0,    64, 0, 25,   0, 1, 0, 'B', 0,  'U', 0};
    EXPECT_EQ(std::vector<unsigned char>(b.begin() + 24, b.begin() + 46), first);
    EXPECT_EQ(b[68], 0x0B); // second item after 42 bytes, padded from 66 to 68
    // The id lies 16 bytes into an item, after two double words and four words.
    EXPECT_EQ(b[68 + 16], 2);
    // An item takes 18 fixed bytes, 14 for "BUTTON", 8 for "&OK" and 2 for the creation data, 42
    // in all, so the second ends at 68 + 42.
    EXPECT_EQ(used, 110u);
}

TEST(DialogTemplate, RefusesWhatCannotMakeATemplate) {
    InitDialogTables();
    std::vector<unsigned char> block(DIALOG_TEMPLATE_BYTES, 0);
    // The indexes just outside both ends of the range, then a zero base unit, which would be a
    // divisor, and a null block. All are reported as a length of zero.
    EXPECT_EQ(WriteDialogTemplate(block.data(), block.size(), -1, 8, 16), 0u);
    EXPECT_EQ(WriteDialogTemplate(block.data(), block.size(), DIALOG_TEMPLATE_COUNT, 8, 16), 0u);
    EXPECT_EQ(WriteDialogTemplate(block.data(), block.size(), 0, 0, 16), 0u);
    EXPECT_EQ(WriteDialogTemplate(nullptr, block.size(), 0, 8, 16), 0u);
    // Too little room: nothing is written past the end.
    std::vector<unsigned char> small(80, 0xEE);
    // The buffer really has 80 bytes but the writer is told 60. That falls inside the first item,
    // which spans bytes 24 to 66, so the room runs out midway and the marker bytes from 60 on must
    // survive.
    EXPECT_EQ(WriteDialogTemplate(small.data(), 60, DIALOG_TEMPLATE_YESNO, 8, 16), 0u);
    for (size_t i = 60; i < small.size(); ++i)
        EXPECT_EQ(small[i], 0xEE) << i;
}

TEST(DialogTemplate, TemplateWithoutButtonTableHasNoItems) {
    InitDialogTables();
    // The table is shared by the whole program, so the entry is put back right after the write and
    // before the checks; tests that run later then find it intact.
    const DialogButtonEntry* saved = DialogButtonTables[DIALOG_TEMPLATE_ENDING];
    DialogButtonTables[DIALOG_TEMPLATE_ENDING] = nullptr;
    size_t used = 0;
    const auto b = Build(DIALOG_TEMPLATE_ENDING, 8, 16, &used);
    DialogButtonTables[DIALOG_TEMPLATE_ENDING] = saved;
    // Only the 18-byte header and three empty strings of two bytes each.
    EXPECT_EQ(used, 24u);
    EXPECT_EQ(Decode(b.data()).count, 0);
}
