/*
 * Supplies the album's constant tables, composing the numbered file names and the regular tile
 * rows at compile time and writing out the irregular ones by hand. Names are put together in
 * character stores, and the public tables hold pointers into those stores and into the tile
 * arrays, so both must stay at namespace scope. Tables about the same buttons share one order: the
 * name, the tile table and the place at one index belong together. A change of order in one of
 * them therefore has to be made in the others.
 */
#include "album/Catalogue.h"

#include <utility>

namespace {

// Names are built at compile time, so every table exists before any code runs.
constexpr int NAME_LENGTH = 20;
// The longest name fixes the length: \save002\page01.sav is 19 characters, and the closing zero
// makes 20. PutName checks no bounds itself, but a longer name would not compile, as the stores
// are constexpr.
struct NameStore {
    char names[NUMBEROFSTICKERGRAPHICS][NAME_LENGTH];
};

// folder + stem + number in the given count of digits + ext.
constexpr void PutName(char* out, const char* folder, const char* stem, int number, int digits,
                       const char* ext) {
    int n = 0;
    for (const char* p = folder; *p; ++p)
        out[n++] = *p;
    for (const char* p = stem; *p; ++p)
        out[n++] = *p;
    // Digits go in from the right, so 101 in four places becomes 0101; a number with more digits
    // than places would lose its leading ones.
    for (int d = digits - 1, scale = 1; d >= 0; --d, scale *= 10)
        out[n + d] = static_cast<char>('0' + number / scale % 10);
    n += digits;
    for (const char* p = ext; *p; ++p)
        out[n++] = *p;
    out[n] = '\0';
}

// "\data002\" + letter + sheet (01-08) + position (01-28) + ".dat".
constexpr NameStore MakeStickerNames(const char* letter) {
    // The braces zero the store, since a constexpr function before C++20 may not hold an
    // uninitialised variable.
    NameStore store{};
    // Sheet and position share one number: sticker 29 gives (29 / 28 + 1) * 100 + 29 % 28 + 1 =
    // 202, written 0202, and the last one, 223, gives 0828.
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i)
        PutName(store.names[i], "\\data002\\", letter,
                (i / STICKERSPERSHEET + 1) * 100 + i % STICKERSPERSHEET + 1, 4, ".dat");
    return store;
}

struct PageStore {
    char backgrounds[MAX_ALBUM_PAGES][NAME_LENGTH];
    char saves[MAX_ALBUM_PAGES][NAME_LENGTH];
};

constexpr PageStore MakePageNames() {
    PageStore store{};
    // File numbers are one above the page index, which leaves page00 free for the stickers-used
    // record.
    for (int k = 0; k < MAX_ALBUM_PAGES; ++k) {
        PutName(store.backgrounds[k], "\\data002\\", "p", k + 1, 4, ".dat");
        PutName(store.saves[k], "\\save002\\", "page", k + 1, 2, ".sav");
    }
    return store;
}

constexpr NameStore BUTTON_NAMES = MakeStickerNames("b");
constexpr NameStore SPRITE_NAMES = MakeStickerNames("s");
constexpr PageStore PAGE_NAMES = MakePageNames();

// Expands the index list into one pointer per name. The pointers refer to the store passed in,
// which has to outlive the table.
template <std::size_t... I>
constexpr NameTable224 Pointers(const NameStore& store, std::index_sequence<I...>) {
    return {{store.names[I]...}};
}
template <std::size_t... I>
constexpr std::array<const char*, MAX_ALBUM_PAGES> PagePointers(const char (*names)[NAME_LENGTH],
                                                                std::index_sequence<I...>) {
    return {{names[I]...}};
}

// Counter numbers: one column of 24-pixel rows; 9 and 99 (and 0, 1, 224) have no number tile.
constexpr int CounterRow(int n) {
    // The column runs down from 223 in row 0 to 2 in row 219, and each number left out moves the
    // offset by one: 100 is in row 123 and 98 in row 124, 10 in row 212 and 8 in row 213.
    if (n >= 2 && n <= 8)
        return 221 - n;
    if (n >= 10 && n <= 98)
        return 222 - n;
    if (n >= 100 && n <= 223)
        return 223 - n;
    return 0;
}

