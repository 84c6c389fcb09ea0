/*
 * Runs the kit's check-data and show-save commands inside the test process and compares their exit
 * codes and printed text. Picture, Registry and Page build file contents as bytes. DataSet and the
 * SavedAlbum fixture lay them out under a temporary folder, and RunKit hands that folder to a
 * command as a user would. The depth test calls PictureProblem directly instead, to compare its
 * two modes on one file. CFileManager's folders and the APPDATA variable belong to the whole
 * process, so tests that touch them must put them back.
 */
#include "tools/kit/Commands.h"

#include "album/AlbumPages.h"
#include "album/Catalogue.h"
#include "album/CheckFile.h"
#include "files/FileManager.h"

#include "support/K2Image.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

namespace {

using Bytes = std::vector<unsigned char>;

// What one run gave: the command's return value and the text it wrote to standard output.
struct Result {
    int code;
    std::string out;
};

// Takes the arguments by value, because a command wants writable char pointers and these point
// into the strings of this copy. They stay valid for the whole call since args is not changed
// after the loop. No null pointer follows the last argument, so a command has to go by argc.
Result RunKit(int (*command)(int, char**), std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    // The capture must start before the command and end after it. GoogleTest allows one stdout
    // capture at a time, so RunKit cannot be nested.
    testing::internal::CaptureStdout();
    const int code = command(static_cast<int>(argv.size()), argv.data());
    return {code, testing::internal::GetCapturedStdout()};
}

// Appends the value lowest byte first, whatever the byte order of the machine: 512 becomes 0, 2,
// 0, 0.
void PutLong(Bytes& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>(value >> shift));
}

// A picture file: the K2 header and zeroed 24-bit pixels.
Bytes Picture(int32_t width, int32_t height, uint16_t bits = 24, uint16_t planes = 1) {
    // The bits and planes arguments change their header fields alone. The pixel data is sized for
    // 24 bits whatever they say, so Picture(8, 8, 16) is not short of pixels and must fail for its
    // depth.
    Bytes bytes = {'K', '2'};
    // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded to 16, and
    // a width of 1 gives 3, rounded to 4.
    const uint32_t stride = (3u * static_cast<uint32_t>(width) + 3) / 4 * 4;
    const uint32_t pixels = stride * static_cast<uint32_t>(height);
    // 54 is the 14-byte file header plus the 40-byte info header. It serves in the total file size
    // here and again below as the offset of the pixels.
    PutLong(bytes, 54 + pixels);
    PutLong(bytes, 0);
    PutLong(bytes, 54);
    PutLong(bytes, 40);
    PutLong(bytes, static_cast<uint32_t>(width));
    PutLong(bytes, static_cast<uint32_t>(height));
    bytes.push_back(static_cast<unsigned char>(planes));
    bytes.push_back(static_cast<unsigned char>(planes >> 8));
    // The high byte of the depth is fixed at zero, so bits must stay below 256.
    bytes.push_back(static_cast<unsigned char>(bits)), bytes.push_back(0);
    // Six zero fields, compression first, complete the 40 bytes of the info header and bring the
    // whole header to 54.
    for (int i = 0; i < 6; ++i)
        PutLong(bytes, 0);
    bytes.resize(bytes.size() + pixels, 0);
    return bytes;
}

// The smallest picture that holds every tile of a table.
std::pair<int32_t, int32_t> Extent(const CTileTable& table) {
    // Starting from 1 by 1 gives a table without tiles a picture that still has a pixel. Otherwise
    // the furthest right and bottom edges count: a tile at x 10 that is 20 wide asks for a width
    // of 30.
    int32_t width = 1, height = 1;
    for (int32_t i = 0; i < table.tileCount; ++i) {
        width = std::max(width, table.tiles[i].x + table.tiles[i].width);
        height = std::max(height, table.tiles[i].y + table.tiles[i].height);
    }
    return {width, height};
}

