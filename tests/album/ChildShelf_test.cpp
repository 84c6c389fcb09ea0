#include "album/ChildShelf.h"

#include "album/Children.h"
#include "files/FileManager.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using Names = std::vector<std::string>;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The same folder, whichever separators name it.
testing::AssertionResult SamePath(const std::string& a, const std::string& b) {
    if (fs::path(a) == fs::path(b))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << a << " is not " << b;
}

// A child's album as the shelf sees it: its registry and its options file both say whose.
void PutAlbum(const fs::path& folder, const std::string& child) {
    WriteAll(folder / "save002" / "page00.sav", child);
    WriteAll(folder / "options02.dta", child);
}

// Whose album a folder holds; empty for none. Its two parts always agree.
std::string Whose(const fs::path& folder) {
    const fs::path registry = folder / "save002" / "page00.sav";
    if (!fs::exists(registry))
        return std::string();
    const std::string child = ReadAll(registry);
    EXPECT_EQ(ReadAll(folder / "options02.dta"), child) << folder;
    return child;
}

// Every album anywhere in the albums' folder, by the folder (relative) that holds it.
std::map<std::string, std::string> EveryAlbum(const fs::path& albums) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(albums)) {
        if (entry.path().filename() == "page00.sav")
            found[fs::relative(entry.path().parent_path().parent_path(), albums).string()] =
                ReadAll(entry.path());
    }
    return found;
}

// Stops the shelf at its `kill`-th change of the disk, as a kill does, or makes every change
// of one kind fail.
struct Killed {};
class TestShelf : public CChildShelf {
  public:
    int kill = -1;
    const char* killAt = nullptr;
    const char* failing = nullptr;
    int steps = 0;

  protected:
    bool Allow(const char* step) override {
        if (steps++ == kill || (killAt != nullptr && std::strcmp(step, killAt) == 0))
            throw Killed();
        return failing == nullptr || std::strcmp(step, failing) != 0;
    }
};

class Shelf : public testing::Test {
  protected:
    TempDir dir;
    std::string settings = dir.File("settings02.ini");

    void Line(const Names& children) { ASSERT_TRUE(SaveChildren(settings, children)); }
    void Open(CChildShelf& shelf) {
        shelf.Load(dir.Path(), settings);
        shelf.Settle();
    }
    // Each named child opens their own album (or a new one, for a child with none yet).
    void ExpectEachChildsOwn(const std::map<std::string, bool>& played) {
        CChildShelf shelf;
        Open(shelf);
        for (const std::string& child : shelf.Children()) {
            const auto had = played.find(child);
            const bool hasAlbum = had != played.end() && had->second;
            EXPECT_EQ(Whose(shelf.FolderOf(child)), hasAlbum ? child : "") << child;
        }
    }
};

TEST(OwnerRecord, ReadsWhatItWritesAndFollowsOnlyKeptAlbumNames) {
    OwnerRecord record;
    record.present = true;
    record.owner = "bee";
    record.removing = "dog";
    record.aside = "\\albums\\dog.removed2";
    const OwnerRecord read = ReadOwnerText(WriteOwnerText(record));
    EXPECT_TRUE(read.present);
    EXPECT_EQ(read.owner, "bee");
    EXPECT_EQ(read.removing, "dog");
    EXPECT_EQ(read.aside, "\\albums\\dog.removed2");
    EXPECT_EQ(ReadOwnerText("owner =\r\n").owner, "");
    EXPECT_EQ(ReadOwnerText("owner = unicorn\r\n").owner, "");
    EXPECT_EQ(ReadOwnerText("owner = Frog").owner, "frog");
    // A removal is followed only into the removed child's own kept name.
    for (const char* aside :
         {"\\albums\\cat.removed", "\\..\\dog.removed", "\\albums\\dog",
          "\\albums\\dog.removed\\..\\..", "C:\\dog.removed", "", "\\albums\\dog.removed1"}) {
        const OwnerRecord bad =
            ReadOwnerText(std::string("owner = bee\r\nremoving = dog\r\naside = ") + aside);
        EXPECT_EQ(bad.removing, "") << aside;
        EXPECT_EQ(bad.aside, "") << aside;
    }
}

