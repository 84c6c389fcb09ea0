// frame DATASET OUT.bmp [ALBUM [PAGE[:WAY]|title]]: the album's screen as the child sees it,
// composed from the data set in DATASET into a picture file: the title, or with a saved album
// (the folder holding save002) its page PAGE (from 1, the first unless told) with the stickers
// saved on it, the first sheet shown, the counter and the marks of that page, the mouse away,
// and with WAY the way to page WAY lit; with "title", the title of the program folder ALBUM,
// whose settings may name children.

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/Children.h"
#include "album/FilledPages.h"
#include "album/PageFile.h"
#include "album/PageMarks.h"
#include "album/PageWay.h"
#include "album/ParentSettings.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "render/AlbumFrame.h"
#include "render/DIBHeader.h"
#include "tools/kit/Commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

int FrameUsage() {
    std::fprintf(stderr, "usage: pastelle-kit frame DATASET OUT.bmp [ALBUM [PAGE[:WAY]|title]]\n");
    return 2;
}

// The picture as an ordinary picture file: the file header, its info header, its rows.
bool WritePicture(const CImage24& picture, const std::string& path) {
    const ImageHeader* header = picture.GetHeader();
    if (header == nullptr)
        return false;
    std::vector<uint8_t> out(DIB_FILE_HEADER_SIZE, 0);
    out[DIB_FILE_SIGNATURE] = 'B';
    out[DIB_FILE_SIGNATURE + 1] = 'M';
    WriteLE32(out.data() + DIB_FILE_SIZE, DIB_HEADERS_SIZE + picture.GetImageSize());
    WriteLE32(out.data() + DIB_FILE_PIXEL_OFFSET, DIB_HEADERS_SIZE);
    const auto* info = reinterpret_cast<const uint8_t*>(header);
    out.insert(out.end(), info, info + DIB_INFO_HEADER_SIZE);
    out.insert(out.end(), picture.GetPixels(), picture.GetPixels() + picture.GetImageSize());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

// The playing screen of page (from 0) of the album the file manager points at.
bool DescribePage(int32_t page, AlbumShown& shown) {
    StickersUsed registry;
    registry.Open();
    try {
        // An album without its record yet has used no sticker, as the album starts it.
        if (CFileManager::PathExists(CFileManager::MakeFullPath(StickersUsedFileName)))
            registry.ReadStickersUsedFile();
    } catch (const std::exception& error) {
        // A file step's FileError, or the reader's refusal of lengths the file cannot hold.
        std::fprintf(stderr, "pastelle-kit: the stickers-used file does not read: %s\n",
                     error.what());
        return false;
    }
    shown.screen = FRAME_PLAYING;
    shown.page = page;
    shown.pageFilled = IsPageFilled(page, registry);
    shown.stickersLeft = registry.GetStickersLeft();
    for (int32_t b = 0; b < STICKERSPERSHEET; ++b) {
        const bool used = registry.GetStickerUsed(b) != SU_NOT_USED;
        shown.stickerLooks[static_cast<size_t>(b)] = used ? FACE_STATE_USED : FACE_STATE_UP;
        shown.stickerMarks[static_cast<size_t>(b)] = !used && IsStickerMarked(b, page, &registry);
    }
    for (int32_t s = 0; s < NUMBEROFSHEETS; ++s)
        shown.sheetMarks[static_cast<size_t>(s)] = IsSheetMarked(s, page, &registry);
    const PageFileContent content =
        ReadPageFile(CFileManager::MakeFullPath(PageFileNames[static_cast<size_t>(page)]));
    // The page file lists its stickers from the back to the front.
    for (const PageRecord& record : content.records)
        shown.stickers.push_back({record.stickerIndex, record.x, record.y, record.flipped != 0});
    return true;
}

// The title of the program folder the file manager starts in: two children or more choose
// their album by their pictures, as the album starts without a child asked for.
void DescribeTitle(AlbumShown& shown) {
    const std::vector<std::string> children =
        LoadChildren(CFileManager::MakeFullPath(ParentSettings::FILE_NAME));
    if (children.size() >= 2)
        shown.children = children;
}

} // namespace

int FrameCommand(int argc, char** argv) {
    if (argc < 3 || argc > 5)
        return FrameUsage();
    const bool title = argc == 5 && std::string(argv[4]) == "title";
    const int32_t page = argc == 5 && !title ? std::atoi(argv[4]) - 1 : 0;
    const char* way = argc == 5 ? std::strchr(argv[4], ':') : nullptr;
    const int32_t wayTarget = way != nullptr ? std::atoi(way + 1) - 1 : -1;
    if (page < 0 || page >= MAX_ALBUM_PAGES || (way != nullptr && wayTarget < 0) ||
        wayTarget >= MAX_ALBUM_PAGES)
        return FrameUsage();
    AlbumShown shown;
    if (title) {
        // The settings lie in the program's folder, the pictures in the data set's.
        CFileManager::SetStartDirectory(argv[3]);
        DescribeTitle(shown);
    }
    CFileManager::SetStartDirectory(argv[1]);
    if (argc >= 4 && !title) {
        CFileManager::SetAlbumDirectory(argv[3]);
        if (!DescribePage(page, shown))
            return 1;
        if (wayTarget >= 0) {
            shown.wayTarget = wayTarget;
            shown.wayButton = PageButtonToward(page, wayTarget, CountAlbumPages(argv[1]));
        }
    }
    CAlbumFrame composer;
    CImage24 frame;
    const bool whole = composer.Compose(shown, frame);
    if (!WritePicture(frame, argv[2])) {
        std::fprintf(stderr, "pastelle-kit: %s cannot be written\n", argv[2]);
        return 1;
    }
    if (!whole) {
        std::fprintf(stderr, "pastelle-kit: pictures of the data set are missing\n");
        return 1;
    }
    return 0;
}
