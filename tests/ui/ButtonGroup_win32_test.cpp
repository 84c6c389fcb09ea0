#include <gtest/gtest.h>

#include "ui/ButtonGroup.h"
#include "ui/ButtonGroupHost.h"
#include "ui/CursorState.h"
#include "ui/HoverLook.h"

namespace {

// Packs a position the way mouse messages carry it, x in the low 16 bits and y in the high 16. A
// negative value is cut to 16 bits: At(-1, 10) gives 0x000AFFFF.
LPARAM At(int x, int y) {
    return MAKELPARAM(x, y);
}

// Records what the buttons ask the screen that shows them.
class RecordingHost : public CButtonGroupHost {
  public:
    int DrawStickerButton(const DRAWITEMSTRUCT*, int id, int mouseState) override {
        ++calls;
        lastId = id;
        lastMouseState = mouseState;
        return 1;
    }
    void SetSheetTabPressed(int pressed) override { sheetTabPressed = pressed; }
    // The mouse state starts at -1, which none of the expected states 0 to 3 equals, so a draw
    // call that never came cannot pass for state 0.
    int calls = 0, lastId = 0, lastMouseState = -1, sheetTabPressed = 0;
};

// A hidden parent with the real button windows of one group on it.
class ButtonGroupTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ButtonGroupTestParent";
        RegisterClassA(&wc);
    }
    void SetUp() override {
        m_Parent = CreateWindowExA(0, "ButtonGroupTestParent", "", WS_POPUP, 0, 0, 1024, 768,
                                   nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_Parent, nullptr);
        // Only a shown window collects a repaint request.
        ShowWindow(m_Parent, SW_SHOWNOACTIVATE);
        for (int i = 0; i < STICKERSPERSHEET; ++i)
            m_Stickers[i] = {nullptr,
                             StickerButtonPlaces[i].id,
                             StickerButtonPlaces[i].x,
                             StickerButtonPlaces[i].y,
                             60,
                             60};
        for (int i = 0; i < 8; ++i)
            m_Tabs[i] = {
                nullptr, SheetTabPlaces[i].id, SheetTabPlaces[i].x, SheetTabPlaces[i].y, 60, 65};
        m_StickerGroup.CreateButtons(m_Parent, m_Stickers);
        m_StickerGroup.SubclassButtons();
        m_TabGroup.CreateButtons(m_Parent, m_Tabs);
        m_TabGroup.SubclassButtons();
    }
    void TearDown() override {
        m_StickerGroup.UnsubclassButtons();
        m_TabGroup.UnsubclassButtons();
        ReleaseCapture();
        DestroyWindow(m_Parent);
    }
    CButtonSubclass& Sticker(int row) { return m_StickerGroup.m_Subclass[row]; }
    HWND StickerWindow(int row) { return m_Stickers[row].window; }
    // Whether anything asked the window to repaint since the last call.
    static bool TakeRepaintRequest(HWND window) {
        const bool dirty = GetUpdateRect(window, nullptr, FALSE) != 0;
        ValidateRect(window, nullptr);
        return dirty;
    }

    HWND m_Parent = nullptr;
    ButtonLayout m_Stickers[STICKERSPERSHEET];
    ButtonLayout m_Tabs[8];
    // The screen that shows the groups and their pointer, as an album holds them.
    RecordingHost m_Phase;
    CCursorState m_Cursor;
    ButtonScreen m_Screen{&m_Phase, &m_Cursor};
    CStickerButtonGroup m_StickerGroup{m_Screen};
    CSheetTabGroup m_TabGroup{m_Screen};
};

TEST_F(ButtonGroupTest, CreatesOwnerDrawnWindowsFromTheLayout) {
    for (int i = 0; i < STICKERSPERSHEET; ++i) {
        SCOPED_TRACE(i);
        const HWND button = StickerWindow(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(GetDlgCtrlID(button), IDM_STICKERBTN1 + i);
        // The low four bits of a button's style hold its type; the mask drops the window style
        // bits.
        EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & 0x0F, BS_OWNERDRAW);
        RECT r;
        GetWindowRect(button, &r);
        // A RECT is passed as its two corner points, to turn screen coordinates into the parent's
        // client coordinates that the layout uses.
        MapWindowPoints(nullptr, m_Parent, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, StickerButtonPlaces[i].x);
        EXPECT_EQ(r.top, StickerButtonPlaces[i].y);
        EXPECT_EQ(r.right - r.left, 60);
    }
    // The lookup goes by control id, not by row: ids run up from IDM_STICKERBTN1, and 1042 belongs
    // to row 27.
    EXPECT_EQ(m_StickerGroup.WindowOf(1042), StickerWindow(27));
    EXPECT_EQ(m_StickerGroup.GetFaceCount(), NUMBEROFSTICKERGRAPHICS);
    EXPECT_FALSE(m_StickerGroup.DrawButton(nullptr, 0, NUMBEROFSTICKERGRAPHICS));
}

