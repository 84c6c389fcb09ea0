// check-data DIR: every file the album needs is there and holds a picture of the size its
// tables need.

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/CheckFile.h"
#include "files/FileManager.h"
#include "render/DIBHeader.h"
#include "render/Image24.h"
#include "tools/kit/Commands.h"
#include "tools/kit/FolderArgument.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Need = PictureNeed;

// Fixed wording for a verdict; Image24Problem answers first where it can add the sides or the byte
// count. The OK text must stay empty, since PictureProblem takes any text as a failure.
const char* ProblemText(Image24FileProblem problem) {
    switch (problem) {
    case IMAGE24_FILE_OK:
        return "";
    case IMAGE24_FILE_NOT_K2:
        return "signature is not K2";
    case IMAGE24_FILE_SHORT_INFO:
        return "too short for a picture header";
    case IMAGE24_FILE_NOT_24_BITS:
        return "not a 24-bit uncompressed picture";
    case IMAGE24_FILE_BAD_SIZE:
        return "size is not one the album takes";
    case IMAGE24_FILE_BAD_OFFSET:
        return "pixel data offset inside the headers";
    case IMAGE24_FILE_SHORT_PIXELS:
        return "file too short for its pixels";
    }
    return "not a picture";
}

} // namespace

namespace {

std::string Sides(int32_t width, int32_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// The 24-bit loader's verdict on a sticker, page or corner picture; its sides on success.
std::string Image24Problem(const unsigned char* head, long long headBytes, long long size,
                           int32_t* width, int32_t* height) {
    Image24FileShape shape;
    // The sides are handed back whatever the verdict, but PictureProblem uses them only when the
    // returned text is empty.
    const Image24FileProblem problem = CheckImage24File(head, headBytes, size, &shape);
    *width = shape.width;
    *height = shape.height;
    if (problem == IMAGE24_FILE_BAD_SIZE)
        return "size " + Sides(shape.width, shape.height) + " is not one the album takes";
    if (problem == IMAGE24_FILE_SHORT_PIXELS)
        return "file too short for its " + Sides(shape.width, shape.height) + " pixels";
    // A file shorter than the headers may fail on its signature or its info header; either way its
    // length is the useful thing to tell. A 10-byte file is reported with "(10 bytes)", while a
    // longer file with a wrong signature falls through to ProblemText.
    if ((problem == IMAGE24_FILE_SHORT_INFO || problem == IMAGE24_FILE_NOT_K2) &&
        size < IMAGE_HEADERS_SIZE)
        return "too short for a picture header (" + std::to_string(size) + " bytes)";
    return ProblemText(problem);
}

// The DIB section reader's verdict on a tiled picture (buttons, frame, title, counter).
std::string TiledProblem(const unsigned char* head, long long headBytes, long long size,
                         int32_t* width, int32_t* height) {
    DIBFileShape shape;
    const DIBFileProblem problem = CheckDIBFile(head, headBytes, size, &shape);
    *width = shape.width;
    *height = shape.height;
    const std::string bits = std::to_string(shape.bitCount) + " bits";
    switch (problem) {
    case DIB_FILE_OK:
        return "";
    case DIB_FILE_SHORT_HEADER:
        return "too short for a picture header (" + std::to_string(size) + " bytes)";
    case DIB_FILE_NOT_K2:
        return "signature is not K2";
    case DIB_FILE_BAD_OFFSET:
        // A file shorter than DIB_HEADERS_SIZE gets the same text as a short header, because
        // naming only the offset would hide that the file is cut off.
        if (size < DIB_HEADERS_SIZE)
            return "too short for a picture header (" + std::to_string(size) + " bytes)";
        return "pixel data offset " + std::to_string(shape.offset) +
               " leaves no room for the headers or lies past the end";
    case DIB_FILE_COMPRESSED:
        return "compressed; the album draws uncompressed pictures only";
    case DIB_FILE_NOT_40:
        return "info header is " + std::to_string(shape.infoSize) + " bytes, not 40";
    case DIB_FILE_BAD_SIZE:
        return "size " + Sides(shape.width, shape.height) + " at " + bits +
               " is not one the album takes";
    case DIB_FILE_BAD_PLANES:
        return "planes field is " + std::to_string(shape.planes) + ", must be 1";
    case DIB_FILE_SHORT_COLOUR_TABLE:
        return "colour table too short for " + bits;
    case DIB_FILE_SHORT_PIXELS:
        return "file too short for its " + Sides(shape.width, shape.height) + " pixels";
    }
    return "not a picture";
}

} // namespace

// Works in two stages: the album's own header check decides whether the file loads, and only then
// are the sides it found compared with need. The first failure is returned, so a picture yields at
// most one text.
std::string PictureProblem(const std::string& path, const Need& need, bool tiled) {
    // Opened at its end so that tellg gives the length, or -1 on failure; seekg goes back before
    // the headers are read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return "missing";
    const long long size = static_cast<long long>(in.tellg());
    if (size < 0)
        return "does not read";
    unsigned char head[IMAGE_HEADERS_SIZE] = {};
    // Asks for no more than the file holds: reading past the end would fail the stream and give
    // "does not read" where the checks can say more. A 20-byte file passes on 20 bytes, an empty
    // one none, and the rest of head stays zero.
    const long long headBytes = size < IMAGE_HEADERS_SIZE ? size : IMAGE_HEADERS_SIZE;
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head), headBytes))
        return "does not read";
    // The album's own checks: the DIB section reader's for tiled pictures, which take any
    // depth it draws, and the 24-bit loader's for the others.
    int32_t width = 0, height = 0;
    const std::string problem = tiled ? TiledProblem(head, headBytes, size, &width, &height)
                                      : Image24Problem(head, headBytes, size, &width, &height);
    if (!problem.empty())
        return problem;
    const std::string sizeText = Sides(width, height);
    const std::string needText = Sides(need.width, need.height);
    // An exact need must match on both sides; otherwise a larger picture will do, since the tiles
    // only have to fit inside it.
    if (need.exact && (width != need.width || height != need.height))
        return "picture is " + sizeText + ", must be " + needText;
    if (width < need.width || height < need.height)
        return "picture is " + sizeText + ", its tiles need at least " + needText;
    return "";
}

