/*
 * Draws every picture, sound and piece of music of the data set and writes them under one folder.
 * Stickers come first, because their button faces, the page silhouettes, the title, the sheet tabs
 * and the dialogs are made from them; the plain scenes follow, for the frame and the dialogs.
 * Stickers, faces and scenes are drawn on several threads, while the files are written from the
 * calling thread. The pictures stay in memory to the end, where the review takes them together. An
 * exception ends the run and leaves the files already written.
 */
#include "tools/generator/Dataset.h"

#include "album/Catalogue.h"
#include "sound/SoundTable.h"
#include "tools/generator/Buttons.h"
#include "tools/generator/Dialogs.h"
#include "tools/generator/Frame.h"
#include "tools/generator/Marks.h"
#include "tools/generator/Music.h"
#include "tools/generator/Paint.h"
#include "tools/generator/Review.h"
#include "tools/generator/Reward.h"
#include "tools/generator/Scenes.h"
#include "tools/generator/SetupPictures.h"
#include "tools/generator/Sounds.h"
#include "tools/generator/StickerArt.h"
#include "tools/generator/Stickers.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// "\data002\b0101.dat" under the folder.
std::string DataPath(const std::string& folder, const char* relative) {
    std::string path = folder;
    // Nothing is put between folder and name, so the relative path must bring its own leading
    // backslash.
    for (const char* p = relative; *p; ++p)
        path += *p == '\\' ? '/' : *p;
    return path;
}

// A picture must be exactly as large as the tiles its table lays over it.
void CheckFits(const Raster& r, const CTileTable& table) {
    int w = 0, h = 0;
    // The far right and bottom tile edges give the size: tiles at x 0 and x 90, each 90 wide, make
    // 180. A table without tiles gives 0 x 0.
    for (int i = 0; i < table.tileCount; ++i) {
        w = std::max(w, table.tiles[i].x + table.tiles[i].width);
        h = std::max(h, table.tiles[i].y + table.tiles[i].height);
    }
    if (r.width != w || r.height != h)
        throw std::runtime_error(std::string("picture size does not match its tiles: ") +
                                 table.fileName);
}

void WriteData(const std::string& folder, const char* relative, const Raster& r) {
    WriteFile(DataPath(folder, relative), EncodeBitmap(r, "K2"));
}

void WriteTiled(const std::string& folder, const CTileTable& table, const Raster& r) {
    CheckFits(r, table);
    WriteData(folder, table.fileName, r);
}

