/*
 * Runs a small page view against a real window and compares pixels of its buffer, of the window
 * and of a printed copy with known colours. The document tells the view about backgrounds and
 * sprites, the view notes rectangles to redraw, and Update composes those into the buffer and
 * copies them to the window. Nothing that a test changes can be expected on the screen before
 * Update has run. The pictures are plain colours written to a temporary folder, so each expected
 * pixel can be worked out from a sticker's position.
 */
#include "base/GdiHandles.h"
#include "files/FileManager.h"
#include "page/AnimDoc.h"
#include "page/PageView.h"
#include "render/ComposePage.h"
#include "render/OffScreenBufferView.h"
#include "support/K2Image.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr ColourValue PAGE = 0x00406080, CORNER = 0x00000000, RED = 0x000000FF, GREEN = 0x0000FF00;

// A page view in miniature: background first, then the sprites back to front.
class CTestView : public COffScreenBufferView, public CPageView {
  public:
    explicit CTestView(HWND window) : m_Window(window) {}
    void Render(const Rect* clip) override {
        if (m_Doc != nullptr)
            ComposePage(GetBuffer(), m_Doc->GetBackground(), m_Doc->GetSprites(), clip);
    }
    // The buffer has to exist before anything can be composed into it, so a failure returns 0 at
    // once. On success the whole page is noted, which makes the next Update compose all of it and
    // not just the stickers.
    int NewBackground(void*, CImage24* background) override {
        if (!CreateOffScreen(m_Window, background))
            return 0;
        Rect whole;
        background->GetRect(&whole);
        AddUpdateRect(whole);
        return 1;
    }
    // A new sprite asks for its own rectangle to be redrawn. Without this the next Update would
    // have no reason to compose the place it was put at.
    void OnSpriteAdded(CSprite* sprite) override {
        Rect r;
        sprite->GetRect(&r);
        sprite->RequestRedraw(r);
    }
    bool IsDragging() const override { return false; }
    CSprite* GetCapturedSprite() const override { return nullptr; }
    // The view is its own update target, so what is noted through it reaches the same object whose
    // Update the tests call.
    CUpdateRectTarget* GetUpdateTarget() override { return this; }

    // Not owned. It stays null in a view used without a document, and Render then draws nothing.
    CAnimDoc* m_Doc = nullptr;

  private:
    HWND m_Window;
};

LRESULT CALLBACK PlainProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProcA(w, m, wp, lp);
}

// A real page-sized window to copy into, and a start directory with the page's pictures:
// a plain background, the corner strip (four 8 by 8 frames, black with a magenta hole) and
// stickers with a magenta left half (index 0), a red-left/green-right one (index 1) and a
// solid green one (index 2).
class OffScreenBufferView : public ::testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = PlainProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "EngineTestPage";
        // The class stays registered for the whole process, so this call fails from the second
        // test on. That does no harm, as the window is then created from the class already there.
        RegisterClassA(&wc);
        // A popup without a border has a client area of exactly the page's size, so window and
        // page coordinates agree. It must be visible for its pixels to be read back.
        m_Window = CreateWindowExA(0, "EngineTestPage", "", WS_POPUP | WS_VISIBLE, 0, 0, PAGE_WIDTH,
                                   PAGE_HEIGHT, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(m_Window, nullptr);
        std::filesystem::create_directories(m_Dir.File("data002"));
        std::filesystem::create_directories(m_Dir.File("save002"));
        CFileManager::SetStartDirectory(m_Dir.Path());
        Write(PageBackgroundFileNames[0], k2::Solid(PAGE_WIDTH, PAGE_HEIGHT, PAGE));
        Write(PageBackgroundFileNames[1], k2::Solid(PAGE_WIDTH, PAGE_HEIGHT, GREEN));
        // The strip is 32 by 8, one frame every eight columns, and the hole is the bottom right
        // pixel of each frame. In the page's top left corner that is (7, 7), where the background
        // must show.
        Write(PageCornersFileName, k2::Make(32, 8, [](int x, int y) {
                  return x % 8 == 7 && y == 7 ? MAGENTA_COLOUR_KEY : CORNER;
              }));
        Write(StickerSpriteFileNames[0],
              k2::Make(20, 10, [](int x, int) { return x < 10 ? MAGENTA_COLOUR_KEY : RED; }));
        Write(StickerSpriteFileNames[1],
              k2::Make(20, 10, [](int x, int) { return x < 10 ? RED : GREEN; }));
        Write(StickerSpriteFileNames[2], k2::Solid(30, 30, GREEN));
        m_View = std::make_unique<CTestView>(m_Window);
        // View and document have to know each other before SetupPage, and the pictures it and the
        // tests name must already be on disk.
        m_View->m_Doc = &m_Doc;
        m_Doc.SetView(m_View.get());
        m_Doc.Pages().SetCurrent(0);
        m_Doc.SetupPage(m_Window, PageBackgroundFileNames[0], PageCornerRecords.data());
        m_Doc.LoadPage();
    }
    // The sprites go while the view still exists, and the view goes before the window it was
    // given.
    void TearDown() override {
        m_Doc.ClearSprites();
        m_View.reset();
        DestroyWindow(m_Window);
        CFileManager::SetStartDirectory("");
        m_Doc.Pages().SetCurrent(0);
    }
    void Write(const char* relative, const std::vector<unsigned char>& bytes) {
        WriteBytes(CFileManager::MakeFullPath(relative), bytes);
    }
    ColourValue Buffer(int x, int y) {
        ColourValue c = 0;
        EXPECT_TRUE(m_View->GetBuffer()->GetPixel(x, y, &c)) << x << "," << y;
        return c;
    }
    // GDI's COLORREF also keeps red in the lowest byte, so the value compares directly with the
    // constants above.
    ColourValue Screen(int x, int y) {
        CWindowDC dc(m_Window);
        return static_cast<ColourValue>(GetPixel(dc.Get(), x, y));
    }
    // Each spot of the page as the buffer and the window show it.
    void ExpectPage(const std::vector<std::tuple<int, int, ColourValue>>& spots) {
        // A wrong buffer pixel points to composing; a right one with a wrong window pixel points
        // to copying.
        for (const auto& [x, y, colour] : spots) {
            EXPECT_EQ(Buffer(x, y), colour) << "buffer " << x << "," << y;
            EXPECT_EQ(Screen(x, y), colour) << "window " << x << "," << y;
        }
    }

    // Members are destroyed from the last to the first, so the view goes before the document it
    // points to, and the folder goes last.
    TempDir m_Dir{true};
    LogCapture m_Log;
    HWND m_Window = nullptr;
    CAnimDoc m_Doc;
    std::unique_ptr<CTestView> m_View;
};

