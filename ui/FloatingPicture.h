#pragma once
// A picture that moves over the whole screen, above the page and the frame alike: a small
// borderless window on top of the album, see-through where the picture has its key colour
// and for the mouse everywhere. The flights of the page's cues (a sticker back into its
// button, the reward's star into the page label) are drawn with it.
#include <windows.h>

#include "render/Image24.h"

#include <cstdint>
#include <vector>

class CFloatingPicture {
  public:
    CFloatingPicture() = default;
    ~CFloatingPicture();
    CFloatingPicture(const CFloatingPicture&) = delete;
    CFloatingPicture& operator=(const CFloatingPicture&) = delete;

    // Takes a copy of picture, whose pixels of key are see-through. False when the window
    // cannot be made; nothing is shown then.
    bool SetPicture(HWND owner, const CImage24& picture, ColourValue key);
    // Shows the picture stretched to the screen rectangle (x, y, width, height), at once.
    void Place(int32_t x, int32_t y, int32_t width, int32_t height);
    void Hide();
    bool IsShown() const { return m_Shown; }
    HWND GetWindow() const { return m_Window; }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc) const;

    HWND m_Window = nullptr;
    std::vector<uint8_t> m_Pixels;
    ImageHeader m_Header = {};
    int32_t m_Width = 0, m_Height = 0;
    bool m_Shown = false;
};
