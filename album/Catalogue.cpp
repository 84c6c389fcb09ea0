#include "album/Catalogue.h"

#include <utility>

namespace {

// Names are built at compile time, so every table exists before any code runs.
constexpr int NAME_LENGTH = 20;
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
    for (int d = digits - 1, scale = 1; d >= 0; --d, scale *= 10)
        out[n + d] = static_cast<char>('0' + number / scale % 10);
    n += digits;
    for (const char* p = ext; *p; ++p)
        out[n++] = *p;
    out[n] = '\0';
}

// "\data002\" + letter + sheet (01-08) + position (01-28) + ".dat".
constexpr NameStore MakeStickerNames(const char* letter) {
    NameStore store{};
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
    for (int k = 0; k < MAX_ALBUM_PAGES; ++k) {
        PutName(store.backgrounds[k], "\\data002\\", "p", k + 1, 4, ".dat");
        PutName(store.saves[k], "\\save002\\", "page", k + 1, 2, ".sav");
    }
    return store;
}

constexpr NameStore BUTTON_NAMES = MakeStickerNames("b");
constexpr NameStore SPRITE_NAMES = MakeStickerNames("s");
constexpr PageStore PAGE_NAMES = MakePageNames();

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
    for (int n = 0; n < 225; ++n)
        t.tiles[n] = TileRect{0, 24 * CounterRow(n), 30, 24};
    return t;
}

struct LabelTiles {
    TileRect tiles[26];
};
constexpr LabelTiles MakeLabelTiles() {
    LabelTiles t{};
    for (int k = 0; k < 25; ++k)
        t.tiles[k] = TileRect{0, 40 * (k + 1), 196, 40};
    t.tiles[25] = TileRect{0, 0, 0, 0};
    return t;
}

constexpr CounterTiles COUNTER_TILES = MakeCounterTiles();
constexpr LabelTiles LABEL_TILES = MakeLabelTiles();

constexpr TileRect TITLE_TILES[] = {{0, 0, 460, 468}};
constexpr TileRect HBAND_TILES[] = {{0, 0, 1024, 90}, {0, 90, 1024, 90}};
constexpr TileRect VBAND_TILES[] = {{0, 0, 90, 588}, {90, 0, 90, 588}};
constexpr TileRect CAPTION_TILES[] = {
    {0, 0, 190, 24}, {0, 24, 190, 24}, {0, 48, 190, 24}, {0, 72, 190, 24}, {0, 96, 190, 24}};

constexpr TileRect START_TILES[] = {{0, 0, 124, 50}, {0, 50, 124, 50}};
constexpr TileRect QUIT_TILES[] = {{0, 0, 128, 50}, {0, 50, 128, 50}};
constexpr TileRect CLEAR_TILES[] = {{0, 0, 190, 34}, {0, 34, 190, 34}};
constexpr TileRect SQUARE_TILES[] = {{0, 0, 64, 60}, {0, 60, 64, 60}};
constexpr TileRect TAB_TILES[] = {{0, 0, 60, 65}, {0, 65, 60, 65}};
constexpr TileRect STICKER_TILES[] = {
    {0, 0, 60, 60}, {60, 0, 60, 60}, {120, 0, 60, 60}, {180, 0, 60, 60}, {240, 0, 60, 60}};

template <std::size_t... I>
constexpr std::array<CTileTable, NUMBEROFSTICKERGRAPHICS> StickerFaceTables(std::index_sequence<I...>) {
    return {{CTileTable{5, STICKER_TILES, BUTTON_NAMES.names[I]}...}};
}

} // namespace

const NameTable224 StickerButtonFileNames =
    Pointers(BUTTON_NAMES, std::make_index_sequence<NUMBEROFSTICKERGRAPHICS>{});
const NameTable224 StickerSpriteFileNames =
    Pointers(SPRITE_NAMES, std::make_index_sequence<NUMBEROFSTICKERGRAPHICS>{});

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

