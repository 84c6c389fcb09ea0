/*
 * Keeps one target page, set when a sticker flies back and cleared when that page is shown or
 * another sticker is taken. The lit button and the label's press are both derived from it on
 * demand.
 */
#include "album/PageWay.h"

#include "album/Catalogue.h"

#include <cstddef>

namespace {
bool IsPageOf(int32_t page, int32_t pageCount) {
    return page >= 0 && page < pageCount;
}
} // namespace

bool IsOnPageLabel(int32_t x, int32_t y) {
    return x >= PAGE_LABEL_X && x < PAGE_LABEL_X + PAGE_LABEL_WIDTH && y >= PAGE_LABEL_Y &&
           y < PAGE_LABEL_Y + PAGE_LABEL_HEIGHT;
}

int32_t PageButtonToward(int32_t from, int32_t to, int32_t pageCount) {
    if (!IsPageOf(from, pageCount) || !IsPageOf(to, pageCount) || from == to)
        return 0;
    // The count is added to keep the remainder from going negative: from 7 to 1 of 8 pages gives
    // (1 - 7 + 8) % 8 = 2 forward against 6 back.
    const int32_t forward = (to - from + pageCount) % pageCount;
    return forward <= pageCount - forward ? IDM_NEXTPAGE : IDM_PREVPAGE;
}

void CPageWay::StickerFlewBack(int32_t index, int32_t current, int32_t pageCount) {
    // Cleared first, so that a bad index or a sticker already at home puts out an older way too.
    m_Target = NO_WAY;
    if (!IsValidStickerIndex(index))
        return;
    const int32_t page = StickerHomes[static_cast<size_t>(index)].page - 1;
    if (page != current && IsPageOf(page, pageCount))
        m_Target = page;
}

void CPageWay::PageShown(int32_t page) {
    if (page == m_Target)
        m_Target = NO_WAY;
}

int32_t CPageWay::Button(int32_t current, int32_t pageCount) const {
    return IsLit() ? PageButtonToward(current, m_Target, pageCount) : 0;
}

int32_t CPageWay::PageForPress(int32_t x, int32_t y) const {
    return IsLit() && IsOnPageLabel(x, y) ? m_Target : NO_WAY;
}
