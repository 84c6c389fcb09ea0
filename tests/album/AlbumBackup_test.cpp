// The album saved to one file and opened again: a fixture album in a folder of its own comes
// back byte for byte, the album it replaced is kept and opens again, and every damaged or
// foreign file is refused with nothing replaced and nothing kept.
#include "album/AlbumBackup.h"

#include "base/Words.h"
#include "files/FilePath.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;

// An albums' folder whose name is in other languages, with the settings file beside the
// program in a folder of its own, as on a machine whose albums are in the roaming folder.
class AlbumBackupTest : public ::testing::Test {
  protected:
    // Only the two folders are made here, not the settings file, so a test that skips
    // MakeFixtureAlbum starts with an album that has no files. The names hold letters outside
    // ASCII, so a path that loses its UTF-8 on the way to the file system fails these tests.
    void SetUp() override {
        m_Albums = Utf8(fs::path(m_Temp.Path())) + "/Album de Zoë 日本";
        m_Program = Utf8(fs::path(m_Temp.Path())) + "/Programme été";
        fs::create_directories(FileSystemPath(m_Albums));
        fs::create_directories(FileSystemPath(m_Program));
        m_Place.albumsFolder = m_Albums;
        m_Place.settingsPath = m_Program + "/settings02.ini";
    }

    // Relies on C++17, where u8string gives a std::string; from C++20 on it gives a std::u8string
    // and this return would not compile.
    static std::string Utf8(const fs::path& path) { return path.u8string(); }

