/*
 * Composes the album's screen in memory from picture files. Compose sizes the frame, draws the
 * title or the playing screen into it and lays the flying sticker and the star on top; later steps
 * cover earlier ones, so their order is part of the picture. The drawing helpers answer whether
 * their pictures were there, and these answers are gathered into one result. Pictures, sticker
 * sprites and glows are made on first use and kept in maps under their name or index, a failure
 * being kept as null so that it is not tried again.
 */
#include "render/AlbumFrame.h"

#include "album/PageWay.h"
#include "base/Log.h"
#include "files/FileManager.h"
#include "render/ChildButtonPlaces.h"
#include "render/PageCues.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t TITLE_PATTERN_CELL = 8;
constexpr int32_t SHEET_MARK_X = 35, SHEET_MARK_Y = 2;

// The resources' pictures are ordinary picture files ("BM"); the data set's carry "K2".
constexpr char RESOURCE_FOLDER[] = "\\res\\";
constexpr char PAGE_STAR_NAME[] = "PageStar";
constexpr char STICKER_MARK_NAME[] = "StickerMark";
constexpr char SHEET_MARK_NAME[] = "SheetMark";
constexpr char PAGE_WAY_MARK_NAME[] = "PageWayMark";
constexpr char LABEL_WAY_MARK_NAME[] = "LabelWayMark";

// ResourceName("PageStar", "Mask") gives "\res\PageStarMask.bmp"; without a suffix it names the
// picture itself.
std::string ResourceName(const char* name, const char* suffix = "") {
    return std::string(RESOURCE_FOLDER) + name + suffix + ".bmp";
}

// Reads a 24-bit bottom-up picture whatever its two-letter signature: the checks are the
// album's own loader's.
bool LoadAnyPicture(const char* relativeName, CImage24* out) {
    CFileManager file(true);
    if (!file.OpenForRead(relativeName)) {
        file.Close();
        return false;
    }
    // An empty file leaves read false without Read being called, and a file cut short is caught by
    // comparing got with size.
    const int32_t size = file.GetSize();
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    int32_t got = 0;
    const bool read = size > 0 && file.Read(bytes.data(), size, &got) && got == size;
    file.Close();
    // The copy below takes DIB_HEADERS_SIZE bytes, so a shorter file has to be refused first.
    if (!read || bytes.size() < static_cast<size_t>(DIB_HEADERS_SIZE))
        return false;
    uint8_t head[DIB_HEADERS_SIZE];
    std::memcpy(head, bytes.data(), sizeof head);
    // The signature is overwritten in a copy of the headers, low byte first, so the check meets
    // DIB_SIGNATURE whatever the file carries; the other header bytes are checked as they were
    // read.
    head[DIB_FILE_SIGNATURE] = static_cast<uint8_t>(DIB_SIGNATURE & 0xFF);
    head[DIB_FILE_SIGNATURE + 1] = static_cast<uint8_t>(DIB_SIGNATURE >> 8);
    Image24FileShape shape;
    if (CheckImage24File(head, sizeof head, size, &shape) != IMAGE24_FILE_OK ||
        !out->Create(shape.width, shape.height))
        return false;
    // The pixels go over in one block, rows in the order the file stores them. Offset and length
    // come from the shape the check filled in, so this must stay behind it.
    std::memcpy(out->GetPixels(), bytes.data() + shape.offset, shape.pixelBytes);
    return true;
}

// The source column that column `at` of a stretched copy `length` wide shows, of a source
// `source` wide: the nearest, exact halves decided as the system's stretch decides them
// (towards the left when growing; shrinking keeps the last source column that falls on it).
int32_t NearestColumn(int32_t at, int32_t length, int32_t source) {
    // 64 bits keep the products from overflowing. The length is a divisor and must be above 0;
    // DrawScaled asks only about pixels inside its rectangle, where it is.
    const int64_t a = at, n = length, s = source;
    // Growing 2 columns to 3 puts the middle one's centre exactly on the border between the two;
    // the -1 sends it left, giving 0, 0, 1. Shrinking 4 columns to 2 gives (2 * 4 - 2) / 4 = 1 and
    // (4 * 4 - 2) / 4 = 3, the last column of each pair.
    const int64_t picked =
        n >= s ? ((2 * a + 1) * s - 1) / (2 * n) : ((2 * a + 2) * s - n) / (2 * n);
    return static_cast<int32_t>(std::clamp<int64_t>(picked, 0, s - 1));
}