struct CounterTiles {
    TileRect tiles[225];
};
constexpr CounterTiles MakeCounterTiles() {
    CounterTiles t{};
    // A row is 24 pixels high, so the number 2 in row 219 starts at y 5256.
    for (int n = 0; n < 225; ++n)
        t.tiles[n] = TileRect{0, 24 * CounterRow(n), 30, 24};
    return t;
}

struct LabelTiles {
    TileRect tiles[26];
};
constexpr LabelTiles MakeLabelTiles() {
    LabelTiles t{};
    // Tile 0 starts at y 40, leaving out the top 40 pixels of the picture, and tile 24 starts at y
    // 1000.
    for (int k = 0; k < 25; ++k)
        t.tiles[k] = TileRect{0, 40 * (k + 1), 196, 40};
    t.tiles[25] = TileRect{0, 0, 0, 0};
    return t;
}

constexpr CounterTiles COUNTER_TILES = MakeCounterTiles();
constexpr LabelTiles LABEL_TILES = MakeLabelTiles();

// Used by both title tables, whose pictures are cut to the same size.
constexpr TileRect TITLE_TILES[] = {{0, 0, 460, 468}};
constexpr TileRect HBAND_TILES[] = {{0, 0, 1024, 90}, {0, 90, 1024, 90}};
constexpr TileRect VBAND_TILES[] = {{0, 0, 90, 588}, {90, 0, 90, 588}};
constexpr TileRect CAPTION_TILES[] = {
    {0, 0, 190, 24}, {0, 24, 190, 24}, {0, 48, 190, 24}, {0, 72, 190, 24}, {0, 96, 190, 24}};

// Each of these buttons has two tiles of one size, one below the other, and that size agrees with
// the width and height in the button's place entry.
constexpr TileRect START_TILES[] = {{0, 0, 124, 50}, {0, 50, 124, 50}};
constexpr TileRect QUIT_TILES[] = {{0, 0, 128, 50}, {0, 50, 128, 50}};
constexpr TileRect CLEAR_TILES[] = {{0, 0, 190, 34}, {0, 34, 190, 34}};
constexpr TileRect SQUARE_TILES[] = {{0, 0, 64, 60}, {0, 60, 64, 60}};
constexpr TileRect TAB_TILES[] = {{0, 0, 60, 65}, {0, 65, 60, 65}};
constexpr TileRect STICKER_TILES[] = {
    {0, 0, 60, 60}, {60, 0, 60, 60}, {120, 0, 60, 60}, {180, 0, 60, 60}, {240, 0, 60, 60}};

// The sticker faces share the same five rectangles and differ in file name alone. The count 5 must
// stay equal to the length of STICKER_TILES, as the table holds a bare pointer.
template <std::size_t... I>
constexpr std::array<CTileTable, NUMBEROFSTICKERGRAPHICS> StickerFaceTables(std::index_sequence<I...>) {
    return {{CTileTable{5, STICKER_TILES, BUTTON_NAMES.names[I]}...}};
}

} // namespace

const NameTable224 StickerButtonFileNames =
    Pointers(BUTTON_NAMES, std::make_index_sequence<NUMBEROFSTICKERGRAPHICS>{});
const NameTable224 StickerSpriteFileNames =
    Pointers(SPRITE_NAMES, std::make_index_sequence<NUMBEROFSTICKERGRAPHICS>{});

// In the order of the control ids from IDM_QUIT to IDM_NEXTPAGE, so b0015 belongs to quit and
// b0001, the third, to clear all.
const std::array<const char*, 6> CommandButtonFileNames = {
    "\\data002\\b0015.dat", "\\data002\\b0014.dat", "\\data002\\b0001.dat",
    "\\data002\\b0012.dat", "\\data002\\b0018.dat", "\\data002\\b0002.dat"};
