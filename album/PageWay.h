#pragma once
// The way to a sticker's page. The pointer cannot leave the page while a sticker hangs on
// it, so a sticker that belongs on another page can only fly back; the page button on the
// shorter way to its page then lights up, and the page label shows that page, turn after
// turn, until that page is shown or another sticker is taken. A click on the lit label turns
// straight to that page.

#include <cstdint>

// The page label between the page buttons, its top left corner at PAGE_LABEL_X, PAGE_LABEL_Y
// (album coordinates).
constexpr int32_t PAGE_LABEL_WIDTH = 196, PAGE_LABEL_HEIGHT = 40;
// The small picture of its page that every label shows, within the label.
constexpr int32_t LABEL_PICTURE_X = 22, LABEL_PICTURE_Y = 7;
constexpr int32_t LABEL_PICTURE_WIDTH = 44, LABEL_PICTURE_HEIGHT = 26;
// While the way is lit the label names the page shown and shows the way's page's picture at
// its right end, between the widest number and the label's rim.
constexpr int32_t LABEL_WAY_PICTURE_X = 142, LABEL_WAY_PICTURE_Y = LABEL_PICTURE_Y;

// Whether album point (x, y) lies on the page label.
bool IsOnPageLabel(int32_t x, int32_t y);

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
    // The page a press at album point (x, y) turns straight to: the way's page when the way
    // is lit and the press is on the label; -1 otherwise.
    int32_t PageForPress(int32_t x, int32_t y) const;

  private:
    static constexpr int32_t NO_WAY = -1;
    int32_t m_Target = NO_WAY;
};
