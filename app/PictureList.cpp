/*
 * Paints the entries of an owner-drawn combo box from nothing but their text. DrawPictureListItem
 * reads an entry's words back from the list, turns them into UTF-8 and has the picture looked up
 * by that name in ChildPictures. The index found there also picks the sprite file and the slot in
 * g_Pictures, where a loaded picture stays for later draws.
 */
#include "app/PictureList.h"

#include "album/Catalogue.h"
#include "album/Children.h"
#include "base/Log.h"
#include "base/WideText_win32.h"
#include "render/Image24.h"

#include <memory>
#include <string>

namespace {

// Each picture is read from the data set the first time it is drawn.
std::unique_ptr<CImage24> g_Pictures[ChildPictures.size()];

// The cache keeps ownership, and a filled slot is not emptied again, so the pointer stays good
// after the call. A failed load leaves the slot empty: the next draw tries the file again and logs
// again.
const CImage24* PictureOf(const std::string& name) {
    for (size_t k = 0; k < ChildPictures.size(); ++k) {
        if (name != ChildPictures[k].name)
            continue;
        if (g_Pictures[k] == nullptr) {
            auto picture = std::make_unique<CImage24>();
            if (!picture->LoadFromFileName(
                    StickerSpriteFileNames[static_cast<size_t>(ChildPictures[k].sticker)])) {
                WriteLog("DrawPictureListItem: no picture for %s", name.c_str());
                return nullptr;
            }
            g_Pictures[k] = std::move(picture);
        }
        return g_Pictures[k].get();
    }
    return nullptr;
}

// The picture on the entry's own ground (its see-through parts take the ground), shrunk to
// the side given.
void DrawPicture(HDC dc, const CImage24& picture, COLORREF ground, int x, int y, int side) {
    // The ground goes in before shrinking because HALFTONE averages neighbouring pixels; key
    // colour still present would bleed into the picture's edges.
    CImage24 face(picture.GetWidth(), picture.GetHeight());
    for (int py = 0; py < face.GetHeight(); ++py) {
        for (int px = 0; px < face.GetWidth(); ++px)
            face.SetPixel(px, py, ground);
    }
    picture.Blit(&face, 0, 0, picture.GetWidth(), picture.GetHeight(), 0, 0, MAGENTA_COLOUR_KEY);
    const int mode = SetStretchBltMode(dc, HALFTONE);
    // Windows asks for the brush origin to be set again after HALFTONE is chosen, or brushes may
    // come out misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, x, y, side, side, 0, 0, face.GetWidth(), face.GetHeight(), face.GetPixels(),
                  reinterpret_cast<const BITMAPINFO*>(face.GetHeader()), DIB_RGB_COLORS, SRCCOPY);
    SetStretchBltMode(dc, mode);
}

} // namespace

std::wstring ListEntryText(HWND list, WPARAM item) {
    const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, item, 0);
    // CB_ERR is -1, so this test catches it together with an empty text.
    if (length <= 0 || length > 255)
        return std::wstring();
    // CB_GETLBTEXT also writes a closing null: a 3-letter name needs 4 characters here, and the
    // resize below drops the null from the string.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(length));
    return text;
}

void DrawChildPicture(HDC dc, const std::string& name, COLORREF ground, int x, int y, int side) {
    const CImage24* picture = PictureOf(name);
    if (picture != nullptr)
        DrawPicture(dc, *picture, ground, x, y, side);
}

void SizePictureList(HWND list, int side) {
    // Two pixels spare above and below, so that pictures of next entries never touch.
    const LPARAM height = side + 4;
    // Index -1 means the closed box, 0 the entries of the list; a side of 32 makes both 36 high.
    SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
    SendMessageW(list, CB_SETITEMHEIGHT, 0, height);
}

bool DrawPictureListItem(const DRAWITEMSTRUCT* item, int side) {
    if (item == nullptr || item->CtlType != ODT_COMBOBOX)
        return false;
    const HDC dc = item->hDC;
    const RECT& box = item->rcItem;
    const bool chosen = (item->itemState & ODS_SELECTED) != 0;
    const COLORREF ground = GetSysColor(chosen ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    const HBRUSH brush = CreateSolidBrush(ground);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
    // An empty list or a box with nothing chosen: the ground is already painted, so no old entry
    // shows through.
    if (item->itemID == static_cast<UINT>(-1))
        return true;
    const std::wstring text = ListEntryText(item->hwndItem, item->itemID);
    const int top = box.top + (box.bottom - box.top - side) / 2;
    DrawChildPicture(dc, Utf8FromWide(text), ground, box.left + 2, top, side);
    // The name beside, in the list's own font and colours.
    RECT words = box;
    // With a side of 32 the words start 42 pixels in: 2 of margin, 32 of picture, 8 of gap.
    words.left += side + 2 + side / 4;
    const int mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF colour =
        SetTextColor(dc, GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &words,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(dc, colour);
    SetBkMode(dc, mode);
    if ((item->itemState & ODS_FOCUS) != 0)
        DrawFocusRect(dc, &box);
    return true;
}