TEST(OwnerRecord, TheFoldersOwnerIsTheRecordsElseTheFirstChilds) {
    OwnerRecord none;
    OwnerRecord nobody;
    nobody.present = true;
    OwnerRecord frog = nobody;
    frog.owner = "frog";
    const struct {
        Names children;
        const OwnerRecord* record;
        const char* owner;
    } cases[] = {
        {{}, &none, ""},
        {{"bee", "frog"}, &none, "bee"},
        {{"frog", "bee"}, &none, "frog"},
        {{"bee", "frog"}, &frog, "frog"},
        {{"bee", "frog"}, &nobody, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderOwner(c.children, *c.record), c.owner);
    EXPECT_EQ(ChildAlbumFolder("frog", "frog"), "");
    EXPECT_EQ(ChildAlbumFolder("bee", "frog"), "\\albums\\bee");
    EXPECT_EQ(ChildAlbumFolder("bee", ""), "\\albums\\bee");
    EXPECT_EQ(ChildAlbumFolder("", "frog"), "");
}

// The album there before the children were named stays the first child's, wherever the line
// puts them later; a new child never gets another child's album.
TEST_F(Shelf, ReorderingAndAddingNeverMovesAnAlbumToAnotherChild) {
    PutAlbum(dir.Path(), "bee");
    Line({"bee", "frog"});
    PutAlbum(dir.File("albums/frog"), "frog");
    {
        CChildShelf shelf;
        Open(shelf);
        EXPECT_TRUE(FileExists(dir.File("albums/owner.txt")));
    }
    Line({"frog", "bee"});
    ExpectEachChildsOwn({{"bee", true}, {"frog", true}});
    Line({"cat", "frog", "bee"});
    ExpectEachChildsOwn({{"bee", true}, {"frog", true}});
    Line({"frog"});
    ExpectEachChildsOwn({{"frog", true}});
}

TEST_F(Shelf, TheFirstChildAddedGetsTheAlbumThatWasThere) {
    PutAlbum(dir.Path(), "before");
    TestShelf shelf;
    Open(shelf);
    EXPECT_EQ(shelf.FolderOf(""), dir.Path());
    EXPECT_EQ(shelf.Add("Owl", false), ChildChange::DONE);
    EXPECT_EQ(shelf.Add("fox", false), ChildChange::DONE);
    EXPECT_EQ(Whose(shelf.FolderOf("owl")), "before");
    EXPECT_TRUE(SamePath(shelf.FolderOf("fox"), dir.File("albums/fox")));
    EXPECT_EQ(LoadChildren(settings), (Names{"owl", "fox"}));
    const struct {
        const char* picture;
        ChildChange want;
    } refused[] = {
        {"unicorn", ChildChange::NO_SUCH_PICTURE},
        {"../x", ChildChange::NO_SUCH_PICTURE},
        {"FOX", ChildChange::PICTURE_TAKEN},
    };
    for (const auto& c : refused)
        EXPECT_EQ(shelf.Add(c.picture, false), c.want) << c.picture;
    for (const char* child : {"bee", "dog", "cat", "sun"})
        EXPECT_EQ(shelf.Add(child, false), ChildChange::DONE);
    EXPECT_EQ(shelf.Add("star", false), ChildChange::TOO_MANY);
    EXPECT_EQ(shelf.Children().size(), MAX_CHILDREN);
}

TEST_F(Shelf, ARemovedChildsAlbumIsKeptAsideAndOfferedWhenTheyComeBack) {
    PutAlbum(dir.Path(), "bee");
    Line({"bee", "dog", "cat"});
    PutAlbum(dir.File("albums/dog"), "dog");
    TestShelf shelf;
    Open(shelf);
    EXPECT_EQ(shelf.Remove(0), ChildChange::DONE);
    EXPECT_EQ(Whose(dir.File("albums/bee.removed")), "bee");
    EXPECT_FALSE(FileExists(dir.File("save002")));
    EXPECT_EQ(Whose(shelf.FolderOf("dog")), "dog");
    EXPECT_EQ(shelf.Remove(0), ChildChange::DONE);
    EXPECT_EQ(Whose(dir.File("albums/dog.removed")), "dog");
    EXPECT_EQ(shelf.Remove(0), ChildChange::LAST_CHILD);
    EXPECT_EQ(LoadChildren(settings), (Names{"cat"}));

    // Only a kept album that holds something is offered, the newest first, and only while the
    // child's own place holds nothing.
    fs::create_directories(dir.File("albums/dog.removed3/save002"));
    EXPECT_TRUE(SamePath(shelf.KeptAlbumOf("DOG"), dir.File("albums/dog.removed")));
    PutAlbum(dir.File("albums/dog.removed2"), "dog later");
    EXPECT_TRUE(SamePath(shelf.KeptAlbumOf("dog"), dir.File("albums/dog.removed2")));
    EXPECT_EQ(shelf.KeptAlbumOf("fox"), "");
    fs::create_directories(dir.File("albums/bee/save002"));
    EXPECT_EQ(shelf.Add("bee", true), ChildChange::DONE);
    EXPECT_EQ(Whose(shelf.FolderOf("bee")), "bee");
    EXPECT_EQ(shelf.KeptAlbumOf("bee"), "");
    EXPECT_EQ(shelf.Add("dog", false), ChildChange::DONE);
    EXPECT_EQ(Whose(shelf.FolderOf("dog")), "");
    PutAlbum(shelf.FolderOf("dog"), "dog new");
    EXPECT_EQ(shelf.KeptAlbumOf("dog"), "");
}

// A step that fails leaves everything as it was, and says which step.
TEST_F(Shelf, AFailedWriteChangesNothing) {
    const struct {
        const char* failing;
        bool removeFirst;
        ChildChange want;
    } cases[] = {
        {"record", true, ChildChange::FOLDER_NOT_WRITTEN},
        {"folder", true, ChildChange::NOT_KEPT_ASIDE},
        {"move", true, ChildChange::NOT_KEPT_ASIDE},
        {"settings", true, ChildChange::SETTINGS_NOT_WRITTEN},
        {"move", false, ChildChange::NOT_KEPT_ASIDE},
        {"record", false, ChildChange::FOLDER_NOT_WRITTEN},
        {"settings", false, ChildChange::SETTINGS_NOT_WRITTEN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.failing << c.removeFirst);
        TempDir folder;
        const std::string line = folder.File("settings02.ini");
        PutAlbum(folder.Path(), "bee");
        PutAlbum(folder.File("albums/dog"), "dog");
        ASSERT_TRUE(SaveChildren(line, {"bee", "dog", "cat"}));
        {
            CChildShelf first;
            first.Load(folder.Path(), line);
            first.Settle();
        }
        const auto before = EveryAlbum(folder.Path());
        TestShelf shelf;
        shelf.Load(folder.Path(), line);
        shelf.failing = c.failing;
        EXPECT_EQ(shelf.Remove(c.removeFirst ? 0 : 1), c.want);
        EXPECT_EQ(EveryAlbum(folder.Path()), before);
        EXPECT_EQ(LoadChildren(line), (Names{"bee", "dog", "cat"}));
        EXPECT_EQ(shelf.Children(), (Names{"bee", "dog", "cat"}));
    }
    // Adding: the first child's record, and a kept album brought back, are undone too.
    TestShelf shelf;
    Open(shelf);
    shelf.failing = "record";
    EXPECT_EQ(shelf.Add("owl", false), ChildChange::FOLDER_NOT_WRITTEN);
    EXPECT_TRUE(LoadChildren(settings).empty());
    shelf.failing = nullptr;
    ASSERT_EQ(shelf.Add("owl", false), ChildChange::DONE);
    PutAlbum(dir.File("albums/dog.removed"), "dog");
    shelf.failing = "settings";
    EXPECT_EQ(shelf.Add("dog", true), ChildChange::SETTINGS_NOT_WRITTEN);
    EXPECT_EQ(Whose(dir.File("albums/dog.removed")), "dog");
    EXPECT_FALSE(FileExists(dir.File("albums/dog")));
    shelf.failing = "move";
    EXPECT_EQ(shelf.Add("dog", true), ChildChange::NOT_BROUGHT_BACK);
    EXPECT_EQ(LoadChildren(settings), (Names{"owl"}));
}

// A start after a kill makes an empty save folder where the album was taken from; the undone
// removal still brings the album back. The next start says what it found.
TEST_F(Shelf, AnEmptyFolderMadeSinceDoesNotKeepTheAlbumAwayAndTheCutIsTold) {
    PutAlbum(dir.Path(), "bee");
    PutAlbum(dir.File("albums/dog"), "dog");
    Line({"bee", "dog"});
    TestShelf shelf;
    Open(shelf);
    shelf.killAt = "settings";
    EXPECT_THROW(shelf.Remove(0), Killed);
    EXPECT_EQ(Whose(dir.File("albums/bee.removed")), "bee");
    fs::create_directories(dir.File("save002"));
    CChildShelf next;
    Open(next);
    const CutShortRemoval cutShort = next.TakeCutShort();
    EXPECT_EQ(cutShort.child, "bee");
    EXPECT_FALSE(cutShort.finished);
    EXPECT_EQ(next.TakeCutShort().child, "");
    ExpectEachChildsOwn({{"bee", true}, {"dog", true}});
    EXPECT_FALSE(FileExists(dir.File("albums/bee.removed")));

    // Cut short after its line was written: finished at the next start, and said so.
    shelf.Load(dir.Path(), settings);
    shelf.killAt = nullptr;
    // The record, the folder, two moves and the line; the record after them is not written.
    shelf.kill = shelf.steps + 5;
    EXPECT_THROW(shelf.Remove(0), Killed);
    Open(next);
    EXPECT_EQ(LoadChildren(settings), (Names{"dog"}));
    EXPECT_TRUE(next.TakeCutShort().finished);
    EXPECT_EQ(Whose(dir.File("albums/bee.removed")), "bee");
}

// A kill at any change of the disk while a child is added or removed, and another while the
// next start settles it, leaves every child their own album and every album somewhere once.
TEST_F(Shelf, AKillAnywhereLeavesEveryChildTheirOwnAlbum) {
    struct Change {
        const char* what;
        bool add;
        const char* child;
        bool bringBack;
    };
    // Done in turn, each from where the one before left off, the line turned round between.
    const Change changes[] = {
        {"remove the folder's owner", false, "bee", false},
        {"remove a child", false, "dog", false},
        {"add a child", true, "fox", false},
        {"bring a child back", true, "bee", true},
        {"remove the last added", false, "fox", false},
        {"bring back another", true, "dog", true},
    };
    PutAlbum(dir.Path(), "bee");
    PutAlbum(dir.File("albums/dog"), "dog");
    PutAlbum(dir.File("albums/cat"), "cat");
    Line({"bee", "dog", "cat"});
    std::map<std::string, bool> played = {{"bee", true}, {"dog", true}, {"cat", true}};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const auto before = EveryAlbum(dir.Path());
        bool finished = false;
        for (int kill = 0; !finished; ++kill) {
            for (int settleKill = -1; settleKill < 8; ++settleKill) {
                SCOPED_TRACE(testing::Message() << "kill " << kill << ", then " << settleKill);
                TempDir copies;
                const std::string folder = copies.File("album");
                fs::copy(dir.Path(), folder, fs::copy_options::recursive);
                const std::string line = (fs::path(folder) / "settings02.ini").string();
                TestShelf shelf;
                shelf.Load(folder, line);
                shelf.kill = kill;
                try {
                    if (change.add)
                        shelf.Add(change.child, change.bringBack);
                    else
                        shelf.Remove(ChildByName(shelf.Children(), change.child));
                    finished = true;
                } catch (const Killed&) {
                }
                TestShelf next;
                next.Load(folder, line);
                next.kill = settleKill;
                try {
                    next.Settle();
                } catch (const Killed&) {
                }
                CChildShelf last;
                last.Load(folder, line);
                last.Settle();
                for (const std::string& child : last.Children()) {
                    const std::string whose = Whose(last.FolderOf(child));
                    EXPECT_TRUE(whose.empty() || whose == child) << child << " opens " << whose;
                    if (played[child] && (!change.add || child != change.child)) {
                        EXPECT_EQ(whose, child) << child;
                    }
                }
                // No album lost, none doubled, wherever it lies now.
                auto albums = EveryAlbum(folder);
                std::vector<std::string> was, is;
                for (const auto& album : before)
                    was.push_back(album.second);
                for (const auto& album : albums)
                    is.push_back(album.second);
                std::sort(was.begin(), was.end());
                std::sort(is.begin(), is.end());
                EXPECT_EQ(is, was);
                if (settleKill >= 0 && next.steps <= settleKill)
                    break;
            }
        }
        // Then the change itself, and the line turned round by hand.
        CChildShelf shelf;
        Open(shelf);
        const ChildChange done = change.add
                                     ? shelf.Add(change.child, change.bringBack)
                                     : shelf.Remove(ChildByName(shelf.Children(), change.child));
        ASSERT_EQ(done, ChildChange::DONE);
        if (change.add && !change.bringBack)
            played[change.child] = false;
        Names turned = shelf.Children();
        std::reverse(turned.begin(), turned.end());
        Line(turned);
        ExpectEachChildsOwn(played);
    }
}

