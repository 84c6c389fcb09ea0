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
    // Shows the picture stretched to the rectangle (x, y, width, height), at once: screen
    // pixels on an album-sized monitor, else album pixels of the whole screen, shown where
    // the album shows them (render/AlbumScreen.h).
    void Place(int32_t albumX, int32_t albumY, int32_t albumWidth, int32_t albumHeight);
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
