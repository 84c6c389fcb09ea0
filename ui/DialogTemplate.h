#pragma once
// The three in-memory dialog templates and their button tables, and the writer that lays a
// template out in the system's DLGTEMPLATE / DLGITEMTEMPLATE form. Sizes in the tables are
// half pixels; with the usual dialog base units of 8 and 16 a dialog measures twice them.

#include <cstddef>
#include <cstdint>

enum {
    DIALOG_TEMPLATE_YESNO = 0,
    DIALOG_TEMPLATE_ONEBUTTON = 1,
    DIALOG_TEMPLATE_ENDING = 2,
    DIALOG_TEMPLATE_COUNT = 3,
};

// The bytes the template block is given.
constexpr size_t DIALOG_TEMPLATE_BYTES = 4096;

constexpr uint32_t DIALOG_WS_POPUP = 0x80000000u;
constexpr uint32_t DIALOG_WS_CHILD = 0x40000000u;
// WS_VISIBLE | BS_OWNERDRAW.
constexpr uint32_t DIALOG_BUTTON_STYLE = 0x1000000Bu;

struct DialogTemplateEntry {
    uint32_t style;
    int16_t x, y, width, height;
    const char* menu;
    const char* windowClass;
    const char* title;
};

// A button row; a row without a class ends its table.
struct DialogButtonEntry {
    uint32_t style;
    int16_t x, y, width, height;
    uint16_t id;
    const char* windowClass;
    const char* text;
};

extern const DialogTemplateEntry DialogTemplates[DIALOG_TEMPLATE_COUNT];
extern const DialogButtonEntry YesNoButtons[];
extern const DialogButtonEntry OneButton[];
extern const DialogButtonEntry EndingButton[];
// Filled by InitDialogTables; a template whose entry is null gets no buttons.
extern const DialogButtonEntry* DialogButtonTables[DIALOG_TEMPLATE_COUNT];

void InitDialogTables();

// Writes template index into block (zero-filled, size bytes) for the given horizontal and
// vertical base units. Returns the bytes used, or 0 when the index, the units or the room
// do not allow a complete template.
size_t WriteDialogTemplate(unsigned char* block, size_t size, int index, int baseX, int baseY);