// A complete data set of the smallest pictures the tables allow.
class DataSet {
  public:
    // Collects one size per file name first and writes the files at the end. A later entry for the
    // same name replaces an earlier one, so the order of the steps below matters.
    DataSet() {
        std::filesystem::create_directory(dir.File("data002"));
        std::map<std::string, std::pair<int32_t, int32_t>> sizes;
        // Every required file starts as a single pixel, which is enough where no later step sets a
        // size.
        for (const RequiredFileGroup& group : RequiredFileGroups())
            for (int32_t i = 0; i < group.count; ++i)
                sizes[group.names[i]] = {1, 1};
        // Must follow the 1 by 1 defaults: where a name is in both, the extent of its table has to
        // win, or the tiles would not fit the picture.
        for (const CTileTable* table :
             {&TitlePictureTable, &TitleBackgroundTable, &HorizontalBandsTable, &VerticalBandsTable,
              &PageLabelsTable, &CounterNumbersTable, &CounterCaptionsTable})
            sizes[table->fileName] = Extent(*table);
        // Generic, so that the arrays of tables may differ in type or length.
        const auto addFaces = [&](const auto& tables) {
            for (const CTileTable& table : tables)
                sizes[table.fileName] = Extent(table);
        };
        addFaces(StartButtonTileTables);
        addFaces(CommandButtonTileTables);
        addFaces(SheetTabTileTables);
        addFaces(StickerButtonTileTables);
        sizes[PageCornersFileName] = {32, 8};
        for (int page = 0; page < 2; ++page)
            sizes[PageBackgroundFileNames[static_cast<size_t>(page)]] = {PAGE_WIDTH, PAGE_HEIGHT};
        for (const auto& [name, size] : sizes)
            WriteBytes(Path(name.c_str()), Picture(size.first, size.second));
    }
    // Picture names carry their own leading backslash, so none is put between the folder and the
    // name.
    std::string Path(const char* name) const { return dir.Path() + CFileManager::NativeName(name); }
    TempDir dir;
};

// The steps share one folder and build on each other: a complete set, then a third page, then all
// the breaks together.
TEST(KitCheckData, PassesACompleteSetAndNamesEveryProblem) {
    DataSet data;
    Result result = RunKit(CheckDataCommand, {"check-data", data.dir.Path()});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "data set OK: 2 pages\n");

    // A page beyond the two that DataSet writes is optional, but once there it is counted, and the
    // breaks below show that its size is checked too.
    WriteBytes(data.Path("\\data002\\p0003.dat"), Picture(PAGE_WIDTH, PAGE_HEIGHT));
    // The same folder with a slash at its end must be taken as well.
    result = RunKit(CheckDataCommand, {"check-data", data.dir.Path() + "/"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "data set OK: 3 pages\n");

    Bytes foreign = Picture(1, 1);
    // Just the two signature bytes change, so no other fault can be the one reported.
    foreign[0] = 'B', foreign[1] = 'M';
    // 24 * 222 is the height of 5328 in the expected message. A row takes 92 bytes, 90 of pixels
    // and 2 of padding, and losing one byte of the last row must be enough to be noticed.
    Bytes truncated = Picture(30, 24 * 222);
    truncated.resize(truncated.size() - 1);
    // Kept as a named object because the cut below needs both its iterators from the same vector.
    const Bytes m0006 = Picture(1024, 180);
    // Each row gives one file one fault and the whole line expected for it. The last picture, for
    // instance, is wide enough at 196 but 40 rows short of the 1040 its tiles reach.
    const struct {
        const char* name;
        Bytes file; // empty: removed
        const char* problem;
    } breaks[] = {
        {"\\data002\\s0101.dat", {}, "missing"},
        {"\\data002\\s0828.dat", {}, "missing"},
        {"\\data002\\b0013.dat", foreign, "signature is not K2"},
        {"\\data002\\p0002.dat", Picture(800, PAGE_HEIGHT), "picture is 800x588, must be 844x588"},
        {"\\data002\\p0003.dat", Picture(PAGE_WIDTH, 1), "picture is 844x1, must be 844x588"},
        {"\\data002\\b0020.dat", truncated, "file too short for its 30x5328 pixels"},
        {"\\data002\\m0001.dat", Picture(460, 468, 24, 0), "planes field is 0, must be 1"},
        {"\\data002\\s0103.dat", Picture(8, 8, 16), "not a 24-bit uncompressed picture"},
        // The album's side limit holds for the kit too.
        {"\\data002\\s0102.dat", Picture(16385, 1), "size 16385x1 is not one the album takes"},
        {"\\data002\\m0006.dat", Bytes(m0006.begin(), m0006.begin() + 20),
         "too short for a picture header (20 bytes)"},
        {"\\data002\\b0017.dat", Picture(196, 1000),
         "picture is 196x1000, its tiles need at least 196x1040"},
    };
    // All the breaks are in place before the one run that follows, so a check that stopped at the
    // first problem would fail here.
    for (const auto& b : breaks) {
        if (b.file.empty())
            std::filesystem::remove(data.Path(b.name));
        else
            WriteBytes(data.Path(b.name), b.file);
    }
    result = RunKit(CheckDataCommand, {"check-data", data.dir.Path()});
    EXPECT_EQ(result.code, 1);
    size_t lines = 0;
    for (const auto& b : breaks) {
        const std::string line = data.Path(b.name) + ": " + b.problem + "\n";
        EXPECT_NE(result.out.find(line), std::string::npos) << line << result.out;
        ++lines;
    }
    // As many line ends as breaks, eleven, means no file is reported twice, no sound file is
    // blamed and no closing OK line is printed.
    EXPECT_EQ(static_cast<size_t>(std::count(result.out.begin(), result.out.end(), '\n')), lines)
        << result.out;
}

