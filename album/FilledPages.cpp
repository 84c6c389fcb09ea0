/*
 * Derives from the home table how many stickers belong to a page and whether all of them are used;
 * the table counts pages from 1, the callers from 0.
 */
#include "album/FilledPages.h"

#include "album/Catalogue.h"
#include "album/StickersUsed.h"

int32_t StickersHomedOn(int page) {
    int32_t count = 0;
    for (const StickerHome& home : StickerHomes)
        count += home.page - 1 == page ? 1 : 0;
    return count;
}

bool IsPageFilled(int page, const std::function<bool(int32_t index)>& used) {
    bool any = false;
    for (int32_t i = 0; i < NUMBEROFSTICKERGRAPHICS; ++i) {
        if (StickerHomes[i].page - 1 != page)
            continue;
        if (!used(i))
            return false;
        any = true;
    }
    // A page that is home to no sticker never counts as filled.
    return any;
}

bool IsPageFilled(int page, const StickersUsed& registry) {
    return IsPageFilled(page, [&registry](int32_t index) {
        // A damaged record's other values count as used, as they do on the buttons.
        return registry.GetStickerUsed(index) != SU_NOT_USED;
    });
}
