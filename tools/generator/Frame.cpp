#include "tools/generator/Frame.h"

#include "album/Catalogue.h"
#include "tools/generator/Paint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr uint32_t DOT = 0xFFC8DA;
constexpr uint32_t PILL = 0xFFFDF7;
constexpr uint32_t PILL_TEXT = 0x7A3B63;

struct Box {
    int x, y, w, h;
};

// Everything the frame shows over its ground: decoration keeps clear of these.
std::vector<Box> BusyAreas() {
    std::vector<Box> boxes;
    for (const auto& b : StartButtonPlaces)
        boxes.push_back({b.x, b.y, b.width, b.height});
    for (const auto& b : CommandButtonPlaces)
        boxes.push_back({b.x, b.y, b.width, b.height});
    for (const auto& b : SheetTabPlaces)
        boxes.push_back({b.x, b.y, b.width, b.height});
    for (const auto& b : StickerButtonPlaces)
        boxes.push_back({b.x, b.y, b.width, b.height});
    boxes.push_back({COUNTER_CAPTION_X, COUNTER_Y, 190, 24});
    boxes.push_back({PAGE_LABEL_X, PAGE_LABEL_Y, 196, 40});
    boxes.push_back({PAGE_LEFT - 6, PAGE_TOP - 6, PAGE_WIDTH + 12, PAGE_HEIGHT + 12});
    return boxes;
}

bool NearBusy(const std::vector<Box>& boxes, double x, double y, double margin) {
    for (const Box& b : boxes)
        if (x > b.x - margin && x < b.x + b.w + margin && y > b.y - margin &&
            y < b.y + b.h + margin)
            return true;
    return false;
}

// The whole 1024 x 768 frame; the bands are cut from it.
Raster DrawFrameScreen() {
    Canvas canvas(SCREEN_WIDTH, SCREEN_HEIGHT, CAIRO_FORMAT_RGB24);
    cairo_t* cr = canvas.Cr();
    SetColour(cr, BUTTON_GROUND);
    cairo_paint(cr);
    const std::vector<Box> busy = BusyAreas();
    int row = 0;
    for (double y = 6; y < SCREEN_HEIGHT; y += 22, ++row) {
        for (double x = (row % 2) ? 17 : 6; x < SCREEN_WIDTH; x += 22) {
            if (NearBusy(busy, x, y, 7))
                continue;
            const bool heart = (row + static_cast<int>(x / 22)) % 5 == 0;
            if (heart)
                HeartPath(cr, x, y, 5);
            else
                CirclePath(cr, x, y, 3.5);
            FillPlain(cr, heart ? 0xFFB3CC : DOT);
        }
    }
    // The rim hugs the page exactly, so the corner pieces can round the page off with it.
    RoundRectPath(cr, PAGE_LEFT - 6, PAGE_TOP - 6, PAGE_WIDTH + 12, PAGE_HEIGHT + 12, 12);
    FillPlain(cr, FRAME_RIM);
    RoundRectPath(cr, PAGE_LEFT - 6, PAGE_TOP - 6, PAGE_WIDTH + 12, PAGE_HEIGHT + 12, 12);
    SetColour(cr, Darker(FRAME_RIM, 0.15));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, PAGE_LEFT, PAGE_TOP, PAGE_WIDTH, PAGE_HEIGHT);
    FillPlain(cr, 0xFFFFFF);
    return canvas.ToRaster();
}

Raster MakeCorners() {
    Raster out(4 * CORNER_SIZE, CORNER_SIZE, KEY_MAGENTA);
    const double cx[4] = {8, 0, 8, 0}, cy[4] = {8, 8, 0, 0};
    for (int k = 0; k < 4; ++k)
        for (int y = 0; y < CORNER_SIZE; ++y)
            for (int x = 0; x < CORNER_SIZE; ++x) {
                const double dx = x + 0.5 - cx[k], dy = y + 0.5 - cy[k];
                if (std::sqrt(dx * dx + dy * dy) > CORNER_SIZE)
                    out.At(k * CORNER_SIZE + x, y) = FRAME_RIM;
            }
    return out;
}