// Afresh keeps the album where a removal would, so the child coming back is offered it; the
// child stays in the line, and an empty album has nothing to keep.
TEST_F(Shelf, AnAlbumStartedAfreshIsKeptAsideAndTheChildStays) {
    PutAlbum(dir.Path(), "bee");
    Line({"bee", "dog"});
    PutAlbum(dir.File("albums/dog"), "dog");
    TestShelf shelf;
    Open(shelf);
    EXPECT_EQ(shelf.Afresh(1), ChildChange::DONE);
    EXPECT_EQ(Whose(dir.File("albums/dog.removed")), "dog");
    EXPECT_EQ(Whose(shelf.FolderOf("dog")), "");
    // The folder's owner keeps their options; their pages go.
    EXPECT_EQ(shelf.Afresh(0), ChildChange::DONE);
    EXPECT_EQ(ReadAll(dir.File("albums/bee.removed/save002/page00.sav")), "bee");
    EXPECT_FALSE(FileExists(dir.File("save002")));
    EXPECT_EQ(ReadAll(dir.File("options02.dta")), "bee");
    EXPECT_EQ(shelf.Afresh(1), ChildChange::DONE);
    EXPECT_FALSE(FileExists(dir.File("albums/dog.removed2")));
    EXPECT_EQ(shelf.Afresh(2), ChildChange::NO_SUCH_PICTURE);
    EXPECT_EQ(LoadChildren(settings), (Names{"bee", "dog"}));
    EXPECT_EQ(shelf.Remove(1), ChildChange::DONE);
    EXPECT_TRUE(SamePath(shelf.KeptAlbumOf("dog"), dir.File("albums/dog.removed")));
}

