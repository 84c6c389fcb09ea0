#pragma once
// The page files are the album's truth; the stickers-used file is derived from them. At
// start every page file present is read and the registry made to agree: a sticker is used
// exactly when it lies on a page, and a sticker lying twice keeps its first place (the
// lowest page, the first record). A damaged page file is kept aside as
// "pageNN.sav.damaged" before the page is written again with what could be read of it; a
// damaged registry is simply written again. Every repair is logged.

#include "album/Catalogue.h"

#include <bitset>
#include <cstdint>

class CAlbumPages;
class StickersUsed;

struct ReconcileResult {
    std::bitset<NUMBEROFSTICKERGRAPHICS> used; // the stickers lying on a page
    int32_t repairs = 0;       // records taken off, pages kept aside, registry entries changed
    bool allWritten = true;    // false when a repaired file could not be written
};

// pages: the album's pages, which a first start makes as empty page files, and which holds
// a damaged page that cannot be kept aside.
ReconcileResult ReconcileAlbum(StickersUsed& registry, CAlbumPages& pages);