TEST_F(OffScreenBufferView, ComposesCornersAndStickersIntoTheSection) {
    ASSERT_NE(m_View->GetBuffer(), nullptr);
    EXPECT_FALSE(m_View->GetBuffer()->OwnsPixels());
    Rect r;
    m_View->GetFramedRect(&r);
    // The page is 844 by 588, and the frame adds two pixels on each side: 844 + 4 and 588 + 4.
    EXPECT_EQ(r, MakeRect(0, 0, 848, 592));

    m_Doc.CreateSprite(StickerSpriteFileNames[0], 0, 100, 100); // keyed
    CSprite* mirrored = m_Doc.CreateSprite(StickerSpriteFileNames[1], 1, 200, 100);
    mirrored->SetFlipped(true);
    // At 30 by 30 it would reach to 860 and 605, so only 14 by 13 of its pixels lie on the page.
    m_Doc.CreateSprite(StickerSpriteFileNames[2], 2, 830, 575); // cut by the page edges
    // Page columns 0 to 4 show the sticker's columns 15 to 19, which are green; column 5 is page
    // again.
    m_Doc.CreateSprite(StickerSpriteFileNames[1], 1, -15, 300);
    m_View->Update(m_Window);
    EXPECT_EQ(m_View->GetUpdateRects().GetCount(), 0u);
    ExpectPage({
        {400, 300, PAGE},
        {0, 0, CORNER},
        {7, 7, PAGE},
        {843, 0, CORNER},
        {836, 7, CORNER},
        {843, 587, GREEN},
        {0, 587, CORNER},
        {105, 105, PAGE},
        {115, 105, RED}, // keyed half
        {205, 105, GREEN},
        {215, 105, RED}, // mirrored
        {829, 575, PAGE},
        {830, 575, GREEN},
        {835, 579, GREEN},
        {0, 305, GREEN},
        {5, 305, PAGE},
    });

    // Moving a sticker composes its old and new place again.
    mirrored->SetPosition(300, 300);
    // The test notes no rectangle itself, so the old place returns to PAGE only if SetPosition had
    // both places redrawn.
    m_View->Update(m_Window);
    ExpectPage({{205, 105, PAGE}, {305, 305, GREEN}, {315, 305, RED}});
}

TEST_F(OffScreenBufferView, StackingSurvivesSaveAndLoad) {
    // The bottom sticker covers 400 to 429 across and 200 to 229 down, the middle one 405 to 424
    // and 205 to 214, the top one 400 to 419 and 210 to 219. At (417, 212) the top one is in its
    // key half, and the middle one is at its own column 12, which is green.
    m_Doc.CreateSprite(StickerSpriteFileNames[2], 2, 400, 200); // bottom
    m_Doc.CreateSprite(StickerSpriteFileNames[1], 1, 405, 205); // middle
    CSprite* top = m_Doc.CreateSprite(StickerSpriteFileNames[0], 0, 400, 210);
    top->SetFlipped(true);
    m_View->Update(m_Window);
    const std::vector<std::tuple<int, int, ColourValue>> spots = {
        {402, 212, RED},   // the flipped top sticker's red half is on its left
        {417, 212, GREEN}, // its key half shows the middle one's green half
        {407, 207, RED},
        {416, 225, GREEN},
        {428, 228, GREEN}};
    ExpectPage(spots);
    m_Doc.ChangePage(1);
    m_View->Update(m_Window);
    // The second page's background is solid green. The spot at (402, 212) is the telling one,
    // since it was red on the first page.
    ExpectPage({{412, 212, GREEN}, {402, 212, GREEN}});
    m_Doc.ChangePage(0);
    m_View->Update(m_Window);
    ExpectPage(spots);
    ExpectPage({{0, 0, CORNER}});
}