// A tiled picture is drawn from a DIB section of any uncompressed depth; a sticker, a page
// and the corners are copied by the 24-bit loader, which takes 24 bits only.
TEST(KitCheckData, TiledPicturesTakeEveryDepthASectionDraws) {
    TempDir dir;
    const std::string path = dir.File("picture.dat");
    // Changes the planes field alone. The 24-bit loader does not look at it, so these cases fail
    // for tiled pictures and pass for the others.
    const auto withPlanes = [](int bits, uint32_t planes) {
        Bytes b = k2::Blank(5, 3, bits);
        k2::Put16(b, k2::PLANE_COUNT, planes);
        return b;
    };
    const struct {
        const char* name;
        Bytes bytes;
        std::string tiled, other;
    } cases[] = {
        {"1 bit", k2::Blank(5, 3, 1), "", "not a 24-bit uncompressed picture"},
        {"4 bits", k2::Blank(5, 3, 4), "", "not a 24-bit uncompressed picture"},
        {"8 bits", k2::Blank(5, 3, 8), "", "not a 24-bit uncompressed picture"},
        {"16 bits", k2::Blank(5, 3, 16), "", "not a 24-bit uncompressed picture"},
        {"24 bits", k2::Blank(5, 3, 24), "", ""},
        {"32 bits", k2::Blank(5, 3, 32), "", "not a 24-bit uncompressed picture"},
        {"2 bits", k2::Blank(5, 3, 2), "size 5x3 at 2 bits is not one the album takes",
         "not a 24-bit uncompressed picture"},
        {"planes 0", withPlanes(24, 0), "planes field is 0, must be 1", ""},
        {"planes 30000", withPlanes(24, 30000), "planes field is 30000, must be 1", ""},
        {"8 bits with half a colour table",
         [] {
             // A full table for 8 bits is 256 colours of 4 bytes, 1024 in all. Moving the pixels
             // to 512 bytes after the headers leaves room for 128 colours.
             Bytes b = k2::Blank(5, 3, 8);
             k2::Put32(b, k2::PIXEL_OFFSET, 54 + 512);
             return b;
         }(),
         "colour table too short for 8 bits", "not a 24-bit uncompressed picture"},
        {"32 bits cut short",
         [] {
             Bytes b = k2::Blank(5, 3, 32);
             // At 32 bits a row of 5 pixels is 20 bytes, so the picture needs 60 bytes and has 59.
             // The other loader refuses the depth before the length matters.
             b.pop_back();
             return b;
         }(),
         "file too short for its 5x3 pixels", "not a 24-bit uncompressed picture"},
        {"compressed",
         [] {
             Bytes b = k2::Blank(5, 3, 8);
             k2::Put32(b, k2::COMPRESSION, 1);
             return b;
         }(),
         "compressed; the album draws uncompressed pictures only",
         "not a 24-bit uncompressed picture"},
        {"108-byte info header",
         [] {
             Bytes b = k2::Blank(5, 3, 24);
             // Changes the stated size without adding any bytes, so the tiled check must go by the
             // field itself.
             k2::Put32(b, k2::INFO_SIZE, 108);
             return b;
         }(),
         "info header is 108 bytes, not 40", ""},
    };
    // Both modes read the same file, so a difference between the two answers comes from the last
    // argument. The default PictureNeed accepts a 5 by 3 picture.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        EXPECT_EQ(PictureProblem(path, PictureNeed{}, true), c.tiled);
        EXPECT_EQ(PictureProblem(path, PictureNeed{}, false), c.other);
    }
}

