#include <gtest/gtest.h>

#include "album/Children.h"
#include "album/ParentSettings.h"
#include "app/Album.h"
#include "app/ChildWindow.h"
#include "files/FileManager.h"
#include "render/Sprite.h"
#include "support/AssertRecorder.h"
#include "support/TempDir.h"

#include <filesystem>

namespace {

// A plain main window that keeps the album it was made for, as the album's own does.
LRESULT CALLBACK KeepingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        CAlbum::Attach(window, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MainWindowFor(CAlbum& album) {
    return CreateWindowExA(0, "AlbumTestMain", "", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr,
                           GetModuleHandleA(nullptr), &album);
}

class AlbumTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = KeepingProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "AlbumTestMain";
        RegisterClassA(&wc);
    }
};

// Each window finds the album it was made for, the page window too; a window made for no
// album finds none.
TEST_F(AlbumTest, EveryWindowFindsItsOwnAlbum) {
    CAlbum first, second;
    const HWND main1 = MainWindowFor(first), main2 = MainWindowFor(second);
    ASSERT_NE(main1, nullptr);
    ASSERT_NE(main2, nullptr);
    EXPECT_EQ(CAlbum::Of(main1), &first);
    EXPECT_EQ(CAlbum::Of(main2), &second);
    EXPECT_EQ(CAlbum::Of(nullptr), nullptr);

    CreateChildWindow(first, main1);
    CreateChildWindow(second, main2);
    const HWND page1 = GetChildWindowHandle(first), page2 = GetChildWindowHandle(second);
    ASSERT_NE(page1, nullptr);
    ASSERT_NE(page2, nullptr);
    EXPECT_NE(page1, page2);
    EXPECT_EQ(CAlbum::Of(page1), &first);
    EXPECT_EQ(CAlbum::Of(page2), &second);
    EXPECT_EQ(GetParent(page2), main2);

    DestroyChildWindow(first);
    EXPECT_EQ(GetChildWindowHandle(first), nullptr);
    EXPECT_EQ(GetChildWindowHandle(second), page2);
    DestroyChildWindow(second);
    DestroyWindow(main1);
    DestroyWindow(main2);
}

// What one album does (its screen, its sheet, its pointer, its page, a drag, its music, its
// told-once message) leaves the other as it was.
TEST_F(AlbumTest, TwoAlbumsShareNoState) {
    CAlbum first, second;
    first.MakeCurrent(&first.PlayingPhase);
    EXPECT_EQ(first.CurrentPhase, &first.PlayingPhase);
    EXPECT_EQ(first.Buttons.shown, &first.PlayingPhase);
    EXPECT_EQ(second.CurrentPhase, nullptr);
    EXPECT_EQ(second.Buttons.shown, nullptr);
    EXPECT_EQ(first.Buttons.cursor, &first.CursorState);
    EXPECT_EQ(second.Buttons.cursor, &second.CursorState);

    first.PlayingPhase.SetCurrentSheet(IDM_SHEET8);
    EXPECT_EQ(second.PlayingPhase.StickerIndexOf(IDM_STICKERBTN1), 0);
    EXPECT_EQ(first.PlayingPhase.StickerIndexOf(IDM_STICKERBTN1), 196);

    const HWND main = MainWindowFor(first);
    ASSERT_NE(main, nullptr);
    CreateChildWindow(first, main);
    const HWND page = GetChildWindowHandle(first);
    CSprite* sprite = new CSprite(1, 1, 0, 0);
    ASSERT_TRUE(sprite->Create(40, 40));
    first.AnimDoc.GetSprites().Add(sprite);
    first.AnimView.Take(page, 200, 200, sprite, false, static_cast<uint32_t>(GetMessageTime()));
    EXPECT_TRUE(first.AnimView.IsDragging());
    EXPECT_EQ(first.CursorState.m_Mode, CURSOR_MODE_HIDDEN);
    EXPECT_FALSE(second.AnimView.IsDragging());
    EXPECT_EQ(second.CursorState.m_Mode, CURSOR_MODE_ARROW);
    EXPECT_EQ(second.AnimDoc.GetSprites().GetCount(), 0);
    first.AnimView.Interrupt(page, CARRY_COMMAND);
    EXPECT_EQ(first.CursorState.m_Mode, CURSOR_MODE_ARROW);

    first.MidiManager.SetMusicLevel(MUSIC_QUIET, nullptr);
    EXPECT_EQ(second.MidiManager.GetMusicLevel(), MUSIC_NORMAL);
    EXPECT_NE(&first.MidiManager.Sequencer(), &second.MidiManager.Sequencer());
    first.MidiManager.SetMusicLevel(MUSIC_NORMAL, nullptr);

    first.ToldNotSaved = true;
    EXPECT_FALSE(second.ToldNotSaved);
    SessionEffects started;
    SessionInput start;
    start.kind = SESSION_BUTTON;
    start.id = IDM_START;
    first.Session.Feed(start, started);
    EXPECT_EQ(first.Session.Phase(), PLAY_STATE_STARTING);
    EXPECT_EQ(second.Session.Phase(), PLAY_STATE_TITLE);

    DestroyChildWindow(first);
    DestroyWindow(main);
}

