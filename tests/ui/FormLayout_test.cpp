/*
 * Lays forms out with LayOutForm against a made-up text measure and checks the resulting
 * rectangles, so no real font or screen is needed. ParentsItems turns the controls of the parents'
 * window into items with long running texts, and ExpectWhole tests any layout of them for cut
 * text, overlaps and overflow. The same measure object serves both the layout and the check, so
 * the two agree on how wide a text is. Further tests pin down when columns or scrolling appear and
 * how items share a line.
 */
#include "ui/FormLayout.h"
#include "ui/ParentsForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Letters of one width and lines of one height, both growing with the DPI and the text size;
// lines break at spaces as the system's do, and a word longer than the line stays whole.
class FixedMeasure : public CTextMeasure {
  public:
    FixedMeasure(int dpi, double textSize)
        : m_Letter(static_cast<int>(7 * textSize * dpi / 96 + 0.5)),
          m_Line(static_cast<int>(16 * textSize * dpi / 96 + 0.5)) {}
    TextExtent Measure(const std::string& text, int width) const override {
        // A width of zero or less means no limit, so the text is measured as a single line. Text
        // that fits takes the same path, which also covers the empty text.
        if (width <= 0 || Width(text) <= width)
            return {Width(text), m_Line};
        // With letters of 7 and a limit of 50, "aaa bbb ccc" is 77 wide and must break. The first
        // two words make 21 + 7 + 21 = 49, the third would make 77, so it starts a second line and
        // the result is 49 wide and two lines high.
        int lines = 1, widest = 0, line = 0;
        size_t begin = 0;
        while (begin <= text.size()) {
            size_t end = text.find(' ', begin);
            if (end == std::string::npos)
                end = text.size();
            const int word = Width(text.substr(begin, end - begin));
            // The test for a line already begun keeps a break from being put before the first
            // word. A single word wider than the limit is therefore reported at its full width,
            // and ExpectWhole sees it as wider than its room.
            if (line > 0 && line + m_Letter + word > width) {
                ++lines;
                line = word;
            } else {
                line += (line > 0 ? m_Letter : 0) + word;
            }
            widest = std::max(widest, line);
            // Skips the space. After the last word this goes past the text's size, which ends the
            // loop.
            begin = end + 1;
        }
        return {widest, lines * m_Line};
    }

  private:
    int Width(const std::string& text) const { return static_cast<int>(text.size()) * m_Letter; }
    int m_Letter;
    int m_Line;
};

