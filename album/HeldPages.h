#pragma once
// Pages held as they are on the disk for the rest of the run: a damaged page file that could
// not be kept aside in a complete copy (a full disk, every aside name taken) is the only record
// of what it held, so nothing writes over it. Its stickers are shown and count as used; a new
// stick on it is refused as any save that fails. The hold ends with the run, or once the whole
// album has been kept aside (clear all, bringing an album back).

#include <cstdint>

void HoldPage(int32_t page);
bool IsPageHeld(int32_t page);
void ReleaseHeldPages();