// The same for rows, counted from the top: a shrink walks the rows as the picture stores
// them, from the bottom.
int32_t NearestRow(int32_t at, int32_t length, int32_t source) {
    // A shrink mirrors the row, asks for the column and mirrors the answer back: 4 rows shrunk to
    // 2 show rows 0 and 2, where columns would show 1 and 3.
    return length >= source ? NearestColumn(at, length, source)
                            : source - 1 - NearestColumn(length - 1 - at, length, source);
}

// The screen's pixels of the part of `part` that lies on it.
Rect OnScreen(const Rect& part) {
    Rect r;
    RectIntersect(&r, part, MakeRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT));
    return r;
}

} // namespace

void FrameToRGBA(const CImage24& frame, uint8_t* rgba) {
    for (int y = 0; y < frame.GetHeight(); ++y) {
        // The address is taken anew for each row, so neither the padding at a row's end nor the
        // order in which rows are stored reaches the output, which is packed without gaps. The
        // frame's bytes run blue, green, red.
        const uint8_t* from = frame.PixelAddress(0, y);
        for (int x = 0; x < frame.GetWidth(); ++x, from += 3, rgba += 4) {
            rgba[0] = from[2];
            rgba[1] = from[1];
            rgba[2] = from[0];
            rgba[3] = 0xFF;
        }
    }
}

CAlbumFrame::CAlbumFrame() = default;
CAlbumFrame::~CAlbumFrame() = default;

// Gives the picture file as it stands, into the caller's image and past the cache; the star with a
// clear surround is made by StarPicture.
bool LoadPageStar(CImage24* out) {
    return LoadAnyPicture(ResourceName(PAGE_STAR_NAME).c_str(), out);
}

// The map owns the picture and drops no entry while the frame lives, so the pointer stays good
// between calls. The name is copied into the key, which lets callers pass the text of a temporary
// string.
const CImage24* CAlbumFrame::Picture(const char* relativeName) {
    auto found = m_Pictures.find(relativeName);
    if (found == m_Pictures.end()) {
        auto picture = std::make_unique<CImage24>();
        if (!LoadAnyPicture(relativeName, picture.get())) {
            WriteLog("CAlbumFrame: no picture %s", relativeName);
            picture.reset();
        }
        // A null is stored as well: the next request finds it, and neither the disk nor the log is
        // touched again.
        found = m_Pictures.emplace(relativeName, std::move(picture)).first;
    }
    return found->second.get();
}

// There is one sprite per sticker, shared by the page, the glow and the flight. Its position and
// mirroring are whatever was set last, so whoever draws it on the page sets both first.
CSprite* CAlbumFrame::StickerSprite(int32_t sticker) {
    if (!IsValidStickerIndex(sticker))
        return nullptr;
    auto found = m_Stickers.find(sticker);
    if (found == m_Stickers.end()) {
        auto sprite = std::make_unique<CSprite>(sticker, sticker);
        if (!sprite->Load(StickerSpriteFileNames[static_cast<size_t>(sticker)]))
            sprite.reset();
        found = m_Stickers.emplace(sticker, std::move(sprite)).first;
    }
    return found->second.get();
}

// Made from the sticker's sprite, so a sticker whose sprite cannot be loaded has no glow either;
// that null is kept too.
const CImage24* CAlbumFrame::HomeGlow(int32_t sticker) {
    auto found = m_Glows.find(sticker);
    if (found == m_Glows.end()) {
        auto glow = std::make_unique<CImage24>();
        const CSprite* sprite = StickerSprite(sticker);
        if (sprite == nullptr || !MakeHomeGlow(*sprite, sprite->GetColourKey(), glow.get()))
            glow.reset();
        found = m_Glows.emplace(sticker, std::move(glow)).first;
    }
    return found->second.get();
}

