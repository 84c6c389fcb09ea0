#pragma once
// The owner-drawn button rows: the start button, the command buttons, the sheet tabs and the
// sticker buttons. A group owns the faces and the windows' layout; one subclass object per
// window follows the mouse over it.
#include <windows.h>

#include <array>
#include <map>
#include <memory>

#include "album/Catalogue.h"
#include "render/TileChoice.h"
#include "render/TiledBitmap.h"
#include "ui/ButtonGroupHost.h"
#include "ui/ButtonHold.h"

// One row of a group's layout: where the window sits, and the window once created.
struct ButtonLayout {
    HWND window;
    int32_t controlId;
    int32_t x, y, width, height;
};

// A layout of the catalogue's places, no window created yet.
template <size_t N> std::array<ButtonLayout, N> LayoutOf(const std::array<ButtonPlace, N>& places) {
    std::array<ButtonLayout, N> rows{};
    for (size_t i = 0; i < N; ++i)
        rows[i] = {nullptr,     places[i].id,    places[i].x,
                   places[i].y, places[i].width, places[i].height};
    return rows;
}

// The size of the sticker buttons and sheet tabs, used to tell a point inside from outside.
enum {
    STICKER_BUTTON_SIZE = 60,
    SHEET_TAB_WIDTH = 60,
    SHEET_TAB_HEIGHT = 65,
    BUTTON_STYLE = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
    // The notification of a sticker button pulled out of with the left button held, which
    // takes its sticker as a click does.
    STICKER_BUTTON_PULLED_OUT = 0x0100,
    // The notification of a command button held down as long as its rule asks.
    COMMAND_BUTTON_HELD = 0x0200,
};

class CButtonSubclass {
  public:
    CButtonSubclass() = default;
    CButtonSubclass(const CButtonSubclass&) = delete;
    CButtonSubclass& operator=(const CButtonSubclass&) = delete;

    virtual LRESULT CallPreviousProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual ~CButtonSubclass() = default;
    virtual int Attach(HWND window) = 0;

    // The screen that shows the button now, or null.
    CButtonGroupHost* Shown() const { return m_Screen != nullptr ? m_Screen->shown : nullptr; }
    // The album's arrow over the button.
    void ApplyCursor() const;
    // What the button shares with the album's other buttons; set by its group.
    const ButtonScreen* m_Screen = nullptr;

    int m_MouseState = FACE_STATE_UP;
    int m_Tracking = 0;
    // A command button's press, counted by how long it lasts.
    CButtonHold m_Hold;
    HWND m_Window = nullptr;
    WNDPROC m_PreviousProc = nullptr;

  protected:
    using WindowMap = std::map<HWND, CButtonSubclass*>;
    // The shared half of Attach: installs or removes proc and keeps map in step.
    int AttachWith(HWND window, WNDPROC proc, WindowMap& map);
    static CButtonSubclass* Find(const WindowMap& map, HWND window);
};

// Attach and destruction for a subclass class: Self names its window procedure (Procedure)
// and its map (ms_Map).
template <class Self> class CButtonSubclassOf : public CButtonSubclass {
  public:
    ~CButtonSubclassOf() override {
        if (m_Window != nullptr)
            Attach(nullptr);
    }
    int Attach(HWND window) override { return AttachWith(window, Self::Procedure, Self::ms_Map); }
};

class CStartButtonSubclass : public CButtonSubclassOf<CStartButtonSubclass> {
  public:
    static LRESULT CALLBACK StartButtonProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

  private:
    friend class CButtonSubclassOf<CStartButtonSubclass>;
    static constexpr WNDPROC Procedure = StartButtonProc;
    static WindowMap ms_Map;
};

class CCommandButtonSubclass : public CButtonSubclassOf<CCommandButtonSubclass> {
  public:
    static LRESULT CALLBACK CommandButtonProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam);

  private:
    friend class CButtonSubclassOf<CCommandButtonSubclass>;
    static constexpr WNDPROC Procedure = CommandButtonProc;
    static WindowMap ms_Map;
};

