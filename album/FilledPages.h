#pragma once
// Which pages a child has filled: every sticker whose home is on the page is stuck. Worked
// out from the home table and the stickers-used record, so nothing new is stored.

#include <cstdint>
#include <functional>

class StickersUsed;

// Stickers at home on the page (counted from 0).
int32_t StickersHomedOn(int page);
// True when the page has stickers and used(index) holds for each of them.
bool IsPageFilled(int page, const std::function<bool(int32_t index)>& used);
// The same, asked of the album's stickers-used record.
bool IsPageFilled(int page, const StickersUsed& registry);
