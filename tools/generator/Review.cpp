/*
 * Composes sample pictures from the rasters in ReviewInput and writes them as PNG files for a
 * person to look over. The builders return a new Raster without changing the input, and
 * WriteReview hands the results to WritePng. Most of the composing is done with Paste, where a
 * later paste covers an earlier one and KEY_MAGENTA marks the pixels to leave out; cairo comes in
 * for scaling and captions. Pages are numbered from 1 in StickerHomes but from 0 in the pages
 * vector, so the two are converted wherever they meet.
 */
#include "tools/generator/Review.h"

#include "album/Catalogue.h"
#include "tools/generator/Paint.h"
#include "tools/generator/Scenes.h"
#include "tools/generator/StickerArt.h"

#include <stdexcept>

namespace {

// The raster goes through a cairo surface because cairo does the PNG encoding. A status other than
// success becomes an exception, which ends the whole run of WriteReview.
void WritePng(const Raster& r, const std::string& path) {
    OwnedSurface s(r);
    if (cairo_surface_write_to_png(s.Get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

// Cuts one tile out of a picture that holds several looks and pastes it with no key colour, so the
// tile lands as a full opaque rectangle.
void PasteTile(Raster& screen, const Raster& picture, const TileRect& tile, int x, int y) {
    screen.Paste(picture.Crop(tile.x, tile.y, tile.width, tile.height), x, y);
}

// The bands, labels and counters go down first, then the page, then the buttons; these pastes are
// opaque, so where two overlap the later one wins.
Raster PlayingScreen(const ReviewInput& in) {
    Raster screen(SCREEN_WIDTH, SCREEN_HEIGHT);
    const FramePictures& f = in.frame;
    PasteTile(screen, f.horizontalBands, HorizontalBandsTable.tiles[0], 0, 0);
    PasteTile(screen, f.horizontalBands, HorizontalBandsTable.tiles[1], 0, 678);
    PasteTile(screen, f.verticalBands, VerticalBandsTable.tiles[0], 0, 90);
    PasteTile(screen, f.verticalBands, VerticalBandsTable.tiles[1], 934, 90);
    PasteTile(screen, f.pageLabels, PageLabelsTable.tiles[0], PAGE_LABEL_X, PAGE_LABEL_Y);
    PasteTile(screen, f.counterCaptions, CounterCaptionsTable.tiles[0], COUNTER_CAPTION_X,
              COUNTER_Y);
    PasteTile(screen, f.counterNumbers, CounterNumbersTable.tiles[221], 440, COUNTER_Y);

    // Page 1 with its first three stickers stuck at home and the corners on top.
    Raster page = in.pages[0];
    // Counts stickers pasted, not stickers looked at: those of other pages are passed over without
    // using up one of the three.
    int stuck = 0;
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS && stuck < 3; ++i) {
        if (StickerHomes[i].page != 1)
            continue;
        page.Paste(in.stickers[i].picture, StickerHomes[i].x, StickerHomes[i].y, KEY_MAGENTA);
        ++stuck;
    }
    // The corner pictures stand side by side in one strip, so column times CORNER_SIZE is the left
    // edge of the wanted one.
    for (const CornerRecord& c : PageCornerRecords)
        page.Paste(f.corners.Crop(c.column * CORNER_SIZE, 0, CORNER_SIZE, CORNER_SIZE), c.x, c.y,
                   KEY_MAGENTA);
    screen.Paste(page, PAGE_LEFT, PAGE_TOP);

    // The picture, the tile table and the place of a button share one index, so the three lists
    // must keep the same order.
    for (size_t c = 0; c < CommandButtonPlaces.size(); ++c) {
        const ButtonPlace& p = CommandButtonPlaces[c];
        PasteTile(screen, in.commands[c], CommandButtonTileTables[c].tiles[0], p.x, p.y);
    }
    for (size_t t = 0; t < SheetTabPlaces.size(); ++t) {
        const ButtonPlace& p = SheetTabPlaces[t];
        // The first tab takes tile 1 and the others tile 0, which matches the sticker buttons
        // below: they show the faces of the first sheet.
        PasteTile(screen, in.tabs[t], SheetTabTileTables[t].tiles[t == 0 ? 1 : 0], p.x, p.y);
    }
    for (int b = 0; b < STICKERSPERSHEET; ++b) {
        const ButtonPlace& p = StickerButtonPlaces[b];
        const int look = b < 5 ? b : 0; // the first five show every look
        PasteTile(screen, in.faces[b], StickerButtonTileTables[b].tiles[look], p.x, p.y);
    }
    return screen;
}

Raster TitleScreen(const ReviewInput& in) {
    Raster screen(SCREEN_WIDTH, SCREEN_HEIGHT);
    // One 8 by 8 cell is repeated over the whole screen; Paste clips, so a size that is no
    // multiple of 8 would do no harm.
    const Raster cell = in.titlePattern.Crop(0, 0, 8, 8);
    for (int y = 0; y < SCREEN_HEIGHT; y += 8)
        for (int x = 0; x < SCREEN_WIDTH; x += 8)
            screen.Paste(cell, x, y);
    screen.Paste(in.titlePicture, TITLE_PICTURE_X, TITLE_PICTURE_Y);
    const ButtonPlace& s = StartButtonPlaces[0];
    PasteTile(screen, in.startButton, StartButtonTileTables[0].tiles[0], s.x, s.y);
    return screen;
}

// The four dialogs with their buttons where the dialog puts them.
Raster Dialogs(const ReviewInput& in) {
    // The ending dialog takes the left 1024 by 768, and two columns of 370 follow after a gap of
    // 10, so they start at 1034 and 1404.
    Raster out(1024 + 2 * 370 + 10, 768 + 10, 0x404040);
    const auto& d = in.dialogs; // in dialog bitmap table order
    // These are copies, so the buttons can be pasted at positions relative to each dialog before
    // the dialogs are placed on the big picture.
    Raster clear = d[0], about = d[1], hint = d[2], ending = d[3];
    clear.Paste(d[4], 38, 288);
    clear.Paste(d[7], 196, 288);
    about.Paste(d[8], 114, 296);
    hint.Paste(d[9], 114, 296);
    ending.Paste(d[10], 450, 696);
    out.Paste(ending, 0, 0);
    out.Paste(clear, 1034, 0);
    out.Paste(about, 1034, 370);
    out.Paste(hint, 1404, 0);
    return out;
}

Raster ContactSheet(const ReviewInput& in) {
    constexpr int CELL = 116, PER_ROW = 14;
    // Rounds down, so the number of stickers must be a multiple of 14 for the last row to get its
    // height.
    const int stickerRows = NUMBEROFSTICKERGRAPHICS / PER_ROW;
    constexpr int FACE_COLUMNS = 5, FACE_H = 66;
    // Rounds up, so a last row that is only partly filled still gets its height: 11 faces would
    // take (11 + 4) / 5 = 3 rows.
    const int faceRows = (NUMBEROFSTICKERGRAPHICS + FACE_COLUMNS - 1) / FACE_COLUMNS;
    constexpr int SCENE_W = 406, SCENE_H = 283, SCENE_COLUMNS = 4;
    const int sceneRows = (MAX_ALBUM_PAGES + SCENE_COLUMNS - 1) / SCENE_COLUMNS;
    const int width = PER_ROW * CELL;
    const int height =
        stickerRows * CELL + 10 + faceRows * FACE_H + 10 + sceneRows * (SCENE_H + 22);
    Canvas canvas(width, height, CAIRO_FORMAT_RGB24);
    cairo_t* cr = canvas.Cr();
    SetColour(cr, 0xB8B0B8);
    cairo_paint(cr);
    Raster sheet = canvas.ToRaster();
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        const Raster& p = in.stickers[i].picture;
        const int x = (i % PER_ROW) * CELL, y = (i / PER_ROW) * CELL;
        // Centres the sticker in the cell less 12 pixels at the bottom, kept for its name. A
        // picture of 80 by 60 lands 18 from the left and 22 from the top.
        sheet.Paste(p, x + (CELL - p.width) / 2, y + (CELL - 12 - p.height) / 2, KEY_MAGENTA);
    }
    int y0 = stickerRows * CELL + 10;
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        sheet.Paste(in.faces[i], (i % FACE_COLUMNS) * 312, y0 + (i / FACE_COLUMNS) * FACE_H);
    // From here y0 is the top of the scene block. The scene captions further down use it again, so
    // it must keep this value.
    y0 += faceRows * FACE_H + 10;
    for (int k = 0; k < MAX_ALBUM_PAGES; ++k) {
        Canvas thumb(SCENE_W, SCENE_H, CAIRO_FORMAT_RGB24);
        OwnedSurface s(in.pages[k]);
        // The scale has to be set before the source, because cairo ties a source to the
        // transformation in force when it is set. The filter comes after, as it belongs to the new
        // source.
        cairo_scale(thumb.Cr(), static_cast<double>(SCENE_W) / PAGE_WIDTH,
                    static_cast<double>(SCENE_H) / PAGE_HEIGHT);
        cairo_set_source_surface(thumb.Cr(), s.Get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(thumb.Cr()), CAIRO_FILTER_BEST);
        cairo_paint(thumb.Cr());
        sheet.Paste(thumb.ToRaster(), (k % SCENE_COLUMNS) * (SCENE_W + 8),
                    y0 + (k / SCENE_COLUMNS) * (SCENE_H + 22));
    }
    // Names under the stickers and the scenes.
    Canvas out(width, height, CAIRO_FORMAT_RGB24);
    cairo_t* o = out.Cr();
    // Keyed pasting needs a Raster and text needs a cairo context, so the finished sheet is
    // painted onto a second canvas before the names are written.
    PaintRaster(o, sheet);
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        CentredText(o, ArtOfSticker(i).name, (i % PER_ROW) * CELL + CELL / 2.0,
                    (i / PER_ROW) * CELL + CELL - 7, 10, 0x202020);
    for (int k = 0; k < MAX_ALBUM_PAGES; ++k)
        TextAt(o, std::to_string(k + 1) + " " + SceneName(k),
               (k % SCENE_COLUMNS) * (SCENE_W + 8) + 4,
               y0 + (k / SCENE_COLUMNS) * (SCENE_H + 22) + SCENE_H + 15, 13, 0x202020);
    return out.ToRaster();
}

// One sheet large, for a close look: its stickers at twice their size.
Raster SheetCloseUp(const ReviewInput& in, int sheet) {
    // Four rows of seven hold the 28 stickers of a sheet. The sheet number counts from 0, so sheet
    // 2 starts at sticker 56.
    constexpr int CELL = 230, PER_ROW = 7;
    Raster out(PER_ROW * CELL, 4 * CELL, 0xB8B0B8);
    for (int p = 0; p < STICKERSPERSHEET; ++p) {
        const Raster& s = in.stickers[sheet * STICKERSPERSHEET + p].picture;
        Raster big(s.width * 2, s.height * 2);
        // Each source pixel becomes a block of 2 by 2: columns 6 and 7 both read column 3. Smooth
        // scaling would blend the key colour into the edges, and Paste would no longer skip those
        // pixels.
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x)
                big.At(x, y) = s.At(x / 2, y / 2);
        out.Paste(big, (p % PER_ROW) * CELL + (CELL - big.width) / 2,
                  (p / PER_ROW) * CELL + (CELL - big.height) / 2, KEY_MAGENTA);
    }
    return out;
}

// The page as a child finishes it: every sticker stuck at its home, in the order the album
// draws them, with the frame's corners on top.
Raster FinishedPage(const ReviewInput& in, int page) {
    // A copy, so the empty page in the input stays as it is for the other pictures.
    Raster out = in.pages[page];
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        if (StickerHomes[i].page == page + 1)
            out.Paste(in.stickers[i].picture, StickerHomes[i].x, StickerHomes[i].y, KEY_MAGENTA);
    for (const CornerRecord& c : PageCornerRecords)
        out.Paste(in.frame.corners.Crop(c.column * CORNER_SIZE, 0, CORNER_SIZE, CORNER_SIZE), c.x,
                  c.y, KEY_MAGENTA);
    return out;
}

// Every sticker beside its home as its page shows it, named with its page: each home must be
// its own sticker's faint print, and here the two stand side by side.
Raster HomesSheet(const ReviewInput& in) {
    constexpr int CELL = 116, PER_ROW = 8, CAPTION = 16;
    // Each sticker takes a pair of cells, 232 wide, with its caption centred on the line between
    // the two.
    const int rows = (NUMBEROFSTICKERGRAPHICS + PER_ROW - 1) / PER_ROW;
    const int width = PER_ROW * 2 * CELL, height = rows * (CELL + CAPTION);
    Raster sheet(width, height, 0xB8B0B8);
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        const Raster& p = in.stickers[i].picture;
        const StickerHome& h = StickerHomes[i];
        const int x = (i % PER_ROW) * 2 * CELL + (CELL - p.width) / 2,
                  y = (i / PER_ROW) * (CELL + CAPTION) + (CELL - p.height) / 2;
        sheet.Paste(p, x, y, KEY_MAGENTA);
        // The crop has the sticker's size and the same offset in its cell, so print and sticker
        // line up exactly. A home's page must be at least 1 here, or the index would fall before
        // the first page.
        sheet.Paste(in.pages[h.page - 1].Crop(h.x, h.y, p.width, p.height), x + CELL, y);
    }
    Canvas out(width, height, CAIRO_FORMAT_RGB24);
    cairo_t* o = out.Cr();
    PaintRaster(o, sheet);
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        CentredText(
            o, std::string(ArtOfSticker(i).name) + ", page " + std::to_string(StickerHomes[i].page),
            (i % PER_ROW) * 2 * CELL + CELL, (i / PER_ROW) * (CELL + CAPTION) + CELL + 10, 11,
            0x202020);
    return out.ToRaster();
}

