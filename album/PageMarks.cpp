/*
 * Works out marks afresh on each call from the home table and a test for used stickers. A sheet
 * asks the sticker question for its positions in turn, and the overloads that take a record wrap
 * it in such a test.
 */
#include "album/PageMarks.h"

#include "album/Catalogue.h"
#include "album/StickersUsed.h"

#include <cstddef>

bool IsStickerMarked(int32_t index, int32_t page, const StickerUsedTest& used) {
    if (!IsValidStickerIndex(index))
        return false;
    // Home pages are counted from 1 and page from 0, so a home of 3 matches page 2.
    return StickerHomes[static_cast<size_t>(index)].page - 1 == page && !used(index);
}

bool IsSheetMarked(int32_t sheet, int32_t page, const StickerUsedTest& used) {
    if (sheet < 0 || sheet >= NUMBEROFSHEETS)
        return false;
    for (int32_t position = 0; position < STICKERSPERSHEET; ++position)
        if (IsStickerMarked(sheet * STICKERSPERSHEET + position, page, used))
            return true;
    return false;
}

namespace {
// The record's answer; a missing record marks nothing rather than everything.
StickerUsedTest RecordTest(const StickersUsed* stickersUsed) {
    // The test holds the bare pointer, so the record must outlive it; here it lasts for one call.
    return [stickersUsed](int32_t index) {
        return stickersUsed == nullptr || stickersUsed->GetStickerUsed(index) != SU_NOT_USED;
    };
}
} // namespace

bool IsStickerMarked(int32_t index, int32_t page, const StickersUsed* registry) {
    return IsStickerMarked(index, page, RecordTest(registry));
}

bool IsSheetMarked(int32_t sheet, int32_t page, const StickersUsed* registry) {
    return IsSheetMarked(sheet, page, RecordTest(registry));
}