// The comparisons are strict, so rectangles that only touch do not overlap: one from 0 with width
// 10 and one starting at 10 are apart.
bool Overlap(const FormRect& a, const FormRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Nothing cut, nothing over another, everything on the form and the window within its room.
void ExpectWhole(const std::vector<FormItem>& items, const FormLayout& layout,
                 const CTextMeasure& measure, int dpi, const FormRoom& room,
                 const std::string& what) {
    // Leaves this helper on a mismatch, because the loop reads a place for each item by the same
    // index.
    ASSERT_EQ(layout.places.size(), items.size()) << what;
    EXPECT_LE(layout.clientWidth, room.width) << what;
    EXPECT_LE(layout.clientHeight, room.height) << what;
    // Scrolling must be reported exactly when the content is higher than the visible part, neither
    // without need nor silently missing.
    EXPECT_EQ(layout.scrolls, layout.height > layout.clientHeight) << what;
    for (size_t i = 0; i < items.size(); ++i) {
        const FormRect& p = layout.places[i];
        const std::string name = what + ": '" + items[i].text + "'";
        EXPECT_GE(p.x, 0) << name;
        EXPECT_GE(p.y, 0) << name;
        EXPECT_LE(p.x + p.width, layout.width) << name;
        EXPECT_LE(p.y + p.height, layout.height) << name;
        if (items[i].kind != FORM_NUMBER && items[i].kind != FORM_LIST &&
            items[i].kind != FORM_PICTURE) {
            // Measures the text again at the width its rectangle leaves for words, so wrapped
            // lines count towards the height. An item made too low for its wrapped text fails
            // here.
            const int room = FormTextRoom(items[i], p, dpi);
            const TextExtent e = measure.Measure(items[i].text, room);
            EXPECT_LE(e.width, room) << name;
            EXPECT_LE(e.height, p.height) << name;
        } else {
            // A list of pictures has room for its words beside the picture, and for the
            // picture's height.
            EXPECT_GE(FormTextRoom(items[i], p, dpi), measure.Measure(items[i].text, 0).width)
                << name;
            if (items[i].pictures) {
                EXPECT_GE(p.height, FormListPicture(dpi)) << name;
            }
        }
        // Starts after i, so each pair is compared once and no item with itself.
        for (size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(Overlap(p, layout.places[j])) << name << " and '" << items[j].text << "'";
    }
}

// The parents' window with the texts it shows while it runs, made longer by `longer`, as a
// language with longer words would.
std::vector<FormItem> ParentsItems(bool locked, size_t longer) {
    std::vector<FormItem> items;
    // Both flags are set from `locked`, so the locked form is laid out with whatever controls they
    // bring.
    for (const ParentsControl& control : ParentsControls({locked, locked})) {
        FormItem item = control.item;
        // Replaces the text of the parts whose words are set at run time with long samples, since
        // the text they start with could hide a lack of room.
        switch (control.part) {
        case PARTS_BRING_BACK_TEXT:
            item.text = "There is no album from before a clear all to bring back. The album is "
                        "kept in: C:\\users\\Public\\Pastelle 2\\save002";
            break;
        case PARTS_CHILDREN_TEXT:
            item.text = "Children's albums (each child starts their own by its picture): owl, "
                        "fox, cat, bee, frog, duck";
            break;
        case PARTS_ALBUMS_WHERE:
            item.text = "The albums are kept in: C:\\Program Files\\Pastelle 2";
            break;
        case PARTS_CHILD_PICTURE:
        case PARTS_CHILD_LIST:
            item.text = "butterfly";
            break;
        default:
            break;
        }
        // Each round adds five characters, so three rounds make a text 15 characters longer. Empty
        // texts stay empty, and numbers and lists keep their text.
        if (item.kind != FORM_NUMBER && item.kind != FORM_LIST && !item.text.empty()) {
            for (size_t k = 0; k < longer; ++k)
                item.text += " more";
        }
        items.push_back(item);
    }
    return items;
}

TEST(FormLayout, TheParentsWindowLiesWholeAtEveryScaleAndTextSize) {
    // The third number of a room is the width of its scroll bar and grows with the DPI: 17 at 96,
    // 34 at 192. Some rooms are far too small for the scale, so layouts that must scroll are
    // checked as well.
    const struct {
        int dpi;
        double textSize;
        FormRoom room;
    } cases[] = {
        {96, 1.0, {1280, 680, 17}},    {120, 1.0, {1280, 680, 21}}, {144, 1.0, {1280, 680, 26}},
        {192, 1.0, {1280, 680, 34}},   {96, 1.5, {1280, 680, 17}},  {144, 1.5, {1280, 680, 26}},
        {96, 1.0, {1024, 728, 17}},    {192, 1.0, {1024, 728, 34}}, {192, 1.0, {1920, 1040, 34}},
        {144, 2.25, {1920, 1040, 26}}, {192, 1.0, {640, 480, 34}},
    };
    // Eleven cases, each locked and unlocked and with short and long words, make 44 layouts.
    for (const auto& c : cases) {
        for (bool locked : {false, true}) {
            for (size_t longer : {0u, 3u}) {
                const FixedMeasure measure(c.dpi, c.textSize);
                const std::vector<FormItem> items = ParentsItems(locked, longer);
                const FormLayout layout = LayOutForm(items, measure, c.dpi, c.room);
                ExpectWhole(items, layout, measure, c.dpi, c.room,
                            std::to_string(c.dpi) + " DPI, text x" + std::to_string(c.textSize) +
                                ", room " + std::to_string(c.room.width) + "x" +
                                std::to_string(c.room.height) + (locked ? ", locked" : "") +
                                (longer > 0 ? ", longer words" : ""));
            }
        }
    }
}

TEST(FormLayout, ColumnsBeforeScrollingAndScrollingWhenTheyDoNotFit) {
    const FixedMeasure measure(144, 1.0);
    // Items, measure and DPI stay the same for the three layouts below, so differences between
    // them come from the room alone.
    const std::vector<FormItem> items = ParentsItems(false, 0);
    // A tall screen: one column, whole.
    const FormLayout tall = LayOutForm(items, measure, 144, {1080, 1900, 26});
    EXPECT_EQ(tall.columns, 1);
    EXPECT_FALSE(tall.scrolls);
    // A wide, low one: side by side, still whole.
    const FormLayout wide = LayOutForm(items, measure, 144, {2560, 700, 26});
    EXPECT_GT(wide.columns, 1);
    EXPECT_FALSE(wide.scrolls);
    // Splitting into columns has to pay off in height, not only raise the column count.
    EXPECT_LT(wide.height, tall.height);
    // Narrow and low: one column that scrolls, with room for its bar.
    const FormLayout narrow = LayOutForm(items, measure, 144, {760, 500, 26});
    EXPECT_EQ(narrow.columns, 1);
    EXPECT_TRUE(narrow.scrolls);
    EXPECT_EQ(narrow.clientHeight, 500);
    EXPECT_LE(narrow.clientWidth, 760);
    // The bar's 26 pixels are added beside the content, so the bar does not cover any of it.
    EXPECT_GE(narrow.clientWidth, narrow.width + 26);
}

TEST(FormLayout, ItemsShareALineWhileItHasRoomAndKeepTheirOrder) {
    const FixedMeasure measure(96, 1.0);
    std::vector<FormItem> items(4);
    items[0].text = "Music:";
    items[1] = {FORM_RADIO, "Normal", false, true, false, false};
    items[2] = {FORM_RADIO, "Quiet", false, true, false, false};
    items[3] = {FORM_RADIO, "A choice far too long to share the line with the others beside it",
                false,      true,
                false,      false};
    const FormLayout layout = LayOutForm(items, measure, 96, {1280, 680, 17});
    // The first three on one line, left to right; the long one on a line of its own, set in.
    EXPECT_LT(layout.places[0].x, layout.places[1].x);
    EXPECT_LT(layout.places[1].x, layout.places[2].x);
    // Being on one line is tested as starting above the bottom edge of the item before, since
    // items of different heights need not share the same top.
    EXPECT_LT(layout.places[1].y, layout.places[0].y + layout.places[0].height);
    EXPECT_LT(layout.places[2].y, layout.places[1].y + layout.places[1].height);
    EXPECT_GE(layout.places[3].y, layout.places[2].y + layout.places[2].height);
    // The item that wraps onto a new line is set in by 22 units, scaled for the DPI, from where
    // the first item starts.
    EXPECT_EQ(layout.places[3].x, layout.places[0].x + FormPixels(22, 96));
    // A right-hand item ends at the column's edge.
    items.push_back({FORM_BUTTON, "Close", true, false, true, true});
    // The form is laid out anew because the earlier result has no place for the added button.
    const FormLayout closing = LayOutForm(items, measure, 96, {1280, 680, 17});
    const FormRect& close = closing.places.back();
    // The column ends 12 scaled units before the form's right edge, and the button's right side
    // must meet that point exactly.
    EXPECT_EQ(close.x + close.width, closing.width - FormPixels(12, 96));
}

} // namespace