// Pins down the exit codes: 1 when the arguments are well formed but the folder or album is not
// there, 2 when there are too few or too many of them.
TEST(KitCheckData, RefusesAMissingFolderOrWrongArguments) {
    TempDir dir;
    EXPECT_EQ(RunKit(CheckDataCommand, {"check-data", dir.File("absent")}).code, 1);
    EXPECT_EQ(RunKit(CheckDataCommand, {"check-data"}).code, 2);
    EXPECT_EQ(RunKit(ShowSaveCommand, {"show-save", dir.File("absent")}).code, 1);
    EXPECT_EQ(RunKit(ShowSaveCommand, {"show-save", dir.Path()}).code, 1); // no save folder
    EXPECT_EQ(RunKit(ShowSaveCommand, {"show-save", "a", "b", "c"}).code, 2);
    EXPECT_EQ(RunKit(ShowSaveCommand, {"show-save", dir.Path(), "unicorn"}).code, 1);
}

// A stickers-used file: two texts, each after its length, then the number 512 and one 0 or 1 for
// each of the 224 stickers. With the two-letter default that is 22 bytes of header and 896 of
// flags. An index outside 0 to 223 in used is silently left out.
Bytes Registry(std::initializer_list<int> used, const char* ver = "TV") {
    Bytes bytes;
    const std::string v = ver, text = "MOXTAB02";
    PutLong(bytes, static_cast<uint32_t>(v.size()));
    bytes.insert(bytes.end(), v.begin(), v.end());
    PutLong(bytes, 8);
    bytes.insert(bytes.end(), text.begin(), text.end());
    PutLong(bytes, 512);
    for (int i = 0; i < 224; ++i)
        PutLong(bytes, std::find(used.begin(), used.end(), i) != used.end() ? 1 : 0);
    return bytes;
}

// A page file: 16 bytes of header, then 20 bytes per record holding sticker, x, y, depth and
// flipped. No record count is stored, so a reader learns the number of stickers from where the
// file ends.
Bytes Page(std::initializer_list<std::array<int32_t, 5>> records, int32_t version = 512) {
    Bytes bytes = {8, 0, 0, 0, 'M', 'O', 'X', 'T', 'A', 'B', '0', '2'};
    PutLong(bytes, static_cast<uint32_t>(version));
    for (const auto& record : records)
        for (int32_t value : record)
            PutLong(bytes, static_cast<uint32_t>(value));
    return bytes;
}

// Empty takes the variable away.
void SetAppData(const std::string& value) {
#ifdef _WIN32
    // An empty value makes _putenv_s remove the variable, so Windows needs no separate branch.
    _putenv_s("APPDATA", value.c_str());
#else
    if (value.empty())
        unsetenv("APPDATA");
    else
        setenv("APPDATA", value.c_str(), 1);
#endif
}

