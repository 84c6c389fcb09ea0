// The kit's frame: the screen of a saved album written as a picture file, the same pixels
// the composer draws for what the album's files say is shown.
#include "tools/kit/Commands.h"

#include "album/Catalogue.h"
#include "album/PageFile.h"
#include "album/PageMarks.h"
#include "album/StickersUsed.h"
#include "files/FileManager.h"
#include "render/AlbumFrame.h"
#include "render/DIBHeader.h"
#include "support/DatasetStart.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the command in this process, with "frame" in front as argv[0], and returns its exit code.
// It puts the start directory back afterwards and resets the album directory, so one test's
// folders don't reach the next.
int RunFrame(std::vector<std::string> args) {
    args.insert(args.begin(), "frame");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    const std::string previousStart = CFileManager::GetStartDirectory();
    const int code = FrameCommand(static_cast<int>(argv.size()), argv.data());
    CFileManager::SetStartDirectory(previousStart);
    CFileManager::SetAlbumDirectory(std::string());
    return code;
}

// The picture file's rows are the composed frame's, behind the two headers.
void ExpectFileShows(const std::string& path, const AlbumShown& shown) {
    const std::vector<unsigned char> bytes = ReadBytes(path);
    // The header reads below index straight into bytes, so a missing or cut-off file has to stop
    // here.
    ASSERT_GT(bytes.size(), static_cast<size_t>(DIB_HEADERS_SIZE));
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    // The field offsets count from the info header, so the size of the file header before it is
    // added.
    EXPECT_EQ(ReadLE32(&bytes[DIB_FILE_HEADER_SIZE + DIB_INFO_WIDTH]),
              static_cast<uint32_t>(SCREEN_WIDTH));
    EXPECT_EQ(ReadLE32(&bytes[DIB_FILE_HEADER_SIZE + DIB_INFO_HEIGHT]),
              static_cast<uint32_t>(SCREEN_HEIGHT));
    const CDatasetStart dataset;
    CAlbumFrame composer;
    CImage24 frame;
    ASSERT_TRUE(composer.Compose(shown, frame));
    // std::equal takes its length from the frame alone. Without equal sizes first, a short file
    // would be read past its end.
    ASSERT_EQ(bytes.size(), DIB_HEADERS_SIZE + frame.GetImageSize());
    EXPECT_TRUE(std::equal(frame.GetPixels(), frame.GetPixels() + frame.GetImageSize(),
                           bytes.begin() + DIB_HEADERS_SIZE));
}

TEST(KitFrame, TheTitleWithoutAnAlbum) {
    TempDir out;
    EXPECT_EQ(RunFrame({PASTELLE_DATASET_DIR, out.File("title.bmp")}), 0);
    ExpectFileShows(out.File("title.bmp"), AlbumShown());
}

TEST(KitFrame, TheTitleOfAProgramFolderWhoseSettingsNameChildren) {
    TempDir program, out;
    const std::string settings = "children = bear owl\r\n";
    WriteBytes(program.File("settings02.ini"), {settings.begin(), settings.end()});
    EXPECT_EQ(RunFrame({PASTELLE_DATASET_DIR, out.File("title.bmp"), program.Path(), "title"}), 0);
    // The screen keeps its default, the title; only the two names, in the order of the settings
    // line, differ from a bare AlbumShown.
    AlbumShown shown;
    shown.children = {"bear", "owl"};
    ExpectFileShows(out.File("title.bmp"), shown);
}

