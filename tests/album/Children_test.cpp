/*
 * Tests how the album keeps its list of children: the settings line that names them, the search
 * for a child by name, the choice between the program's folder and the roaming folder, and the
 * record of which copy owns the latter. The text functions are tried on strings first, then
 * through SaveChildren and LoadChildren on a file in a temporary folder. The path test changes
 * directories that CFileManager holds for the whole process and sets them to empty at its end. The
 * last test holds the installer script against the table of pictures.
 */
#include "album/Children.h"

#include "files/FileManager.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Names = std::vector<std::string>;

// Binary mode keeps each \r\n as it stands in the file, so line ends can be compared too. A file
// that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Key and names match in any case, names come back in lower case, # starts a comment, and the last
// children line wins. A repeated name counts once: "owl owl fox OWL" gives owl, fox. An unknown
// name is passed over with a log message and the names after it still count. The list stops at
// six, so of the eight names in the long case duck and sun are dropped.
TEST(Children, ReadsTheNamesOfTheAlbumsPictures) {
    const struct {
        const char* text;
        Names want;
        bool logs;
    } cases[] = {
        {"", {}, false},
        {"music = off\r\n", {}, false},
        {"children = owl", {"owl"}, false},
        {"children = owl fox\r\n", {"owl", "fox"}, false},
        {"  Children=  FOX\tOwl  # the two\r\n", {"fox", "owl"}, false},
        {"# children = owl fox", {}, false},
        {"children = owl owl fox OWL", {"owl", "fox"}, false},
        {"children = owl unicorn fox", {"owl", "fox"}, true},
        {"children = bee dog cat owl fox frog duck sun",
         {"bee", "dog", "cat", "owl", "fox", "frog"},
         false},
        {"children = owl\nchildren = cat", {"cat"}, false},
        {"\xEF\xBB\xBF"
         "children = star",
         {"star"},
         false},
    };
    TempDir dir(true);
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(ReadChildrenText(c.text), c.want) << c.text;
        EXPECT_EQ(
            log.Contains("ReadChildrenText: \"unicorn\" is no picture of the album; passed over"),
            c.logs)
            << c.text;
    }
}