const std::array<const char*, 8> SheetTabFileNames = {
    "\\data002\\b0004.dat", "\\data002\\b0005.dat", "\\data002\\b0006.dat", "\\data002\\b0007.dat",
    "\\data002\\b0008.dat", "\\data002\\b0009.dat", "\\data002\\b0010.dat", "\\data002\\b0011.dat"};
const char* const StartButtonFileName = "\\data002\\b0013.dat";

const std::array<const char*, MAX_ALBUM_PAGES> PageBackgroundFileNames =
    PagePointers(PAGE_NAMES.backgrounds, std::make_index_sequence<MAX_ALBUM_PAGES>{});
const std::array<const char*, MAX_ALBUM_PAGES> PageFileNames =
    PagePointers(PAGE_NAMES.saves, std::make_index_sequence<MAX_ALBUM_PAGES>{});
const char* const StickersUsedFileName = "\\save002\\page00.sav";

const char* const TitlePictureFileName = "\\data002\\m0005.dat";
const char* const TitleBackgroundFileName = "\\data002\\m0001.dat";
const char* const HorizontalBandsFileName = "\\data002\\m0006.dat";
const char* const VerticalBandsFileName = "\\data002\\m0003.dat";
const char* const PageCornersFileName = "\\data002\\m0002.dat";
const char* const PageLabelsFileName = "\\data002\\b0017.dat";
const char* const CounterNumbersFileName = "\\data002\\b0020.dat";
const char* const CounterCaptionsFileName = "\\data002\\b0019.dat";

// The tile tables name their files again as literals, so a file renamed above must be renamed here
// too.
const CTileTable TitlePictureTable = {1, TITLE_TILES, "\\data002\\m0005.dat"};
const CTileTable TitleBackgroundTable = {1, TITLE_TILES, "\\data002\\m0001.dat"};
const CTileTable HorizontalBandsTable = {2, HBAND_TILES, "\\data002\\m0006.dat"};
const CTileTable VerticalBandsTable = {2, VBAND_TILES, "\\data002\\m0003.dat"};
// The counts 26 here and 225 below are the array lengths in LabelTiles and CounterTiles and must
// change with them.
const CTileTable PageLabelsTable = {26, LABEL_TILES.tiles, "\\data002\\b0017.dat"};
const CTileTable CounterNumbersTable = {225, COUNTER_TILES.tiles, "\\data002\\b0020.dat"};
const CTileTable CounterCaptionsTable = {5, CAPTION_TILES, "\\data002\\b0019.dat"};

const std::array<CTileTable, 1> StartButtonTileTables = {{{2, START_TILES, "\\data002\\b0013.dat"}}};
const std::array<CTileTable, 6> CommandButtonTileTables = {{
    {2, QUIT_TILES, "\\data002\\b0015.dat"},
    {2, SQUARE_TILES, "\\data002\\b0014.dat"},
    {2, CLEAR_TILES, "\\data002\\b0001.dat"},
    {2, SQUARE_TILES, "\\data002\\b0012.dat"},
    {2, SQUARE_TILES, "\\data002\\b0018.dat"},
    {2, SQUARE_TILES, "\\data002\\b0002.dat"},
}};
const std::array<CTileTable, 8> SheetTabTileTables = {{
    {2, TAB_TILES, "\\data002\\b0004.dat"}, {2, TAB_TILES, "\\data002\\b0005.dat"},
    {2, TAB_TILES, "\\data002\\b0006.dat"}, {2, TAB_TILES, "\\data002\\b0007.dat"},
    {2, TAB_TILES, "\\data002\\b0008.dat"}, {2, TAB_TILES, "\\data002\\b0009.dat"},
    {2, TAB_TILES, "\\data002\\b0010.dat"}, {2, TAB_TILES, "\\data002\\b0011.dat"},
}};
const std::array<CTileTable, NUMBEROFSTICKERGRAPHICS> StickerButtonTileTables =
    StickerFaceTables(std::make_index_sequence<NUMBEROFSTICKERGRAPHICS>{});