const CImage24* CAlbumFrame::StarPicture() {
    // Only a finished star is kept here. After a failure m_Star is empty again and the next call
    // starts over, though a picture that could not be read is still remembered as missing by
    // Picture.
    if (m_Star != nullptr)
        return m_Star.get();
    const CImage24* star = Picture(ResourceName(PAGE_STAR_NAME).c_str());
    if (star == nullptr)
        return nullptr;
    // The label's star drawn onto magenta, the floating pictures' key, as the shell makes it.
    m_Star = std::make_unique<CImage24>();
    if (!m_Star->Create(star->GetWidth(), star->GetHeight())) {
        m_Star.reset();
        return nullptr;
    }
    // The magenta has to lie there before the mark is drawn: the mask keeps it around the star,
    // and DrawScaled later leaves out the pixels of that colour.
    for (int y = 0; y < star->GetHeight(); ++y)
        for (int x = 0; x < star->GetWidth(); ++x)
            m_Star->SetPixel(x, y, MAGENTA_COLOUR_KEY);
    if (!DrawMasked(*m_Star, PAGE_STAR_NAME, 0, 0))
        m_Star.reset();
    return m_Star.get();
}

bool CAlbumFrame::DrawTile(CImage24& frame, const CTileTable& table, int32_t tile, int32_t x,
                           int32_t y) {
    const CImage24* picture = Picture(table.fileName);
    // A tile the table does not have draws nothing and counts as missing, so callers may pass a
    // number they have not checked.
    if (picture == nullptr || tile < 0 || tile >= table.tileCount)
        return false;
    const TileRect& t = table.tiles[tile];
    picture->Blit(&frame, x, y, t.width, t.height, t.x, t.y, NoColourKey);
    return true;
}

bool CAlbumFrame::DrawFace(CImage24& frame, const CTileTable& table, int32_t look, int32_t x,
                           int32_t y) {
    // A face fresh from a reset shows its first tile in any look it has no tile for.
    return DrawTile(frame, table, ChooseFaceTile(table.tileCount, look, 0), x, y);
}

// Needs two pictures, the name's own and the one with "Mask" added; without either of them nothing
// is drawn.
bool CAlbumFrame::DrawMasked(CImage24& frame, const char* name, int32_t x, int32_t y) {
    const CImage24* mark = Picture(ResourceName(name).c_str());
    const CImage24* mask = Picture(ResourceName(name, "Mask").c_str());
    if (mark == nullptr || mask == nullptr)
        return false;
    // The mask keeps what lies around the mark and clears the mark's place, which the mark, on
    // black, then fills: an AND and then an OR of the bytes.
    const int w = std::min(mark->GetWidth(), mask->GetWidth());
    const int h = std::min(mark->GetHeight(), mask->GetHeight());
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            uint8_t* to = frame.PixelAddress(x + column, y + row);
            // Pixels without an address in the frame are left out one by one, so a mark over the
            // edge still shows the rest of itself.
            if (to == nullptr)
                continue;
            const uint8_t* m = mask->PixelAddress(column, row);
            const uint8_t* p = mark->PixelAddress(column, row);
            // Where the mask is 0xFF and the mark 0x00, the frame's byte stays; where the mask is
            // 0x00, the byte becomes the mark's.
            for (int byte = 0; byte < 3; ++byte)
                to[byte] = static_cast<uint8_t>((to[byte] & m[byte]) | p[byte]);
        }
    }
    return true;
}

bool CAlbumFrame::DrawScaled(CImage24& frame, const CImage24* picture, const Rect& at) {
    if (picture == nullptr)
        return false;
    // Each pixel of the place takes the picture's pixel it falls on; the key stays clear.
    const int32_t w = at.Width(), h = at.Height();
    // Only the part on the screen is walked, but rows and columns are still counted from the
    // corner of the whole place. With at.top at -10, screen row 0 shows row 10 of the stretched
    // picture, so a sticker flying in over the edge is cut and not squeezed.
    const Rect shown = OnScreen(at);
    for (int32_t y = shown.top; y < shown.bottom; ++y) {
        const int32_t sy = NearestRow(y - at.top, h, picture->GetHeight());
        for (int32_t x = shown.left; x < shown.right; ++x) {
            const int32_t sx = NearestColumn(x - at.left, w, picture->GetWidth());
            ColourValue colour = 0;
            if (picture->GetPixel(sx, sy, &colour) && colour != MAGENTA_COLOUR_KEY)
                frame.SetPixel(x, y, colour);
        }
    }
    return true;
}