// Every button's face as the child sees it on its sheet: one row of 28 per sheet, each
// row led by the sheet's tab.
Raster ButtonFaces(const ReviewInput& in) {
    // Column 0 holds the tab, so face b stands in column b + 1. Only the top left 60 by 60 of a
    // face picture is used, where the contact sheet pastes the whole picture.
    constexpr int STEP = 64, ROW = 72;
    Raster out(STEP * (STICKERSPERSHEET + 1) + 4, ROW * NUMBEROFSHEETS + 4, BUTTON_GROUND);
    for (int s = 0; s < NUMBEROFSHEETS; ++s) {
        out.Paste(in.tabs[s].Crop(0, 0, 60, 65), 2, 2 + s * ROW);
        for (int b = 0; b < STICKERSPERSHEET; ++b)
            out.Paste(in.faces[s * STICKERSPERSHEET + b].Crop(0, 0, 60, 60), 2 + (b + 1) * STEP,
                      4 + s * ROW);
    }
    return out;
}

// All pages small, five by five.
Raster PageGrid(const std::vector<Raster>& pages) {
    constexpr int TW = 281, TH = 196;
    Canvas canvas(5 * TW, 5 * TH, CAIRO_FORMAT_RGB24);
    cairo_t* cr = canvas.Cr();
    for (int k = 0; k < MAX_ALBUM_PAGES; ++k) {
        OwnedSurface s(pages[k]);
        Saved saved(cr);
        // Moving before scaling keeps the step in canvas pixels: page index 7 goes to column 2,
        // row 1, at 562, 196. The 3 taken off the size below leaves a gap between pages, and Saved
        // keeps one page's transformation from adding to the next.
        cairo_translate(cr, (k % 5) * TW, (k / 5) * TH);
        cairo_scale(cr, (TW - 3.0) / PAGE_WIDTH, (TH - 3.0) / PAGE_HEIGHT);
        cairo_set_source_surface(cr, s.Get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint(cr);
    }
    return canvas.ToRaster();
}

} // namespace

