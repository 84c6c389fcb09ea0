/*
 * Paints push buttons and sheet tabs as rasters that hold two looks, one above the other: raised
 * or not chosen on top, pushed or chosen below. For a button, the Make functions choose size,
 * colour and icon, and MakeTwoLookButton has MakeOneLook paint the face twice. An icon is a
 * function that receives the width and the height left to it and draws around the middle of that
 * space. Tabs take their own path, with a colour per sheet and a sticker in place of the icon.
 */
#include "tools/generator/Buttons.h"

#include "album/Catalogue.h"
#include "tools/generator/Paint.h"

#include <cmath>

Raster MakeOneLook(int w, int h, uint32_t ground, uint32_t colour, bool down, IconDraw icon) {
    Canvas canvas(w, h, CAIRO_FORMAT_RGB24);
    cairo_t* cr = canvas.Cr();
    // The ground fills the whole canvas first, since this format has no transparency and the
    // rounded corners would otherwise show no proper background.
    SetColour(cr, ground);
    cairo_paint(cr);
    const double r = std::fmin(14, h / 2.5);
    // Raised: a darker lip below. Pushed: the lip is gone and the face sits lower.
    const double lip = down ? 1 : 4;
    // The dark base, of which the face leaves a strip uncovered. With h = 60 and the button
    // raised, the base spans y = 2 to 58 and the face 2 to 54, so four units of lip show. Pushed,
    // both span 5 to 58 and the lip disappears.
    RoundRectPath(cr, 2, 2 + (down ? 3 : 0), w - 4, h - 4 - (down ? 3 : 0), r);
    FillPlain(cr, Darker(colour, 0.28));
    RoundRectPath(cr, 2, 2 + (down ? 3 : 0), w - 4, h - 4 - lip - (down ? 3 : 0) + (down ? 1 : 0),
                  r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    const uint32_t top = down ? Darker(colour, 0.08) : Lighter(colour, 0.25);
    const uint32_t bottom = down ? Darker(colour, 0.15) : colour;
    // Cairo wants each channel from 0 to 1, so the 0xRRGGBB value is taken apart: 0x4C in the red
    // place becomes 76 / 255, about 0.3.
    cairo_pattern_add_color_stop_rgb(g, 0, ((top >> 16) & 255) / 255.0, ((top >> 8) & 255) / 255.0,
                                     (top & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((bottom >> 16) & 255) / 255.0,
                                     ((bottom >> 8) & 255) / 255.0, (bottom & 255) / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases just the one created
    // here.
    cairo_pattern_destroy(g);
    {
        Saved s(cr);
        // The icon sinks with the face. It is given the height without the lip, so it centres on
        // the face and not on the whole button. A null icon leaves the face plain.
        cairo_translate(cr, 0, down ? 3 : 0);
        if (icon) {
            Saved si(cr);
            icon(cr, w, h - lip);
        }
    }
    if (!down) {
        RoundRectPath(cr, 8, 5, w - 16, (h - 8) * 0.3, r / 2);
        SetColour(cr, 0xFFFFFF, 0.22);
        cairo_fill(cr);
    }
    return canvas.ToRaster();
}

Raster MakeTwoLookButton(int w, int h, uint32_t ground, uint32_t colour, IconDraw icon) {
    // The pushed look starts exactly h rows down, so the raster is twice as tall as the button it
    // is for.
    Raster out(w, 2 * h);
    out.Paste(MakeOneLook(w, h, ground, colour, false, icon), 0, 0);
    out.Paste(MakeOneLook(w, h, ground, colour, true, icon), 0, h);
    return out;
}

namespace {

void WhiteStroke(cairo_t* cr, double width) {
    SetColour(cr, 0xFFFFFF);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void IconPlay(cairo_t* cr, double w, double h) {
    // Moved three units right, because a triangle pointing right carries most of its area on the
    // left and would look off centre.
    const double cx = w / 2 + 3, cy = h / 2, s = h * 0.28;
    PolyPath(cr, {cx - s, cy - s * 1.15, cx + s * 1.2, cy, cx - s, cy + s * 1.15});
    FillRimmed(cr, 0xFFFFFF, 0xFFFFFF, 4);
}

void IconPrinter(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    // Paper coming out with a little picture on it.
    RoundRectPath(cr, cx - 11, cy - 19, 22, 16, 2);
    FillPlain(cr, 0xFFFFFF);
    RoundRectPath(cr, cx - 20, cy - 6, 40, 18, 5);
    FillPlain(cr, 0xFFFFFF);
    RoundRectPath(cr, cx - 13, cy + 4, 26, 15, 2);
    FillPlain(cr, 0xFFFFFF);
    // The sheet is white on a white printer, so a blue outline is needed to make it visible.
    RoundRectPath(cr, cx - 13, cy + 4, 26, 15, 2);
    Stroke(cr, 0x5B7FA8, 1.5);
    CirclePath(cr, cx - 5, cy + 11, 3);
    FillPlain(cr, 0xFF8FB0);
    StarPath(cr, cx + 5, cy + 11, 4, 2, 5);
    FillPlain(cr, 0xFFC94D);
    CirclePath(cr, cx + 14, cy - 1, 2);
    FillPlain(cr, 0x7BD07B);
}

void IconInfo(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    CirclePath(cr, cx, cy, 19);
    FillPlain(cr, 0xFFFFFF);
    CirclePath(cr, cx, cy - 9, 3.5);
    FillPlain(cr, 0x3C7CC4);
    RoundRectPath(cr, cx - 3.5, cy - 3, 7, 17, 3);
    FillPlain(cr, 0x3C7CC4);
}

void Arrow(cairo_t* cr, double w, double h, bool right) {
    // d mirrors the offsets across the middle. On a button 64 wide, the right arrow's tip is at x
    // = 50 and the left one's at 14.
    const double cx = w / 2, cy = h / 2, d = right ? 1 : -1;
    PolyPath(cr, {cx - 15 * d, cy - 7, cx + 1 * d, cy - 7, cx + 1 * d, cy - 16, cx + 18 * d, cy,
                  cx + 1 * d, cy + 16, cx + 1 * d, cy + 7, cx - 15 * d, cy + 7});
    SetColour(cr, 0xFFFFFF);
    // Keeps the path, so the stroke that follows can thicken the same arrow by 1.5 units all
    // round.
    cairo_fill_preserve(cr);
    WhiteStroke(cr, 3);
}
void IconLeft(cairo_t* cr, double w, double h) {
    Arrow(cr, w, h, false);
}
void IconRight(cairo_t* cr, double w, double h) {
    Arrow(cr, w, h, true);
}

} // namespace

void IconSweep(cairo_t* cr, double w, double h) {
    // A page with its stickers, a sponge wiping, bubbles: everything comes off.
    const double cx = w / 2, cy = h / 2;
    // The scene reaches about 62 units to either side of the middle, so it needs a wide button; at
    // 190 it starts at x = 33.
    RoundRectPath(cr, cx - 62, cy - 11, 34, 22, 3);
    FillPlain(cr, 0xFFFFFF);
    HeartPath(cr, cx - 52, cy - 1, 5);
    FillPlain(cr, 0xFF8FB0);
    StarPath(cr, cx - 38, cy + 1, 5, 2.3, 5);
    FillPlain(cr, 0xFFC94D);
    {
        Saved s(cr);
        cairo_translate(cr, cx + 2, cy + 1);
        cairo_rotate(cr, -0.35);
        RoundRectPath(cr, -13, -8, 26, 16, 4);
        FillPlain(cr, 0xFFE27A);
        RoundRectPath(cr, -13, 3, 26, 5, 2);
        FillPlain(cr, 0x7BD07B);
    }
    for (const auto& b : {std::pair<double, double>{cx + 24, cy - 7}, {cx + 34, cy + 3},
                          {cx + 46, cy - 5}, {cx + 56, cy + 5}, {cx + 20, cy + 8}}) {
        CirclePath(cr, b.first, b.second, 3.2);
        Stroke(cr, 0xFFFFFF, 1.6);
    }
}

void IconTick(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    // Left open, or the stroke would also join the tick's two ends.
    PolyPath(cr, {cx - 14, cy, cx - 4, cy + 10, cx + 15, cy - 11}, false);
    WhiteStroke(cr, 7);
}

void IconCross(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    Line(cr, cx - 11, cy - 11, cx + 11, cy + 11, 0xFFFFFF, 7);
    Line(cr, cx + 11, cy - 11, cx - 11, cy + 11, 0xFFFFFF, 7);
}

void IconDoor(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    RoundRectPath(cr, cx - 12, cy - 17, 22, 34, 3);
    WhiteStroke(cr, 3.5);
    // The open leaf, hinged on the frame's left side. Its free edge sits lower than the hinge,
    // which makes it seem to swing towards the viewer.
    PolyPath(cr, {cx - 12, cy - 17, cx + 2, cy - 12, cx + 2, cy + 21, cx - 12, cy + 17});
    FillPlain(cr, 0xFFFFFF);
    CirclePath(cr, cx - 2, cy + 2, 2);
    FillPlain(cr, 0xE0533F);
    Line(cr, cx + 6, cy, cx + 19, cy, 0xFFFFFF, 4);
    PolyPath(cr, {cx + 14, cy - 6, cx + 20, cy, cx + 14, cy + 6}, false);
    WhiteStroke(cr, 4);
}

Raster MakeStartButton() {
    return MakeTwoLookButton(124, 50, 0xFFF8EC, 0x4CC26B, IconPlay);
}

Raster MakeCommandButton(int command) {
    // Faces in the order of the command button table: quit, print, clear all, information,
    // previous page, next page.
    switch (command) {
    case 0:
        return MakeTwoLookButton(128, 50, BUTTON_GROUND, 0xF0705A, IconDoor);
    case 1:
        return MakeTwoLookButton(64, 60, BUTTON_GROUND, 0x6C9BD6, IconPrinter);
    case 2:
        return MakeTwoLookButton(190, 34, BUTTON_GROUND, 0xB18AE0, IconSweep);
    case 3:
        return MakeTwoLookButton(64, 60, BUTTON_GROUND, 0x4E9BE6, IconInfo);
    case 4:
        return MakeTwoLookButton(64, 60, BUTTON_GROUND, 0xFFA63D, IconLeft);
    // Takes 5 and also any number outside the table, so an unknown command gets the next page
    // face.
    default:
        return MakeTwoLookButton(64, 60, BUTTON_GROUND, 0xFFA63D, IconRight);
    }
}

// Indexed by sheet number, in sheet order. If NUMBEROFSHEETS grows without a new entry here, the
// extra sheets get 0, which is black.
const uint32_t SHEET_COLOURS[NUMBEROFSHEETS] = {0xFFB36B, 0x6CC3F0, 0xF0706B, 0x9AD66B,
                                               0xF7D154, 0xC59AF0, 0x6F86E8, 0xF58CC8};

// sheet must be from 0 to NUMBEROFSHEETS - 1, as it indexes the colours directly, and the emblem's
// picture must not be empty, since its longer side is a divisor.
Raster MakeSheetTab(int sheet, const Sticker& emblem) {
    const uint32_t* colours = SHEET_COLOURS;
    Raster out(60, 130);
    for (int look = 0; look < 2; ++look) {
        const bool down = look == 1;
        Canvas canvas(60, 65, CAIRO_FORMAT_RGB24);
        cairo_t* cr = canvas.Cr();
        SetColour(cr, BUTTON_GROUND);
        cairo_paint(cr);
        const uint32_t c = colours[sheet];
        // A folder tab: round on top, square at the bottom where it meets the sheet.
        const double top = down ? 1 : 6;
        cairo_new_path(cr);
        cairo_move_to(cr, 2, 64);
        cairo_line_to(cr, 2, top + 12);
        cairo_arc(cr, 14, top + 12, 12, PI, 1.5 * PI);
        // Cairo links this arc to the end of the previous one with a straight line, which forms
        // the flat top from x = 14 to 46.
        cairo_arc(cr, 46, top + 12, 12, 1.5 * PI, 2 * PI);
        cairo_line_to(cr, 58, 64);
        cairo_close_path(cr);
        FillRimmed(cr, down ? Lighter(c, 0.35) : c, down ? 0xFFFFFF : Darker(c, 0.3),
                   down ? 3.5 : 2);
        OwnedSurface s(StickerSurface(emblem));
        {
            Saved saved(cr);
            const double box = down ? 48 : 42;
            // Fits the longer side to the box and keeps the proportions: a picture of 200 by 100
            // on the chosen tab becomes 48 by 24.
            const double scale = box / std::fmax(emblem.picture.width, emblem.picture.height);
            cairo_translate(cr, 30, top + 29);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, s.Get(), -emblem.picture.width / 2.0,
                                     -emblem.picture.height / 2.0);
            // The filter belongs to the current source, so it has to be set after the surface is
            // chosen and before painting.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
            cairo_paint(cr);
        }
        if (!down) {
            // The tab not chosen lies a little behind.
            cairo_rectangle(cr, 0, 58, 60, 7);
            SetColour(cr, 0x000000, 0.08);
            cairo_fill(cr);
        }
        out.Paste(canvas.ToRaster(), 0, 65 * look);
    }
    return out;
}