bool CAlbumFrame::Compose(const AlbumShown& shown, CImage24& frame) {
    // A frame of the right size that owns its pixels is drawn over again; any other is made anew,
    // which loses what it held.
    if ((frame.GetWidth() != SCREEN_WIDTH || frame.GetHeight() != SCREEN_HEIGHT ||
         !frame.OwnsPixels()) &&
        !frame.Create(SCREEN_WIDTH, SCREEN_HEIGHT))
        return false;
    bool whole =
        shown.screen == FRAME_TITLE ? ComposeTitle(shown, frame) : ComposePlaying(shown, frame);
    // What floats over the screen comes last.
    if (shown.flyingSticker >= 0 && !RectIsEmpty(shown.flight))
        whole = DrawScaled(frame, StickerSprite(shown.flyingSticker), shown.flight) && whole;
    // The star comes after the flying sticker and covers it where they meet.
    if (!RectIsEmpty(shown.star))
        whole = DrawScaled(frame, StarPicture(), shown.star) && whole;
    return whole;
}

bool CAlbumFrame::ComposeTitle(const AlbumShown& shown, CImage24& frame) {
    // Every 8 by 8 cell of the screen holds the pattern's top-left 8 by 8 pixels.
    const CImage24* pattern = Picture(TitleBackgroundTable.fileName);
    bool whole = pattern != nullptr;
    if (pattern != nullptr) {
        for (int32_t y = 0; y < SCREEN_HEIGHT; y += TITLE_PATTERN_CELL)
            for (int32_t x = 0; x < SCREEN_WIDTH; x += TITLE_PATTERN_CELL)
                pattern->Blit(&frame, x, y, TITLE_PATTERN_CELL, TITLE_PATTERN_CELL, 0, 0,
                              NoColourKey);
    }
    // The title picture lies over the pattern, so it has to follow the loop that fills the screen.
    whole = DrawTile(frame, TitlePictureTable, 0, TITLE_PICTURE_X, TITLE_PICTURE_Y) && whole;
    if (shown.children.empty()) {
        const ButtonPlace& start = StartButtonPlaces[0];
        return DrawFace(frame, StartButtonTileTables[0], shown.startLook, start.x, start.y) &&
               whole;
    }
    // A face keeps its child's picture: other children get theirs afresh.
    if (shown.children != m_FacesOf) {
        m_ChildFaces.Clear();
        m_FacesOf = shown.children;
    }
    const size_t count = ChildButtonCount(shown.children);
    for (size_t child = 0; child < count; ++child) {
        const Rect place = ChildButtonPlace(child, count);
        // childPressed is -1 when no button is held, which equals no child's number.
        const std::unique_ptr<CImage24> face = m_ChildFaces.Face(
            shown.children, child, static_cast<int32_t>(child) == shown.childPressed);
        // A child without a picture of the album's has a button that draws nothing.
        if (face != nullptr)
            face->Blit(&frame, place.left, place.top, face->GetWidth(), face->GetHeight(), 0, 0,
                       NoColourKey);
    }
    return whole;
}

bool CAlbumFrame::ComposePlaying(const AlbumShown& shown, CImage24& frame) {
    // The four bands frame the page: above it, below it, then left and right of it. The page
    // itself comes last and fills the middle.
    bool whole = DrawTile(frame, HorizontalBandsTable, 0, 0, 0);
    whole = DrawTile(frame, HorizontalBandsTable, 1, 0, PAGE_TOP + PAGE_HEIGHT) && whole;
    whole = DrawTile(frame, VerticalBandsTable, 0, 0, PAGE_TOP) && whole;
    whole = DrawTile(frame, VerticalBandsTable, 1, PAGE_LEFT + PAGE_WIDTH, PAGE_TOP) && whole;
    whole = ComposeLabel(shown, frame) && whole;
    const CounterDrawing counter = CounterDrawingFor(shown.stickersLeft);
    // A negative tile means that the counter has no such part to show for this number, which is no
    // failure.
    if (counter.captionTile >= 0)
        whole = DrawTile(frame, CounterCaptionsTable, counter.captionTile, COUNTER_CAPTION_X,
                         COUNTER_Y) &&
                whole;
    if (counter.numberTile >= 0)
        whole =
            DrawTile(frame, CounterNumbersTable, counter.numberTile, counter.numberX, COUNTER_Y) &&
            whole;
    whole = ComposeButtons(shown, frame) && whole;
    return ComposePageArea(shown, frame) && whole;
}