// Walks one button through its mouse states: 0 up, 1 hovered, 2 pressed, 3 chosen. The steps build
// on each other, so their order matters.
TEST_F(ButtonGroupTest, StickerButtonFollowsEnterPressAndLeave) {
    const HWND button = StickerWindow(0);
    // Showing the parent left a repaint pending; it is dropped here so that the next check sees
    // only what the mouse move asked for.
    TakeRepaintRequest(button);
    SendMessageA(button, WM_MOUSEMOVE, 0, At(10, 10));
    EXPECT_EQ(Sticker(0).m_MouseState, 1);
    EXPECT_NE(Sticker(0).m_Tracking, 0);
    EXPECT_TRUE(TakeRepaintRequest(button));

    // Further moves inside neither track again nor repaint.
    SendMessageA(button, WM_MOUSEMOVE, 0, At(20, 30));
    EXPECT_EQ(Sticker(0).m_MouseState, 1);
    EXPECT_FALSE(TakeRepaintRequest(button));

    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, At(20, 30));
    EXPECT_EQ(Sticker(0).m_MouseState, 2);

    // Pulled out with the button held: the button hears its own leave notice at once, keeps
    // the chosen look and asks for its sticker to be taken.
    ASSERT_EQ(GetCapture(), button);
    // The button is 60 wide and x 60 still counts as inside, so 61 is the first position outside.
    SendMessageA(button, WM_MOUSEMOVE, MK_LBUTTON, At(61, 30));
    EXPECT_EQ(Sticker(0).m_MouseState, 3);
    EXPECT_EQ(Sticker(0).m_Tracking, 0);
    EXPECT_TRUE(TakeRepaintRequest(button));
    MSG taken;
    // The request is posted to the parent, not sent, so it waits in the queue. Removing it lets
    // the second PeekMessageA below prove that no other one followed.
    ASSERT_TRUE(PeekMessageA(&taken, m_Parent, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(LOWORD(taken.wParam), IDM_STICKERBTN1);
    EXPECT_EQ(HIWORD(taken.wParam), STICKER_BUTTON_PULLED_OUT);
    // Once a press: further moves outside ask for nothing more.
    SendMessageA(button, WM_MOUSEMOVE, MK_LBUTTON, At(70, 30));
    EXPECT_EQ(Sticker(0).m_MouseState, 0);
    EXPECT_FALSE(PeekMessageA(&taken, m_Parent, WM_COMMAND, WM_COMMAND, PM_REMOVE));

    // Back in with the button held: pressed, tracked again.
    SendMessageA(button, WM_MOUSEMOVE, MK_LBUTTON, At(30, 30));
    EXPECT_EQ(Sticker(0).m_MouseState, 2);
    EXPECT_NE(Sticker(0).m_Tracking, 0);
    SendMessageA(button, WM_LBUTTONUP, 0, At(30, 30));
}

TEST_F(ButtonGroupTest, ReleasePositionChoosesChosenOrUp) {
    // Both far edges count as inside: (60, 60) keeps the chosen look although the last pixel of a
    // 60 by 60 window is 59.
    const struct {
        int x, y, state;
    } cases[] = {
        {30, 30, 3}, {60, 60, 3}, {61, 10, 0},
        {10, 61, 0}, {-1, 10, 0}, // left of the button reads as x 65535
    };
    const HWND button = StickerWindow(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Each case presses inside first, so the state is 2 again and the result depends on the
        // release position alone, not on the case before.
        SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, At(30, 30));
        SendMessageA(button, WM_LBUTTONUP, 0, At(c.x, c.y));
        EXPECT_EQ(Sticker(3).m_MouseState, c.state);
    }
}

