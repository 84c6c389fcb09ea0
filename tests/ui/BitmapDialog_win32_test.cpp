#include "ui/BitmapDialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/DrawSurface.h"

namespace {

// A hidden 1024 by 768 popup at the screen origin, like the main window, to own dialogs.
class COwnerWindow {
  public:
    COwnerWindow(int x = 0, int y = 0, int width = 1024, int height = 768) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ScreensTestOwner";
        // The result is not looked at: the class stays registered after the first owner, so later
        // registrations fail and the window is still created from the existing class.
        RegisterClassA(&wc);
        m_Window = CreateWindowExA(0, "ScreensTestOwner", "", WS_POPUP, x, y, width, height,
                                   nullptr, nullptr, wc.hInstance, nullptr);
    }
    ~COwnerWindow() {
        DestroyWindow(m_Window);
        // Let the window system finish with the destroyed windows before the next test
        // makes new ones.
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
    // A copy would destroy the same window a second time.
    COwnerWindow(const COwnerWindow&) = delete;
    COwnerWindow& operator=(const COwnerWindow&) = delete;
    HWND Get() const { return m_Window; }

  private:
    HWND m_Window;
};

// What the driver does to the open dialog, one step per timer tick.
// DEAF waits until the dialog has been open longer than it stays deaf to answers; NEST asks
// the dialog (a NestingQuestion) to open another question over itself. HOLD puts the
// pointer on a picture (by id) and presses it; RELEASE lets it go there once the press has
// lasted its value in milliseconds.
enum StepKind { KEY, ALT_F4, CLOSE, CLICK, LOOK, DEAF, NEST, HOLD, RELEASE };
// The value is a virtual key code for KEY and a control id for CLICK; the other kinds ignore it.
struct Step {
    StepKind kind;
    int value;
};

// Drives a modal dialog from a timer of the dialog's own thread: keys are posted, as the
// dialog manager only sees queued keyboard input.
struct CDriver {
    explicit CDriver(std::vector<Step> s) : steps(std::move(s)) {}
    std::vector<Step> steps;
    size_t next = 0;
    HWND dialog = nullptr;
    RECT window = {};
    RECT buttons[2] = {};
    bool buttonsOwnerDrawn = true;
    bool fingerStaysMouse = true;
    std::string caption, text;
    int ticks = 0;
    DWORD found = 0;
    HWND held = nullptr;
    DWORD heldSince = 0;

    // A timer callback gets no pointer of the caller's, so Tick finds its driver here. One driver
    // can run at a time.
    static CDriver* ms_Active;