namespace {

// The smallest picture that contains all the tiles: the furthest right edge and the furthest
// bottom edge, found separately. Tiles at x 0 and x 240, each 60 wide, need a width of 300. A
// table without tiles keeps the starting 1 by 1, and exact stays false.
Need TilesNeed(const CTileTable& table) {
    Need need;
    for (int32_t i = 0; i < table.tileCount; ++i) {
        const TileRect& tile = table.tiles[i];
        if (tile.x + tile.width > need.width)
            need.width = tile.x + tile.width;
        if (tile.y + tile.height > need.height)
            need.height = tile.y + tile.height;
    }
    return need;
}

} // namespace

// Gathers the problems in a list and prints them at the end, so one run shows them together.
// Missing files come first, then faulty pictures in the order of the list built below; any problem
// makes the exit code 1.
int CheckDataCommand(int argc, char** argv) {
    std::string folder;
    if (const int failed = ReadFolderArgument(argc, argv, "check-data", folder))
        return failed;
    const auto path = [&](const char* name) { return folder + CFileManager::NativeName(name); };
    std::vector<std::string> problems;
    std::set<std::string> missing;

    // The program's own start-up check names the first missing file; list all of them.
    CFolderNames listing;
    // The set serves two later steps: it picks the files to report as missing and keeps
    // PictureProblem away from them. The same listing is passed to each check here and to
    // CountAlbumPages.
    for (const RequiredFileGroup& group : RequiredFileGroups())
        for (int32_t i = 0; i < group.count; ++i)
            if (!CSingleFileCheck(folder, group.names[i], &listing).IsOk())
                missing.insert(group.names[i]);
    // If the start-up check misses a file though the loop above found none missing, its path is
    // still reported; otherwise its answer would only repeat one from the set.
    const CCheckFile check(folder, &listing);
    if (check.IsMissing() && missing.empty())
        problems.push_back(check.GetMissingPath() + ": missing");
    // Walks the groups again instead of the set, so the report follows the groups' order and not
    // the sorted order of the names.
    for (const RequiredFileGroup& group : RequiredFileGroups())
        for (int32_t i = 0; i < group.count; ++i)
            if (missing.count(group.names[i]))
                problems.push_back(path(group.names[i]) + ": missing");

    struct Picture {
        const char* name;
        Need need;
        bool tiled;
    };
    std::vector<Picture> pictures;
    for (const CTileTable* table :
         {&TitlePictureTable, &TitleBackgroundTable, &HorizontalBandsTable, &VerticalBandsTable,
          &PageLabelsTable, &CounterNumbersTable, &CounterCaptionsTable})
        pictures.push_back({table->fileName, TilesNeed(*table), true});
    for (const CTileTable& table : StartButtonTileTables)
        pictures.push_back({table.fileName, TilesNeed(table), true});
    for (const CTileTable& table : CommandButtonTileTables)
        pictures.push_back({table.fileName, TilesNeed(table), true});
    for (const CTileTable& table : SheetTabTileTables)
        pictures.push_back({table.fileName, TilesNeed(table), true});
    for (const CTileTable& table : StickerButtonTileTables)
        pictures.push_back({table.fileName, TilesNeed(table), true});
    // Four squares of CORNER_SIZE side by side, with no other size accepted.
    pictures.push_back({PageCornersFileName, Need{4 * CORNER_SIZE, CORNER_SIZE, true}, false});
    const int32_t pages = CountAlbumPages(folder, &listing);
    for (int32_t page = 0; page < pages; ++page)
        pictures.push_back({PageBackgroundFileNames[static_cast<size_t>(page)],
                            Need{PAGE_WIDTH, PAGE_HEIGHT, true}, false});
    // The default need of 1 by 1 leaves the size to the 24-bit loader's own check.
    for (const char* name : StickerSpriteFileNames)
        pictures.push_back({name, Need{}, false});

    for (const Picture& picture : pictures) {
        const char* name = picture.name;
        if (missing.count(name))
            continue; // already reported
        const std::string problem = PictureProblem(path(name), picture.need, picture.tiled);
        if (!problem.empty())
            problems.push_back(path(name) + ": " + problem);
    }

    for (const std::string& problem : problems)
        std::printf("%s\n", problem.c_str());
    if (!problems.empty())
        return 1;
    std::printf("data set OK: %d pages\n", static_cast<int>(pages));
    return 0;
}
