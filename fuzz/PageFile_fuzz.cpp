// Page files: whatever a file holds, the reader gives at most 224 distinct stickers at
// places on the page, never throws, and what it gives writes back and reads back the same.
#include "album/Catalogue.h"
#include "album/PageFile.h"
#include "fuzz/FuzzSupport.h"
#include "render/Sprite.h"

#include <bitset>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearSaveFolder();
    const std::string path = fuzz::PutFile(PageFileNames[0], data, size);
    const PageFileContent content = ReadPageFile(path);
    FUZZ_CHECK(content.state != PageFileState::ABSENT);
    FUZZ_CHECK(content.records.size() <= size_t(NUMBEROFSTICKERGRAPHICS));
    FUZZ_CHECK((content.state == PageFileState::DAMAGED) == !content.problem.empty());
    std::bitset<NUMBEROFSTICKERGRAPHICS> seen;
    for (const PageRecord& record : content.records) {
        FUZZ_CHECK(IsValidStickerIndex(record.stickerIndex));
        FUZZ_CHECK(!seen[size_t(record.stickerIndex)]);
        seen.set(size_t(record.stickerIndex));
        FUZZ_CHECK(IsPlaceOnPage(record.x, record.y));
        FUZZ_CHECK(record.flipped == 0 || record.flipped == 1);
        // The sticker's rectangle, as the page draws it, does not wrap.
        CSprite sprite(0, record.stickerIndex, record.x, record.y);
        Rect rect;
        sprite.GetRect(&rect);
        FUZZ_CHECK(rect.right >= rect.left && rect.bottom >= rect.top);
    }
    if (content.state == PageFileState::WHOLE && content.skipped == 0)
        FUZZ_CHECK(size == size_t(PAGE_FILE_HEADER_BYTES) +
                               content.records.size() * size_t(PAGE_FILE_RECORD_BYTES));
    FUZZ_CHECK(WritePageFile(path, content.records));
    const PageFileContent again = ReadPageFile(path);
    FUZZ_CHECK(again.state == PageFileState::WHOLE && again.skipped == 0);
    FUZZ_CHECK(again.records.size() == content.records.size());
    for (size_t i = 0; i < again.records.size(); ++i) {
        const PageRecord& a = again.records[i];
        const PageRecord& b = content.records[i];
        FUZZ_CHECK(a.stickerIndex == b.stickerIndex && a.x == b.x && a.y == b.y &&
                   a.depth == b.depth && a.flipped == b.flipped);
    }
    return 0;
}
