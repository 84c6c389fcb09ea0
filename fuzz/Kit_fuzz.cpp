// The kit's checks: check-data's picture check refuses exactly what the album's picture
// loader refuses (for a tiled picture, what the DIB section reader's file check refuses), and
// show-save calls a page damaged exactly when the album's reader does.
#include "album/Catalogue.h"
#include "album/PageFile.h"
#include "fuzz/FuzzSupport.h"
#include "render/DIBHeader.h"
#include "render/Image24.h"
#include "tools/kit/Commands.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // show-save prints every record; the fuzzer needs none of it.
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* name = "\\data002\\kit.dat";
    const std::string path = fuzz::PutFile(name, data, size);
    CImage24 image(2, 2);
    const bool loads = image.LoadFromFileName(name);
    FUZZ_CHECK(PictureProblem(path, PictureNeed{}, false).empty() == loads);
    PictureProblem(path, PictureNeed{PAGE_WIDTH, PAGE_HEIGHT, true}, true);
    // A tiled picture passes exactly when the DIB section reader's file check passes it.
    DIBFileShape shape;
    const bool draws =
        CheckDIBFile(data, size < 54 ? int64_t(size) : 54, int64_t(size), &shape) == DIB_FILE_OK;
    FUZZ_CHECK(PictureProblem(path, PictureNeed{}, true).empty() == draws);

    fuzz::ClearSaveFolder();
    std::vector<uint8_t> registry = {2,   0,   0,   0,   'T', 'V', 8,   0, 0, 0, 'M',
                                     'O', 'X', 'T', 'A', 'B', '0', '2', 0, 2, 0, 0};
    registry.resize(registry.size() + 4 * NUMBEROFSTICKERGRAPHICS, 0);
    fuzz::PutFile(StickersUsedFileName, registry.data(), registry.size());
    const std::string page = fuzz::PutFile(PageFileNames[0], data, size);
    const PageFileContent content = ReadPageFile(page);
    const bool refused = content.state == PageFileState::DAMAGED || content.skipped != 0;
    std::string folder = fuzz::StartDirectory();
    char command[] = "show-save";
    char* argv[] = {command, folder.data(), nullptr};
    const int code = ShowSaveCommand(2, argv);
    CFileManager::SetStartDirectory(fuzz::StartDirectory());
    FUZZ_CHECK(code == (refused ? 1 : 0));
    return 0;
}