const std::array<ButtonPlace, 1> StartButtonPlaces = {{{1000, 450, 538, 124, 50}}};
// Ids run on without gaps, so entry i has id 1001 + i.
const std::array<ButtonPlace, 6> CommandButtonPlaces = {{
    {1001, 13, 20, 128, 50},
    {1002, 885, 15, 64, 60},
    {1003, 417, 11, 190, 34},
    {1004, 951, 15, 64, 60},
    {1005, 350, 694, 64, 60},
    {1006, 609, 694, 64, 60},
}};
// Tabs stand 65 pixels apart in two groups of four around the clear button: the left group ends at
// x 405, the button spans 417 to 607 and the right group starts at 619.
const std::array<ButtonPlace, 8> SheetTabPlaces = {{
    {1007, 150, 9, 60, 65}, {1008, 215, 9, 60, 65}, {1009, 280, 9, 60, 65}, {1010, 345, 9, 60, 65},
    {1011, 619, 9, 60, 65}, {1012, 684, 9, 60, 65}, {1013, 749, 9, 60, 65}, {1014, 814, 9, 60, 65},
}};
// The ids must stay consecutive, for StickerIndexFor finds the sticker by subtraction: tab 1008
// with button 1016 gives 1 * 28 + 1 = 29.
const std::array<ButtonPlace, STICKERSPERSHEET> StickerButtonPlaces = {{
    // down the left side
    {1015, 15, 109, 60, 60}, {1016, 15, 174, 60, 60}, {1017, 15, 239, 60, 60},
    {1018, 15, 304, 60, 60}, {1019, 15, 369, 60, 60}, {1020, 15, 434, 60, 60},
    {1021, 15, 499, 60, 60}, {1022, 15, 564, 60, 60}, {1023, 15, 629, 60, 60},
    // along the bottom, with a gap for the page buttons and the page label
    {1024, 15, 694, 60, 60}, {1025, 80, 694, 60, 60}, {1026, 145, 694, 60, 60},
    {1027, 210, 694, 60, 60}, {1028, 275, 694, 60, 60}, {1029, 689, 694, 60, 60},
    {1030, 754, 694, 60, 60}, {1031, 819, 694, 60, 60}, {1032, 884, 694, 60, 60},
    {1033, 949, 694, 60, 60},
    // up the right side
    {1034, 949, 629, 60, 60}, {1035, 949, 564, 60, 60}, {1036, 949, 499, 60, 60},
    {1037, 949, 434, 60, 60}, {1038, 949, 369, 60, 60}, {1039, 949, 304, 60, 60},
    {1040, 949, 239, 60, 60}, {1041, 949, 174, 60, 60}, {1042, 949, 109, 60, 60},
}};

// Coordinates are on the page, not the screen: 836 is the page width 844 less the corner size 8,
// and 580 is 588 less 8. The corners take columns 0 to 3 of one picture, at depths 1 to 4.
const std::array<CornerRecord, 4> PageCornerRecords = {{
    {1, 4, 0, 0, 0, 0, 1, "\\data002\\m0002.dat"},
    {1, 4, 0, 1, 836, 0, 2, "\\data002\\m0002.dat"},
    {1, 4, 0, 2, 0, 580, 3, "\\data002\\m0002.dat"},
    {1, 4, 0, 3, 836, 580, 4, "\\data002\\m0002.dat"},
}};

// Each button comes as a pair, Up then Down, of equal size.
const std::array<ResourceBitmap, 14> DialogBitmaps = {{
    {"ClearAllDialogBkg", 360, 360},
    {"AboutDialogBkg", 360, 360},
    {"NewStkrDialogBkg", 360, 360},
    {"EndingScrnDialogBkg", 1024, 768},
    {"YESButtonUp", 128, 50},
    {"YESButtonDown", 128, 50},
    {"NOButtonUp", 128, 50},
    {"NOButtonDown", 128, 50},
    {"OKButtonUp", 128, 50},
    {"OKButtonDown", 128, 50},
    {"QuitButtonUp", 124, 52},
    {"QuitButtonDown", 124, 52},
    {"BackButtonUp", 124, 52},
    {"BackButtonDown", 124, 52},
}};