// The folder and its review subfolder must exist beforehand, since cairo does not create folders
// when it writes a PNG. The first failure throws, leaving the pictures written so far on disk and
// the rest unwritten.
void WriteReview(const std::string& folder, const ReviewInput& in) {
    WritePng(ContactSheet(in), folder + "/contact-sheet.png");
    WritePng(PlayingScreen(in), folder + "/review/playing-screen.png");
    WritePng(TitleScreen(in), folder + "/review/title-screen.png");
    WritePng(Dialogs(in), folder + "/review/dialogs.png");
    WritePng(PageGrid(in.pages), folder + "/review/pages.png");
    // The finished pages are kept after they are written, because the grid below needs them all at
    // once.
    std::vector<Raster> finished;
    for (int k = 0; k < MAX_ALBUM_PAGES; ++k) {
        finished.push_back(FinishedPage(in, k));
        WritePng(finished.back(), folder + "/review/finished-" + std::to_string(k + 1) + ".png");
    }
    WritePng(PageGrid(finished), folder + "/review/finished-pages.png");
    WritePng(ButtonFaces(in), folder + "/review/button-faces.png");
    WritePng(HomesSheet(in), folder + "/review/homes.png");
    for (int s = 0; s < NUMBEROFSHEETS; ++s)
        WritePng(SheetCloseUp(in, s), folder + "/review/sheet-" + std::to_string(s + 1) + ".png");
    for (int k = 0; k < MAX_ALBUM_PAGES; ++k)
        WritePng(in.pages[k], folder + "/review/page-" + std::to_string(k + 1) + ".png");
}