bool CAlbumFrame::ComposeLabel(const AlbumShown& shown, CImage24& frame) {
    bool whole = DrawTile(frame, PageLabelsTable, shown.page, PAGE_LABEL_X, PAGE_LABEL_Y);
    if (shown.pageFilled)
        whole = DrawMasked(frame, PAGE_STAR_NAME, PAGE_STAR_X, PAGE_STAR_Y) && whole;
    if (shown.wayTarget < 0)
        return whole;
    // Lit, the label shows the small picture of the page the way leads to beside its number.
    if (shown.wayTarget < PageLabelsTable.tileCount) {
        const CImage24* labels = Picture(PageLabelsTable.fileName);
        const TileRect& tile = PageLabelsTable.tiles[shown.wayTarget];
        // The small picture is cut out of the target page's own label tile, so it needs no file of
        // its own; the source corner is the tile's corner plus the picture's offset within a
        // label.
        if (labels != nullptr)
            labels->Blit(&frame, PAGE_LABEL_X + LABEL_WAY_PICTURE_X,
                         PAGE_LABEL_Y + LABEL_WAY_PICTURE_Y, LABEL_PICTURE_WIDTH,
                         LABEL_PICTURE_HEIGHT, tile.x + LABEL_PICTURE_X, tile.y + LABEL_PICTURE_Y,
                         NoColourKey);
        whole = labels != nullptr && whole;
    }
    return DrawMasked(frame, LABEL_WAY_MARK_NAME, PAGE_LABEL_X, PAGE_LABEL_Y) && whole;
}

bool CAlbumFrame::ComposeButtons(const AlbumShown& shown, CImage24& frame) {
    bool whole = true;
    for (size_t c = 0; c < CommandButtonPlaces.size(); ++c) {
        const ButtonPlace& place = CommandButtonPlaces[c];
        whole =
            DrawFace(frame, CommandButtonTileTables[c], shown.commandLooks[c], place.x, place.y) &&
            whole;
        // This and the glowing mark come after the face, which would otherwise cover them.
        if (place.id == IDM_PRINT && shown.printDimmed) {
            // Every other pixel whitened, counted from the button's corner.
            for (int32_t y = 0; y < place.height; ++y)
                for (int32_t x = (y & 1); x < place.width; x += 2)
                    frame.SetPixel(place.x + x, place.y + y, WHITE_COLOUR);
        }
        if (place.id == shown.wayButton)
            whole = DrawMasked(frame, PAGE_WAY_MARK_NAME, place.x, place.y) && whole;
    }
    for (size_t s = 0; s < SheetTabPlaces.size(); ++s) {
        const ButtonPlace& place = SheetTabPlaces[s];
        const int32_t look =
            static_cast<int32_t>(s) == shown.sheet ? FACE_STATE_PRESSED : FACE_STATE_UP;
        whole = DrawFace(frame, SheetTabTileTables[s], look, place.x, place.y) && whole;
        if (shown.sheetMarks[s])
            whole = DrawMasked(frame, SHEET_MARK_NAME, place.x + SHEET_MARK_X,
                               place.y + SHEET_MARK_Y) &&
                    whole;
    }
    // The sheet picks the tables of the sticker buttons, so it is held inside the range. The tabs
    // above compare the number as given: a sheet out of range presses no tab, and the buttons show
    // the nearest valid sheet.
    const int32_t sheet = std::clamp(shown.sheet, 0, NUMBEROFSHEETS - 1);
    for (size_t b = 0; b < StickerButtonPlaces.size(); ++b) {
        const ButtonPlace& place = StickerButtonPlaces[b];
        // The tables run through the sheets in turn: button 0 of sheet 1 comes right after the
        // last button of sheet 0.
        const size_t index = static_cast<size_t>(sheet * STICKERSPERSHEET) + b;
        whole = DrawFace(frame, StickerButtonTileTables[index], shown.stickerLooks[b], place.x,
                         place.y) &&
                whole;
        if (shown.stickerMarks[b])
            whole = DrawMasked(frame, STICKER_MARK_NAME, place.x, place.y) && whole;
    }
    return whole;
}

