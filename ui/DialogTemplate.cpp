/*
 * Holds fixed dialog and button tables and serialises one dialog into a byte block that the system
 * can read as a template. WriteDialogTemplate sends each field through CTemplateWriter, which
 * tracks the position and remembers a failure, so room is checked once at the end.
 * InitDialogTables has to run first: until then the table pointers are null and a template is
 * written without buttons, yet still counts as a success.
 */
#include "ui/DialogTemplate.h"

#include <cstring>

const DialogTemplateEntry DialogTemplates[DIALOG_TEMPLATE_COUNT] = {
    {DIALOG_WS_POPUP, 0, 0, 180, 180, "", "", ""},
    {DIALOG_WS_POPUP, 0, 0, 180, 180, "", "", ""},
    {DIALOG_WS_POPUP, 0, 0, 512, 384, "", "", ""},
};

const DialogButtonEntry YesNoButtons[] = {
    {DIALOG_BUTTON_STYLE, 19, 144, 64, 25, 1, "BUTTON", "&OK"},
    {DIALOG_BUTTON_STYLE, 98, 144, 64, 25, 2, "BUTTON", "&OK"},
    {0, 0, 0, 0, 0, 0, nullptr, nullptr},
};
const DialogButtonEntry OneButton[] = {
    {DIALOG_BUTTON_STYLE, 57, 148, 64, 25, 1, "BUTTON", "&OK"},
    {0, 0, 0, 0, 0, 0, nullptr, nullptr},
};
// The way out (held) and, left of it, the way back to the album.
const DialogButtonEntry EndingButton[] = {
    {DIALOG_BUTTON_STYLE, 225, 348, 62, 26, 1, "BUTTON", "&OK"},
    {DIALOG_BUTTON_STYLE, 141, 348, 62, 26, 2, "BUTTON", "&OK"},
    {0, 0, 0, 0, 0, 0, nullptr, nullptr},
};

const DialogButtonEntry* DialogButtonTables[DIALOG_TEMPLATE_COUNT] = {};

void InitDialogTables() {
    DialogButtonTables[DIALOG_TEMPLATE_YESNO] = YesNoButtons;
    DialogButtonTables[DIALOG_TEMPLATE_ONEBUTTON] = OneButton;
    DialogButtonTables[DIALOG_TEMPLATE_ENDING] = EndingButton;
}

namespace {
// Appends little-endian values to a block and refuses to pass its end.
class CTemplateWriter {
  public:
    CTemplateWriter(unsigned char* block, size_t size) : m_Block(block), m_Size(size) {}
    bool Ok() const { return m_Ok; }
    size_t Position() const { return m_Position; }
    unsigned char* At(size_t position) { return m_Block + position; }

    void Word(uint16_t value) { Bytes(value, 2); }
    void Dword(uint32_t value) { Bytes(value, 4); }
    // The text as zero-terminated 16-bit characters; the texts here are plain ASCII.
    void Text(const char* text) {
        for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c)
            Word(static_cast<unsigned char>(*c));
        Word(0);
    }
    void AlignToDword() {
        // The test of m_Ok also ends the loop: once a write is refused the position stands still
        // and might never reach a multiple of 4.
        while (m_Ok && m_Position % 4 != 0)
            Bytes(0, 1);
    }

  private:
    void Bytes(uint32_t value, size_t count) {
        // A refusal is final, so no later, smaller value can land after a gap. The position never
        // passes m_Size, which keeps the unsigned subtraction from wrapping.
        if (!m_Ok || m_Size - m_Position < count) {
            m_Ok = false;
            return;
        }
        for (size_t i = 0; i < count; ++i)
            m_Block[m_Position++] = static_cast<unsigned char>(value >> (8 * i));
    }

    unsigned char* m_Block;
    size_t m_Size;
    size_t m_Position = 0;
    bool m_Ok = true;
};

// Turns half pixels into dialog units, where a unit is base/4 pixels across and base/8 down. With
// baseX 6, a width of 180 gives 180 * 8 / 6 = 240 units, or 240 * 6 / 4 = 360 pixels. Fractions
// are cut off.
uint16_t ToUnits(int16_t halfPixels, int perBase, int base) {
    return static_cast<uint16_t>(halfPixels * perBase / base);
}
} // namespace

size_t WriteDialogTemplate(unsigned char* block, size_t size, int index, int baseX, int baseY) {
    if (block == nullptr || index < 0 || index >= DIALOG_TEMPLATE_COUNT || baseX <= 0 || baseY <= 0)
        return 0;
    const DialogTemplateEntry& entry = DialogTemplates[index];
    CTemplateWriter out(block, size);

    out.Dword(entry.style);
    out.Dword(0); // extended style
    const size_t itemCountAt = out.Position();
    // Holds the place of the item count, which is known once the buttons are written.
    out.Word(0);
    out.Word(static_cast<uint16_t>(entry.x));
    out.Word(static_cast<uint16_t>(entry.y));
    out.Word(ToUnits(entry.width, 8, baseX));
    out.Word(ToUnits(entry.height, 16, baseY));
    out.Text(entry.menu);
    out.Text(entry.windowClass);
    out.Text(entry.title);

    uint16_t items = 0;
    for (const DialogButtonEntry* b = DialogButtonTables[index]; b != nullptr && b->windowClass;
         ++b) {
        // Each item must start on a 4-byte boundary. The padding is counted from the start of the
        // block, so the block itself must be aligned too.
        out.AlignToDword();
        out.Dword(b->style | DIALOG_WS_CHILD);
        out.Dword(0);
        out.Word(ToUnits(b->x, 8, baseX));
        out.Word(ToUnits(b->y, 16, baseY));
        out.Word(ToUnits(b->width, 8, baseX));
        out.Word(ToUnits(b->height, 16, baseY));
        out.Word(b->id);
        out.Text(b->windowClass);
        out.Text(b->text);
        out.Word(0); // no creation data
        ++items;
    }
    // Checked before the count is patched, since a refused write may mean the count's own bytes
    // lie outside the block.
    if (!out.Ok())
        return 0;
    unsigned char* count = out.At(itemCountAt);
    count[0] = static_cast<unsigned char>(items);
    count[1] = static_cast<unsigned char>(items >> 8);
    return out.Position();
}