// A failed step or a kill at any step leaves the album whole in its place or whole aside.
TEST_F(Shelf, AfreshIsDoneOrNotDone) {
    for (size_t child : {size_t{0}, size_t{1}}) {
        for (const char* failing : {"move", "folder", "none"}) {
            for (int kill = -1; kill < 4; ++kill) {
                SCOPED_TRACE(std::to_string(child) + " " + failing + " " + std::to_string(kill));
                fs::remove_all(dir.Path());
                PutAlbum(dir.Path(), "bee");
                Line({"bee", "dog"});
                PutAlbum(dir.File("albums/dog"), "dog");
                TestShelf shelf;
                Open(shelf);
                shelf.failing = failing;
                shelf.kill = kill;
                ChildChange change = ChildChange::NOT_KEPT_ASIDE;
                try {
                    change = shelf.Afresh(child);
                } catch (const Killed&) {
                }
                const std::string name = child == 0 ? "bee" : "dog";
                const fs::path kept = dir.File("albums/" + name + ".removed");
                const fs::path pages =
                    child == 0 ? fs::path(dir.Path()) : fs::path(dir.File("albums/dog"));
                const bool aside = fs::exists(kept / "save002" / "page00.sav");
                const bool home = fs::exists(pages / "save002" / "page00.sav");
                EXPECT_NE(aside, home);
                EXPECT_EQ(change == ChildChange::DONE, aside);
                EXPECT_EQ(ReadAll((aside ? kept : pages) / "save002" / "page00.sav"), name);
                // The other child's album never moves.
                if (child == 0)
                    EXPECT_EQ(Whose(dir.File("albums/dog")), "dog");
                else
                    EXPECT_EQ(Whose(dir.Path()), "bee");
            }
        }
    }
}

} // namespace
