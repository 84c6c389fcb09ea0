/*
 * Checks which window of a running copy is found and brought forward, using a made-up desktop.
 * Each test lays out a FakeWindows, passes it to one function and compares the returned id or the
 * log in done. Lookups answer from the fake's fields, while actions only add to the log, so one
 * string comparison checks both the calls and their order.
 */
#include "ui/RunningCopy.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The tables fill this by position, so field order matters: {true, false, false, 1} is visible,
// disabled and owned by window 1.
struct Window {
    bool visible = true;
    bool enabled = true;
    bool minimised = false;
    CopyWindow owner = 0;
};

// Windows as a test lays them out, front one first; what was done to them is written down.
class FakeWindows : public CCopyWindows {
  public:
    std::map<CopyWindow, Window> windows;
    std::vector<CopyWindow> order;
    // Kept apart from the map, so a test can name a window that is gone, as shared = 9 does; 0
    // means none.
    CopyWindow shared = 0, byClass = 0, parents = 0;
    std::string done;

    void Add(CopyWindow id, Window window) {
        windows[id] = window;
        order.push_back(id);
    }
    CopyWindow SharedMainWindow() override { return shared; }
    CopyWindow MainWindowByClass() override { return byClass; }
    CopyWindow ParentsWindow() override { return parents; }
    bool Exists(CopyWindow id) override { return windows.count(id) != 0; }
    // Exists must come first: operator[] on a missing id would insert a default window, which
    // would then count as existing and visible.
    bool IsVisible(CopyWindow id) override { return Exists(id) && windows[id].visible; }
    bool IsEnabled(CopyWindow id) override { return Exists(id) && windows[id].enabled; }
    bool IsMinimised(CopyWindow id) override { return Exists(id) && windows[id].minimised; }
    std::vector<CopyWindow> TopLevelWindows() override { return order; }
    CopyWindow OwnerOf(CopyWindow id) override { return Exists(id) ? windows[id].owner : 0; }
    void Restore(CopyWindow id) override { done += "restore " + std::to_string(id) + ";"; }
    void BringToFront(CopyWindow id) override { done += "front " + std::to_string(id) + ";"; }
    void Enable(CopyWindow id) override { done += "enable " + std::to_string(id) + ";"; }
    void AskForParents(CopyWindow id) override { done += "parents " + std::to_string(id) + ";"; }
};

TEST(RunningCopy, TheMainWindowOnceItShowsFromEitherFolder) {
    const struct {
        const char* what;
        CopyWindow shared, byClass;
        bool visible;
        CopyWindow want;
    } cases[] = {
        {"none runs", 0, 0, true, 0},
        {"the same program file", 1, 0, true, 1},
        {"the same file, its window still being made", 1, 0, false, 0},
        {"another folder's copy", 0, 1, true, 1},
        {"a shared window that is gone", 9, 1, true, 1},
        {"a gone window and none by class", 9, 0, true, 0},
    };
    // Window 1 exists in every row, so the 0 for "none runs" means neither lookup named it. Id 9
    // is not in the map, so the answer falls back to byClass.
    for (const auto& c : cases) {
        FakeWindows system;
        Window main;
        main.visible = c.visible;
        system.Add(1, main);
        system.shared = c.shared;
        system.byClass = c.byClass;
        EXPECT_EQ(RunningMainWindow(system), c.want) << c.what;
    }
}

// Windows 1 (the album's main window) to 6; what waits in front of the album comes forward.
TEST(RunningCopy, WhatWaitsInFrontOfTheAlbumComesForward) {
    // When something waits, only it is raised, and the album is not enabled. Ownership counts
    // through a chain: 3 belongs to 2 and 2 to 1, whereas 4 belongs to 5 and never leads to the
    // album.
    const struct {
        const char* what;
        std::vector<std::pair<CopyWindow, Window>> front;
        bool mainMinimised;
        const char* done;
    } cases[] = {
        {"the album alone", {}, false, "front 1;enable 1;"},
        {"minimised", {}, true, "restore 1;front 1;enable 1;"},
        {"a question it owns", {{2, {true, true, false, 1}}}, false, "front 2;"},
        {"a message the question owns",
         {{3, {true, true, false, 2}}, {2, {true, false, false, 1}}},
         false,
         "front 3;"},
        {"a hidden window it owns", {{2, {false, true, false, 1}}}, false, "front 1;enable 1;"},
        {"a disabled window it owns", {{2, {true, false, false, 1}}}, false, "front 1;enable 1;"},
        {"another program's window",
         {{4, {true, true, false, 5}}, {5, {}}},
         false,
         "front 1;enable 1;"},
    };
    for (const auto& c : cases) {
        FakeWindows system;
        for (const auto& window : c.front)
            system.Add(window.first, window.second);
        Window main;
        main.minimised = c.mainMinimised;
        system.Add(1, main);
        system.shared = 1;
        BringRunningCopyForward(system);
        EXPECT_EQ(system.done, c.done) << c.what;
    }
}

TEST(RunningCopy, TheParentsWindowAloneComesForward) {
    FakeWindows system;
    // Window 7 is never added to the map, so the expected call rests on ParentsWindow alone.
    system.parents = 7;
    BringRunningCopyForward(system);
    EXPECT_EQ(system.done, "front 7;");
    // The album still making its window, and no parents' window: nothing is touched.
    FakeWindows making;
    Window main;
    main.visible = false;
    making.Add(1, main);
    making.shared = 1;
    BringRunningCopyForward(making);
    EXPECT_EQ(making.done, "");
}

// The parents' entry finds the album by its class alone and asks it, with its question (if
// one is open) in front.
TEST(RunningCopy, TheParentsEntryAsksTheRunningAlbum) {
    FakeWindows none;
    AskRunningAlbumForParents(none);
    EXPECT_EQ(none.done, "");
    FakeWindows asking;
    asking.Add(2, {true, true, false, 1});
    asking.Add(1, {});
    asking.shared = 5;
    asking.byClass = 1;
    AskRunningAlbumForParents(asking);
    // Window 2 is raised because 1 owns it, yet the request still goes to the main window.
    EXPECT_EQ(asking.done, "front 2;parents 1;");
}

} // namespace