// Gives each test an empty save folder and sets CFileManager's directories back afterwards, so
// that no test depends on the one before.
class SavedAlbum : public testing::Test {
  protected:
    void SetUp() override {
        previousStart = CFileManager::GetStartDirectory();
        std::filesystem::create_directory(dir.File("save002"));
    }
    // GoogleTest calls this after a failed test too, so a failure does not leave CFileManager
    // pointing into this test's folder.
    void TearDown() override {
        CFileManager::SetStartDirectory(previousStart);
        CFileManager::SetAlbumDirectory("");
    }
    // Names begin with a backslash, as in DataSet. Putting the same name again must replace the
    // file, which the loop in SaysWhyAFileDoesNotRead relies on.
    void Put(const char* name, const Bytes& bytes) {
        WriteBytes(dir.Path() + CFileManager::NativeName(name), bytes);
    }
    Result Show() { return RunKit(ShowSaveCommand, {"show-save", dir.Path()}); }

    TempDir dir;
    std::string previousStart;
};

// The second page is left out on purpose: a page without a file counts as empty, and the exit code
// stays 0.
TEST_F(SavedAlbum, ShowsTheRegistryAndEveryPage) {
    Put(StickersUsedFileName, Registry({5, 17}));
    Put(PageFileNames[0], Page({{5, 10, 20, 12, 0}, {17, 300, 40, 11, 1}}));
    const Result result = Show();
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "stickers used: 2 of 224, 222 left\n"
                          "used: 5 17\n"
                          "page 0 (\\save002\\page01.sav): 2 stickers\n"
                          "  sticker 5 at 10,20 depth 12 flipped 0\n"
                          "  sticker 17 at 300,40 depth 11 flipped 1\n"
                          "page 1 (\\save002\\page02.sav): no file, an empty page\n");
}

TEST_F(SavedAlbum, ShowsAChildsAlbumByName) {
    Put(StickersUsedFileName, Registry({5}));
    // The bytes spell "children=owl fox cat". Owl, the first name, has its album in the main save
    // folder, while fox and cat have theirs under albums.
    WriteBytes(dir.File("settings02.ini"), {'c', 'h', 'i', 'l', 'd', 'r', 'e', 'n', '=', 'o',
                                            'w', 'l', ' ', 'f', 'o', 'x', ' ', 'c', 'a', 't'});
    std::filesystem::create_directories(dir.File("albums/fox/save002"));
    Put("\\albums\\fox\\save002\\page00.sav", Registry({7, 9}));
    // Cat's album was opened, nothing stuck yet.
    std::filesystem::create_directories(dir.File("albums/cat/save002"));
    // FOX finds the folder fox, so case does not matter. Bee and unicorn are not in the list of
    // children and must give 1, while cat, who is listed but has no files, gives 0.
    const struct {
        const char* child;
        const char* used;
        int code;
    } cases[] = {
        {"owl", "used: 5\n", 0},
        {"FOX", "used: 7 9\n", 0},
        // Added, not played yet: an empty album.
        {"cat", "cat has not played yet: an empty album\nstickers used: 0 of 224, 224 left\n", 0},
        {"bee", "", 1},
        {"unicorn", "", 1}};
    for (const auto& c : cases) {
        const Result result = RunKit(ShowSaveCommand, {"show-save", dir.Path(), c.child});
        EXPECT_EQ(result.code, c.code) << c.child << result.out;
        EXPECT_NE(result.out.find(c.used), std::string::npos) << c.child << result.out;
    }
}

TEST_F(SavedAlbum, FindsTheAlbumsInTheRoamingFolder) {
    TempDir roaming;
    // Removes the folder SetUp made. With no album beside the start folder, the command has to
    // look in the roaming one.
    std::filesystem::remove_all(dir.File("save002"));
    std::filesystem::create_directories(roaming.File("Pastelle 2/save002"));
    WriteBytes(roaming.File("Pastelle 2/save002/page00.sav"), Registry({3}));
    const char* before = std::getenv("APPDATA");
    // Copied before SetAppData runs, because changing the environment may invalidate the pointer
    // from getenv. An unset variable becomes an empty string, which SetAppData later turns back
    // into an unset one.
    const std::string previous = before != nullptr ? before : "";
    SetAppData(roaming.Path());
    const Result result = Show();
    SetAppData(previous);
    EXPECT_EQ(result.code, 0) << result.out;
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // tests how the output begins and leaves the rest open.
    EXPECT_EQ(result.out.rfind(
                  "albums kept in " + roaming.File("Pastelle 2") + "\nstickers used: 1 of 224", 0),
              0u)
        << result.out;
}