    // Stops at the first visible window of class #32770, the system's dialog class. Message boxes
    // have it too, which lets the driver answer them as well.
    static BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
        char name[16] = {};
        GetClassNameA(window, name, sizeof name);
        if (std::strcmp(name, "#32770") == 0 && IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        CDriver& d = *ms_Active;
        HWND found = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&found));
        if (!found)
            return;
        if (d.dialog != found)
            d.found = GetTickCount();
        d.dialog = found;
        if (++d.ticks > 80) { // never hang: a dialog that would not end ends with 99
            EndDialog(found, 99);
            return;
        }
        if (d.next >= d.steps.size())
            return;
        if (d.steps[d.next].kind == DEAF && GetTickCount() - d.found <= DIALOG_DEAF_MS + 100)
            return;
        if (d.steps[d.next].kind == RELEASE &&
            GetTickCount() - d.heldSince < static_cast<DWORD>(d.steps[d.next].value))
            return;
        const Step s = d.steps[d.next++];
        // Keys go where the keyboard is, as a person's do.
        HWND focus = GetFocus();
        if (focus == nullptr || (focus != found && !IsChild(found, focus)))
            focus = found;
        switch (s.kind) {
        case KEY:
            PostMessageA(focus, WM_KEYDOWN, s.value, 1);
            PostMessageA(focus, WM_KEYUP, s.value, 0xC0000001);
            break;
        case ALT_F4:
            PostMessageA(focus, WM_SYSKEYDOWN, VK_F4, 0x20000001);
            PostMessageA(focus, WM_SYSKEYUP, VK_F4, 0xE0000001);
            break;
        case HOLD: {
            d.held = GetDlgItem(found, s.value);
            d.heldSince = GetTickCount();
            RECT r = {};
            GetWindowRect(d.held, &r);
            SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            PostMessageA(d.held, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
            break;
        }
        case RELEASE:
            PostMessageA(d.held, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
            break;
        case CLOSE:
            PostMessageA(found, WM_CLOSE, 0, 0);
            break;
        case CLICK:
            PostMessageA(GetDlgItem(found, s.value), BM_CLICK, 0, 0);
            break;
        case LOOK:
            d.Look(found);
            break;
        case NEST:
            PostMessageA(found, WM_APP, 0, 0);
            break;
        case DEAF:
            break;
        }
    }

    void Look(HWND found) {
        GetWindowRect(found, &window);
        for (int id = 1; id <= 2; ++id) {
            HWND button = GetDlgItem(found, id);
            if (!button)
                continue;
            GetWindowRect(button, &buttons[id - 1]);
            MapWindowPoints(nullptr, found, reinterpret_cast<POINT*>(&buttons[id - 1]), 2);
            if ((GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) != BS_OWNERDRAW)
                buttonsOwnerDrawn = false;
            // A finger held still on a picture is no right click.
            if ((reinterpret_cast<UINT_PTR>(GetPropA(button, "MicrosoftTabletPenServiceProperty")) &
                 1) == 0)
                fingerStaysMouse = false;
        }
        char buffer[128] = {};
        GetWindowTextA(found, buffer, sizeof buffer);
        caption = buffer;
        GetDlgItemTextA(found, 0xFFFF, buffer, sizeof buffer);
        text = buffer;
    }

    INT_PTR Run(HWND owner, int templateIndex, DLGPROC procedure) {
        // Set before the timer starts, because Tick uses the pointer without a test.
        ms_Active = this;
        // A timer without a window reaches Tick through the thread's message queue, which the
        // dialog's own modal loop empties while the call below blocks.
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, Tick);
        const INT_PTR result = ShowBitmapDialog(owner, templateIndex, procedure, "NoSuchBitmap");
        // Stopped before the pointer is cleared, for the same reason.
        KillTimer(nullptr, timer);
        ms_Active = nullptr;
        return result;
    }
};
CDriver* CDriver::ms_Active = nullptr;

// The question, which on WM_APP opens a second question over itself that ends as it opens:
// the first keeps its own opening time.
INT_PTR CALLBACK NestingQuestion(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_APP)
        return YesNoDialogProc(dialog, message, wParam, lParam);
    const DLGPROC endsAtOnce = [](HWND inner, UINT m, WPARAM w, LPARAM l) -> INT_PTR {
        const INT_PTR result = YesNoDialogProc(inner, m, w, l);
        if (m == WM_INITDIALOG)
            EndDialog(inner, 2);
        return result;
    };
    ShowBitmapDialog(dialog, DIALOG_TEMPLATE_YESNO, endsAtOnce, "NoSuchBitmap");
    return TRUE;
}

} // namespace

