// check-data DIR: every file the album needs is there and holds a picture of the size its
// tables need.

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/CheckFile.h"
#include "files/FileManager.h"
#include "tools/kit/Commands.h"
#include "tools/kit/FolderArgument.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// What a picture must hold: at least (or exactly) this size.
struct Need {
    int32_t width = 1;
    int32_t height = 1;
    bool exact = false;
};

constexpr long long MAX_PICTURE_FILE = 64ll << 20;

uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
int32_t I32(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<int32_t>(U32(b, at));
}

// An empty text when the file is a usable picture, else what is wrong with it.
std::string PictureProblem(const std::string& path, const Need& need) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return "missing";
    const long long size = static_cast<long long>(in.tellg());
    if (size < 0 || size > MAX_PICTURE_FILE)
        return "not a picture file (size " + std::to_string(size) + ")";
    if (size < 54)
        return "too short for a picture header (" + std::to_string(size) + " bytes)";
    std::vector<unsigned char> head(54);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head.data()), 54))
        return "does not read";
    if (head[0] != 'K' || head[1] != '2')
        return "signature is not K2";
    if (U32(head, 14) != 40)
        return "info header is " + std::to_string(U32(head, 14)) + " bytes, not 40";
    const int32_t width = I32(head, 18);
    const int32_t height = I32(head, 22);
    const uint32_t bits = static_cast<uint32_t>(head[28]) | static_cast<uint32_t>(head[29]) << 8;
    if (bits != 24)
        return std::to_string(bits) + " bits per pixel, not 24";
    if (U32(head, 30) != 0)
        return "compressed";
    if (width <= 0 || height <= 0)
        return "size " + std::to_string(width) + "x" + std::to_string(height) + " is not positive";
    const uint32_t offset = U32(head, 10);
    if (offset < 54)
        return "pixel data offset " + std::to_string(offset) + " is below 54";
    const long long stride = (3ll * width + 3) / 4 * 4;
    if (static_cast<long long>(offset) + stride * height > size)
        return "file too short for its " + std::to_string(width) + "x" + std::to_string(height) +
               " pixels";
    const std::string sizeText = std::to_string(width) + "x" + std::to_string(height);
    const std::string needText = std::to_string(need.width) + "x" + std::to_string(need.height);
    if (need.exact && (width != need.width || height != need.height))
        return "picture is " + sizeText + ", must be " + needText;
    if (width < need.width || height < need.height)
        return "picture is " + sizeText + ", its tiles need at least " + needText;
    return "";
}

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

int CheckDataCommand(int argc, char** argv) {
    std::string folder;
    if (const int failed = ReadFolderArgument(argc, argv, "check-data", folder))
        return failed;
    const auto path = [&](const char* name) { return folder + CFileManager::NativeName(name); };
    std::vector<std::string> problems;
    std::set<std::string> missing;

    // The program's own start-up check names the first missing file; list all of them.
    CFolderNames listing;
    for (const RequiredFileGroup& group : RequiredFileGroups())
        for (int32_t i = 0; i < group.count; ++i)
            if (!CSingleFileCheck(folder, group.names[i], &listing).IsOk())
                missing.insert(group.names[i]);
    const CCheckFile check(folder);
    if (check.IsMissing() && missing.empty())
        problems.push_back(check.GetMissingPath() + ": missing");
    for (const RequiredFileGroup& group : RequiredFileGroups())
        for (int32_t i = 0; i < group.count; ++i)
            if (missing.count(group.names[i]))
                problems.push_back(path(group.names[i]) + ": missing");

    std::vector<std::pair<const char*, Need>> pictures;
    for (const CTileTable* table :
         {&TitlePictureTable, &TitleBackgroundTable, &HorizontalBandsTable, &VerticalBandsTable,
          &PageLabelsTable, &CounterNumbersTable, &CounterCaptionsTable})
        pictures.emplace_back(table->fileName, TilesNeed(*table));
    for (const CTileTable& table : StartButtonTileTables)
        pictures.emplace_back(table.fileName, TilesNeed(table));
    for (const CTileTable& table : CommandButtonTileTables)
        pictures.emplace_back(table.fileName, TilesNeed(table));
    for (const CTileTable& table : SheetTabTileTables)
        pictures.emplace_back(table.fileName, TilesNeed(table));
    for (const CTileTable& table : StickerButtonTileTables)
        pictures.emplace_back(table.fileName, TilesNeed(table));
    pictures.emplace_back(PageCornersFileName, Need{4 * CORNER_SIZE, CORNER_SIZE, true});
    const int32_t pages = CountAlbumPages(folder);
    for (int32_t page = 0; page < pages; ++page)
        pictures.emplace_back(PageBackgroundFileNames[static_cast<size_t>(page)],
                              Need{PAGE_WIDTH, PAGE_HEIGHT, true});
    for (const char* name : StickerSpriteFileNames)
        pictures.emplace_back(name, Need{});

    for (const auto& [name, need] : pictures) {
        if (missing.count(name))
            continue; // already reported
        const std::string problem = PictureProblem(path(name), need);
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