// The children line is replaced where it stands, and the other lines keep their bytes and order.
// If there is none, it is appended below its explaining comment; an empty list removes it. Two
// children lines become one, so owl and fox give way to the single line for cat.
TEST(Children, WritesOnlyItsOwnLine) {
    const struct {
        Names children;
        const char* previous;
        const char* want;
    } cases[] = {
        {{"owl", "fox"},
         "music = off\r\n",
         "music = off\r\n# The children's albums, first child first: pictures' names.\r\n"
         "children = owl fox\r\n"},
        {{"owl"},
         "# mine\r\nchildren = owl fox\r\nsounds = off\r\n",
         "# mine\r\nchildren = owl\r\nsounds = off\r\n"},
        {{}, "music = off\r\nchildren = owl fox\r\n", "music = off\r\n"},
        {{}, "music = off\r\n", "music = off\r\n"},
        {{"cat"}, "children = owl\r\nchildren = fox\r\n", "children = cat\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteChildrenText(c.children, c.previous), c.want) << c.previous;
        EXPECT_EQ(ReadChildrenText(WriteChildrenText(c.children, c.previous)), c.children);
    }
}

TEST(Children, SavesAndLoadsBesideTheOtherSettings) {
    TempDir dir;
    const std::string path = dir.File("settings02.ini");
    EXPECT_TRUE(LoadChildren(path).empty());
    {
        std::ofstream out(path, std::ios::binary);
        out << "music = quiet\r\n";
    }
    ASSERT_TRUE(SaveChildren(path, {"owl", "cat"}));
    EXPECT_EQ(LoadChildren(path), (Names{"owl", "cat"}));
    // rfind with position 0 can match only at the very start, so this checks that the older line
    // still leads the file.
    EXPECT_EQ(ReadAll(path).rfind("music = quiet\r\n", 0), 0u);
}

TEST(Children, AChildIsFoundByName) {
    const Names children = {"owl", "fox", "cat"};
    EXPECT_EQ(ChildByName(children, "FOX"), 1u);
    EXPECT_EQ(ChildByName(children, "cat"), 2u);
    // No child: never the first child's album.
    for (const char* name : {"bee", "unicorn", "", "../x", "CON", "..\\owl", "owl\\..", "owl "})
        EXPECT_EQ(ChildByName(children, name), NO_CHILD) << name;
    EXPECT_NE(FindChildPicture("Owl"), nullptr);
    EXPECT_EQ(FindChildPicture("owls"), nullptr);
}

// Without a known roaming folder the albums stay beside the program. If the program's folder
// cannot be written, the roaming folder is taken, and the album beside is copied only when none
// lies there yet. If it can be written, a roaming album is used when it is this copy's, or when
// nobody is recorded and an album also lies beside the program. Choosing the roaming folder claims
// it just when no owner is known: {true, true, true, true, none} gives roaming, no copy, claim.
TEST(Children, ChoosesWhereTheAlbumsAreKept) {
    const RoamingOwner none = ROAMING_FOR_NOBODY_KNOWN, mine = ROAMING_FOR_THIS_COPY,
                       other = ROAMING_FOR_OTHER_COPY;
    const struct {
        bool writable, roamingKnown, beside, roaming;
        RoamingOwner owner;
        AlbumPlace want;
        bool copy, claim;
    } cases[] = {
        // The folder can be written: today's place.
        {true, true, false, false, none, ALBUM_BESIDE_PROGRAM, false, false},
        {true, true, true, false, none, ALBUM_BESIDE_PROGRAM, false, false},
        // It cannot: the roaming folder, made at the first start there, and this copy's.
        {false, true, false, false, none, ALBUM_IN_ROAMING, false, true},
        {false, true, false, true, mine, ALBUM_IN_ROAMING, false, false},
        {false, true, false, true, none, ALBUM_IN_ROAMING, false, true},
        // The album beside a folder that has become read-only goes along.
        {false, true, true, false, none, ALBUM_IN_ROAMING, true, true},
        // An album kept in the roaming folder stays the album once the folder can be written
        // again, also when an older one lies beside the program.
        {true, true, false, true, mine, ALBUM_IN_ROAMING, false, false},
        {true, true, true, true, mine, ALBUM_IN_ROAMING, false, false},
        {false, true, true, true, mine, ALBUM_IN_ROAMING, false, false},
        // One made before the record went there from the album beside this copy.
        {true, true, true, true, none, ALBUM_IN_ROAMING, false, true},
        // Another copy's roaming album: a copy that can write its folder keeps its own album
        // there or starts one; one that cannot has no other place, and claims nothing.
        {true, true, false, true, other, ALBUM_BESIDE_PROGRAM, false, false},
        {true, true, true, true, other, ALBUM_BESIDE_PROGRAM, false, false},
        {true, true, false, true, none, ALBUM_BESIDE_PROGRAM, false, false},
        {false, true, false, true, other, ALBUM_IN_ROAMING, false, false},
        {false, true, true, true, other, ALBUM_IN_ROAMING, false, false},
        // No roaming folder: beside, where the parent is told it cannot save.
        {false, false, false, false, none, ALBUM_BESIDE_PROGRAM, false, false},
        {false, false, true, true, mine, ALBUM_BESIDE_PROGRAM, false, false},
    };
    for (const auto& c : cases) {
        AlbumPlaceFacts facts;
        facts.programFolderWritable = c.writable;
        facts.roamingKnown = c.roamingKnown;
        facts.albumBesideProgram = c.beside;
        facts.albumInRoaming = c.roaming;
        facts.roamingOwner = c.owner;
        const AlbumPlaceChoice choice = ChooseAlbumPlace(facts);
        SCOPED_TRACE(testing::Message()
                     << c.writable << c.roamingKnown << c.beside << c.roaming << c.owner);
        EXPECT_EQ(choice.place, c.want);
        EXPECT_EQ(choice.copyFromBeside, c.copy);
        EXPECT_EQ(choice.claimRoaming, c.claim);
    }
}

// Capitals and a closing backslash make no difference, so both spellings of the first path are
// this copy, while the same folder name on another drive is another copy. Text without a record
// means nobody known, not another copy.
TEST(Children, TheRoamingRecordNamesTheCopyThatKeepsItsAlbumsThere) {
    const std::string program = "C:\\Program Files\\Pastelle 2";
    EXPECT_EQ(RoamingOwnerOf(RoamingRecordText(program), program), ROAMING_FOR_THIS_COPY);
    EXPECT_EQ(RoamingOwnerOf(RoamingRecordText(program), "c:\\program files\\pastelle 2\\"),
              ROAMING_FOR_THIS_COPY);
    EXPECT_EQ(RoamingOwnerOf(RoamingRecordText(program), "E:\\Pastelle 2"), ROAMING_FOR_OTHER_COPY);
    EXPECT_EQ(RoamingOwnerOf("# nothing\r\n", program), ROAMING_FOR_NOBODY_KNOWN);

    TempDir roaming;
    EXPECT_EQ(ReadRoamingOwner(roaming.Path(), program), ROAMING_FOR_NOBODY_KNOWN);
    ASSERT_TRUE(ClaimRoamingFolder(roaming.Path(), program));
    EXPECT_EQ(ReadRoamingOwner(roaming.Path(), program), ROAMING_FOR_THIS_COPY);
    EXPECT_EQ(ReadRoamingOwner(roaming.Path(), "D:\\stick"), ROAMING_FOR_OTHER_COPY);
}

TEST(Children, TheAlbumsOwnFilesGoToTheAlbumDirectory) {
    CFileManager::SetStartDirectory("/program");
    CFileManager::SetAlbumDirectory("");
    EXPECT_EQ(CFileManager::MakeFullPath("\\save002\\page01.sav"),
              CFileManager::NativeName("/program\\save002\\page01.sav"));
    CFileManager::SetAlbumDirectory("/roaming");
    EXPECT_EQ(CFileManager::GetAlbumDirectory(), "/roaming");
    // The save folder, what lies in it and the options file follow the album directory; the other
    // names here stay with the program. Whole names must match: save0020 only begins like save002,
    // and options02.dta.writing only begins like the options file.
    const struct {
        const char* name;
        const char* base;
    } cases[] = {
        {"\\save002\\page01.sav", "/roaming"},
        {"\\save002", "/roaming"},
        {"\\save002\\cleared", "/roaming"},
        {"\\options02.dta", "/roaming"},
        {"\\settings02.ini", "/program"},
        {"\\data002\\p0001.dat", "/program"},
        {"\\save0020", "/program"},
        {"\\options02.dta.writing", "/program"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileManager::MakeFullPath(c.name), c.base + CFileManager::NativeName(c.name))
            << c.name;
    // Both directories are shared by the whole process, so a later test would otherwise build its
    // paths under /roaming.
    CFileManager::SetAlbumDirectory("");
    CFileManager::SetStartDirectory("");
}

// Where nothing else would keep the log, it goes with the albums.
TEST(Children, TheLogGoesWithTheAlbumsWhenTheProgramsFolderCannotBeWritten) {
    const struct {
        bool writable;
        AlbumPlace place;
        bool withAlbums;
    } cases[] = {
        {true, ALBUM_BESIDE_PROGRAM, false},
        {true, ALBUM_IN_ROAMING, false},
        {false, ALBUM_IN_ROAMING, true},
        // No roaming folder: the albums stay beside the program, and so does the log.
        {false, ALBUM_BESIDE_PROGRAM, false},
    };
    for (const auto& c : cases) {
        AlbumPlaceFacts facts;
        facts.programFolderWritable = c.writable;
        AlbumPlaceChoice choice;
        choice.place = c.place;
        EXPECT_EQ(LogWithAlbums(facts, choice), c.withAlbums) << c.writable << c.place;
    }
}

// "Also remove the album" removes each child's icon and shortcut by the picture's name: the
// remover names every picture the album knows, and no other.
TEST(Children, TheRemoverKnowsEveryPictureAChildMayWear) {
    std::ifstream in(std::string(PASTELLE_SOURCE_DIR) + "/installer/Pastelle2.nsi");
    ASSERT_TRUE(in.good());
    const std::string call = "!insertmacro RemoveChildPicture \"${ALBUMS}\" ";
    Names named;
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(call);
        // The picture's name is everything from the end of the call to the end of the line, so
        // anything written after the name would count as part of it.
        if (at != std::string::npos)
            named.push_back(line.substr(at + call.size()));
    }
    Names pictures;
    for (const ChildPicture& picture : ChildPictures)
        pictures.push_back(picture.name);
    // Whole lists are compared, so the script's calls must also stand in the order of
    // ChildPictures, and a new picture needs its call there.
    EXPECT_EQ(named, pictures);
}

} // namespace
