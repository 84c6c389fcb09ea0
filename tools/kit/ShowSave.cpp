// show-save DIR: what the saved album in DIR holds, read without changing anything.

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "files/Serializer.h"
#include "tools/kit/Commands.h"
#include "tools/kit/FolderArgument.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

constexpr int32_t PAGE_HEADER_BYTES = 16;
constexpr int32_t RECORD_BYTES = 20;

// Prints the registry; false when it does not read or holds values it should not.
bool ShowStickersUsed() {
    StickersUsed* registry = GetStickersUsed();
    StickersUsed::SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
    try {
        registry->ReadStickersUsedFile();
    } catch (const char* text) {
        std::printf("stickers-used file does not read: %s\n", text);
        return false;
    } catch (...) {
        std::printf("stickers-used file does not read: not a stickers-used file\n");
        return false;
    }
    bool ok = true;
    std::string used;
    int32_t count = 0;
    for (int32_t index = 0; index < NUMBEROFSTICKERGRAPHICS; ++index) {
        const int value = registry->GetStickerUsed(index);
        if (value == SU_USED) {
            ++count;
            used += " " + std::to_string(index);
        } else if (value != SU_NOT_USED) {
            std::printf("stickers-used entry %d holds %d, neither used nor unused\n",
                        static_cast<int>(index), value);
            ok = false;
        }
    }
    std::printf("stickers used: %d of %d, %d left\n", static_cast<int>(count),
                static_cast<int>(NUMBEROFSTICKERGRAPHICS),
                static_cast<int>(NUMBEROFSTICKERGRAPHICS - count));
    std::printf("used:%s\n", used.empty() ? " none" : used.c_str());
    return ok;
}

// Prints one page file's records; false when it does not read.
bool ShowPage(int32_t page) {
    const char* name = PageFileNames[static_cast<size_t>(page)];
    const std::string path = CFileManager::MakeFullPath(name);
    std::printf("page %d (%s): ", static_cast<int>(page), name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        std::printf("no file, an empty page\n");
        return true;
    }
    if (size < PAGE_HEADER_BYTES) {
        std::printf("does not read: %d bytes, too short for a page file\n", static_cast<int>(size));
        return false;
    }
    try {
        DeSerializer in(path);
        if (in.GetString() != "MOXTAB02") {
            std::printf("does not read: not a page file\n");
            return false;
        }
        const int32_t version = in.GetLong();
        if (version != 512) {
            std::printf("does not read: version %d, not 512\n", static_cast<int>(version));
            return false;
        }
        const long long records = (static_cast<long long>(size) - PAGE_HEADER_BYTES) / RECORD_BYTES;
        const long long extra = (static_cast<long long>(size) - PAGE_HEADER_BYTES) % RECORD_BYTES;
        std::printf("%lld stickers\n", records);
        bool ok = true;
        for (long long r = 0; r < records; ++r) {
            int32_t field[5];
            for (int32_t& value : field)
                value = in.GetLong();
            std::printf("  sticker %d at %d,%d depth %d flipped %d%s\n", static_cast<int>(field[0]),
                        static_cast<int>(field[1]), static_cast<int>(field[2]),
                        static_cast<int>(field[3]), static_cast<int>(field[4]),
                        IsValidStickerIndex(field[0]) ? "" : " (no such sticker)");
            ok = ok && IsValidStickerIndex(field[0]);
        }
        if (extra != 0) {
            std::printf("  the file ends inside a record (%lld bytes left over)\n", extra);
            ok = false;
        }
        return ok;
    } catch (const char* text) {
        std::printf("does not read: %s\n", text);
    } catch (const std::exception&) {
        std::printf("does not read: not a page file\n");
    }
    return false;
}

} // namespace

int ShowSaveCommand(int argc, char** argv) {
    std::string folder;
    if (const int failed = ReadFolderArgument(argc, argv, "show-save", folder))
        return failed;
    const std::string saveFolder = folder + CFileManager::NativeName("\\save002");
    if (!CFileManager::IsDirectory(saveFolder.c_str())) {
        std::fprintf(stderr, "pastelle-kit: no save folder: %s\n", saveFolder.c_str());
        return 1;
    }
    CFileManager::SetStartDirectory(folder);
    bool ok = ShowStickersUsed();
    const int32_t pages = CountAlbumPages(folder);
    for (int32_t page = 0; page < pages; ++page)
        ok = ShowPage(page) && ok;
    return ok ? 0 : 1;
}