// Runs job(i) for i in [0, count) on a few threads; every result lands in its own slot, so
// the output does not depend on the order the threads run in. A failure is passed on.
template <typename Job> void ForEach(int count, Job job) {
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread;
    // eight cores still give four.
    const int threads =
        static_cast<int>(std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
    std::vector<std::exception_ptr> failures(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([=, &failures] {
            try {
                // Thread t takes every threads-th index: with four threads and count 10, thread 1
                // does 1, 5 and 9. No index is shared, so the slots need no lock.
                for (int i = t; i < count; i += threads)
                    job(i);
            } catch (...) {
                // An exception leaving a thread's function would terminate the program. This
                // thread drops its remaining indices; the others carry on.
                failures[t] = std::current_exception();
            }
        });
    // All threads must be joined before failures is read and before the caller's captured
    // variables can go away.
    for (auto& th : pool)
        th.join();
    // If several threads failed, only the failure of the lowest-numbered one is passed on.
    for (const auto& f : failures)
        if (f)
            std::rethrow_exception(f);
}

} // namespace

void WriteDataset(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder + "/data002");
    fs::create_directories(folder + "/res");
    fs::create_directories(folder + "/review");

    // Sized before the threads start, so they assign to existing elements and the vector never
    // reallocates under them.
    std::vector<Sticker> stickers(NUMBEROFSTICKERGRAPHICS);
    ForEach(NUMBEROFSTICKERGRAPHICS, [&](int i) { stickers[i] = MakeSticker(i); });
    std::vector<Raster> faces(NUMBEROFSTICKERGRAPHICS);
    ForEach(NUMBEROFSTICKERGRAPHICS, [&](int i) { faces[i] = MakeStickerFace(stickers[i]); });
    for (int i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        WriteData(folder, StickerSpriteFileNames[i], stickers[i].picture);
        WriteTiled(folder, StickerButtonTileTables[i], faces[i]);
    }

    std::vector<Raster> plain(MAX_ALBUM_PAGES), pages(MAX_ALBUM_PAGES);
    ForEach(MAX_ALBUM_PAGES, [&](int k) {
        plain[k] = DrawScene(k);
        // The silhouettes go on a copy; the plain scene is still needed below.
        pages[k] = plain[k];
        AddSilhouettes(pages[k], k, stickers);
    });
    for (int k = 0; k < MAX_ALBUM_PAGES; ++k) {
        WriteData(folder, PageBackgroundFileNames[k], pages[k]);
        // The scene without outlines, for the tests that look for them.
        char name[40];
        // Page 0 becomes plain-p0001.dat; DataPath turns the backslashes round.
        std::snprintf(name, sizeof name, "\\review\\plain-p%04d.dat", k + 1);
        WriteData(folder, name, plain[k]);
    }

    const FramePictures frame = MakeFrame(plain);
    WriteTiled(folder, HorizontalBandsTable, frame.horizontalBands);
    WriteTiled(folder, VerticalBandsTable, frame.verticalBands);
    WriteTiled(folder, PageLabelsTable, frame.pageLabels);
    WriteTiled(folder, CounterNumbersTable, frame.counterNumbers);
    WriteTiled(folder, CounterCaptionsTable, frame.counterCaptions);
    WriteData(folder, PageCornersFileName, frame.corners);

    const Raster titlePicture = MakeTitlePicture(stickers);
    const Raster titlePattern = MakeTitlePattern();
    WriteTiled(folder, TitlePictureTable, titlePicture);
    WriteTiled(folder, TitleBackgroundTable, titlePattern);
    const Raster start = MakeStartButton();
    WriteTiled(folder, StartButtonTileTables[0], start);
    std::vector<Raster> commands, tabs;
    for (int c = 0; c < static_cast<int>(CommandButtonTileTables.size()); ++c) {
        commands.push_back(MakeCommandButton(c));
        WriteTiled(folder, CommandButtonTileTables[c], commands.back());
    }
    for (int s = 0; s < NUMBEROFSHEETS; ++s) {
        // The emblem is the sheet's first sticker.
        tabs.push_back(MakeSheetTab(s, stickers[s * STICKERSPERSHEET]));
        WriteTiled(folder, SheetTabTileTables[s], tabs.back());
    }

    std::vector<Raster> dialogs;
    for (const ResourceBitmap& b : DialogBitmaps) {
        dialogs.push_back(MakeDialogBitmap(b.name, stickers, plain));
        // Dialog bitmaps have no tile table, so their size is checked against the resource entry
        // instead.
        if (dialogs.back().width != b.width || dialogs.back().height != b.height)
            throw std::runtime_error(std::string("dialog picture of the wrong size: ") + b.name);
        WriteFile(folder + "/res/" + b.name + ".bmp", EncodeBitmap(dialogs.back(), "BM"));
    }
    WriteFile(folder + "/res/arrow.cur", MakeArrowCursor());
    WriteFile(folder + "/res/pastelle.ico", MakeIcon());
    WriteSetupPictures(folder, stickers);
    for (int s = 0; s < static_cast<int>(SoundTable.size()); ++s)
        WriteFile(folder + "/res/" + SoundFileName(s), MakeSoundWave(s));
    WriteRewardPictures(folder + "/res");
    WriteMarkPictures(folder + "/res");
    WriteFile(folder + "/KRV02.mid", MakeMusic());

    // Filled by position: swapping two neighbours of the same type, such as plain and pages, would
    // still compile.
    ReviewInput review{stickers,     faces, plain,    pages, frame,  titlePicture,
                       titlePattern, start, commands, tabs,  dialogs};
    WriteReview(folder, review);
}