TEST_F(OffScreenBufferView, CopiesOnlyThePartInsideTheBuffer) {
    m_View->Update(m_Window);
    // Paint the window over, then copy a rectangle that reaches beyond the page.
    {
        CWindowDC dc(m_Window);
        PatBlt(dc.Get(), 0, 0, PAGE_WIDTH, PAGE_HEIGHT, WHITENESS);
    }
    // The rectangle starts at column 800, so 799 must keep the white, while the part past 844 by
    // 588 has no pixels to copy.
    m_View->CopyToWindow(m_Window, MakeRect(800, 500, 2000, 2000));
    EXPECT_EQ(Screen(820, 520), PAGE);
    EXPECT_EQ(Screen(799, 520), WHITE_COLOUR);
    m_View->Update(m_Window); // nothing noted: nothing copied
    EXPECT_EQ(Screen(799, 520), WHITE_COLOUR);
}

TEST_F(OffScreenBufferView, PrintsTheFramedPage) {
    // A printer stand-in: a 24-bit section the size of the framed picture, then one scaled.
    CWindowDC screen(m_Window);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 1000;
    info.bmiHeader.biHeight = 800;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    CBitmapHandle target(CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_NE(target.Get(), nullptr);
    // Declared after the bitmap, the DC is destroyed first; GDI does not delete a bitmap that is
    // still selected into a DC.
    CMemoryDC printer(screen.Get(), target.Get());
    PatBlt(printer.Get(), 0, 0, 1000, 800, WHITENESS);
    m_Doc.CreateSprite(StickerSpriteFileNames[2], 2, 0, 300);
    // The rectangle's right and bottom act as width and height here: the print ends before 10 +
    // 848 = 858 and 20 + 592 = 612. Page pixel (0, 0) lands at (12, 22), inside the two-pixel
    // frame.
    m_View->Print(printer.Get(), MakeRect(10, 20, 848, 592));
    GdiFlush();
    const auto at = [&](int x, int y) {
        return static_cast<ColourValue>(GetPixel(printer.Get(), x, y));
    };
    EXPECT_EQ(at(10, 20), WHITE_COLOUR);
    EXPECT_EQ(at(12, 22), BLACK_COLOUR);
    EXPECT_EQ(at(12, 32), PAGE);
    EXPECT_EQ(at(10, 100), BLACK_COLOUR);
    EXPECT_EQ(at(12, 325), GREEN);
    EXPECT_EQ(at(857, 611), WHITE_COLOUR);
    EXPECT_EQ(at(858, 612), WHITE_COLOUR); // outside the destination: untouched
    EXPECT_TRUE(m_Log.Contains("rcDIB.left 0 top 0 right 844 bottom 588"));
    EXPECT_TRUE(m_Log.Contains("rcDraw->left 10 top 20 right 848 bottom 592"));
    EXPECT_TRUE(m_Log.Contains("COffScreenBufferView::DrawToPrinter: Using StretchDIBits to draw"));

    // Twice the size: the frame is 4 printer pixels wide.
    PatBlt(printer.Get(), 0, 0, 1000, 800, WHITENESS);
    m_View->Print(printer.Get(), MakeRect(0, 0, 424 * 2, 296 * 2));
    m_View->DrawToPrinter(printer.Get(), MakeRect(0, 0, 1000, 700));
    GdiFlush();
    EXPECT_EQ(at(1, 400), BLACK_COLOUR);
    EXPECT_EQ(at(5, 400), PAGE);
    // The buffer's own corners were painted for the print; the next update restores them.
    m_View->AddUpdateRect(MakeRect(0, 0, 10, 10));
    // The noted 10 by 10 pixels take in the whole 8 by 8 corner, including its hole at (7, 7).
    m_View->Update(m_Window);
    EXPECT_EQ(Buffer(0, 0), CORNER);
    EXPECT_EQ(Buffer(7, 7), PAGE);
}

TEST_F(OffScreenBufferView, WithoutABufferNothingHappens) {
    CTestView bare(m_Window);
    // A rectangle noted without a buffer must still be dropped by Update, or it would wait in the
    // list.
    bare.AddUpdateRect(MakeRect(0, 0, 5, 5));
    bare.Update(m_Window);
    EXPECT_EQ(bare.GetUpdateRects().GetCount(), 0u);
    bare.CopyToWindow(m_Window, MakeRect(0, 0, 5, 5));
    bare.Print(nullptr, MakeRect(0, 0, 5, 5));
    Rect r;
    bare.GetRect(&r);
    EXPECT_EQ(r, Rect());
    EXPECT_FALSE(bare.CreateOffScreen(m_Window, nullptr));
}

} // namespace
