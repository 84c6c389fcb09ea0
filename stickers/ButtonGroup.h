#pragma once
// The owner-drawn button rows: the start button, the command buttons, the sheet tabs and the
// sticker buttons. A group owns the faces and the windows' layout; one subclass object per
// window follows the mouse over it.
#include <windows.h>

#include <map>
#include <memory>

#include "render/TiledBitmap.h"
#include "stickers/Catalogue.h"

// One row of a group's layout: where the window sits, and the window once created.
struct ButtonLayout {
    HWND window;
    int32_t controlId;
    int32_t x, y, width, height;
};

// The size of the sticker buttons and sheet tabs, used to tell a point inside from outside.
enum {
    STICKER_BUTTON_SIZE = 60,
    SHEET_TAB_WIDTH = 60,
    SHEET_TAB_HEIGHT = 65,
    BUTTON_STYLE = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
};

class CButtonSubclass {
  public:
    CButtonSubclass() = default;
    CButtonSubclass(const CButtonSubclass&) = delete;
    CButtonSubclass& operator=(const CButtonSubclass&) = delete;

    virtual LRESULT CallPreviousProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual ~CButtonSubclass() = default;
    virtual int Attach(HWND window) = 0;

    int m_MouseState = 0;
    int m_Tracking = 0;
    HWND m_Window = nullptr;
    WNDPROC m_PreviousProc = nullptr;

  protected:
    using WindowMap = std::map<HWND, CButtonSubclass*>;
    // The shared half of Attach: installs or removes proc and keeps map in step.
    int AttachWith(HWND window, WNDPROC proc, WindowMap& map);
    static CButtonSubclass* Find(const WindowMap& map, HWND window);
};

class CStartButtonSubclass : public CButtonSubclass {
  public:
    ~CStartButtonSubclass() override;
    int Attach(HWND window) override;
    static LRESULT CALLBACK StartButtonProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

  private:
    static WindowMap ms_Map;
};

class CCommandButtonSubclass : public CButtonSubclass {
  public:
    ~CCommandButtonSubclass() override;
    int Attach(HWND window) override;
    static LRESULT CALLBACK CommandButtonProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam);

  private:
    static WindowMap ms_Map;
};

class CSheetTabSubclass : public CButtonSubclass {
  public:
    ~CSheetTabSubclass() override;
    int Attach(HWND window) override;
    static LRESULT CALLBACK SheetTabProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static WindowMap ms_Map;
};

class CStickerButtonSubclass : public CButtonSubclass {
  public:
    ~CStickerButtonSubclass() override;
    int Attach(HWND window) override;
    static LRESULT CALLBACK StickerButtonProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam);

  private:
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

    // Sets face i to tables[i] and loads its picture.
    void LoadFaces(const CTileTable* tables, HWND window);
    void CreateButtons(HWND parent, ButtonLayout* layout);
    bool DrawButton(HDC dc, int state, int face, const POINT* position = nullptr);

    int GetFaceCount() const { return m_FaceCount; }
    int GetWindowCount() const { return m_WindowCount; }
    ButtonLayout* GetLayout() const { return m_Layout; }
    CButtonFace& Face(int i) { return m_Faces[i]; }
    // The window of the row with this control id, or null.
    HWND WindowOf(int controlId) const;

  protected:
    std::unique_ptr<CButtonFace[]> m_Faces;
    int m_FaceCount;
    int m_WindowCount;
    ButtonLayout* m_Layout = nullptr;
};

class CStartButtonGroup : public CButtonGroup {
  public:
    CStartButtonGroup() : CButtonGroup(1, 1) {}
    ~CStartButtonGroup() override { UnsubclassButtons(); }
    void SubclassButtons() override;
    void UnsubclassButtons() override;
    CStartButtonSubclass m_Subclass[1];
};

class CCommandButtonGroup : public CButtonGroup {
  public:
    CCommandButtonGroup() : CButtonGroup(6, 6) {}
    ~CCommandButtonGroup() override { UnsubclassButtons(); }
    void SubclassButtons() override;
    void UnsubclassButtons() override;
    CCommandButtonSubclass m_Subclass[6];
};

class CSheetTabGroup : public CButtonGroup {
  public:
    CSheetTabGroup() : CButtonGroup(8, 8) {}
    ~CSheetTabGroup() override { UnsubclassButtons(); }
    void SubclassButtons() override;
    void UnsubclassButtons() override;
    CSheetTabSubclass m_Subclass[8];
};

class CStickerButtonGroup : public CButtonGroup {
  public:
    CStickerButtonGroup() : CButtonGroup(STICKERSPERSHEET, NUMBEROFSTICKERGRAPHICS) {}
    ~CStickerButtonGroup() override { UnsubclassButtons(); }
    void SubclassButtons() override;
    void UnsubclassButtons() override;
    CStickerButtonSubclass m_Subclass[STICKERSPERSHEET];
};

// The four rows and their writable layouts, filled from the catalogue's places.
extern CStartButtonGroup StartButtonGroup;
extern CCommandButtonGroup CommandButtonGroup;
extern CSheetTabGroup SheetTabGroup;
extern CStickerButtonGroup StickerButtonGroup;
extern ButtonLayout StartButtonLayout[1];
extern ButtonLayout CommandButtonLayout[6];
extern ButtonLayout SheetTabLayout[8];
extern ButtonLayout StickerButtonLayout[STICKERSPERSHEET];
