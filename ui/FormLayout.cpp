/*
 * Computes places for a form's items from measured text, without touching a window. LayOutForm
 * scales the spacings once, then LayOutColumns has LayOutSection flow each section at the column
 * width, asks Split to share the sections among one to three columns, and shifts the
 * section-relative places to their final position. If a scroll bar makes the result too wide, the
 * whole pass is repeated with a narrower column, since narrower text can break differently and
 * change the heights.
 */
#include "ui/FormLayout.h"

#include <algorithm>
#include <climits>

namespace {

// The spacings and sizes of one layout pass, already scaled to its DPI.
struct Metrics {
    int margin, gap, lineGap, sectionGap, columnGap, indent, glyph, buttonPadX, buttonPadY,
        buttonLeast, boxPad, listArrow, listPicture, linePictureRoom, picture, column, spare;
};

Metrics MetricsFor(int dpi) {
    // Starts uninitialised, so a member added to Metrics needs its own line here.
    Metrics m;
    m.margin = FormPixels(12, dpi);
    m.gap = FormPixels(10, dpi);
    m.lineGap = FormPixels(6, dpi);
    m.sectionGap = FormPixels(14, dpi);
    m.columnGap = FormPixels(24, dpi);
    m.indent = FormPixels(22, dpi);
    m.glyph = FormGlyphWidth(dpi);
    m.buttonPadX = FormPixels(14, dpi);
    m.buttonPadY = FormPixels(6, dpi);
    m.buttonLeast = FormPixels(80, dpi);
    m.boxPad = FormPixels(12, dpi);
    m.listArrow = FormPixels(30, dpi);
    m.listPicture = FormListPicture(dpi);
    m.linePictureRoom = FormLinePictureRoom(dpi);
    m.picture = FormPixels(48, dpi);
    m.column = FormPixels(460, dpi);
    m.spare = FormSpare(dpi);
    return m;
}

// A text no wider than `room`, broken into lines where it must be. A few pixels are spare,
// so that neither the control's own rounding nor a dimmed control's raised drawing cuts a
// letter.
TextExtent Fit(const CTextMeasure& measure, const std::string& text, int room, int spare) {
    TextExtent one = measure.Measure(text, 0);
    if (one.width + spare <= room)
        return {one.width + spare, one.height};
    // Breaks the text short of the room by the spare pixels, but claims the full room. With a room
    // of 200 and 6 spare, a text of 197 needs 203, so it is broken at 194 and given 200.
    TextExtent broken = measure.Measure(text, std::max(1, room - spare));
    return {std::max(room, 1), broken.height};
}

// Sizes one item without its position. Texts, checks, radios and buttons break to fit the room,
// while numbers, lists and pictures keep their natural width even where that exceeds it.
FormRect SizeOf(const FormItem& item, const CTextMeasure& measure, const Metrics& m, int room) {
    FormRect r;
    switch (item.kind) {
    case FORM_TEXT: {
        const int picture = item.pictures ? m.linePictureRoom : 0;
        const TextExtent e = Fit(measure, item.text, room - picture, m.spare);
        r.width = e.width + picture;
        r.height = e.height;
        break;
    }
    case FORM_CHECK:
    case FORM_RADIO: {
        const TextExtent e = Fit(measure, item.text, room - m.glyph, m.spare);
        r.width = e.width + m.glyph;
        // Never lower than the glyph: at 96 DPI a text 10 high gives max(10, 20 - 6) + 6 = 20.
        r.height = std::max(e.height, m.glyph - m.buttonPadY) + m.buttonPadY;
        break;
    }
    case FORM_BUTTON: {
        const TextExtent e = Fit(measure, item.text, room - 2 * m.buttonPadX, m.spare);
        // The least width is itself capped by the room, so a short caption does not push a button
        // out of a narrow column.
        r.width = std::max(e.width + 2 * m.buttonPadX, std::min(m.buttonLeast, room));
        r.height = e.height + 2 * m.buttonPadY;
        break;
    }
    case FORM_NUMBER:
    case FORM_LIST: {
        const TextExtent e = measure.Measure(item.text, 0);
        r.width = e.width + m.boxPad + (item.kind == FORM_LIST ? m.listArrow : 0);
        r.height = e.height + m.boxPad;
        if (item.kind == FORM_LIST && item.pictures) {
            r.width += m.listPicture + m.gap;
            r.height = std::max(e.height, m.listPicture) + m.boxPad;
        }
        break;
    }
    case FORM_PICTURE:
        r.width = m.picture;
        r.height = m.picture;
        break;
    }
    return r;
}

// Lays out the items [begin, end) in a column of the width given, from its top; the places
// are written into `places`, and the height taken is returned.
int LayOutSection(const std::vector<FormItem>& items, size_t begin, size_t end,
                  const CTextMeasure& measure, const Metrics& m, int width,
                  std::vector<FormRect>& places) {
    int y = 0;
    int x = 0;
    int lineHeight = 0;
    std::vector<size_t> line;
    // Settles the vertical places, which have to wait until the tallest item of the line is known;
    // the others are centred on it.
    auto finishLine = [&]() {
        for (size_t k : line)
            places[k].y = y + (lineHeight - places[k].height) / 2;
        if (!line.empty())
            y += lineHeight + m.lineGap;
        line.clear();
        lineHeight = 0;
    };
    for (size_t i = begin; i < end; ++i) {
        const FormItem& item = items[i];
        const int start = item.indent ? m.indent : 0;
        bool follows = !line.empty() && !item.newLine;
        FormRect r = SizeOf(item, measure, m, width - start);
        if (follows) {
            const FormRect after = SizeOf(item, measure, m, width - x - m.gap);
            // An item joins the line only if it fits there without being squeezed. With 50 pixels
            // left, a text that needs 106 would break down to 50 and seem to fit, but the widths
            // differ, so it starts a new line and keeps the size measured for that.
            if (x + m.gap + after.width <= width && after.width == r.width)
                r = after;
            else
                follows = false;
        }
        if (!follows) {
            finishLine();
            x = start;
        } else {
            x += m.gap;
        }
        // A right-hand item moves to the column's end but never back over the item before it;
        // anything after it continues from its right edge.
        r.x = item.right ? std::max(x, width - r.width) : x;
        x = r.x + r.width;
        places[i] = r;
        line.push_back(i);
        lineHeight = std::max(lineHeight, r.height);
    }
    finishLine();
    // Takes off the gap that finishLine added after the last line; an empty section comes out as
    // 0.
    return std::max(0, y - m.lineGap);
}

// An empty firstSection means that no split was possible.
struct Columns {
    std::vector<size_t> firstSection; // the first section of each column
    int tallest = INT_MAX;
};

// The split of the sections, in their order, into `count` columns with the lowest tallest
// column.
Columns Split(const std::vector<int>& heights, int count, int sectionGap) {
    const size_t n = heights.size();
    Columns best;
    if (count <= 0 || static_cast<size_t>(count) > n)
        return best;
    // The height of sections a to b - 1 stacked in one column, with gaps between them but not
    // around them.
    auto height = [&](size_t a, size_t b) {
        int h = 0;
        for (size_t s = a; s < b; ++s)
            h += heights[s] + (s > a ? sectionGap : 0);
        return h;
    };
    std::vector<size_t> cut(static_cast<size_t>(count), 0);
    // Every way of cutting: few sections and at most three columns, so all are tried.
    auto tryFrom = [&](auto&& self, int column, size_t from) -> void {
        if (column == count - 1) {
            cut[static_cast<size_t>(column)] = from;
            int tallest = 0;
            for (int c = 0; c < count; ++c) {
                const size_t a = cut[static_cast<size_t>(c)];
                const size_t b = c + 1 < count ? cut[static_cast<size_t>(c) + 1] : n;
                tallest = std::max(tallest, height(a, b));
            }
            // Strictly lower, so the first of equal cuts stays. Heights 100, 50 and 60 in two
            // columns with a gap of 14 give max(100, 124) = 124 or max(164, 60) = 164, and the
            // first cut wins.
            if (tallest < best.tallest) {
                best.tallest = tallest;
                best.firstSection = cut;
            }
            return;
        }
        cut[static_cast<size_t>(column)] = from;
        // Stops early enough to leave at least one section for each column still to come.
        for (size_t next = from + 1; next + static_cast<size_t>(count - column - 1) <= n; ++next)
            self(self, column + 1, next);
    };
    tryFrom(tryFrom, 0, 0);
    return best;
}

FormLayout LayOutColumns(const std::vector<FormItem>& items, const CTextMeasure& measure,
                         const Metrics& m, int columnWidth, const FormRoom& room,
                         bool roomForScrollBar) {
    FormLayout layout;
    layout.places.resize(items.size());
    // The sections, each laid out on its own at the column's width.
    std::vector<size_t> starts;
    for (size_t i = 0; i < items.size(); ++i) {
        // The first item opens a section whether or not it is marked, so no item falls outside
        // one.
        if (i == 0 || items[i].section)
            starts.push_back(i);
    }
    std::vector<int> heights;
    for (size_t s = 0; s < starts.size(); ++s) {
        const size_t end = s + 1 < starts.size() ? starts[s + 1] : items.size();
        heights.push_back(
            LayOutSection(items, starts[s], end, measure, m, columnWidth, layout.places));
    }
    // The fewest columns that lie whole in the room; else the lowest form that fits its
    // width, scrolled.
    Columns chosen;
    int count = 1;
    // One column is tried even when it is wider than the room, so a form with items always gets a
    // split. Without items Split returns an empty one and the loop ends with count at 1.
    for (int c = 1; c <= 3 && static_cast<size_t>(c) <= std::max<size_t>(starts.size(), 1); ++c) {
        const int width = 2 * m.margin + c * columnWidth + (c - 1) * m.columnGap;
        if (c > 1 && width > room.width)
            break;
        const Columns split = Split(heights, c, m.sectionGap);
        if (split.firstSection.empty())
            break;
        // More columns are taken only when they lower the form; a split that is no lower would
        // just widen it.
        if (chosen.firstSection.empty() || split.tallest < chosen.tallest) {
            chosen = split;
            count = c;
        }
        if (split.tallest + 2 * m.margin <= room.height)
            break;
    }
    layout.columns = count;
    for (int c = 0; c < count && !starts.empty(); ++c) {
        const size_t first = chosen.firstSection[static_cast<size_t>(c)];
        const size_t last =
            c + 1 < count ? chosen.firstSection[static_cast<size_t>(c) + 1] : starts.size();
        int y = m.margin;
        const int x = m.margin + c * (columnWidth + m.columnGap);
        for (size_t s = first; s < last; ++s) {
            const size_t end = s + 1 < starts.size() ? starts[s + 1] : items.size();
            for (size_t i = starts[s]; i < end; ++i) {
                // The places were relative to their section's top left corner; this adds the
                // column's left edge and the section's top.
                layout.places[i].x += x;
                layout.places[i].y += y;
            }
            y += heights[s] + m.sectionGap;
        }
    }
    layout.width = 2 * m.margin + count * columnWidth + (count - 1) * m.columnGap;
    layout.height = (starts.empty() ? 0 : chosen.tallest) + 2 * m.margin;
    layout.scrolls = layout.height > room.height;
    layout.clientWidth =
        layout.width + (layout.scrolls && roomForScrollBar ? room.scrollBarWidth : 0);
    layout.clientHeight = std::min(layout.height, std::max(room.height, 0));
    return layout;
}

} // namespace

