// The stickers-used file: any content reads as a registry whose entries are 0 or 1 and
// whose count agrees with them; a file that reads must hold all 224 entries, one taken as
// whole exactly them; and the start-up reconciling turns any registry into exactly the
// stickers on the pages.
#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/PageFile.h"
#include "album/Reconcile.h"
#include "album/StickersUsed.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearSaveFolder();
    const std::string path = fuzz::PutFile(StickersUsedFileName, data, size);
    StickersUsed stickersUsed;
    stickersUsed.SetFileName(path);
    StickersUsed* registry = &stickersUsed;
    CAlbumPages pages;
    const int read = registry->ReadStickersUsed();
    int32_t used = 0;
    for (int32_t index = 0; index < NUMBEROFSTICKERGRAPHICS; ++index) {
        const int entry = registry->GetStickerUsed(index);
        FUZZ_CHECK(entry == SU_USED || entry == SU_NOT_USED);
        used += entry == SU_USED ? 1 : 0;
    }
    FUZZ_CHECK(registry->GetStickersLeft() == NUMBEROFSTICKERGRAPHICS - used);
    if (read == 1)
        FUZZ_CHECK(size >= 6 + 12 + 4 + 4 * size_t(NUMBEROFSTICKERGRAPHICS));
    // A file that a start would put in a missing registry's place is one the album wrote.
    if (StickersUsed::IsWholeFile(path))
        FUZZ_CHECK(read == 1 && size == 6 + 12 + 4 + 4 * size_t(NUMBEROFSTICKERGRAPHICS));

    // Sticker 3 lies on the first page, sticker 40 on the second: nothing else is used.
    FUZZ_CHECK(WritePageFile(CFileManager::MakeFullPath(PageFileNames[0]), {{3, 10, 20, 11, 0}}));
    FUZZ_CHECK(WritePageFile(CFileManager::MakeFullPath(PageFileNames[1]), {{40, 10, 20, 11, 1}}));
    fuzz::PutFile(StickersUsedFileName, data, size);
    const ReconcileResult result = ReconcileAlbum(*registry, pages);
    FUZZ_CHECK(result.allWritten);
    FUZZ_CHECK(result.used.count() == 2 && result.used[3] && result.used[40]);
    FUZZ_CHECK(registry->GetStickersLeft() == NUMBEROFSTICKERGRAPHICS - 2);
    FUZZ_CHECK(registry->ReadStickersUsed() == 1);
    FUZZ_CHECK(registry->GetStickerUsed(3) == SU_USED && registry->GetStickerUsed(40) == SU_USED);
    FUZZ_CHECK(registry->GetStickersLeft() == NUMBEROFSTICKERGRAPHICS - 2);
    return 0;
}
