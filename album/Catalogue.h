#pragma once
// The fixed tables of the album: sticker numbering, data-file names, tile tables, button
// layouts, the stickers' homes and the page corners. The program, the generator, the kit and
// the tests all read these; nothing is listed from a directory.

#include <array>
#include <cstdint>

constexpr int32_t NUMBEROFSTICKERGRAPHICS = 224;
constexpr int32_t STICKER01_01 = 0;
constexpr int32_t NUMBEROFSHEETS = 8;
constexpr int32_t STICKERSPERSHEET = 28;

// The album holds as many pages as its data set has backgrounds: two are required, up to 25.
constexpr int32_t MIN_ALBUM_PAGES = 2;
constexpr int32_t MAX_ALBUM_PAGES = 25;

// Page size and place inside the 1024 by 768 screen.
constexpr int32_t PAGE_WIDTH = 844;
constexpr int32_t PAGE_HEIGHT = 588;
constexpr int32_t PAGE_LEFT = 90;
constexpr int32_t PAGE_TOP = 90;
constexpr int32_t SCREEN_WIDTH = 1024;
constexpr int32_t SCREEN_HEIGHT = 768;

// Control ids.
constexpr int32_t IDM_START = 1000;
constexpr int32_t IDM_QUIT = 1001;
constexpr int32_t IDM_PRINT = 1002;
constexpr int32_t IDM_CLEARALL = 1003;
constexpr int32_t IDM_INFO = 1004;
constexpr int32_t IDM_PREVPAGE = 1005;
constexpr int32_t IDM_NEXTPAGE = 1006;
constexpr int32_t IDM_SHEET1 = 1007;
constexpr int32_t IDM_SHEET8 = 1014;
constexpr int32_t IDM_STICKERBTN1 = 1015;
constexpr int32_t IDM_STICKERBTN28 = 1042;

// The sticker shown by sticker button `button` while sheet tab `tab` is selected.
constexpr int32_t StickerIndexFor(int32_t tab, int32_t button) {
    return (tab - IDM_SHEET1) * STICKERSPERSHEET + (button - IDM_STICKERBTN1);
}
constexpr bool IsValidStickerIndex(int32_t index) {
    return index >= STICKER01_01 && index < NUMBEROFSTICKERGRAPHICS;
}

using NameTable224 = std::array<const char*, NUMBEROFSTICKERGRAPHICS>;
extern const NameTable224 StickerButtonFileNames; // "\data002\b0101.dat" ... "\data002\b0828.dat"
extern const NameTable224 StickerSpriteFileNames; // "\data002\s0101.dat" ... "\data002\s0828.dat"
extern const std::array<const char*, 6> CommandButtonFileNames;
extern const std::array<const char*, 8> SheetTabFileNames;
extern const char* const StartButtonFileName;

// Page k (from 0): background "\data002\p00NN.dat" and page file "\save002\pageNN.sav",
// NN = k + 1. The stickers-used record keeps its own name.
extern const std::array<const char*, MAX_ALBUM_PAGES> PageBackgroundFileNames;
extern const std::array<const char*, MAX_ALBUM_PAGES> PageFileNames;
extern const char* const StickersUsedFileName; // "\save002\page00.sav"

extern const char* const TitlePictureFileName;     // m0005
extern const char* const TitleBackgroundFileName;  // m0001
extern const char* const HorizontalBandsFileName;  // m0006
extern const char* const VerticalBandsFileName;    // m0003
extern const char* const PageCornersFileName;      // m0002
extern const char* const PageLabelsFileName;       // b0017
extern const char* const CounterNumbersFileName;   // b0020
extern const char* const CounterCaptionsFileName;  // b0019

// A tile: x, y, width, height inside its picture.
struct TileRect {
    int32_t x, y, width, height;
};

struct CTileTable {
    int32_t tileCount;
    const TileRect* tiles;
    const char* fileName;
};

extern const CTileTable TitlePictureTable;
extern const CTileTable TitleBackgroundTable;
extern const CTileTable HorizontalBandsTable;
extern const CTileTable VerticalBandsTable;
extern const CTileTable PageLabelsTable;     // 26 tiles; tile k labels page k
extern const CTileTable CounterNumbersTable; // 225 tiles; tile n shows the number n
extern const CTileTable CounterCaptionsTable;

// Button faces, one table per face.
extern const std::array<CTileTable, 1> StartButtonTileTables;
extern const std::array<CTileTable, 6> CommandButtonTileTables;
extern const std::array<CTileTable, 8> SheetTabTileTables;
extern const std::array<CTileTable, NUMBEROFSTICKERGRAPHICS> StickerButtonTileTables;

// Where a button window sits in the main window's client area.
struct ButtonPlace {
    int32_t id, x, y, width, height;
};
extern const std::array<ButtonPlace, 1> StartButtonPlaces;
extern const std::array<ButtonPlace, 6> CommandButtonPlaces;
extern const std::array<ButtonPlace, 8> SheetTabPlaces;
extern const std::array<ButtonPlace, STICKERSPERSHEET> StickerButtonPlaces;

// A sticker's home: page counted from 1, and the picture's top-left corner on that page. The
// homes are made from the sticker table's rows (album/StickerTable.cpp), where each sticker is
// described once.
struct StickerHome {
    int32_t page, x, y;
};
extern const std::array<StickerHome, NUMBEROFSTICKERGRAPHICS> StickerHomes;

// The four page-frame corners: frames of one strip, fixed sprites above every sticker.
struct CornerRecord {
    int32_t rows, columns, row, column, x, y, depth;
    char imageName[64];
};
extern const std::array<CornerRecord, 4> PageCornerRecords;
constexpr int32_t CORNER_SIZE = 8;

// Picture places on the playing screen.
constexpr int32_t PAGE_LABEL_X = 414, PAGE_LABEL_Y = 705;
constexpr int32_t COUNTER_CAPTION_X = 417, COUNTER_Y = 52;
constexpr int32_t TITLE_PICTURE_X = 282, TITLE_PICTURE_Y = 150;
constexpr int32_t TITLE_PICTURE_WIDTH = 460, TITLE_PICTURE_HEIGHT = 468;

// Bitmaps of the dialogs, resources of the program.
struct ResourceBitmap {
    const char* name;
    int32_t width, height;
};
extern const std::array<ResourceBitmap, 14> DialogBitmaps;