TEST_F(ButtonGroupTest, StickerDrawingGoesToThePhaseWithTheMouseState) {
    const HWND button = StickerWindow(5);
    // Hovering first gives state 1, so the check below can tell a state that was passed on from a
    // plain zero.
    SendMessageA(button, WM_MOUSEMOVE, 0, At(5, 5));
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = IDM_STICKERBTN1 + 5;
    item.hwndItem = button;
    // The draw message goes straight to the button, whose subclass procedure has to hand the id
    // and its own mouse state to the shown host.
    SendMessageA(button, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(m_Phase.calls, 1);
    EXPECT_EQ(m_Phase.lastId, IDM_STICKERBTN1 + 5);
    EXPECT_EQ(m_Phase.lastMouseState, 1);
    // Answering 1 tells Windows that the background is done, so nothing is erased before the owner
    // drawing covers it.
    EXPECT_EQ(SendMessageA(button, WM_ERASEBKGND, 0, 0), 1);
}

TEST_F(ButtonGroupTest, SetCursorAppliesTheArrowSlotAndStops) {
    const HCURSOR mine = CopyCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
    m_Cursor.SetSlot(0, mine);
    SetCursor(nullptr);
    EXPECT_EQ(SendMessageA(StickerWindow(0), WM_SETCURSOR, 0, 0), 0);
    EXPECT_EQ(GetCursor(), mine);
    SetCursor(nullptr);
    EXPECT_EQ(SendMessageA(m_Tabs[2].window, WM_SETCURSOR, 0, 0), 0);
    EXPECT_EQ(GetCursor(), mine);
}

TEST_F(ButtonGroupTest, SheetTabPressedFlagFollowsTheHeldMouse) {
    const HWND tab = m_Tabs[1].window;
    m_Phase.sheetTabPressed = 0;
    SendMessageA(tab, WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
    EXPECT_EQ(m_Phase.sheetTabPressed, 1);
    // The edges are inclusive for the 60 by 65 tab as well: (60, 65) is still on it, while x 61
    // and y 66 are off.
    const struct { int x, y, flag; } moves[] = {{61, 10, 0}, {10, 10, 1}, {60, 65, 1}, {10, 66, 0}};
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << m.x << "," << m.y);
        SendMessageA(tab, WM_MOUSEMOVE, MK_LBUTTON, At(m.x, m.y));
        EXPECT_EQ(m_Phase.sheetTabPressed, m.flag);
    }
    // Without the button held a move changes nothing, and the release never clears it.
    SendMessageA(tab, WM_MOUSEMOVE, 0, At(200, 10));
    SendMessageA(tab, WM_LBUTTONUP, 0, At(10, 10));
    EXPECT_EQ(m_Phase.sheetTabPressed, 0);
    m_Phase.sheetTabPressed = 0;
}

// A tab shows the hover ring from the first free move over it until the mouse leaves or
// presses it; a move with the button held is a press being dragged, not a hover.
TEST_F(ButtonGroupTest, SheetTabIsHoveredWhileTheFreeMouseRestsOnIt) {
    const HWND tab = m_Tabs[2].window;
    TakeRepaintRequest(tab);
    // Every step starts from the state the one before left, so the rows cannot be reordered
    // freely.
    const struct {
        UINT message;
        WPARAM keys;
        bool hovered, repaint;
    } steps[] = {
        {WM_MOUSEMOVE, MK_LBUTTON, false, true}, // held: the tab repaints for the press only
        {WM_MOUSEMOVE, 0, true, true},
        {WM_MOUSEMOVE, 0, true, false}, // no second mark, no second repaint
        {WM_MOUSELEAVE, 0, false, true},
        {WM_MOUSEMOVE, 0, true, true},
        {WM_LBUTTONDOWN, MK_LBUTTON, false, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "message " << s.message << " keys " << s.keys);
        SendMessageA(tab, s.message, s.keys, At(10, 10));
        EXPECT_EQ(IsHovered(tab), s.hovered);
        EXPECT_EQ(TakeRepaintRequest(tab), s.repaint);
    }
    // The last step was a press without a release, so the capture is given up here. The hover mark
    // belongs to one window: the neighbouring tab and a null handle must both read as not hovered.
    ReleaseCapture();
    EXPECT_FALSE(IsHovered(m_Tabs[3].window));
    EXPECT_FALSE(IsHovered(nullptr));
}

TEST_F(ButtonGroupTest, UnsubclassingPutsTheButtonProcedureBack) {
    const HWND button = StickerWindow(7);
    const LONG_PTR subclassed = GetWindowLongPtrA(button, GWLP_WNDPROC);
    EXPECT_EQ(subclassed, reinterpret_cast<LONG_PTR>(&CStickerButtonSubclass::StickerButtonProc));
    // Read before unsubclassing, so the comparison does not depend on what UnsubclassButtons
    // leaves in the field.
    const WNDPROC previous = Sticker(7).m_PreviousProc;
    // TearDown calls this again on the same group, so it has to cope with buttons that are already
    // put back.
    m_StickerGroup.UnsubclassButtons();
    EXPECT_EQ(GetWindowLongPtrA(button, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(previous));
    EXPECT_EQ(Sticker(7).m_Window, nullptr);
    // The procedure no longer knows the window: its mouse state stays untouched.
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, At(1, 1));
    EXPECT_EQ(Sticker(7).m_MouseState, 0);
    // The standard button procedure captures the mouse on a press; the release ends that.
    SendMessageA(button, WM_LBUTTONUP, 0, At(1, 1));
}

} // namespace