    // Makes the missing parent folders first, then truncates or creates the file, so a second Put
    // on one path replaces the first. The ASSERT needs a void function and leaves Put alone: the
    // calling test runs on after a failure.
    static void Put(const std::string& path, const std::string& bytes) {
        fs::create_directories(FileSystemPath(path).parent_path());
        std::FILE* file = OpenFile(path, "wb");
        ASSERT_NE(file, nullptr) << path;
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    // A file that cannot be opened reads as an empty string, just like an empty file. Snapshot
    // still tells the two apart, since a missing file has no key in the tree.
    static std::string Get(const std::string& path) {
        std::FILE* file = OpenFile(path, "rb");
        if (file == nullptr)
            return std::string();
        std::string bytes;
        char buffer[4096];
        // fread gives a short count for the last piece and 0 after it, so 5000 bytes arrive as
        // 4096, then 904, then the loop ends.
        for (size_t got; (got = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
            bytes.append(buffer, got);
        std::fclose(file);
        return bytes;
    }

    void PutAlbum(const std::string& relative, const std::string& bytes) {
        Put(m_Albums + "/" + relative, bytes);
    }

    // Every file under the two folders, the settings file as the archive names it.
    Tree Snapshot() const {
        // Keys are paths relative to their own top folder, with forward slashes; files from the
        // program folder get "program/" in front, so the settings become "program/settings02.ini".
        // An empty folder gets a key ending in "/" with no bytes, so a folder left behind shows up
        // as a difference between two snapshots.
        Tree tree;
        for (const std::string& top : {m_Albums, m_Program}) {
            const fs::path root = FileSystemPath(top);
            for (const auto& entry : fs::recursive_directory_iterator(root))
                if (entry.is_regular_file())
                    tree[(top == m_Program ? "program/" : "") +
                         entry.path().lexically_relative(root).generic_u8string()] =
                        Get(entry.path().u8string());
                else if (fs::is_empty(entry.path()))
                    tree[entry.path().lexically_relative(root).generic_u8string() + "/"] = "";
        }
        return tree;
    }

    // Only the album's own files, as the archive has them.
    static Tree AlbumOnly(Tree tree) {
        // Moves the settings from their "program/" key to the name they have in the archive and
        // filters the rest through IsAlbumFileName. The comparisons built on this are only as
        // strict as that function, which NamesTheAlbumsOwnFilesOnly checks on its own.
        Tree album;
        for (const auto& file : tree) {
            if (file.first == "program/settings02.ini")
                album["settings02.ini"] = file.second;
            else if (IsAlbumFileName(file.first))
                album[file.first] = file.second;
        }
        return album;
    }

    // Writes the settings and twelve more files that belong to the album, 13 in all, followed by
    // files beside them that do not. A file added to the first group changes the count that
    // AnAlbumSavedAndOpenedAgainIsBackByteForByte expects.
    void MakeFixtureAlbum() {
        Put(m_Place.settingsPath, "music = quiet\r\nchildren = bee dog\r\n");
        // The length is given because the literal holds zero bytes, at which a plain C string
        // would stop. It must match the literal: here 4 + 8 + 4 + 4 = 20 bytes.
        PutAlbum("options02.dta", std::string("\x08\0\0\0KRVGOPTN\0\x02\0\0\x01\0\0\0", 20));
        PutAlbum("save002/page00.sav", std::string("\x02\0\0\0TV\x08\0\0\0MOXTAB02", 18));
        PutAlbum("save002/page01.sav", std::string("\x08\0\0\0MOXTAB02\0\x02\0\0\x05\0\0\0", 20));
        PutAlbum("save002/page02.sav", std::string("\x08\0\0\0MOXTAB02\0\x02\0\0", 16));
        PutAlbum("save002/page05.sav.damaged", "not a page at all");
        PutAlbum("save002/cleared/1/page01.sav", "cleared page");
        PutAlbum("save002/cleared/restored-2/page00.sav", "restored registry");
        PutAlbum("save002/replaced/1/page02.sav", "replaced page");
        PutAlbum("albums/owner.txt", "owner = bee\r\n");
        PutAlbum("albums/dog/options02.dta", "dog's options");
        PutAlbum("albums/dog/save002/page01.sav", std::string(3000, '\x7F'));
        PutAlbum("albums/cat.removed2/save002/page03.sav", "a removed child's page");
        // Not the album's: never archived, never touched by an opening.
        PutAlbum("log.txt", "the log");
        PutAlbum("icons/bee.ico", "an icon");
        PutAlbum("save002/a parent's note.txt", "a note");
        PutAlbum("program.txt", "the roaming record");
        Put(m_Program + "/settings02.ini.unread", "kept aside settings");
    }

    // Lies beside the two folders, not inside either, so writing or removing the archive never
    // alters a Snapshot.
    std::string ArchivePath() const {
        return Utf8(fs::path(m_Temp.Path())) + "/Sauvegarde d'été アルバム.zip";
    }

    std::vector<uint8_t> ArchiveBytes() const {
        const std::string bytes = Get(ArchivePath());
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }

    // Replaces whatever archive is there; an empty vector leaves a file of zero bytes, not a
    // missing file.
    void PutArchive(const std::vector<uint8_t>& bytes) {
        Put(ArchivePath(), std::string(bytes.begin(), bytes.end()));
    }

    // GoogleTest builds a new fixture object for each TEST_F, so no test shares this folder object
    // or the paths SetUp derives from it.
    TempDir m_Temp;
    std::string m_Albums;
    std::string m_Program;
    AlbumFolders m_Place;
};

// Copies the text's bytes as they are, embedded zeros included, with no terminator added.
ZipEntry Entry(const std::string& name, const std::string& text) {
    return ZipEntry{name, std::vector<uint8_t>(text.begin(), text.end())};
}

} // namespace

// Goes there and back: save, change the album, open the saved file, then open the album that was
// kept aside. The second opening shows that the kept file is a full album file and not just a copy
// of what was overwritten.
TEST_F(AlbumBackupTest, AnAlbumSavedAndOpenedAgainIsBackByteForByte) {
    MakeFixtureAlbum();
    const Tree saved = Snapshot();
    ASSERT_EQ(SaveAlbumFile(m_Place, ArchivePath()), AlbumFileFault::NONE);
    // The settings and the twelve other files of the fixture. Both sides of the later comparisons
    // pass through AlbumOnly, so without this count a filter that dropped too much would still
    // compare equal.
    EXPECT_EQ(AlbumOnly(saved).size(), 13u);
    EXPECT_EQ(CheckAlbumFile(ArchivePath()), AlbumFileFault::NONE);

    // The child plays on, the parent changes a setting, a child is added.
    PutAlbum("save002/page01.sav", "changed since");
    // Together the changes cover what an opening has to undo: a page with other bytes, files the
    // archive lacks, a file that has since gone, and other settings. Writing the archive's files
    // over the album would not be enough, as the added ones must go too.
    PutAlbum("save002/page07.sav", "a page filled since");
    PutAlbum("save002/cleared/3/page01.sav", "cleared since");
    PutAlbum("albums/cat/save002/page01.sav", "a new child's page");
    fs::remove(FileSystemPath(m_Albums + "/albums/dog/options02.dta"));
    Put(m_Place.settingsPath, "music = off\r\nchildren = bee dog cat\r\n");
    const Tree changed = Snapshot();

    const AlbumFileOpened opened = OpenAlbumFile(m_Place, ArchivePath());
    ASSERT_EQ(opened.fault, AlbumFileFault::NONE);
    // Not const, because operator[] below needs a map it can change: it adds an empty entry for a
    // key that is missing. The whole-tree comparison therefore comes first.
    Tree now = Snapshot();
    EXPECT_EQ(AlbumOnly(now), AlbumOnly(saved));
    // What is not the album's is as it was, and no folder is left empty behind.
    EXPECT_EQ(now["log.txt"], "the log");
    EXPECT_EQ(now["save002/a parent's note.txt"], "a note");
    EXPECT_EQ(now["program/settings02.ini.unread"], "kept aside settings");
    // The comparison above shows that the page in this folder is gone. Had the folder stayed, it
    // would be empty and Snapshot would have given it this key, so a count of 0 means the folder
    // went too.
    EXPECT_EQ(now.count("save002/cleared/3/"), 0u);
    EXPECT_EQ(now.count("albums/cat/save002/"), 0u);

    // The album it replaced was kept, and opens again as it was.
    ASSERT_FALSE(opened.keptAs.empty());
    EXPECT_EQ(Utf8(FileSystemPath(opened.keptAs).filename()), "album 1.zip");
    // Opening "album 1.zip" keeps the album it replaces in turn, under the next number. Reusing
    // the number would write over the very file being opened.
    const AlbumFileOpened back = OpenAlbumFile(m_Place, opened.keptAs);
    ASSERT_EQ(back.fault, AlbumFileFault::NONE);
    EXPECT_EQ(AlbumOnly(Snapshot()), AlbumOnly(changed));
    EXPECT_EQ(Utf8(FileSystemPath(back.keptAs).filename()), "album 2.zip");
}

// Two saves of an unchanged album to one path must match byte for byte, so nothing that differs
// from one save to the next may enter the file, and the second save must replace the first
// completely.
TEST_F(AlbumBackupTest, TheSameAlbumGivesTheSameFile) {
    MakeFixtureAlbum();
    ASSERT_EQ(SaveAlbumFile(m_Place, ArchivePath()), AlbumFileFault::NONE);
    const std::vector<uint8_t> first = ArchiveBytes();
    ASSERT_EQ(SaveAlbumFile(m_Place, ArchivePath()), AlbumFileFault::NONE);
    EXPECT_EQ(ArchiveBytes(), first);
    // Its first entry names it; the settings sit at the top.
    const ZipRead zip = ReadZip(first, {100, 1 << 20, 1 << 24});
    ASSERT_EQ(zip.fault, ZipFault::NONE);
    EXPECT_EQ(zip.entries.front().name, ALBUM_ARCHIVE_MARK_NAME);
    EXPECT_EQ(std::string(zip.entries.front().bytes.begin(), zip.entries.front().bytes.end()),
              "Pastelle 2 album\r\nform = 1\r\n");
    // After the mark the names run in byte order: "albums/cat.removed2" comes before "albums/dog"
    // and "albums/owner.txt", and "settings02.ini" comes last since "se" sorts after the "sa" of
    // "save002". A fixture file that sorts earlier or later would shift these two checks.
    EXPECT_EQ(zip.entries[1].name, "albums/cat.removed2/save002/page03.sav");
    EXPECT_EQ(zip.entries.back().name, "settings02.ini");
}

// The save comes before MakeFixtureAlbum, when SetUp has made nothing but folders, so the archive
// has no album files. Opening it must then remove all 13 files of the fixture, the settings among
// them.
TEST_F(AlbumBackupTest, AnEmptyAlbumOpensAsOneAndEmptiesTheAlbum) {
    ASSERT_EQ(SaveAlbumFile(m_Place, ArchivePath()), AlbumFileFault::NONE);
    MakeFixtureAlbum();
    ASSERT_EQ(OpenAlbumFile(m_Place, ArchivePath()).fault, AlbumFileFault::NONE);
    EXPECT_TRUE(AlbumOnly(Snapshot()).empty());
}

TEST(AlbumArchive, NamesTheAlbumsOwnFilesOnly) {
    // Holds the edges of the accepted forms: pages 00 and 25, a damaged or removed name with no
    // number or with a higher one, and both plain and "restored-" folders under cleared.
    const char* const album[] = {"settings02.ini",
                                 "options02.dta",
                                 "save002/page00.sav",
                                 "save002/page25.sav",
                                 "save002/page03.sav.damaged",
                                 "save002/page03.sav.damaged12",
                                 "save002/cleared/1/page00.sav",
                                 "save002/cleared/restored-40/page11.sav",
                                 "save002/replaced/7/page02.sav",
                                 "albums/owner.txt",
                                 "albums/bee/options02.dta",
                                 "albums/star/save002/page01.sav",
                                 "albums/fox.removed/save002/page01.sav",
                                 "albums/fox.removed3/save002/cleared/2/page04.sav"};
    for (const char* name : album)
        EXPECT_TRUE(IsAlbumFileName(name)) << name;
    // Many of these are one step away from an accepted name. Page 26 is past the last page and
    // "page1" lacks a digit; ".damaged1" and ".removed1" are refused although ".damaged12" and
    // ".removed3" pass; folder numbers take neither 0 nor a leading zero; and "restored-" belongs
    // under cleared, not under replaced.
    const char* const foreign[] = {"readme.txt",
                                   "log.txt",
                                   "program.txt",
                                   "Pastelle2.exe",
                                   "save002/page26.sav",
                                   "save002/page1.sav",
                                   "save002/page01.sav.writing",
                                   "save002/page01.sav.damaged1",
                                   "save002/page01.sav.damaged02",
                                   "save002/evil.exe",
                                   "save002/cleared/0/page01.sav",
                                   "save002/cleared/01/page01.sav",
                                   "save002/cleared/x/page01.sav",
                                   "save002/replaced/restored-1/page01.sav",
                                   "save002/cleared/1/deeper/page01.sav",
                                   "save002/cleared/1",
                                   "settings02.ini.unread",
                                   "albums/zoe/save002/page01.sav",
                                   "albums/Bee/save002/page01.sav",
                                   "albums/bee.removed1/save002/page01.sav",
                                   "albums/bee/owner.txt",
                                   "albums/bee/albums/dog/options02.dta",
                                   "albums/bee",
                                   "icons/bee.ico",
                                   "../save002/page01.sav",
                                   "save002/../../page01.sav",
                                   "/save002/page01.sav",
                                   "C:/save002/page01.sav",
                                   "save002\\page01.sav",
                                   "pastelle2-album.txt"};
    for (const char* name : foreign)
        EXPECT_FALSE(IsAlbumFileName(name)) << name;
}

// Needs no folder, so it is a plain TEST: the files go to archive bytes and back in memory. They
// are handed over out of order and must come back sorted by name.
TEST(AlbumArchive, TheBytesAloneMakeAndReadTheSameFiles) {
    const std::vector<ZipEntry> files = {Entry("settings02.ini", "children = bee\r\n"),
                                         Entry("albums/owner.txt", "owner = bee\r\n"),
                                         Entry("save002/page01.sav", "page")};
    const AlbumArchiveRead read = ReadAlbumArchive(MakeAlbumArchive(files));
    ASSERT_EQ(read.fault, AlbumFileFault::NONE);
    // Three files went in and three come out, so no mark entry is handed back among them.
    ASSERT_EQ(read.files.size(), 3u);
    EXPECT_EQ(read.files[0].name, "albums/owner.txt");
    EXPECT_EQ(read.files[1].name, "save002/page01.sav");
    EXPECT_EQ(read.files[2].name, "settings02.ini");
    // The settings were first going in and are third coming out, hence index 0 against index 2.
    EXPECT_EQ(read.files[2].bytes, files[0].bytes);
}

// Every refusal changes nothing: no file of the album, the settings or anything beside them,
// and nothing is kept aside.
TEST_F(AlbumBackupTest, ADamagedOrForeignFileIsRefusedAndNothingIsReplaced) {
    MakeFixtureAlbum();
    ASSERT_EQ(SaveAlbumFile(m_Place, ArchivePath()), AlbumFileFault::NONE);
    const std::vector<uint8_t> good = ArchiveBytes();
    // Makes the album differ from the good archive, so an opening that put even this one page in
    // place would show in the snapshot.
    PutAlbum("save002/page01.sav", "the album as it is now");
    // The whole snapshot, not AlbumOnly: an album kept aside or a note left in the albums' folder
    // would be an extra key and fail the comparison.
    const Tree before = Snapshot();
    const std::string mark = "Pastelle 2 album\r\nform = 1\r\n";
    // Zips the entries as given, without adding a mark, so the cases can build archives that lack
    // one or hold names an album would not have.
    const auto with = [&](std::vector<ZipEntry> entries) { return WriteZip(entries); };
    // The bytes come from a function so that each archive is built when its turn comes; the large
    // ones are not all held in memory at once.
    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>()> make;
        AlbumFileFault fault;
    };
    const Case cases[] = {
        {"a picture, not an archive", [] { return std::vector<uint8_t>{'B', 'M', 0, 1, 2, 3}; },
         AlbumFileFault::NOT_AN_ALBUM},
        {"an empty file", [] { return std::vector<uint8_t>(); }, AlbumFileFault::NOT_AN_ALBUM},
        {"cut short",
         [&] { return std::vector<uint8_t>(good.begin(), good.begin() + good.size() * 2 / 3); },
         AlbumFileFault::DAMAGED},
        {"a byte changed",
         [&] {
             std::vector<uint8_t> bytes = good;
             // Flips a single bit, so the byte is certain to differ while the file keeps its
             // length.
             bytes[bytes.size() / 3] ^= 0x20;
             return bytes;
         },
         AlbumFileFault::DAMAGED},
        {"an archive of other files",
         [&] {
             return with({Entry("holiday.jpg", "jpeg"), Entry("notes.txt", "notes")});
         },
         AlbumFileFault::NOT_AN_ALBUM},
        {"the mark not first",
         [&] {
             // The mark has the right text but is the second entry: its place counts as well as
             // its words.
             return with({Entry("save002/page01.sav", "p"), Entry(ALBUM_ARCHIVE_MARK_NAME, mark)});
         },
         AlbumFileFault::NOT_AN_ALBUM},
        {"a mark of another kind",
         [&] { return with({Entry(ALBUM_ARCHIVE_MARK_NAME, "Some other album\r\nform = 1\r\n")}); },
         AlbumFileFault::NOT_AN_ALBUM},
        {"a newer form",
         [&] {
             // Differs from the accepted mark only in the number, 2 for 1, and must be told apart
             // from a file that is no album at all.
             return with({Entry(ALBUM_ARCHIVE_MARK_NAME, "Pastelle 2 album\r\nform = 2\r\n"),
                          Entry("save002/page01.sav", "p")});
         },
         AlbumFileFault::NEWER},
        {"a file that is not the album's",
         [&] {
             // The name stays inside the album's folder but is not one of the album's, which is
             // FOREIGN_FILES. Names that lead out of the folder, further down, count as DAMAGED
             // instead.
             return with({Entry(ALBUM_ARCHIVE_MARK_NAME, mark), Entry("save002/run.exe", "MZ")});
         },
         AlbumFileFault::FOREIGN_FILES},
        {"a child's folder no picture names",
         [&] {
             return with({Entry(ALBUM_ARCHIVE_MARK_NAME, mark),
                          Entry("albums/zoë/save002/page01.sav", "p")});
         },
         AlbumFileFault::FOREIGN_FILES},
        {"a name that climbs out",
         [&] {
             return with({Entry(ALBUM_ARCHIVE_MARK_NAME, mark), Entry("../settings02.ini", "x")});
         },
         AlbumFileFault::DAMAGED},
        {"an absolute name",
         [&] {
             return with({Entry(ALBUM_ARCHIVE_MARK_NAME, mark), Entry("/etc/passwd", "x")});
         },
         AlbumFileFault::DAMAGED},
        {"a drive's name",
         [&] {
             return with({Entry(ALBUM_ARCHIVE_MARK_NAME, mark), Entry("C:/Windows/win.ini", "x")});
         },
         AlbumFileFault::DAMAGED},
        {"one file twice",
         [&] {
             // The two names differ only in case. On a file system that ignores case they are one
             // file, and the second would overwrite the first.
             return with({Entry(ALBUM_ARCHIVE_MARK_NAME, mark), Entry("save002/page01.sav", "a"),
                          Entry("SAVE002/PAGE01.SAV", "b")});
         },
         AlbumFileFault::DAMAGED},
        {"an entry too large",
         [&] {
             // One byte past the limit, under a name that is otherwise accepted, so the size alone
             // is the reason for the refusal.
             return with(
                 {Entry(ALBUM_ARCHIVE_MARK_NAME, mark),
                  Entry("save002/page01.sav", std::string(MAX_ALBUM_ENTRY_BYTES + 1, 'x'))});
         },
         AlbumFileFault::TOO_LARGE},
        {"too many entries",
         [&] {
             std::vector<ZipEntry> entries = {Entry(ALBUM_ARCHIVE_MARK_NAME, mark)};
             // The loop runs to the limit inclusive, which gives one entry more than the limit,
             // and the mark comes on top. The names are not the album's either, yet TOO_LARGE is
             // expected, so the count has to be judged before the names.
             for (size_t k = 0; k <= MAX_ALBUM_FILE_ENTRIES; ++k)
                 entries.push_back(Entry("f" + std::to_string(k), ""));
             return with(entries);
         },
         AlbumFileFault::TOO_LARGE},
    };
    for (const Case& c : cases) {
        PutArchive(c.make());
        // The check and the opening must give the same fault. EXPECT lets the remaining cases run
        // after a failure, and c.what tells which one failed.
        EXPECT_EQ(CheckAlbumFile(ArchivePath()), c.fault) << c.what;
        const AlbumFileOpened opened = OpenAlbumFile(m_Place, ArchivePath());
        EXPECT_EQ(opened.fault, c.fault) << c.what;
        EXPECT_TRUE(opened.keptAs.empty()) << c.what;
        // Leaves no archive behind after the last case, which the NOT_READ check after the loop
        // depends on.
        fs::remove(FileSystemPath(ArchivePath()));
        EXPECT_EQ(Snapshot(), before) << c.what;
    }
    // No file there at all, and a file far larger than an album's.
    EXPECT_EQ(OpenAlbumFile(m_Place, ArchivePath()).fault, AlbumFileFault::NOT_READ);
    // resize_file needs an existing file, so an empty one is made first and then grown to one byte
    // over the limit. Its contents are no archive either; expecting TOO_LARGE means that the size
    // is judged before the contents.
    PutArchive({});
    fs::resize_file(FileSystemPath(ArchivePath()), MAX_ALBUM_FILE_BYTES + 1);
    EXPECT_EQ(OpenAlbumFile(m_Place, ArchivePath()).fault, AlbumFileFault::TOO_LARGE);
    fs::remove(FileSystemPath(ArchivePath()));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(AlbumBackupTest, AFileThatCannotBePutInPlaceLeavesTheAlbumAsItWas) {
    MakeFixtureAlbum();
    // This page is in the archive but is then removed from the album, which frees its path for the
    // folder that blocks the opening.
    PutAlbum("save002/page09.sav", "a page the current album lacks later");
    ASSERT_EQ(SaveAlbumFile(m_Place, ArchivePath()), AlbumFileFault::NONE);
    fs::remove(FileSystemPath(m_Albums + "/save002/page09.sav"));
    // A folder where the archive's page goes cannot be written over.
    fs::create_directories(FileSystemPath(m_Albums + "/save002/page09.sav"));
    // The archive holds other bytes for this page, so the comparison below fails if the opening
    // stops without putting the old page back.
    PutAlbum("save002/page01.sav", "the album as it is now");
    const Tree before = Snapshot();
    const AlbumFileOpened opened = OpenAlbumFile(m_Place, ArchivePath());
    EXPECT_EQ(opened.fault, AlbumFileFault::NOT_PUT_IN_PLACE);
    Tree now = Snapshot();
    // Compares the album's own files only, because the album kept aside is a new file in the
    // albums' folder and the full snapshots would differ.
    EXPECT_EQ(AlbumOnly(now), AlbumOnly(before));
    // Put back whole: the next start has nothing to undo.
    EXPECT_EQ(now.count("albums replaced by a file/opening.txt"), 0u);
    // The album it would have replaced was kept all the same.
    EXPECT_FALSE(opened.keptAs.empty());
}

TEST_F(AlbumBackupTest, AFileThatCannotBeWrittenThereIsSaid) {
    MakeFixtureAlbum();
    // Put makes the folder on its way to the file inside it. The save is then aimed at the folder
    // itself, a path where no file can be written.
    PutAlbum("a folder/x", "");
    EXPECT_EQ(SaveAlbumFile(m_Place, m_Albums + "/a folder"), AlbumFileFault::NOT_WRITTEN);
    EXPECT_STRNE(AlbumFileFaultWords(AlbumFileFault::NOT_WRITTEN), "");
}

// Every word the two commands tell a parent is in each language the program ships.
TEST(AlbumFileWords, EveryLanguageHasThem) {
    std::vector<std::string> words = {OPEN_ALBUM_FILE_QUESTION, ALBUM_FILES_WORDS,
                                      AlbumFileRefusal(true, false), AlbumFileRefusal(false, true)};
    // Runs from 0 up to NOT_WRITTEN, so NOT_WRITTEN has to stay the last fault: one declared after
    // it would go unchecked. Each fault is taken for both commands, as the outcome may be worded
    // differently for opening and saving.
    for (int fault = 0; fault <= static_cast<int>(AlbumFileFault::NOT_WRITTEN); ++fault)
        for (const bool opening : {false, true})
            words.push_back(AlbumFileOutcome(opening, static_cast<AlbumFileFault>(fault)));
    // With neither flag set there is no refusal to tell, so this empty text is left out of the
    // words looked up below.
    EXPECT_STREQ(AlbumFileRefusal(false, false), "");
    for (const char* language : {"en", "de", "fr", "es"}) {
        const std::string path =
            std::string(PASTELLE_SOURCE_DIR) + "/resources/languages/" + language + ".txt";
        // A file that cannot be opened gives an empty text, in which none of the words are found,
        // so a missing language fails the test instead of passing unnoticed.
        const std::string text = [&] {
            std::FILE* file = std::fopen(path.c_str(), "rb");
            std::string bytes;
            char buffer[4096];
            for (size_t got;
                 file != nullptr && (got = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
                bytes.append(buffer, got);
            if (file != nullptr)
                std::fclose(file);
            return bytes;
        }();
        for (const std::string& word : words)
            EXPECT_NE(text.find("msgid \"" + word + "\""), std::string::npos)
                << language << ": " << word;
        // A language's own words, not English left in place.
        const WordCatalogue catalogue = ReadWordCatalogue(text);
        // English needs no translation: there the msgid lines found above are enough, while the
        // other languages must also have an entry in the catalogue.
        if (std::string(language) == "en")
            continue;
        for (const std::string& word : words)
            EXPECT_EQ(catalogue.count(word), 1u) << language << ": " << word;
    }
}

// A kill part-way through an opening leaves its note: the next start puts the album it kept
// back, whatever mix of the two albums the disk holds, and the note goes. With no note a
// start changes nothing, and an opening that ends leaves none.
TEST_F(AlbumBackupTest, AnOpeningCutShortIsUndoneAtTheNextStart) {
    MakeFixtureAlbum();
    ASSERT_EQ(SaveAlbumFile(m_Place, ArchivePath()), AlbumFileFault::NONE);
    // The album now differs from the archive in a page and, after the next line, in a missing
    // file. Putting it back therefore has to remove a file the opening brought as well as restore
    // bytes.
    PutAlbum("save002/page01.sav", "the album as it was before the opening");
    fs::remove(FileSystemPath(m_Albums + "/albums/dog/options02.dta"));
    const Tree before = AlbumOnly(Snapshot());
    // A real opening runs first so that "album 1.zip", the first album kept in this test's fresh
    // folder, exists and holds the state in before.
    ASSERT_EQ(OpenAlbumFile(m_Place, ArchivePath()).fault, AlbumFileFault::NONE);
    const std::string note = m_Albums + "/albums replaced by a file/opening.txt";
    EXPECT_FALSE(fs::exists(FileSystemPath(note)));
    const Tree opened = AlbumOnly(Snapshot());
    EXPECT_FALSE(SettleAlbumFileOpening(m_Place));
    EXPECT_EQ(AlbumOnly(Snapshot()), opened);

    // Half of the file's files were in place when the kill came.
    Put(note, "album 1.zip\r\n");
    // With the note in place, this makes the disk match neither album: one page is half written,
    // one file is missing, and the rest is as the opening left it.
    PutAlbum("save002/page02.sav", "half written");
    fs::remove(FileSystemPath(m_Albums + "/albums/owner.txt"));
    // True means an opening was undone; the call without a note above returned false.
    EXPECT_TRUE(SettleAlbumFileOpening(m_Place));
    EXPECT_EQ(AlbumOnly(Snapshot()), before);
    EXPECT_FALSE(fs::exists(FileSystemPath(note)));

    // A note that names anything but a kept album is dropped and followed nowhere.
    for (const char* name : {"../../settings02.ini", "album 0.zip", "album 1.zip.x", "x"}) {
        // The names cover a path that climbs out of the folder, a number below the first, an
        // existing kept album with something after its name, and plain text. The whole name must
        // fit: matching just the start would accept "album 1.zip.x".
        Put(note, name);
        EXPECT_FALSE(SettleAlbumFileOpening(m_Place)) << name;
        // The note goes even though it was not followed, so the next start does not meet it again.
        EXPECT_FALSE(fs::exists(FileSystemPath(note))) << name;
        EXPECT_EQ(AlbumOnly(Snapshot()), before) << name;
    }
}