TEST_F(SavedAlbum, ReportsEveryCopyOfADamagedPageInTheOrderTheyWereKept) {
    Put(StickersUsedFileName, Registry({5}));
    Put(PageFileNames[0], Page({{5, 10, 20, 11, 0}}));
    const std::string page = dir.Path() + CFileManager::NativeName(PageFileNames[0]);
    // Written out of order, so the listing has to sort by number: as plain text, 10 would come
    // before 2. The endings x and 1 are not ones the listing knows.
    for (const char* suffix : {".damaged10", ".damaged", ".damaged2", ".damagedx", ".damaged1"})
        WriteBytes(page + suffix, {1});
    // A folder with a copy's name is listed like a file.
    std::filesystem::create_directory(page + ".damaged3");
    WriteBytes(page + ".damaged4", {}); // what a failed copy once left
    const Result result = Show();
    EXPECT_EQ(result.code, 0); // the copies are kept on purpose: nothing is wrong
    // The expected text runs unbroken from the sticker to the next page, so a line for .damagedx
    // or .damaged1 would break the match.
    EXPECT_NE(result.out.find("  sticker 5 at 10,20 depth 11 flipped 0\n"
                              "  a damaged earlier file is kept as page01.sav.damaged\n"
                              "  a damaged earlier file is kept as page01.sav.damaged2\n"
                              "  a damaged earlier file is kept as page01.sav.damaged3\n"
                              "  page01.sav.damaged4 is empty: no copy of a damaged file\n"
                              "  a damaged earlier file is kept as page01.sav.damaged10\n"
                              "page 1"),
              std::string::npos)
        << result.out;
}

TEST_F(SavedAlbum, SaysWhyAFileDoesNotRead) {
    Bytes truncatedPage = Page({{5, 10, 20, 11, 0}});
    // The page is 36 bytes, 16 of header and one record of 20. Cutting 3 leaves a record of 17
    // bytes, which must not count as a sticker.
    truncatedPage.resize(truncatedPage.size() - 3);
    Bytes headerCut = Page({});
    // Ends after six of the eight letters of the header text.
    headerCut.resize(10);
    Bytes truncatedRegistry = Registry({});
    // Leaves the 22-byte header whole and stops halfway through the 95th flag, so the failure
    // comes from the flags and not from the version checks.
    truncatedRegistry.resize(400);
    // Each case damages one of the two files and leaves the other readable. Sticker 224 is the
    // first index past the last valid one, 223. A sticker placed twice reads without an error, but
    // its second record is skipped and the exit code is still 1.
    const struct {
        const char* what;
        Bytes registry;
        Bytes page;
        const char* line;
    } cases[] = {
        {"truncated page", Registry({}), truncatedPage,
         "page 0 (\\save002\\page01.sav): damaged: the file ends inside a record; 0 stickers "
         "read\n"},
        {"old page version", Registry({}), Page({}, 511),
         "page 0 (\\save002\\page01.sav): damaged: CAnimDoc::ReadSprites: file version number "
         "is wrong; 0 stickers read\n"},
        {"foreign page", Registry({}), Bytes(40, 'x'),
         "page 0 (\\save002\\page01.sav): damaged: CAnimDoc::ReadSprites: file text is wrong"},
        {"header cut", Registry({}), headerCut,
         "page 0 (\\save002\\page01.sav): damaged: CAnimDoc::ReadSprites: file text is wrong"},
        {"empty page file", Registry({}), Bytes{},
         "page 0 (\\save002\\page01.sav): damaged: DeSerializer::GetLong: end of file"},
        {"unknown sticker", Registry({}), Page({{224, 0, 0, 11, 0}}),
         "page 0 (\\save002\\page01.sav): damaged: a sticker index out of range; 0 stickers "
         "read\n"},
        {"sticker twice", Registry({}), Page({{3, 0, 0, 11, 0}, {3, 0, 0, 12, 0}}),
         "  1 records the album skips\n"},
        {"foreign registry", Registry({}, "XX"), Page({}),
         "stickers-used file does not read: StickersUsed::ReadStickersUsed: SU_VER is wrong: "
         "XX\n"},
        {"truncated registry", truncatedRegistry, Page({}),
         "stickers-used file does not read: DeSerializer::GetLong: end of file\n"},
    };
    // Both files are written anew each time, so damage from one case cannot carry over into the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put(StickersUsedFileName, c.registry);
        Put(PageFileNames[0], c.page);
        const Result result = Show();
        EXPECT_EQ(result.code, 1);
        EXPECT_NE(result.out.find(c.line), std::string::npos) << result.out;
    }
}