class CSheetTabSubclass : public CButtonSubclassOf<CSheetTabSubclass> {
  public:
    static LRESULT CALLBACK SheetTabProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    friend class CButtonSubclassOf<CSheetTabSubclass>;
    static constexpr WNDPROC Procedure = SheetTabProc;
    static WindowMap ms_Map;
};

class CStickerButtonSubclass : public CButtonSubclassOf<CStickerButtonSubclass> {
  public:
    static LRESULT CALLBACK StickerButtonProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam);

  private:
    friend class CButtonSubclassOf<CStickerButtonSubclass>;
    static constexpr WNDPROC Procedure = StickerButtonProc;
    static WindowMap ms_Map;
};

class CButtonGroup {
  public:
    CButtonGroup(int windowCount, int faceCount);
    virtual ~CButtonGroup();
    CButtonGroup(const CButtonGroup&) = delete;
    CButtonGroup& operator=(const CButtonGroup&) = delete;

    virtual void SubclassButtons() = 0;
    virtual void UnsubclassButtons() = 0;

    // Sets face i to tables[i]. Each face's picture is read for window when the face is
    // first drawn: the sticker faces of sheets never opened cost neither start-up time nor
    // memory.
    void LoadFaces(const CTileTable* tables, HWND window);
    // Gives back the pictures read; a face drawn later is read again.
    void ReleaseFaces();
    void CreateButtons(HWND parent, ButtonLayout* layout);
    bool DrawButton(HDC dc, int state, int face, const POINT* position = nullptr);

    int GetFaceCount() const { return m_FaceCount; }
    int GetWindowCount() const { return m_WindowCount; }
    // The window of the row with this control id, or null.
    HWND WindowOf(int controlId) const;

  protected:
    std::unique_ptr<CButtonFace[]> m_Faces;
    std::unique_ptr<bool[]> m_FaceRead; // the face's picture was read (or tried)
    HWND m_FaceWindow = nullptr;
    int m_FaceCount;
    int m_WindowCount;
    ButtonLayout* m_Layout = nullptr;
};

// A row whose windows each get one subclass object of type Subclass; the object of row i
// serves the window of row i.
template <class Subclass, int Windows> class CButtonGroupOf : public CButtonGroup {
  public:
    CButtonGroupOf(int faceCount, const ButtonScreen& screen) : CButtonGroup(Windows, faceCount) {
        for (Subclass& subclass : m_Subclass)
            subclass.m_Screen = &screen;
    }
    ~CButtonGroupOf() override { UnsubclassButtons(); }
    void SubclassButtons() override { AttachAll(true); }
    void UnsubclassButtons() override { AttachAll(false); }
    Subclass m_Subclass[Windows];

  private:
    void AttachAll(bool on) {
        for (int i = 0; i < m_WindowCount && i < Windows; ++i)
            m_Subclass[i].Attach(on && m_Layout != nullptr ? m_Layout[i].window : nullptr);
    }
};

class CStartButtonGroup : public CButtonGroupOf<CStartButtonSubclass, 1> {
  public:
    explicit CStartButtonGroup(const ButtonScreen& screen) : CButtonGroupOf(1, screen) {}
};

class CCommandButtonGroup : public CButtonGroupOf<CCommandButtonSubclass, 6> {
  public:
    explicit CCommandButtonGroup(const ButtonScreen& screen) : CButtonGroupOf(6, screen) {}
};

class CSheetTabGroup : public CButtonGroupOf<CSheetTabSubclass, 8> {
  public:
    explicit CSheetTabGroup(const ButtonScreen& screen) : CButtonGroupOf(8, screen) {}
};

class CStickerButtonGroup : public CButtonGroupOf<CStickerButtonSubclass, STICKERSPERSHEET> {
  public:
    explicit CStickerButtonGroup(const ButtonScreen& screen)
        : CButtonGroupOf(NUMBEROFSTICKERGRAPHICS, screen) {}
};