TEST(BitmapDialog, KeysAndButtonsGiveTheAnswers) {
    InitDialogTables();
    COwnerWindow owner;
    const struct {
        const char* name;
        int templateIndex;
        DLGPROC procedure;
        std::vector<Step> steps;
        INT_PTR result;
    } cases[] = {
        // The keys give the safe answer: the album is kept.
        {"question, Return",
         DIALOG_TEMPLATE_YESNO,
         YesNoDialogProc,
         {{DEAF, 0}, {KEY, VK_RETURN}},
         2},
        {"question, Escape",
         DIALOG_TEMPLATE_YESNO,
         YesNoDialogProc,
         {{DEAF, 0}, {KEY, VK_ESCAPE}},
         2},
        {"question, Space",
         DIALOG_TEMPLATE_YESNO,
         YesNoDialogProc,
         {{DEAF, 0}, {KEY, VK_SPACE}},
         2},
        {"question, Alt+F4", DIALOG_TEMPLATE_YESNO, YesNoDialogProc, {{DEAF, 0}, {ALT_F4, 0}}, 2},
        {"question, other keys, then Escape",
         DIALOG_TEMPLATE_YESNO,
         YesNoDialogProc,
         {{DEAF, 0}, {KEY, 'Y'}, {KEY, 'O'}, {KEY, VK_TAB}, {KEY, VK_ESCAPE}},
         2},
        {"question, no button", DIALOG_TEMPLATE_YESNO, YesNoDialogProc, {{DEAF, 0}, {CLICK, 2}}, 2},
        // A click on yes is no answer: the Escape after it is.
        {"question, yes clicked, then Escape",
         DIALOG_TEMPLATE_YESNO,
         YesNoDialogProc,
         {{DEAF, 0}, {CLICK, 1}, {CLICK, 1}, {KEY, VK_ESCAPE}},
         2},
        // Held, the yes comes once the ring is full, before the press is let go.
        {"question, yes held", DIALOG_TEMPLATE_YESNO, YesNoDialogProc, {{DEAF, 0}, {HOLD, 1}}, 1},
        {"question, yes let go early, then Escape",
         DIALOG_TEMPLATE_YESNO,
         YesNoDialogProc,
         {{DEAF, 0}, {HOLD, 1}, {RELEASE, static_cast<int>(HELD_ANSWER_MS) / 2}, {KEY, VK_ESCAPE}},
         2},
        // A bash: the keys and presses of its first second answer nothing, not even a press
        // held on past it.
        {"question, bashed keys and a held yes, then Escape",
         DIALOG_TEMPLATE_YESNO,
         YesNoDialogProc,
         {{KEY, VK_RETURN},
          {KEY, VK_SPACE},
          {CLICK, 2},
          {HOLD, 1},
          {RELEASE, static_cast<int>(DIALOG_DEAF_MS + HELD_ANSWER_MS) + 200},
          {KEY, VK_ESCAPE}},
         2},
        // A question opened over it does not make it deaf again.
        {"question, held yes after a question over it",
         DIALOG_TEMPLATE_YESNO,
         NestingQuestion,
         {{DEAF, 0}, {NEST, 0}, {HOLD, 1}},
         1},
        {"information, Return", DIALOG_TEMPLATE_ONEBUTTON, OkDialogProc, {{KEY, VK_RETURN}}, 1},
        {"information, Escape", DIALOG_TEMPLATE_ONEBUTTON, OkDialogProc, {{KEY, VK_ESCAPE}}, 2},
        // The ending screen outlasts Alt+F4 and a close; Return goes back to the album.
        {"ending, Return goes back",
         DIALOG_TEMPLATE_ENDING,
         QuitDialogProc,
         {{KEY, VK_ESCAPE},
          {ALT_F4, 0},
          {CLOSE, 0},
          {LOOK, 0},
          {DEAF, 0},
          {ALT_F4, 0},
          {CLOSE, 0},
          {KEY, VK_RETURN}},
         2},
        {"ending, Escape goes back",
         DIALOG_TEMPLATE_ENDING,
         QuitDialogProc,
         {{DEAF, 0}, {KEY, VK_ESCAPE}},
         2},
        {"ending, way out clicked, then the way back",
         DIALOG_TEMPLATE_ENDING,
         QuitDialogProc,
         {{DEAF, 0}, {CLICK, 1}, {CLICK, 2}},
         2},
        {"ending, way out held",
         DIALOG_TEMPLATE_ENDING,
         QuitDialogProc,
         {{KEY, VK_RETURN}, {DEAF, 0}, {HOLD, 1}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDriver driver(c.steps);
        EXPECT_EQ(driver.Run(owner.Get(), c.templateIndex, c.procedure), c.result);
        EXPECT_EQ(driver.next, c.steps.size()); // every step ran while the dialog was open
    }
}

TEST(BitmapDialog, CentredOnTheOwnerWithButtonsInPlace) {
    InitDialogTables();
    COwnerWindow owner;
    const LONG units = GetDialogBaseUnits();
    const int baseX = LOWORD(units), baseY = HIWORD(units);
    // Pixels of a table value after the template's and the dialog manager's roundings.
    auto px = [&](int half) { return MulDiv(half * 8 / baseX, baseX, 4); };
    auto py = [&](int half) { return MulDiv(half * 16 / baseY, baseY, 8); };
    const struct {
        int templateIndex;
        DLGPROC procedure;
        int width, height;
        int buttonCount;
        int buttons[2][4];
        INT_PTR returnGives;
    } cases[] = {
        {DIALOG_TEMPLATE_YESNO,
         YesNoDialogProc,
         180,
         180,
         2,
         {{19, 144, 64, 25}, {98, 144, 64, 25}},
         2},
        {DIALOG_TEMPLATE_ONEBUTTON, OkDialogProc, 180, 180, 1, {{57, 148, 64, 25}}, 1},
        {DIALOG_TEMPLATE_ENDING,
         QuitDialogProc,
         512,
         384,
         2,
         {{225, 348, 62, 26}, {141, 348, 62, 26}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateIndex);
        CDriver driver({{LOOK, 0}, {DEAF, 0}, {KEY, VK_RETURN}});
        EXPECT_EQ(driver.Run(owner.Get(), c.templateIndex, c.procedure), c.returnGives);
        const int w = px(c.width), h = py(c.height);
        EXPECT_EQ(driver.window.right - driver.window.left, w);
        EXPECT_EQ(driver.window.bottom - driver.window.top, h);
        EXPECT_EQ(driver.window.left, (1024 - w) / 2);
        EXPECT_EQ(driver.window.top, (768 - h) / 2);
        EXPECT_TRUE(driver.buttonsOwnerDrawn);
        EXPECT_TRUE(driver.fingerStaysMouse);
        for (int b = 0; b < c.buttonCount; ++b) {
            SCOPED_TRACE(b);
            const RECT& r = driver.buttons[b];
            EXPECT_EQ(r.left, px(c.buttons[b][0]));
            EXPECT_EQ(r.top, py(c.buttons[b][1]));
            EXPECT_EQ(r.right - r.left, px(c.buttons[b][2]));
            EXPECT_EQ(r.bottom - r.top, py(c.buttons[b][3]));
        }
    }
    // With the usual units the 360 by 360 question sits at 332, 204.
    if (baseX == 8 && baseY == 16) {
        EXPECT_EQ(px(180), 360);
        EXPECT_EQ((1024 - px(180)) / 2, 332);
    }
}

TEST(BitmapDialog, TemplateThatCannotBeBuiltShowsTheMemoryMessage) {
    COwnerWindow owner;
    CDriver driver({{LOOK, 0}, {KEY, VK_RETURN}});
    // The count is one past the last index, so there is no template to build. What the driver then
    // sees and closes with Return is the error message box, and the call itself gives 0.
    EXPECT_EQ(driver.Run(owner.Get(), DIALOG_TEMPLATE_COUNT, OkDialogProc), 0);
    EXPECT_EQ(driver.caption, "Dialog Box Error");
    EXPECT_EQ(driver.text, "Insufficient memory.");
}

TEST(BitmapDialog, BuildsTheTemplateForTheSystemUnits) {
    InitDialogTables();
    const LONG units = GetDialogBaseUnits();
    for (int index = 0; index < DIALOG_TEMPLATE_COUNT; ++index) {
        SCOPED_TRACE(index);
        HGLOBAL block = BuildDialogTemplate(index);
        // Stops the test here on failure, since the lines below read from the block.
        ASSERT_NE(block, nullptr);
        // The system may round an allocation up, so the size is a lower limit.
        EXPECT_GE(GlobalSize(block), DIALOG_TEMPLATE_BYTES);
        // Zeroed first, so bytes the writer leaves alone must be zero in the built block too.
        std::vector<unsigned char> expected(DIALOG_TEMPLATE_BYTES, 0);
        WriteDialogTemplate(expected.data(), expected.size(), index, LOWORD(units), HIWORD(units));
        // The handle is read as a pointer, which holds for fixed global memory and not for movable
        // blocks. The caller owns the block and frees it below.
        EXPECT_EQ(std::memcmp(block, expected.data(), expected.size()), 0);
        GlobalFree(block);
    }
    EXPECT_EQ(BuildDialogTemplate(-1), nullptr);
}

// For the moved owner the right edge is 500 and the bottom 400, so the corner is (500 - 360) / 2 =
// 70 and (400 - 360) / 2 = 20. The width and height would give 20 and -30. The offset is added to
// y alone.
TEST(BitmapDialog, CenterDialogUsesTheOwnersRectangleFromTheScreenOrigin) {
    const struct {
        int x, y, width, height, offset;
        int expectedX, expectedY;
    } cases[] = {
        {0, 0, 1024, 768, 0, 332, 204},
        {0, 0, 1024, 768, 10, 332, 214},
        // A moved owner: the right and bottom edges count, not the width and height.
        {100, 100, 400, 300, 0, 70, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " offset " << c.offset);
        COwnerWindow owner(c.x, c.y, c.width, c.height);
        // Uses the class the owner has just registered, so the owner must be made first. The start
        // at 5, 5 differs from each expected place, so a dialog that was not moved fails.
        HWND dialog = CreateWindowExA(0, "ScreensTestOwner", "", WS_POPUP, 5, 5, 360, 360,
                                      owner.Get(), nullptr, GetModuleHandleA(nullptr), nullptr);
        CenterDialog(dialog, 0, c.offset);
        RECT r = {};
        GetWindowRect(dialog, &r);
        EXPECT_EQ(r.left, c.expectedX);
        EXPECT_EQ(r.top, c.expectedY);
        EXPECT_EQ(r.right - r.left, 360);
        DestroyWindow(dialog);
    }
}

TEST(BitmapDialog, MissingBitmapsDrawNothing) {
    // The surface gets a colour of its own, so anything painted over the two sampled points would
    // show.
    CDrawSurface s(130, 60, 0x00123456);
    EXPECT_FALSE(PaintDialogBackground(s.DC(), "NoSuchBitmap", 0, 0));
    EXPECT_FALSE(PaintDialogBackground(s.DC(), nullptr, 0, 0));
    DRAWITEMSTRUCT item = {};
    item.hDC = s.DC();
    item.itemState = ODS_SELECTED;
    EXPECT_EQ(DrawBitmapButton(&item, "NoSuchDown", "NoSuchUp"), 0);
    EXPECT_EQ(s.At(0, 0), 0x00123456u);
    EXPECT_EQ(s.At(127, 49), 0x00123456u);
}

TEST(BitmapDialog, TransparentColoursAndNullBrush) {
    CDrawSurface s(4, 4);
    // Mode and text colour start out opposite to what is expected, so the checks below prove that
    // the call changed them.
    SetBkMode(s.DC(), OPAQUE);
    SetTextColor(s.DC(), RGB(255, 255, 255));
    EXPECT_EQ(SetTransparentColors(s.DC()), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(GetBkMode(s.DC()), TRANSPARENT);
    EXPECT_EQ(GetTextColor(s.DC()), RGB(0, 0, 0));
}
