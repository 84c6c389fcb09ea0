#include "tools/generator/SetupPictures.h"

#include "tools/generator/Frame.h"
#include "tools/generator/Paint.h"

namespace {

// The sizes the setup program's page layout expects; other sizes are stretched.
constexpr int HEADER_W = 150, HEADER_H = 57;
constexpr int WELCOME_W = 164, WELCOME_H = 314;

// A sticker centred on (x, y), width wide, a little turned, as if stuck by a child.
void PutSticker(cairo_t* cr, const Sticker& sticker, double x, double y, double width,
                double angle) {
    OwnedSurface surface(StickerSurface(sticker));
    Saved saved(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double scale = width / sticker.picture.width;
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface.Get(), -sticker.picture.width / 2.0,
                             -sticker.picture.height / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
}

// The title screen's panel, inset from the edges of a picture of the given ground.
void Panel(cairo_t* cr, int w, int h, uint32_t ground, double inset, double radius) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillPlain(cr, ground);
    RoundRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    FillRimmed(cr, TITLE_PANEL, FRAME_RIM, inset);
}

Raster MakeHeader(const std::vector<Sticker>& stickers) {
    Canvas canvas(HEADER_W, HEADER_H, CAIRO_FORMAT_RGB24);
    cairo_t* cr = canvas.Cr();
    Panel(cr, HEADER_W, HEADER_H, 0xFFFFFF, 3, 12);
    PutSticker(cr, stickers[0], 26, 29, 38, -0.15);
    OutlinedText(cr, "Pastelle", 88, 27, 18, 0xFF7FB0, 0x7A3B63, 3);
    OutlinedText(cr, "2", 134, 21, 15, 0x8FD3FF, 0x3E5E8C, 2.5);
    CentredText(cr, "sticker album", 92, 45, 10, 0x7A3B63);
    return canvas.ToRaster();
}

Raster MakeWelcome(const std::vector<Sticker>& stickers) {
    Canvas canvas(WELCOME_W, WELCOME_H, CAIRO_FORMAT_RGB24);
    cairo_t* cr = canvas.Cr();
    Panel(cr, WELCOME_W, WELCOME_H, 0xFFD9E6, 6, 22);
    OutlinedText(cr, "Pastelle", WELCOME_W / 2.0 - 8, 50, 25, 0xFF7FB0, 0x7A3B63, 4);
    OutlinedText(cr, "2", WELCOME_W / 2.0 + 58, 42, 21, 0x8FD3FF, 0x3E5E8C, 3.5);
    CentredText(cr, "my sticker album", WELCOME_W / 2.0, 78, 12, 0x7A3B63);
    // One sticker of each sheet, two a row, each a little turned.
    for (int s = 0; s < 8; ++s) {
        const double x = s % 2 == 0 ? 52 : 112;
        const double y = 116 + 48 * (s / 2) + (s % 2 == 0 ? 0 : 16);
        PutSticker(cr, stickers[s * 28 + (s * 5) % 28], x, y, 44, (s % 3 - 1) * 0.12);
    }
    return canvas.ToRaster();
}

} // namespace

void WriteSetupPictures(const std::string& folder, const std::vector<Sticker>& stickers) {
    WriteFile(folder + "/res/SetupHeader.bmp", EncodeBitmap(MakeHeader(stickers), "BM"));
    WriteFile(folder + "/res/SetupWelcome.bmp", EncodeBitmap(MakeWelcome(stickers), "BM"));
}