bool CAlbumFrame::ComposePageArea(const AlbumShown& shown, CImage24& frame) {
    const CImage24* background =
        shown.page >= 0 && shown.page < MAX_ALBUM_PAGES
            ? Picture(PageBackgroundFileNames[static_cast<size_t>(shown.page)])
            : nullptr;
    // Without a background there is nothing to take the page's size from, so the whole page area
    // is left as it was in the frame.
    if (background == nullptr)
        return false;
    // m_Page is kept from one frame to the next and made anew only when a background has another
    // size.
    if ((m_Page.GetWidth() != background->GetWidth() ||
         m_Page.GetHeight() != background->GetHeight() || !m_Page.OwnsPixels()) &&
        !m_Page.Create(background->GetWidth(), background->GetHeight()))
        return false;
    Rect page;
    background->GetRect(&page);
    // Copying the background whole wipes the stickers and cues of the previous frame.
    background->Blit(&m_Page, 0, 0, page.Width(), page.Height(), 0, 0, NoColourKey);
    bool whole = true;
    for (const FrameSticker& s : shown.stickers) {
        CSprite* sprite = StickerSprite(s.sticker);
        if (sprite == nullptr) {
            whole = false;
            continue;
        }
        // Set just before each drawing because the sprite is shared: a sticker listed twice is
        // drawn at both places. After the loop the sprite of the last entry still has that entry's
        // place, which the second drawing of the front sticker below relies on.
        sprite->SetPosition(s.x, s.y);
        sprite->SetFlipped(s.flipped);
        sprite->Draw(&m_Page, &page);
    }
    // The corners are fixed sprites above every sticker.
    for (size_t c = 0; c < m_Corners.size(); ++c) {
        const CornerRecord& record = PageCornerRecords[c];
        if (m_Corners[c] == nullptr) {
            auto corner = std::make_unique<CFramedSprite>(static_cast<int32_t>(c), 0);
            // A corner that cannot be loaded is not kept, so the next frame tries it again; the
            // others are drawn all the same.
            if (!corner->Load(record.imageName)) {
                whole = false;
                continue;
            }
            corner->SetColumns(record.columns);
            corner->SetRows(record.rows);
            corner->SetColumn(record.column);
            corner->SetRow(record.row);
            corner->SetPosition(record.x, record.y);
            m_Corners[c] = std::move(corner);
        }
        m_Corners[c]->Draw(&m_Page, &page);
    }
    // The lit home lies under the hanging sticker, which is drawn again over it.
    CSprite* front =
        shown.stickers.empty() ? nullptr : StickerSprite(shown.stickers.back().sticker);
    if (shown.homeLit && front != nullptr) {
        const int32_t sticker = shown.stickers.back().sticker;
        const CImage24* glow = HomeGlow(sticker);
        const StickerHome& home = StickerHomes[static_cast<size_t>(sticker)];
        // The glow reaches HOME_GLOW_REACH pixels beyond the home on the left and at the top, so
        // it starts that much before the home's corner. Its magenta pixels let the page through.
        if (glow != nullptr)
            glow->Blit(&m_Page, home.x - HOME_GLOW_REACH, home.y - HOME_GLOW_REACH,
                       glow->GetWidth(), glow->GetHeight(), 0, 0, MAGENTA_COLOUR_KEY);
        front->Draw(&m_Page, &page);
        whole = glow != nullptr && whole;
    }
    // The sparkles go over stickers, corners and glow, so they are drawn last, just before the
    // finished page is copied into the frame.
    if (shown.sparkleMs >= 0)
        DrawSparkles(&m_Page, page, shown.sparkleMs);
    m_Page.Blit(&frame, PAGE_LEFT, PAGE_TOP, page.Width(), page.Height(), 0, 0, NoColourKey);
    return whole;
}
