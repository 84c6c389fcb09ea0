#pragma once
// A window of plain controls laid out from what they say: each control takes the room its
// text needs in the window's font at the window's DPI, controls flow along lines, lines
// break where the column ends, and sections go into as many columns as the screen asks for,
// or the window scrolls. No control is placed by hand, so a new one moves the others aside.

#include <string>
#include <vector>

// The size of a text in the window's font, in the window's pixels.
struct TextExtent {
    int width = 0;
    int height = 0;
};

// Measures texts in the font of the window being laid out.
class CTextMeasure {
  public:
    // The text on one line (width 0), or broken at spaces into lines no wider than `width`.
    virtual TextExtent Measure(const std::string& text, int width) const = 0;

  protected:
    ~CTextMeasure() = default;
};

enum FormKind {
    // Words: a caption, a line of explanation, a paragraph that breaks into lines.
    FORM_TEXT,
    // A tick box and its words.
    FORM_CHECK,
    // A round button and its words.
    FORM_RADIO,
    // A box for a number; its text is the widest number it holds.
    FORM_NUMBER,
    // A push button.
    FORM_BUTTON,
    // A drop-down list; its text is its widest entry.
    FORM_LIST,
    // A square picture.
    FORM_PICTURE,
};

struct FormItem {
    FormKind kind = FORM_TEXT;
    std::string text;
    // Starts a line of its own; otherwise it follows the item before while the line has room.
    bool newLine = true;
    // Its line is set in, as a choice's buttons under their caption.
    bool indent = false;
    // Begins a section: the columns break only between sections.
    bool section = false;
    // Sits at the right end of its line (the window's Close).
    bool right = false;
    // A list whose entries each show a picture (`FormListPicture` square) before their words;
    // words with a small picture (`FormLinePicture` square) before their lines.
    bool pictures = false;
};

struct FormRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The room the window may take on its screen, and the width a scroll bar takes from it.
struct FormRoom {
    int width = 0;
    int height = 0;
    int scrollBarWidth = 0;
};

struct FormLayout {
    // One place per item, in the order of the items, in the coordinates of the whole form.
    std::vector<FormRect> places;
    // The whole form.
    int width = 0;
    int height = 0;
    // The window's client area: the whole form, or its height cut to the room and scrolled.
    int clientWidth = 0;
    int clientHeight = 0;
    bool scrolls = false;
    int columns = 1;
};

// Sizes in pixels at 96 DPI, taken to `dpi`.
int FormPixels(int pixels96, int dpi);

// Lays out the items at the window's DPI in the room given.
FormLayout LayOutForm(const std::vector<FormItem>& items, const CTextMeasure& measure, int dpi,
                      const FormRoom& room);

// The room a check or round button leaves its words: what the box and its gap take.
int FormGlyphWidth(int dpi);
// The side of the picture before each entry of a list of pictures.
int FormListPicture(int dpi);
// The side of the picture before a line of words, and the room it takes with its gap.
int FormLinePicture(int dpi);
int FormLinePictureRoom(int dpi);
// The pixels a text is given beyond its measure, so that no drawing of it is cut.
int FormSpare(int dpi);
// The width an item placed at `place` leaves its words.
int FormTextRoom(const FormItem& item, const FormRect& place, int dpi);