TEST(KitFrame, APageOfASavedAlbumWithItsStickersCounterAndMarks) {
    TempDir album;
    std::filesystem::create_directories(album.File("save002"));
    // Sticker 0 at home on its page, mirrored; sticker 1 used too, on its own page.
    const StickerHome& home = StickerHomes[0];
    // Homes and the command line count pages from 1, the file names and AlbumShown from 0. A home
    // on page 1 gives page 0 here and "1" in the arguments below.
    const int page = home.page - 1;
    ASSERT_TRUE(WritePageFile(album.File("save002/" + std::string(PageFileNames[page] + 9)),
                              {{0, home.x, home.y, 11, 1}}));
    {
        // The inner block ends the registry's life before the command reads the folder.
        StickersUsed registry;
        registry.SetFileName(album.File("save002/page00.sav"));
        registry.SetStickerUsed(0);
        registry.SetStickerUsed(1);
    }
    TempDir out;
    EXPECT_EQ(RunFrame({PASTELLE_DATASET_DIR, out.File("page.bmp"), album.Path(),
                        std::to_string(page + 1)}),
              0);
    AlbumShown shown;
    shown.screen = FRAME_PLAYING;
    shown.page = page;
    // Both used stickers come off the count, though only sticker 0 lies on the page shown.
    shown.stickersLeft = NUMBEROFSTICKERGRAPHICS - 2;
    shown.stickers = {{0, home.x, home.y, true}};
    // Must name the same stickers as the registry above, since looks and marks are both worked out
    // from it.
    const auto used = [](int32_t i) { return i == 0 || i == 1; };
    // Button b is taken as sticker b, which fits the first sheet.
    for (int b = 0; b < STICKERSPERSHEET; ++b) {
        shown.stickerLooks[static_cast<size_t>(b)] = used(b) ? FACE_STATE_USED : FACE_STATE_UP;
        shown.stickerMarks[static_cast<size_t>(b)] = IsStickerMarked(b, page, used);
    }
    for (int s = 0; s < NUMBEROFSHEETS; ++s)
        shown.sheetMarks[static_cast<size_t>(s)] = IsSheetMarked(s, page, used);
    ExpectFileShows(out.File("page.bmp"), shown);
}

TEST(KitFrame, TheWayToAnotherPageLitOnAnEmptyAlbum) {
    TempDir album, out;
    std::filesystem::create_directories(album.File("save002"));
    // "2:3" is the page shown and the page to reach, both from 1, so they become page 1 and
    // wayTarget 2 below. The target lies one page on, so the next-page button is lit.
    EXPECT_EQ(RunFrame({PASTELLE_DATASET_DIR, out.File("way.bmp"), album.Path(), "2:3"}), 0);
    AlbumShown shown;
    shown.screen = FRAME_PLAYING;
    shown.page = 1;
    shown.wayTarget = 2;
    shown.wayButton = IDM_NEXTPAGE;
    const auto unused = [](int32_t) { return false; };
    for (int b = 0; b < STICKERSPERSHEET; ++b)
        shown.stickerMarks[static_cast<size_t>(b)] = IsStickerMarked(b, 1, unused);
    for (int s = 0; s < NUMBEROFSHEETS; ++s)
        shown.sheetMarks[static_cast<size_t>(s)] = IsSheetMarked(s, 1, unused);
    ExpectFileShows(out.File("way.bmp"), shown);
}

TEST(KitFrame, RefusesWhatItCannotShow) {
    TempDir out, album;
    std::filesystem::create_directories(album.File("save002"));
    WriteBytes(album.File("save002/page00.sav"), {'T', 'V', 1, 2});
    // A damaged record, a page outside the album, a missing data set, the wrong arguments.
    EXPECT_EQ(RunFrame({PASTELLE_DATASET_DIR, out.File("a.bmp"), album.Path()}), 1);
    // The album still holds the damaged record, yet the result is 2 and not 1: a bad page number
    // is refused ahead of bad files.
    EXPECT_EQ(RunFrame({PASTELLE_DATASET_DIR, out.File("a.bmp"), album.Path(), "26"}), 2);
    EXPECT_EQ(RunFrame({PASTELLE_DATASET_DIR, out.File("a.bmp"), album.Path(), "1:0"}), 2);
    EXPECT_EQ(RunFrame({PASTELLE_DATASET_DIR, out.File("a.bmp"), album.Path(), "1:26"}), 2);
    EXPECT_EQ(RunFrame({out.File("no-data-set"), out.File("b.bmp")}), 1);
    // The output file is missing. Wrong arguments give 2, unusable files or folders 1.
    EXPECT_EQ(RunFrame({PASTELLE_DATASET_DIR}), 2);
}

} // namespace
