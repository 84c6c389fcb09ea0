#pragma once
// The way to a sticker's page. The pointer cannot leave the page while a sticker hangs on
// it, so a sticker that belongs on another page can only fly back; the page button on the
// shorter way to its page then lights up, and the page label shows that page, turn after
// turn, until that page is shown or another sticker is taken.

#include <cstdint>

// The page button (IDM_NEXTPAGE or IDM_PREVPAGE) on the shorter way from page `from` to page
// `to` over pageCount pages that wrap; 0 when there is no way (the same page, or a page
// outside the album). Where both ways are equally long it is the next page: a book is read
// forward.
int32_t PageButtonToward(int32_t from, int32_t to, int32_t pageCount);

class CPageWay {
  public:
    // Sticker index flew back while page `current` of pageCount was shown: its page is the
    // way's end if it is another page of the album; otherwise no way is shown.
    void StickerFlewBack(int32_t index, int32_t current, int32_t pageCount);
    // Another sticker was taken: the way goes out.
    void StickerTaken() { m_Target = NO_WAY; }
    // Page is shown now: the way ends there.
    void PageShown(int32_t page);

    bool IsLit() const { return m_Target != NO_WAY; }
    // The page the way leads to, or -1.
    int32_t Target() const { return m_Target; }
    // The page button lit while page `current` is shown, or 0.
    int32_t Button(int32_t current, int32_t pageCount) const;

  private:
    static constexpr int32_t NO_WAY = -1;
    int32_t m_Target = NO_WAY;
};
