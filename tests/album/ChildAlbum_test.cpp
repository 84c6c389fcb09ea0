/*
 * Follows the choice of a child's album from the command line and the settings file to the folder
 * the file manager uses. The fixture holds one shelf and one album: Name writes the settings,
 * Place settles the folders and the first choice, and OpenChildAlbum, AddChild or RemoveChild then
 * change that shared state. Name has to come before Place for its line to count. The tests compare
 * the child's index, the pending choice, the album directory, the log and the words given for a
 * refusal.
 */
#include "album/AlbumPlace.h"
#include "album/ChildAlbum.h"

#include "files/FileManager.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

void WriteAll(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The program's folder with its settings naming the children, entered as the program's
// start directory (and the current one, for the log); albums beside the program.
class ChildAlbums : public testing::Test {
  protected:
    ChildAlbums() { CFileManager::SetStartDirectory(m_Dir.Path()); }
    // The directories and the log file are set for the whole process, so they are reset for the
    // next test. This body runs before m_Dir is destroyed, while the folder they name is still
    // there.
    ~ChildAlbums() override {
        CFileManager::SetAlbumDirectory("");
        CFileManager::SetStartDirectory("");
        SetLogFile("");
    }
    // Replaces the whole settings file, so nothing from an earlier call is left in it.
    void Name(const std::string& line) { WriteAll(m_Dir.File("settings02.ini"), line + "\n"); }
    void Place(const std::string& commandLine, AlbumSite site = AlbumSite()) {
        // The site is a copy, so filling in the folder here leaves the caller's site as it was,
        // and a site used twice is filled in each time.
        if (site.programFolder.empty())
            site.programFolder = m_Dir.Path();
        PlaceChildAlbums(m_Shelf, m_Album, site, commandLine);
    }
    std::string AlbumDirectory() const { return CFileManager::GetAlbumDirectory(); }

    TempDir m_Dir{true};
    CChildShelf m_Shelf;
    ChildAlbum m_Album;
};

// The expected child is a place in the settings line counted from 0, so dog in "cat dog fox" is 1.
// A choice is left to the title when two or more children are named and the command line picks
// none of them; with one child or none, place 0 is taken at once.
TEST_F(ChildAlbums, TheCommandLineChoosesTheChildOrLeavesTheChoiceToTheTitle) {
    const struct {
        const char* settings;
        const char* commandLine;
        size_t child;
        bool choice;
        const char* logged;
    } cases[] = {
        {"", "pastelle2.exe", 0, false, nullptr},
        {"children = cat", "pastelle2.exe", 0, false, nullptr},
        {"children = cat dog fox", "pastelle2.exe", 0, true, nullptr},
        {"children = cat dog fox", "pastelle2.exe /child dog", 1, false, nullptr},
        {"children = cat dog fox", "pastelle2.exe /CHILD FOX", 2, false, nullptr},
        {"children = cat dog fox", "pastelle2.exe /child", 0, true, nullptr},
        {"children = cat dog fox", "pastelle2.exe /child owl", 0, true,
         "PlaceAlbums: \"owl\" is no child of the album; the title lets the child choose"},
        {"children = cat dog fox", "pastelle2.exe /child ..\\..\\x\x01", 0, true,
         "PlaceAlbums: \"..\\..\\x?\" is no child of the album; the title lets the child choose"},
        {"children = cat", "pastelle2.exe /child dog", 0, false,
         "PlaceAlbums: \"dog\" is no child of the album; the title lets the child choose"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        Name(c.settings);
        // The album outlives each case, so it is made new here; otherwise a child or a pending
        // choice could carry over from the case before.
        m_Album = ChildAlbum();
        Place(c.commandLine);
        EXPECT_EQ(m_Album.child, c.child) << c.settings << " | " << c.commandLine;
        EXPECT_EQ(m_Album.choicePending, c.choice) << c.settings << " | " << c.commandLine;
        EXPECT_TRUE(log.Contains("PlaceAlbums: the albums are kept in " + m_Dir.Path()));
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.commandLine;
        }
    }
}

TEST_F(ChildAlbums, EachChildOpensTheirOwnFolder) {
    Name("children = cat dog");
    Place("pastelle2.exe");
    EXPECT_EQ(AlbumDirectory(), m_Dir.Path()) << "the owner's album keeps today's paths";
    OpenChildAlbum(m_Album, 1, m_Shelf);
    const std::string dog = m_Shelf.FolderOf("dog");
    EXPECT_EQ(AlbumDirectory(), dog);
    EXPECT_TRUE(fs::is_directory(fs::path(dog) / "save002"));
    EXPECT_FALSE(m_Album.choicePending);
    OpenChildAlbum(m_Album, 7, m_Shelf);
    EXPECT_EQ(m_Album.child, 0u) << "a place past the list is the first child's";
    EXPECT_EQ(AlbumDirectory(), m_Dir.Path());
}

TEST_F(ChildAlbums, TheAlbumsGoToTheRoamingFolderWhenTheProgramsCannotBeWritten) {
    const std::string roaming = m_Dir.File("roaming");
    // An options file alone already counts as an album, so there is something to take along to the
    // roaming folder.
    WriteAll(m_Dir.File("options02.dta"), "beside");
    LogCapture log;
    AlbumSite site;
    site.roamingFolder = roaming;
    site.programFolderWritable = false;
    Place("pastelle2.exe", site);
    EXPECT_EQ(m_Shelf.AlbumsFolder(), roaming);
    EXPECT_TRUE(fs::exists(fs::path(roaming) / "options02.dta")) << "the album went along";
    EXPECT_TRUE(fs::exists(fs::path(roaming) / "program.txt")) << "and is this copy's";
    EXPECT_TRUE(fs::exists(fs::path(roaming) / "log.txt")) << "the log went with the albums";
    SetLogFile("");
    // No roaming folder known: the albums stay where they are, written or not.
    site.roamingFolder.clear();
    Place("pastelle2.exe", site);
    EXPECT_EQ(m_Shelf.AlbumsFolder(), m_Dir.Path());
}

TEST_F(ChildAlbums, AnAlbumIsMoreThanAnEmptySaveFolder) {
    EXPECT_FALSE(HasAlbum(m_Dir.Path()));
    fs::create_directories(m_Dir.File("save002"));
    EXPECT_FALSE(HasAlbum(m_Dir.Path()));
    // Each file gets a folder of its own, so it must be enough by itself, however deep it lies.
    // The save folder above held no file and did not count.
    for (const char* part : {"save002/page00.sav", "save002/cleared/1/x", "options02.dta",
                             "albums/dog/options02.dta"}) {
        TempDir folder;
        WriteAll(folder.File(part), "x");
        EXPECT_TRUE(HasAlbum(folder.Path())) << part;
    }
}

TEST_F(ChildAlbums, ChangesSayWhatCameOfThem) {
    Name("children = cat dog fox");
    Place("pastelle2.exe /child dog");
    // A removal is refused by this flag together with the album's child, here dog at place 1; cat
    // at place 0 can still go while the album is open.
    m_Album.open = true;
    std::string why;
    EXPECT_FALSE(RemoveChild(m_Shelf, m_Album, 1, why));
    EXPECT_EQ(why, "This child's album is open now. Close the album first.");
    EXPECT_FALSE(AfreshChild(m_Shelf, m_Album, 1, why));
    EXPECT_EQ(why, "This child's album is open now. Close the album first.");
    // Place 9 is past the list. Starting afresh refuses it and empties the words left from the
    // call before, while removing answers with the last child's words.
    EXPECT_FALSE(AfreshChild(m_Shelf, m_Album, 9, why));
    EXPECT_EQ(why, "");
    EXPECT_FALSE(RemoveChild(m_Shelf, m_Album, 9, why));
    EXPECT_EQ(why, ChildChangeWords(ChildChange::LAST_CHILD));
    EXPECT_FALSE(AddChild(m_Shelf, "dragon", false, why));
    EXPECT_EQ(why, "The album has no such picture.");
    EXPECT_FALSE(AddChild(m_Shelf, "cat", false, why));
    EXPECT_EQ(why, "A child wears this picture already.");
    ASSERT_TRUE(AddChild(m_Shelf, "bee", false, why));
    EXPECT_EQ(why, "");
    // The open album keeps its child when one before it goes.
    ASSERT_TRUE(RemoveChild(m_Shelf, m_Album, 0, why));
    EXPECT_EQ(why, "");
    // Dog moved from place 1 to place 0 when cat went, so the index drops by one to keep naming
    // dog.
    EXPECT_EQ(m_Album.child, 0u);
    EXPECT_EQ(m_Shelf.Children(), (Names{"dog", "fox", "bee"}));
    // The first call removes fox; bee then slides into place 1 and is removed by the second, which
    // leaves dog alone.
    ASSERT_TRUE(RemoveChild(m_Shelf, m_Album, 1, why));
    ASSERT_TRUE(RemoveChild(m_Shelf, m_Album, 1, why));
    // Dog's album is still open, yet the words are those for the last child: that refusal goes
    // before the one for an open album.
    EXPECT_FALSE(RemoveChild(m_Shelf, m_Album, 0, why)) << "the last child stays";
    EXPECT_EQ(why, "With one child there is one album: it stays.");
}

// An album nobody has opened yet follows its child: to the child's new place in the line, or
// back to the title's choice while two or more children are left.
TEST_F(ChildAlbums, AnAlbumNotOpenedYetFollowsItsChild) {
    const struct {
        size_t child;
        size_t removed;
        size_t wantChild;
        bool wantChoice;
    } cases[] = {
        {2, 0, 1, false},
        {2, 1, 1, false},
        {0, 2, 0, false},
    };
    // In the first case fox is at place 2; once cat is gone the line is "dog fox", so the index
    // becomes 1. Removing a child further back, as in the last case, leaves the index alone.
    for (const auto& c : cases) {
        Name("children = cat dog fox");
        m_Album = ChildAlbum();
        Place("pastelle2.exe");
        OpenChildAlbum(m_Album, c.child, m_Shelf);
        std::string why;
        ASSERT_TRUE(RemoveChild(m_Shelf, m_Album, c.removed, why)) << why;
        EXPECT_EQ(m_Album.child, c.wantChild) << c.child << " after " << c.removed;
        EXPECT_EQ(m_Album.choicePending, c.wantChoice);
        EXPECT_EQ(AlbumDirectory(), m_Shelf.FolderOf(m_Shelf.Children()[m_Album.child]));
        // The shelf keeps its record of who owns the program's folder under albums, next to the
        // albums set aside. Left there, one case's removal would change which folders the next
        // case gets.
        fs::remove_all(m_Dir.File("albums"));
    }
    // Still choosing: the title keeps its choice while two children are left.
    Name("children = cat dog fox");
    m_Album = ChildAlbum();
    Place("pastelle2.exe");
    ASSERT_TRUE(m_Album.choicePending);
    std::string why;
    ASSERT_TRUE(RemoveChild(m_Shelf, m_Album, 2, why));
    EXPECT_TRUE(m_Album.choicePending);
    ASSERT_TRUE(RemoveChild(m_Shelf, m_Album, 1, why));
    EXPECT_FALSE(m_Album.choicePending) << "one child left: the one album";
}

TEST(ChildChangeWords, EveryRefusalHasItsWords) {
    EXPECT_EQ(ChildChangeWords(ChildChange::DONE), "");
    // The values are listed by hand, so a new refusal is checked only once it is added here.
    for (ChildChange change :
         {ChildChange::NO_SUCH_PICTURE, ChildChange::PICTURE_TAKEN, ChildChange::TOO_MANY,
          ChildChange::LAST_CHILD, ChildChange::FOLDER_NOT_WRITTEN, ChildChange::NOT_KEPT_ASIDE,
          ChildChange::SETTINGS_NOT_WRITTEN, ChildChange::NOT_BROUGHT_BACK})
        EXPECT_FALSE(ChildChangeWords(change).empty()) << static_cast<int>(change);
}

TEST(ChildShortcutNote, LoggedAndToldOnlyWhenNotMade) {
    TempDir folder(true);
    LogCapture log;
    EXPECT_EQ(ChildShortcutNote("fox", true), "");
    EXPECT_EQ(ChildShortcutNote("cat", false), "The shortcut could not be made on the desktop.");
    // Both results are logged, though only the failure gives words to show. The whole log is
    // compared, so an extra line or another order fails too.
    EXPECT_EQ(log.Lines(), (Names{"MakeChildShortcut: fox made", "MakeChildShortcut: cat failed"}));
}

// The first word is taken as the program, so a line that starts with /child asks for nobody. The
// switch matches in either case, the first one wins, and quotes are dropped from the name.
TEST(AskedChild, TheWordAfterTheSwitch) {
    const struct {
        const char* line;
        const char* want;
    } cases[] = {
        {"pastelle2.exe", ""},
        {"pastelle2.exe /child", ""},
        {"pastelle2.exe /child cat", "cat"},
        {"pastelle2.exe /Child \"cat\" /child dog", "cat"},
        {"\"C:\\Pastelle 2\\pastelle2.exe\" /parents /child dog", "dog"},
        {"/child cat", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AskedChild(c.line), c.want) << c.line;
    EXPECT_EQ(PrintableName(std::string(50, 'a')), std::string(40, 'a'));
    EXPECT_EQ(PrintableName("d\xC3\xB6g\t"), "d??g?");
}

} // namespace