// The pill behind the counter, on the frame ground cut from the same place.
void DrawPill(cairo_t* cr, double w, double h) {
    RoundRectPath(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    FillRimmed(cr, PILL, FRAME_RIM, 2);
}

constexpr double COUNTER_TEXT = 13;
constexpr double BASELINE = 17;
// Number area of each caption: x of the number tiles minus the caption's x.
constexpr int NUMBER_X[3] = {440 - COUNTER_CAPTION_X, 436 - COUNTER_CAPTION_X,
                             433 - COUNTER_CAPTION_X};
constexpr int NUMBER_W = 30;

// Numbers end 2 pixels before their area's right edge, so a tile and its caption agree.
void DrawNumber(cairo_t* cr, int n, double areaX) {
    const std::string text = std::to_string(n);
    const double w = TextWidth(cr, text, COUNTER_TEXT);
    TextAt(cr, text, areaX + NUMBER_W - 2 - w, BASELINE, COUNTER_TEXT, PILL_TEXT);
}

// The counter's pill on the frame ground cut from the same place, without text.
Raster MakePill(const Raster& screen) {
    Canvas c(190, 24, CAIRO_FORMAT_RGB24);
    cairo_t* cr = c.Cr();
    PaintRaster(cr, screen.Crop(COUNTER_CAPTION_X, COUNTER_Y, 190, 24));
    DrawPill(cr, 190, 24);
    return c.ToRaster();
}

// "Stickers left" told in pictures: small stickers, as many as there are (one, or a pile
// of three for more), waiting on a peeled backing; none left shows three gold stars.
void StickerPile(cairo_t* cr, double x, int count) {
    const uint32_t colours[3] = {0xFF7FB0, 0x6CC3F0, 0xFFC94D};
    for (int i = 0; i < count; ++i) {
        const double cx = x + 9 + i * 15, cy = 12 + (i % 2 ? -1 : 1);
        RoundRectPath(cr, cx - 7.5, cy - 7.5, 15, 15, 4);
        FillRimmed(cr, 0xFFFFFF, FRAME_RIM, 1.2);
        if (i == 0)
            HeartPath(cr, cx, cy + 1, 5.5);
        else if (i == 1)
            StarPath(cr, cx, cy, 6, 2.7, 5);
        else
            CirclePath(cr, cx, cy, 4.5);
        FillPlain(cr, colours[i]);
    }
}

Raster MakeCaptions(const Raster& pill) {
    Raster out(190, 120);
    for (int k = 0; k < 5; ++k) {
        Canvas c(190, 24, CAIRO_FORMAT_RGB24);
        cairo_t* cr = c.Cr();
        PaintRaster(cr, pill);
        if (k < 4) {
            const int area = NUMBER_X[k < 3 ? k : 2];
            DrawNumber(cr, k == 0 ? 224 : k == 1 ? 99 : k == 2 ? 9 : 1, area);
            StickerPile(cr, area + NUMBER_W + 4, k == 3 ? 1 : 3);
        } else {
            for (int i = 0; i < 3; ++i) {
                StarPath(cr, 75 + i * 20, 12, 8.5, 3.8, 5);
                FillRimmed(cr, 0xFFD24D, 0xD89A2A, 1.2);
            }
        }
        out.Paste(c.ToRaster(), 0, 24 * k);
    }
    return out;
}

Raster MakeNumbers(const Raster& pill) {
    const CTileTable& table = CounterNumbersTable;
    int rows = 0;
    for (int n = 0; n < table.tileCount; ++n)
        rows = std::max(rows, table.tiles[n].y / 24 + 1);
    Raster out(NUMBER_W, 24 * rows);
    // The pill is the same all along its middle, so one cut serves all three number places.
    const Raster ground = pill.Crop(NUMBER_X[0], 0, NUMBER_W, 24);
    for (int n = 2; n <= 223; ++n) {
        if (n == 9 || n == 99)
            continue;
        Canvas c(NUMBER_W, 24, CAIRO_FORMAT_RGB24);
        cairo_t* cr = c.Cr();
        PaintRaster(cr, ground);
        DrawNumber(cr, n, 0);
        out.Paste(c.ToRaster(), 0, table.tiles[n].y);
    }
    return out;
}

Raster MakeLabels(const Raster& screen, const std::vector<Raster>& scenes) {
    constexpr int W = 196, H = 40;
    Raster out(W, H * (MAX_ALBUM_PAGES + 1));
    const Raster ground = screen.Crop(PAGE_LABEL_X, PAGE_LABEL_Y, W, H);
    out.Paste(ground, 0, 0);
    for (int k = 0; k < MAX_ALBUM_PAGES; ++k) {
        Canvas c(W, H, CAIRO_FORMAT_RGB24);
        cairo_t* cr = c.Cr();
        PaintRaster(cr, ground);
        RoundRectPath(cr, 8, 3, W - 16, H - 6, 14);
        FillRimmed(cr, PILL, FRAME_RIM, 2.5);
        // A small picture of the page beside its number.
        if (k < static_cast<int>(scenes.size())) {
            OwnedSurface thumb(scenes[k]);
            Saved s(cr);
            RoundRectPath(cr, 22, 7, 44, 26, 4);
            cairo_clip(cr);
            cairo_translate(cr, 22, 7);
            cairo_scale(cr, 44.0 / PAGE_WIDTH, 26.0 / PAGE_HEIGHT);
            cairo_set_source_surface(cr, thumb.Get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
            cairo_paint(cr);
        }
        RoundRectPath(cr, 22, 7, 44, 26, 4);
        Stroke(cr, Darker(FRAME_RIM, 0.2), 1.5);
        const std::string number = std::to_string(k + 1);
        OutlinedText(cr, number, 122, 20, 24, 0xFF6FA0, 0x7A3B63, 3);
        out.Paste(c.ToRaster(), 0, H * (k + 1));
    }
    return out;
}

} // namespace

FramePictures MakeFrame(const std::vector<Raster>& scenes) {
    const Raster screen = DrawFrameScreen();
    FramePictures f;
    f.horizontalBands = Raster(SCREEN_WIDTH, 180);
    f.horizontalBands.Paste(screen.Crop(0, 0, SCREEN_WIDTH, 90), 0, 0);
    f.horizontalBands.Paste(screen.Crop(0, 678, SCREEN_WIDTH, 90), 0, 90);
    f.verticalBands = Raster(180, PAGE_HEIGHT);
    f.verticalBands.Paste(screen.Crop(0, 90, 90, PAGE_HEIGHT), 0, 0);
    f.verticalBands.Paste(screen.Crop(934, 90, 90, PAGE_HEIGHT), 90, 0);
    f.corners = MakeCorners();
    const Raster pill = MakePill(screen);
    f.counterCaptions = MakeCaptions(pill);
    f.counterNumbers = MakeNumbers(pill);
    f.pageLabels = MakeLabels(screen, scenes);
    return f;
}

namespace {
constexpr int TITLE_W = TITLE_PICTURE_WIDTH, TITLE_H = TITLE_PICTURE_HEIGHT;

uint32_t PatternPixel(int x, int y) {
    // One 8 x 8 cell: a soft dot on a pastel ground, repeated edge to edge.
    const int cx = x % 8, cy = y % 8;
    const double dx = cx - 3.5, dy = cy - 3.5;
    const double d = dx * dx + dy * dy;
    if (d < 2.6)
        return 0xFFC4DA;
    if (d < 5.0)
        return 0xFFD3E3;
    return 0xFFE6F0;
}
} // namespace

Raster MakeTitlePattern() {
    Raster out(TITLE_W, TITLE_H);
    for (int y = 0; y < TITLE_H; ++y)
        for (int x = 0; x < TITLE_W; ++x)
            out.At(x, y) = PatternPixel(x, y);
    return out;
}

Raster MakeTitlePicture(const std::vector<Sticker>& stickers) {
    Canvas canvas(TITLE_W, TITLE_H, CAIRO_FORMAT_RGB24);
    cairo_t* cr = canvas.Cr();
    // The picture's corners show the pattern as the screen has it there.
    Raster ground(TITLE_W, TITLE_H);
    for (int y = 0; y < TITLE_H; ++y)
        for (int x = 0; x < TITLE_W; ++x)
            ground.At(x, y) = PatternPixel(TITLE_PICTURE_X + x, TITLE_PICTURE_Y + y);
    PaintRaster(cr, ground);
    RoundRectPath(cr, 6, 6, TITLE_W - 12, TITLE_H - 12, 36);
    FillRimmed(cr, TITLE_PANEL, FRAME_RIM, 6);

    // Two rows of stickers under the title, each a little tilted.
    const struct {
        int sticker;
        double x, y, angle;
    } scatter[] = {
        {0, 70, 236, -0.15},    {28, 150, 226, 0.1},   {56, 230, 240, -0.05},
        {84, 310, 226, 0.12},   {112, 390, 236, -0.1}, {142, 110, 320, 0.08},
        {173, 190, 330, -0.12}, {212, 270, 320, 0.1},  {168, 350, 330, -0.06},
    };
    for (const auto& s : scatter) {
        const Sticker& st = stickers[s.sticker];
        OwnedSurface surf(StickerSurface(st));
        Saved saved(cr);
        cairo_translate(cr, s.x, s.y);
        cairo_rotate(cr, s.angle);
        const double scale = 76.0 / st.picture.width;
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, surf.Get(), -st.picture.width / 2.0, -st.picture.height / 2.0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint(cr);
    }
    OutlinedText(cr, "Pastelle", TITLE_W / 2.0 - 24, 108, 64, 0xFF7FB0, 0x7A3B63, 9);
    OutlinedText(cr, "2", TITLE_W / 2.0 + 168, 96, 54, 0x8FD3FF, 0x3E5E8C, 8);
    // The start button covers (168, 388) to (292, 438): keep it plain with a soft glow.
    RoundRectPath(cr, 160, 380, 140, 66, 30);
    SetColour(cr, 0xFFE8C2);
    cairo_fill(cr);
    RoundRectPath(cr, 166, 386, 128, 54, 26);
    FillPlain(cr, TITLE_PANEL);
    return canvas.ToRaster();
}
