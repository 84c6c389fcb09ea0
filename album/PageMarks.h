#pragma once
// Which stickers stand out on a page: an unused sticker whose home is on the page marks its
// button, and a sheet that holds such a sticker marks its tab. Worked out from the home table
// and the stickers-used record, so nothing new is stored.

#include <cstdint>
#include <functional>

class StickersUsed;

using StickerUsedTest = std::function<bool(int32_t index)>;

// Sticker index marked while page (counted from 0) is shown; false for an index outside the
// album.
bool IsStickerMarked(int32_t index, int32_t page, const StickerUsedTest& used);
// Sheet (0 to 7, the tab's id less the first tab's) holds a marked sticker.
bool IsSheetMarked(int32_t sheet, int32_t page, const StickerUsedTest& used);

// The same, asked of the album's stickers-used record (any entry but "not used" counts as
// used, as it does on the buttons). Without a record nothing is marked.
bool IsStickerMarked(int32_t index, int32_t page, const StickersUsed* registry);
bool IsSheetMarked(int32_t sheet, int32_t page, const StickersUsed* registry);