const CTileTable TitlePictureTable = {1, TITLE_TILES, "\\data002\\m0005.dat"};
const CTileTable TitleBackgroundTable = {1, TITLE_TILES, "\\data002\\m0001.dat"};
const CTileTable HorizontalBandsTable = {2, HBAND_TILES, "\\data002\\m0006.dat"};
const CTileTable VerticalBandsTable = {2, VBAND_TILES, "\\data002\\m0003.dat"};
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
const std::array<ButtonPlace, 6> CommandButtonPlaces = {{
    {1001, 13, 20, 128, 50},
    {1002, 885, 15, 64, 60},
    {1003, 417, 11, 190, 34},
    {1004, 951, 15, 64, 60},
    {1005, 350, 694, 64, 60},
    {1006, 609, 694, 64, 60},
}};
const std::array<ButtonPlace, 8> SheetTabPlaces = {{
    {1007, 150, 9, 60, 65}, {1008, 215, 9, 60, 65}, {1009, 280, 9, 60, 65}, {1010, 345, 9, 60, 65},
    {1011, 619, 9, 60, 65}, {1012, 684, 9, 60, 65}, {1013, 749, 9, 60, 65}, {1014, 814, 9, 60, 65},
}};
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

const std::array<StickerHome, NUMBEROFSTICKERGRAPHICS> StickerHomes = {{
    // sheet 1
    {1, 100, 205}, {1, 634, 252}, {14, 318, 257}, {23, 247, 304}, {19, 700, 265}, {5, 571, 427},
    {5, 460, 447}, {3, 147, 314}, {2, 463, 390}, {4, 82, 297}, {4, 365, 413}, {4, 27, 163},
    {23, 393, 254}, {2, 558, 229}, {4, 206, 195}, {7, 179, 326}, {7, 447, 315}, {2, 644, 386},
    {2, 370, 206}, {19, 260, 317}, {1, 237, 368}, {16, 488, 231}, {20, 55, 228}, {13, 539, 363},
    {17, 158, 8}, {6, 278, 245}, {14, 404, 193}, {15, 594, 292},
    // sheet 2
    {11, 748, 385}, {7, 280, 42}, {7, 401, 40}, {10, 316, 431}, {1, 275, 160}, {1, 436, 160},
    {19, 284, 88}, {19, 443, 86}, {12, 147, 488}, {14, 521, 66}, {24, 429, 216}, {3, 636, 448},
    {15, 747, 362}, {18, 216, 416}, {14, 392, 333}, {11, 485, 264}, {10, 530, 192}, {11, 286, 359},
    {23, 593, 328}, {7, 509, 74}, {5, 700, 380}, {19, 599, 221}, {11, 577, 399}, {25, 282, 347},
    {21, 504, 499}, {19, 206, 204}, {9, 493, 381}, {7, 180, 89},
    // sheet 3
    {12, 598, 492}, {5, 31, 410}, {8, 360, 246}, {8, 223, 208}, {8, 37, 87}, {8, 501, 39},
    {10, 440, 344}, {2, 256, 265}, {2, 118, 387}, {2, 11, 296}, {20, 168, 245}, {1, 449, 379},
    {21, 566, 307}, {21, 147, 105}, {13, 259, 468}, {13, 100, 469}, {10, 596, 67}, {15, -1, 191},
    {10, 95, 361}, {10, 278, 198}, {4, 466, 172}, {3, 480, 351}, {17, 737, 197}, {17, 637, 409},
    {17, 585, 162}, {17, 495, 170}, {17, 382, 208}, {17, 294, 231},
    // sheet 4
    {9, 201, 393}, {9, 287, 52}, {18, 596, 329}, {9, 628, 329}, {1, 116, 417}, {13, 210, 178},
    {13, 332, 341}, {3, 9, 381}, {18, 522, 107}, {8, 59, 386}, {14, 128, 365}, {14, 494, 394},
    {17, 312, 389}, {17, 467, 357}, {18, 15, 232}, {18, 10, 449}, {15, 353, 2}, {16, 92, 319},
    {21, 613, 80}, {6, 504, 265}, {15, 344, 351}, {15, 163, 366}, {25, 657, 353}, {25, 22, 204},
    {25, 377, 297}, {25, -9, 355}, {6, 234, 426}, {6, -2, 381},
    // sheet 5
    {18, 336, 48}, {20, 675, 72}, {10, 604, 313}, {10, 21, 58}, {13, 649, 365}, {11, 390, 404},
    {6, 512, 418}, {6, 620, 355}, {22, 177, 254}, {5, 24, 22}, {13, 604, 15}, {8, 590, 280},
    {9, 33, 38}, {19, 376, 314}, {25, 344, 25}, {20, 478, 236}, {20, 118, 394}, {20, 290, 386},
    {20, 474, 390}, {25, 160, 211}, {25, 668, 187}, {17, 9, 348}, {13, -8, 310}, {3, 585, 104},
    {4, 517, 370}, {18, 434, 383}, {20, 647, 385}, {20, 669, 231},
    // sheet 6
    {3, 16, 5}, {3, 260, 380}, {16, 621, 374}, {16, 653, 19}, {24, 23, 386}, {4, 523, 17},
    {24, 460, 458}, {24, 417, -7}, {17, 36, 140}, {10, 708, 14}, {22, 433, 431}, {22, 523, 415},
    {22, 654, 163}, {22, 463, 29}, {14, 151, 40}, {14, -2, 8}, {16, 493, 489}, {9, 474, 292},
    {13, 29, 95}, {13, 150, 22}, {6, 47, 122}, {6, 576, 34}, {22, 13, 374}, {24, 243, 142},
    {22, 72, 89}, {22, 212, 46}, {17, 716, 21}, {17, 426, 31},
    // sheet 7
    {16, -2, 96}, {16, 688, 161}, {14, 657, 203}, {14, -4, 225}, {21, 384, 135}, {17, 186, 501},
    {21, 262, 168}, {17, 589, 510}, {21, 20, 184}, {21, 34, 362}, {23, -4, 390}, {21, 270, 471},
    {21, 514, 168}, {23, 410, 101}, {24, -2, 29}, {24, 614, 34}, {23, 626, 427}, {24, 511, 286},
    {5, 214, 326}, {23, 195, 453}, {23, 232, 44}, {23, 422, 477}, {21, 749, 460}, {23, 149, 139},
    {12, 100, 118}, {9, 618, 109}, {21, 400, 370}, {18, 321, 355},
    // sheet 8
    {11, 709, 131}, {10, 386, 45}, {7, 14, 303}, {4, 147, 50}, {7, 730, 303}, {11, 13, 262},
    {12, 648, 99}, {12, 314, 319}, {20, 476, 72}, {12, 98, 321}, {12, 367, 148}, {12, 247, 58},
    {12, 448, 317}, {12, 554, 335}, {21, 308, 277}, {12, 209, 318}, {12, 659, 321}, {20, 71, 68},
    {20, 277, 68}, {11, 571, 184}, {15, 160, 58}, {16, 285, 238}, {19, 364, 16}, {11, 347, 95},
    {6, 369, 248}, {4, 338, 44}, {16, 400, 60}, {16, 537, 134},
}};

const std::array<CornerRecord, 4> PageCornerRecords = {{
    {1, 4, 0, 0, 0, 0, 1, "\\data002\\m0002.dat"},
    {1, 4, 0, 1, 836, 0, 2, "\\data002\\m0002.dat"},
    {1, 4, 0, 2, 0, 580, 3, "\\data002\\m0002.dat"},
    {1, 4, 0, 3, 836, 580, 4, "\\data002\\m0002.dat"},
}};

const std::array<ResourceBitmap, 12> DialogBitmaps = {{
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
}};