int FormPixels(int pixels96, int dpi) {
    // Adding 48, half of 96, rounds to the nearest: 6 at 120 DPI is (720 + 48) / 96 = 8.
    return (pixels96 * dpi + 48) / 96;
}

int FormGlyphWidth(int dpi) {
    return FormPixels(20, dpi);
}

int FormSpare(int dpi) {
    return FormPixels(6, dpi);
}

int FormListPicture(int dpi) {
    return FormPixels(32, dpi);
}

int FormLinePicture(int dpi) {
    return FormPixels(16, dpi);
}

int FormLinePictureRoom(int dpi) {
    return FormLinePicture(dpi) + FormPixels(6, dpi);
}

// Takes off what SizeOf added for the glyph, the picture or the button's padding, so a change
// there must be matched here. The spare pixels stay in the result.
int FormTextRoom(const FormItem& item, const FormRect& place, int dpi) {
    switch (item.kind) {
    case FORM_TEXT:
        return item.pictures ? place.width - FormLinePictureRoom(dpi) : place.width;
    case FORM_LIST:
        return item.pictures ? place.width - FormListPicture(dpi) - MetricsFor(dpi).gap
                             : place.width;
    case FORM_CHECK:
    case FORM_RADIO:
        return place.width - FormGlyphWidth(dpi);
    case FORM_BUTTON:
        return place.width - 2 * MetricsFor(dpi).buttonPadX;
    default:
        return place.width;
    }
}

FormLayout LayOutForm(const std::vector<FormItem>& items, const CTextMeasure& measure, int dpi,
                      const FormRoom& room) {
    const Metrics m = MetricsFor(dpi);
    // A column no wider than the room leaves, less a scroll bar should one be needed.
    const int most = std::max(FormPixels(120, dpi), room.width - 2 * m.margin);
    FormLayout layout = LayOutColumns(items, measure, m, std::min(m.column, most), room, true);
    if (layout.scrolls && layout.clientWidth > room.width) {
        // Narrows the column by the overflow. At 96 DPI with a room of 480 and a scroll bar of 17,
        // the column goes from 456 to 439, and 439 + 24 + 17 is 480 again. The floor of 120 wins
        // in a very small room, and the form may then stay too wide.
        const int narrower = std::max(FormPixels(120, dpi),
                                      std::min(m.column, most) - (layout.clientWidth - room.width));
        layout = LayOutColumns(items, measure, m, narrower, room, true);
    }
    return layout;
}