TEST_F(SavedAlbum, AFolderInPlaceOfAPageIsDamagedNotAbsent) {
    Put(StickersUsedFileName, Registry({}));
    // The name exists but cannot be read as a page. Taking it for a missing file would report an
    // empty page and hide the trouble.
    std::filesystem::create_directory(dir.Path() + CFileManager::NativeName(PageFileNames[1]));
    const Result result = Show();
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.out.find("page 1 (\\save002\\page02.sav): damaged: a folder in its place"),
              std::string::npos)
        << result.out;
}

TEST_F(SavedAlbum, ListsTheAlbumsKeptAside) {
    Put(StickersUsedFileName, Registry({}));
    Put(PageFileNames[0], Page({}));
    // Each parent comes before its children, because create_directory makes a single level and
    // fails if the folder above is missing.
    for (const char* folder :
         {"\\save002\\cleared", "\\save002\\cleared\\2", "\\save002\\cleared\\restored-1",
          "\\save002\\cleared\\3.writing", "\\save002\\cleared\\03", "\\save002\\replaced",
          "\\save002\\replaced\\1"})
        std::filesystem::create_directory(dir.Path() + CFileManager::NativeName(folder));
    // This set must count 3 stickers: two on page01 and one on page07, a page the album itself
    // does not show. The count comes from the pages, as the restored set below has no registry and
    // still counts 1.
    Put("\\save002\\cleared\\2\\page00.sav", Registry({5, 17, 40}));
    Put("\\save002\\cleared\\2\\page01.sav", Page({{5, 10, 20, 12, 0}, {17, 300, 40, 11, 1}}));
    Put("\\save002\\cleared\\2\\page07.sav", Page({{40, 60, 70, 11, 0}}));
    Put("\\save002\\cleared\\restored-1\\page02.sav", Page({{30, 60, 70, 11, 0}}));
    // An unfinished set holds a sticker here, yet neither it nor the folder 03 may appear in the
    // output.
    Put("\\save002\\cleared\\3.writing\\page01.sav", Page({{31, 60, 70, 11, 0}}));
    Put("\\save002\\replaced\\1\\page01.sav", Page({}));
    const Result result = Show();
    // Kept sets are no problem, and their stickers are none of the album's.
    EXPECT_EQ(result.code, 0);
    // Compares the whole output, so an extra line for a skipped folder fails the test as surely as
    // a missing one.
    EXPECT_EQ(result.out,
              "stickers used: 0 of 224, 224 left\n"
              "used: none\n"
              "page 0 (\\save002\\page01.sav): 0 stickers\n"
              "page 1 (\\save002\\page02.sav): no file, an empty page\n"
              "kept aside by clear all: set 2 (\\save002\\cleared\\2), 3 stickers; can be "
              "brought back\n"
              "kept aside by clear all: set 1 (\\save002\\cleared\\restored-1), 1 stickers; "
              "brought back since\n"
              "kept aside when an album was brought back: set 1 (\\save002\\replaced\\1), 0 "
              "stickers\n");
}

// Without a child's name, a save folder that lacks its registry is an error, unlike the album of
// cat above.
TEST_F(SavedAlbum, MissingRegistryIsReported) {
    const Result result = Show();
    EXPECT_EQ(result.code, 1);
    // The message must open the output. The path after it is left out of the comparison because it
    // differs from run to run.
    EXPECT_EQ(result.out.find("stickers-used file does not read: DeSerializer::DeSerializer: "
                              "unable to open: "),
              0u)
        << result.out;
}

} // namespace