// Two albums of the program's children: each is its own child's, lets its own child choose
// and is open on its own; the album open now keeps its child from being removed.
TEST_F(AlbumTest, EachAlbumIsItsOwnChilds) {
    TempDir dir;
    CFileManager::SetStartDirectory(dir.Path());
    // An album beside the program keeps the albums there, whatever the roaming folder holds.
    std::filesystem::create_directories(dir.File("albums"));
    ASSERT_TRUE(SaveChildren(dir.File("settings02.ini"), {"bee", "dog", "cat"}));
    CAlbum first, second;
    PlaceAlbums(first.Child, "pastelle2.exe");
    PlaceAlbums(second.Child, "pastelle2.exe /child cat");
    EXPECT_TRUE(first.Child.choicePending);
    EXPECT_EQ(first.Child.child, 0u);
    EXPECT_FALSE(second.Child.choicePending);
    EXPECT_EQ(second.Child.child, 2u);

    OpenChildAlbum(first.Child, 1);
    EXPECT_FALSE(first.Child.choicePending);
    EXPECT_EQ(first.Child.child, 1u);
    EXPECT_EQ(second.Child.child, 2u);

    first.Child.open = true;
    EXPECT_FALSE(second.Child.open);
    std::wstring why;
    EXPECT_FALSE(RemoveChild(first.Child, 1, why));
    EXPECT_EQ(why, L"This child's album is open now. Close the album first.");
    EXPECT_EQ(ChildrenOfAlbum().size(), 3u);

    // Removing the first child before dog's album is opened: the album still opens dog's.
    first.Child.open = false;
    first.Child.choicePending = true;
    ASSERT_TRUE(RemoveChild(first.Child, 0, why));
    EXPECT_EQ(first.Child.child, 0u);
    EXPECT_TRUE(first.Child.choicePending);
    EXPECT_TRUE(std::filesystem::path(CFileManager::GetAlbumDirectory()) ==
                std::filesystem::path(dir.File("albums/dog")))
        << CFileManager::GetAlbumDirectory();

    CFileManager::SetAlbumDirectory("");
    CFileManager::SetStartDirectory("");
}

// Each album keeps its own registry and pages, and its page, view and panel use those.
TEST_F(AlbumTest, TwoAlbumsKeepTheirOwnRegistryAndPages) {
    TempDir dir;
    CAlbum first, second;
    first.Registry.SetFileName(dir.File("first.sav"));
    second.Registry.SetFileName(dir.File("second.sav"));
    ASSERT_EQ(first.Registry.SetStickerUsed(5), 1);
    EXPECT_EQ(second.Registry.GetStickerUsed(5), SU_NOT_USED);
    EXPECT_EQ(second.Registry.GetStickersLeft(), NUMBEROFSTICKERGRAPHICS);
    EXPECT_EQ(first.Registry.GetStickersLeft(), NUMBEROFSTICKERGRAPHICS - 1);

    first.AnimDoc.Pages().SetCount(4);
    first.AnimDoc.Pages().SetCurrent(3);
    EXPECT_EQ(second.AnimDoc.Pages().Count(), MIN_ALBUM_PAGES);
    EXPECT_EQ(second.AnimDoc.Pages().Current(), 0);
    second.AnimDoc.Pages().Next();
    EXPECT_EQ(first.AnimDoc.Pages().Current(), 3);
    first.AnimDoc.Pages().Held().Hold(2);
    EXPECT_FALSE(second.AnimDoc.Pages().Held().IsHeld(2));

    // The counter asks its own album's registry: only the one without a file is reported.
    second.Registry.SetFileName("");
    const HDC dc = CreateCompatibleDC(nullptr);
    AssertRecorder asserts;
    first.PlayingPhase.GetPanel().DrawStickersLeft(dc);
    EXPECT_TRUE(asserts.Messages().empty());
    second.PlayingPhase.GetPanel().DrawStickersLeft(dc);
    EXPECT_EQ(asserts.Messages().size(), 1u);
    DeleteDC(dc);
}

} // namespace
