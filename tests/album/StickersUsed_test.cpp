/*
 * Tests the registry that remembers which of the 224 stickers are used, together with the page
 * files that hold the stickers themselves. Helpers build both kinds of file byte by byte, the
 * Album fixture points a registry at an empty temporary album, and the tests compare files and
 * memory after the calls. Where the two disagree the pages decide: ReconcileAlbum rebuilds the
 * registry from them and keeps damaged pages aside, and ClearAlbum empties the pages before the
 * registry. Some tests make a write fail as on a full disk, to show what a failed save leaves
 * behind.
 */
#include "album/StickersUsed.h"

#include "album/AlbumPages.h"
#include "album/CutShortSaves.h"
#include "album/DeleteAll.h"
#include "album/Reconcile.h"
#include "files/FileManager.h"
#include "files/Serializer.h"

#include "support/AssertRecorder.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <bitset>
#include <map>
#include <set>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low byte first: 512 gives 00 02 00 00. The cast to unsigned comes before the shifts
// so that -1 gives FF FF FF FF whatever a compiler does when it shifts negative numbers.
void AppendLong(Bytes& bytes, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>(bits >> shift));
}

// A length of four bytes and then the text without a closing NUL: "TV" gives 02 00 00 00 'T' 'V',
// six bytes.
void AppendString(Bytes& bytes, const std::string& text) {
    AppendLong(bytes, static_cast<int32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// A stickers-used file: the header, then `count` entries, `used` ones set to the value.
Bytes RegistryFile(const std::map<int, int32_t>& values = {}, int count = 224,
                   const std::string& ver = "TV", const std::string& text = "MOXTAB02",
                   int32_t number = 512) {
    // With the default arguments the file is 918 bytes long: 6 for the first text, 12 for the
    // second, 4 for the number and 224 entries of 4 each.
    Bytes bytes;
    AppendString(bytes, ver);
    AppendString(bytes, text);
    AppendLong(bytes, number);
    for (int i = 0; i < count; ++i) {
        // An index missing from the map is written as 0, and one at or beyond count is silently
        // dropped, so a test for an extra entry has to raise count as well.
        const auto it = values.find(i);
        AppendLong(bytes, it == values.end() ? 0 : it->second);
    }
    return bytes;
}

// The same 16 bytes that AppendString of "MOXTAB02" and AppendLong of 512 would give: a page
// file's header is the registry's without its first text.
const Bytes EMPTY_PAGE = {8, 0, 0, 0, 'M', 'O', 'X', 'T', 'A', 'B', '0', '2', 0, 2, 0, 0};
// Copies EMPTY_PAGE while the program starts, so it has to stay below it in this file. The one
// record is five longs, 20 bytes, and puts sticker 5 at (10, 20).
const Bytes PAGE_WITH_A_STICKER = [] {
    Bytes bytes = EMPTY_PAGE;
    for (int32_t v : {5, 10, 20, 11, 0})
        AppendLong(bytes, v);
    return bytes;
}();

// A page file holding the given stickers, each at (10 * index, 20), depth and flipped 0.
Bytes Page(const std::vector<int32_t>& stickers) {
    // Records keep the order of the list and a repeated index gives a repeated record, which the
    // tests for doubles rely on. Page({3, 4}) is 16 + 2 * 20 = 56 bytes; Page({}) is the bare
    // header, so it still counts as a file where an empty Bytes means none.
    Bytes bytes = EMPTY_PAGE;
    for (int32_t index : stickers)
        for (int32_t v : {index, 10 * index, 20, 11, 0})
            AppendLong(bytes, v);
    return bytes;
}

std::map<int, int32_t> UsedEntries(const std::set<int>& used) {
    std::map<int, int32_t> entries;
    for (int index : used)
        entries[index] = 1;
    return entries;
}

// A start directory with a save folder; the registry points at its file.
class Album : public testing::Test {
  protected:
    // The start directory is set before a full path is made from it, and the registry has its file
    // name before ResetAll, which writes that file. The file is then removed, so each test begins
    // with a cleared registry in memory and none on disk.
    void SetUp() override {
        std::filesystem::create_directory(dir.File("save002"));
        previousStart = CFileManager::GetStartDirectory();
        CFileManager::SetStartDirectory(dir.Path());
        registry->SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
        registry->ResetAll();
        std::filesystem::remove(RegistryPath());
    }
    // The start directory belongs to the whole process, so it is put back for the tests that run
    // after this one.
    void TearDown() override { CFileManager::SetStartDirectory(previousStart); }
    std::string RegistryPath() const { return CFileManager::MakeFullPath(StickersUsedFileName); }
    // Pages count from 0 here, and the index may go beyond the run's own page count: two tests put
    // a file at page 6 or 7.
    std::string PagePath(int page) const {
        return CFileManager::MakeFullPath(PageFileNames[static_cast<size_t>(page)]);
    }

    TempDir dir{true};
    std::string previousStart;
    CAlbumPages pages;
    StickersUsed stickersUsed;
    StickersUsed* registry = &stickersUsed;
};

TEST_F(Album, OpenPointsAFreshRegistryAtTheAlbumsFileOnce) {
    EXPECT_TRUE(registry->IsValid());
    StickersUsed fresh;
    EXPECT_FALSE(fresh.IsValid());
    EXPECT_EQ(fresh.GetStickersLeft(), NUMBEROFSTICKERGRAPHICS);
    LogCapture log;
    fresh.Open();
    EXPECT_TRUE(fresh.IsValid());
    EXPECT_EQ(fresh.GetFileName(), RegistryPath());
    EXPECT_TRUE(log.Contains("StickersUsed::StickersUsed ctor"));
    // A file named since (a child's album chosen) stays.
    fresh.SetFileName(dir.File("other.sav"));
    fresh.Open();
    EXPECT_EQ(fresh.GetFileName(), dir.File("other.sav"));
    // Two registries share nothing.
    ASSERT_EQ(registry->SetStickerUsed(5), 1);
    EXPECT_EQ(fresh.GetStickerUsed(5), SU_NOT_USED);
    EXPECT_EQ(fresh.GetStickersLeft(), NUMBEROFSTICKERGRAPHICS);
}

TEST_F(Album, MissingFileLeavesEveryPageAlone) {
    pages.SetCount(3);
    // Three pages are expected but one exists, so a read that made or emptied pages would show:
    // page 1 would appear or page 0 would change.
    WriteBytes(PagePath(0), PAGE_WITH_A_STICKER);
    LogCapture log;
    EXPECT_EQ(registry->ReadStickersUsed(), 0);
    EXPECT_TRUE(log.Contains("StickersUsed::ReadStickersUsed: catch: "
                             "DeSerializer::DeSerializer: unable to open: " +
                             RegistryPath()));
    EXPECT_FALSE(FileExists(RegistryPath()));
    EXPECT_EQ(ReadBytes(PagePath(0)), PAGE_WITH_A_STICKER);
    EXPECT_FALSE(FileExists(PagePath(1)));
    EXPECT_EQ(registry->GetStickersLeft(), 224);
}

TEST_F(Album, UnreadableFilesResetOnlyTheRegistryInMemory) {
    Bytes negativeLength = RegistryFile();
    // The first text's length becomes -1, the one case here that ends in the general catch(...)
    // instead of a message of its own.
    negativeLength[0] = negativeLength[1] = negativeLength[2] = negativeLength[3] = 0xFF;
    // Entries 0, 3 and 222 lie before the cut and are set, so a reader that stored entries as it
    // went and then gave up would leave 221 stickers, not 224.
    Bytes short223 = RegistryFile({{0, 1}, {3, 1}, {222, 1}});
    short223.resize(short223.size() - 4); // the last entry missing
    const struct {
        const char* what;
        Bytes file;
        std::string logged;
    } cases[] = {
        {"first text", RegistryFile({{3, 1}}, 224, "TX"),
         "catch: StickersUsed::ReadStickersUsed: SU_VER is wrong: TX"},
        {"second text", RegistryFile({{3, 1}}, 224, "TV", "MOXTAB03"),
         "catch: StickersUsed::ReadStickersUsed: VERSION_TEXT is wrong: MOXTAB03"},
        {"longer text", RegistryFile({{3, 1}}, 224, "TV", "MOXTAB02X"),
         "catch: StickersUsed::ReadStickersUsed: VERSION_TEXT is wrong: MOXTAB02X"},
        {"letter case", RegistryFile({{3, 1}}, 224, "tv"),
         "catch: StickersUsed::ReadStickersUsed: SU_VER is wrong: tv"},
        {"version", RegistryFile({{3, 1}}, 224, "TV", "MOXTAB02", 511),
         "catch: StickersUsed::ReadStickersUsed: VER_NUMBER is wrong: 511"},
        {"100 entries", RegistryFile({{3, 1}}, 100), "catch: DeSerializer::GetLong: end of file"},
        {"last entry missing", short223, "catch: DeSerializer::GetLong: end of file"},
        {"empty file", {}, "catch: DeSerializer::GetLong: end of file"},
        {"not a text", negativeLength, "catch(...)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(RegistryPath(), c.file);
        WriteBytes(PagePath(1), PAGE_WITH_A_STICKER);
        LogCapture log;
        EXPECT_EQ(registry->ReadStickersUsed(), 0);
        EXPECT_TRUE(log.Contains("StickersUsed::ReadStickersUsed: " + c.logged));
        // Nothing is written: the pages decide, never this file.
        EXPECT_EQ(ReadBytes(RegistryPath()), c.file);
        EXPECT_EQ(ReadBytes(PagePath(1)), PAGE_WITH_A_STICKER);
        EXPECT_EQ(registry->GetStickersLeft(), 224);
        // In the file of 100 entries sticker 3 is read well before the end is met, so this fails
        // if entries stay in the registry although the file as a whole was refused.
        EXPECT_EQ(registry->GetStickerUsed(3), SU_NOT_USED);
    }
}

TEST_F(Album, ReadableFilesKeepTheirEntries) {
    const struct {
        const char* what;
        Bytes file;
        std::set<int> used;
    } cases[] = {
        {"three used", RegistryFile({{0, 1}, {100, 1}, {223, 1}}), {0, 100, 223}},
        {"an extra entry", RegistryFile({{5, 1}, {224, 1}}, 225), {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(RegistryPath(), c.file);
        WriteBytes(PagePath(0), PAGE_WITH_A_STICKER);
        // The second file has 225 entries, and its entry 224 lies beyond the last sticker: the
        // file is not refused and the entry is not counted, so 223 stickers are left.
        EXPECT_EQ(registry->ReadStickersUsed(), 1);
        for (int i = 0; i < 224; ++i)
            ASSERT_EQ(registry->GetStickerUsed(i), c.used.count(i) ? SU_USED : SU_NOT_USED) << i;
        EXPECT_EQ(registry->GetStickersLeft(), 224 - static_cast<int32_t>(c.used.size()));
        EXPECT_EQ(ReadBytes(RegistryPath()), c.file); // reading writes nothing
        EXPECT_EQ(ReadBytes(PagePath(0)), PAGE_WITH_A_STICKER);
    }
}

TEST_F(Album, StrangeEntriesAreUsedEverywhereWithOneLogLine) {
    // Entries 9, 11 and 12 are the three strange ones; entry 10 holds a plain 1 and is not counted
    // in the log line. All four are used, hence 224 - 4 = 220 left.
    Bytes file = RegistryFile({{9, 7}, {10, 1}, {11, -1}, {12, 2}});
    WriteBytes(RegistryPath(), file);
    AssertRecorder asserts;
    LogCapture log;
    EXPECT_EQ(registry->ReadStickersUsed(), 1);
    EXPECT_TRUE(asserts.Messages().empty());
    EXPECT_TRUE(log.Contains("StickersUsed::DeSerialize: 3 entries neither 0 nor 1, taken as used"));
    // Drawn, counted and cleared alike: used.
    for (int index : {9, 10, 11, 12})
        EXPECT_EQ(registry->GetStickerUsed(index), SU_USED) << index;
    EXPECT_EQ(registry->GetStickersLeft(), 220);
    EXPECT_EQ(registry->ResetAll(), 1);
    EXPECT_EQ(registry->GetStickersLeft(), 224);
    EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile());
}

TEST_F(Album, EachStickerStuckRewritesTheFile) {
    for (int32_t index : {4, 0, 223, 4}) // the same one twice counts once
        registry->SetStickerUsed(index);
    EXPECT_EQ(registry->GetStickersLeft(), 221);
    EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile({{0, 1}, {4, 1}, {223, 1}}));
    EXPECT_EQ(registry->ResetAll(), 1);
    EXPECT_EQ(registry->GetStickersLeft(), 224);
    EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile());
}

TEST_F(Album, StickersOnAPageReadCountAsUsedAndWriteOnlyWhenNew) {
    registry->SetStickerUsed(4);
    std::bitset<NUMBEROFSTICKERGRAPHICS> onPage;
    onPage.set(4);
    EXPECT_EQ(registry->MarkUsed(onPage), 0);
    // With the file gone, even a write of the same contents would show itself by bringing it back.
    std::filesystem::remove(RegistryPath());
    EXPECT_EQ(registry->MarkUsed(onPage), 0);
    EXPECT_FALSE(FileExists(RegistryPath())); // nothing new, nothing written
    onPage.set(9);
    onPage.set(223);
    EXPECT_EQ(registry->MarkUsed(onPage), 2);
    EXPECT_EQ(registry->GetStickersLeft(), 221);
    EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile({{4, 1}, {9, 1}, {223, 1}}));
}

TEST_F(Album, OutOfRangeIndexesChangeNothing) {
    const struct {
        int32_t index;
        bool set;
        const char* line;
        const char* logged;
    } cases[] = {
        {224, true, "274", "StickersUsed::SetStickerUsed: out of range: 224"},
        {-1, true, "274", "StickersUsed::SetStickerUsed: out of range: -1"},
        {224, false, "309", "StickersUsed::GetStickerUsed: out of range: 224"},
        {-1, false, "309", "StickersUsed::GetStickerUsed: out of range: -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // Made anew for each case, so the comparison below also proves that a call asserts once
        // and no more.
        AssertRecorder asserts;
        LogCapture log;
        if (c.set)
            registry->SetStickerUsed(c.index);
        else
            EXPECT_EQ(registry->GetStickerUsed(c.index), -1);
        EXPECT_EQ(asserts.Messages(),
                  (std::vector<std::string>{std::string("at line ") + c.line +
                                            " in file StickersUsed: \"stickerIndex >= "
                                            "SU_MIN_INDEX && stickerIndex <= SU_MAX_INDEX\": OK "
                                            "to continue."}));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(registry->GetStickersLeft(), 224);
        EXPECT_FALSE(FileExists(RegistryPath())); // nothing written
    }
}

TEST_F(Album, InterruptedWriteKeepsThePreviousFile) {
    registry->SetStickerUsed(1);
    const Bytes before = ReadBytes(RegistryPath());
    SKIP_UNLESS_DISK_FULL_FOR(RegistryPath());
    LogCapture log;
    EXPECT_EQ(registry->WriteStickersUsed(), 0);
    EXPECT_TRUE(log.Contains("catch: Serializer::Commit: file write failed"));
    MakeDiskFullFor(RegistryPath()); // the failed write took its temporary file away
    registry->SetStickerUsed(2);
    // The file still has sticker 1 alone, while memory has 1 and 2: new contents go to a temporary
    // file first, and the old file is replaced only by a complete one.
    EXPECT_EQ(ReadBytes(RegistryPath()), before);
    EXPECT_FALSE(FileExists(RegistryPath() + SERIALIZER_TEMP_SUFFIX));
    EXPECT_EQ(registry->GetStickerUsed(2), SU_USED); // memory keeps the change
}

TEST_F(Album, MissingSaveFolderIsReportedNotThrown) {
    // With the folder gone no file can be opened for writing in it. The caller learns this from
    // the return value 0 and the log, and needs no try block.
    std::filesystem::remove_all(dir.File("save002"));
    LogCapture log;
    EXPECT_EQ(registry->WriteStickersUsed(), 0);
    EXPECT_TRUE(log.Contains("catch: Serializer::Serializer: couldn't open file"));
}

TEST_F(Album, ReconcilingMakesTheRegistryFollowThePages) {
    // As long as a real registry file, so its contents and not its length must get it refused. Its
    // first four bytes are 0D 6E CF 30, which read as a text length of about 819 million.
    Bytes random(918);
    for (size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<unsigned char>(i * 97 + 13);
    Bytes cutShort = RegistryFile(UsedEntries({3, 40}));
    cutShort.resize(cutShort.size() - 4);
    const struct {
        const char* what;
        std::vector<Bytes> pages; // page files 0, 1, ... (empty: no file)
        Bytes registry;           // empty: no file
        bool registryFolder;
        std::set<int> used;
        // An empty element means that no file may be there. Of a sticker stuck twice the first
        // copy stays, in page order and then in record order: {3, 5} and {6, 5} leave {3, 5} and
        // {6}, and {5, 3, 5} leaves {5, 3}.
        std::vector<Bytes> pagesAfter;
    } cases[] = {
        {"agreeing album", {Page({3, 4}), Page({40})}, RegistryFile(UsedEntries({3, 4, 40})),
         false, {3, 4, 40}, {Page({3, 4}), Page({40})}},
        {"no registry", {Page({3}), Page({40})}, {}, false, {3, 40}, {Page({3}), Page({40})}},
        {"random registry", {Page({3}), Page({40})}, random, false, {3, 40},
         {Page({3}), Page({40})}},
        {"registry cut short", {Page({3}), Page({40})}, cutShort, false, {3, 40},
         {Page({3}), Page({40})}},
        {"empty registry", {Page({3}), Page({40})}, Bytes{}, false, {3, 40},
         {Page({3}), Page({40})}},
        {"a folder for a registry", {Page({3}), Page({40})}, {}, true, {3, 40},
         {Page({3}), Page({40})}},
        {"used on no page", {Page({3}), Page({})}, RegistryFile(UsedEntries({3, 7})), false, {3},
         {Page({3}), Page({})}},
        {"on a page, not used", {Page({3, 9}), Page({})}, RegistryFile(UsedEntries({3})), false,
         {3, 9}, {Page({3, 9}), Page({})}},
        {"on two pages", {Page({3, 5}), Page({6, 5})}, RegistryFile(UsedEntries({3, 5, 6})), false,
         {3, 5, 6}, {Page({3, 5}), Page({6})}},
        {"twice on one page", {Page({5, 3, 5})}, RegistryFile(UsedEntries({3, 5})), false, {3, 5},
         {Page({5, 3})}},
        {"a page file beyond this run's pages",
         {Page({3}), Page({}), {}, {}, {}, {}, {}, Page({77})}, RegistryFile(UsedEntries({3})),
         false, {3, 77}, {Page({3}), Page({}), {}, {}, {}, {}, {}, Page({77})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The registry object keeps its memory from the case before, so ReconcileAlbum has to take
        // its answer from the files and not from what it holds already.
        std::filesystem::remove_all(dir.File("save002"));
        std::filesystem::create_directory(dir.File("save002"));
        for (size_t page = 0; page < c.pages.size(); ++page)
            if (!c.pages[page].empty())
                WriteBytes(PagePath(static_cast<int>(page)), c.pages[page]);
        // No bytes otherwise means no file, so the case with a registry file of length zero is
        // known by its label, and the check for zero repairs finds its case in the same way.
        // Changing either label changes what is tested.
        if (c.registryFolder)
            std::filesystem::create_directory(RegistryPath());
        else if (!c.registry.empty() || std::string(c.what) == "empty registry")
            WriteBytes(RegistryPath(), c.registry);
        LogCapture log;
        const ReconcileResult result = ReconcileAlbum(*registry, pages);
        EXPECT_TRUE(result.allWritten);
        for (int index = 0; index < 224; ++index)
            ASSERT_EQ(registry->GetStickerUsed(index) == SU_USED, c.used.count(index) == 1)
                << index;
        EXPECT_EQ(registry->GetStickersLeft(), 224 - static_cast<int32_t>(c.used.size()));
        EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile(UsedEntries(c.used)));
        for (size_t page = 0; page < c.pagesAfter.size(); ++page) {
            if (c.pagesAfter[page].empty())
                EXPECT_FALSE(FileExists(PagePath(static_cast<int>(page)))) << page;
            else
                EXPECT_EQ(ReadBytes(PagePath(static_cast<int>(page))), c.pagesAfter[page]) << page;
        }
        EXPECT_EQ(result.repairs == 0, std::string(c.what) == "agreeing album");
        // Running again finds nothing to repair.
        EXPECT_EQ(ReconcileAlbum(*registry, pages).repairs, 0);
    }
}

TEST_F(Album, DamagedPageIsKeptAsideAndWhatReadsOfItStays) {
    // 50 of 56 bytes remain: the header, all 20 bytes of sticker 3 and 14 of sticker 4, so 3 alone
    // can be read.
    Bytes cutInRecord = Page({3, 4});
    cutInRecord.resize(cutInRecord.size() - 6);
    Bytes badHeader = Page({3});
    // Byte 4 is the first letter of the header's text, after its four length bytes. Once the
    // header is wrong, the good record behind it is not taken either.
    badHeader[4] = 'X';
    // Two whole records follow the good one and are dropped: sticker 4 for its x of 2000000000,
    // and 300 because the indexes end at 223.
    const Bytes farAway = [] {
        Bytes bytes = Page({3});
        for (int32_t v : {4, 2000000000, 20, 11, 0})
            AppendLong(bytes, v);
        for (int32_t v : {300, 0, 0, 11, 0})
            AppendLong(bytes, v);
        return bytes;
    }();
    const struct {
        const char* what;
        Bytes page;
        bool folder;
        std::set<int> used;
    } cases[] = {
        {"cut inside a record", cutInRecord, false, {3}},
        {"wrong header", badHeader, false, {}},
        {"impossible records", farAway, false, {3}},
        {"a folder in its place", {}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.File("save002"));
        std::filesystem::create_directory(dir.File("save002"));
        if (c.folder)
            std::filesystem::create_directory(PagePath(0));
        else
            WriteBytes(PagePath(0), c.page);
        // The registry claims sticker 4 too, so the test fails if its word is taken for a sticker
        // that cannot be read from the page.
        WriteBytes(RegistryPath(), RegistryFile(UsedEntries({3, 4})));
        const ReconcileResult result = ReconcileAlbum(*registry, pages);
        EXPECT_TRUE(result.allWritten);
        if (c.folder)
            EXPECT_TRUE(std::filesystem::is_directory(PagePath(0) + ".damaged"));
        else
            EXPECT_EQ(ReadBytes(PagePath(0) + ".damaged"), c.page);
        std::vector<int32_t> kept(c.used.begin(), c.used.end());
        EXPECT_EQ(ReadBytes(PagePath(0)), Page(kept));
        EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile(UsedEntries(c.used)));
    }
}

TEST_F(Album, ASecondDamageKeepsTheOlderCopies) {
    Bytes cut = Page({3, 4});
    cut.resize(cut.size() - 6);
    const Bytes older = {1, 2, 3};
    WriteBytes(PagePath(0), cut);
    WriteBytes(PagePath(0) + ".damaged", older);
    LogCapture log;
    EXPECT_TRUE(ReconcileAlbum(*registry, pages).allWritten);
    EXPECT_EQ(ReadBytes(PagePath(0) + ".damaged"), older);
    // The name .damaged is taken, so the copy goes to the next number. Writing over it would lose
    // the older bytes.
    EXPECT_EQ(ReadBytes(PagePath(0) + ".damaged2"), cut);
    EXPECT_EQ(ReadBytes(PagePath(0)), Page({3}));
    EXPECT_TRUE(log.Contains("ReconcileAlbum: page 0 damaged (the file ends inside a record), "
                             "kept aside as " +
                             PagePath(0) + ".damaged2; 1 stickers kept"));
}

// Whatever moment a start is stopped at while it keeps a damaged page aside, the page still
// has a file that holds its readable stickers, and the next start finishes the repair.
TEST_F(Album, KeepingADamagedPageAsideNeverLeavesThePageWithoutItsStickers) {
    Bytes cut = Page({3, 4});
    cut.resize(cut.size() - 6);
    {
        SCOPED_TRACE("stopped after the copy, before the page was replaced");
        WriteBytes(PagePath(0), cut);
        // The state after a start that was stopped halfway: the copy exists and the page is still
        // the damaged one. The next start does not reuse that copy but makes a second one,
        // .damaged2, before it repairs the page.
        WriteBytes(PagePath(0) + ".damaged", cut);
        WriteBytes(RegistryPath(), RegistryFile(UsedEntries({3, 4})));
        EXPECT_TRUE(ReconcileAlbum(*registry, pages).allWritten);
        EXPECT_EQ(ReadBytes(PagePath(0)), Page({3}));
        EXPECT_EQ(ReadBytes(PagePath(0) + ".damaged2"), cut);
        EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile(UsedEntries({3})));
    }
    std::filesystem::remove_all(dir.File("save002"));
    std::filesystem::create_directory(dir.File("save002"));
    {
        SCOPED_TRACE("the repaired page cannot be written (a full disk)");
        WriteBytes(PagePath(0), cut);
        WriteBytes(RegistryPath(), RegistryFile(UsedEntries({3, 4})));
        // The arranged failure lasts for one write, which is why the second run below succeeds
        // without any cleaning up. Where it cannot be arranged, this part alone is left out.
        if (MakeDiskFullFor(PagePath(0))) {
            EXPECT_FALSE(ReconcileAlbum(*registry, pages).allWritten);
            EXPECT_EQ(ReadBytes(PagePath(0)), cut); // still the page, sticker 3 readable
            EXPECT_EQ(ReadBytes(PagePath(0) + ".damaged"), cut);
            EXPECT_EQ(registry->GetStickerUsed(3), SU_USED);
            // The space comes back: the next start repairs the page.
            EXPECT_TRUE(ReconcileAlbum(*registry, pages).allWritten);
            EXPECT_EQ(ReadBytes(PagePath(0)), Page({3}));
            EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile(UsedEntries({3})));
        }
    }
}

TEST_F(Album, AStartTakesACompleteTemporaryFileForAMissingOne) {
    Bytes cutPage = Page({3, 4});
    cutPage.resize(cutPage.size() - 6);
    Bytes shortRegistry = RegistryFile(UsedEntries({3}));
    shortRegistry.resize(shortRegistry.size() - 4);
    // One byte too many is enough to refuse a temporary file, and so is an entry of 7, although
    // ReadStickersUsed accepts both an extra entry and strange values. To stand in for a missing
    // file, a temporary has to look exactly like a finished save.
    Bytes longRegistry = RegistryFile(UsedEntries({3}));
    longRegistry.push_back(0);
    const std::string page = PageFileNames[1];
    const std::string reg = StickersUsedFileName;
    const struct {
        const char* what;
        std::string name; // relative name of the file
        Bytes file;       // empty: missing
        Bytes temporary;
        bool taken;
    } cases[] = {
        {"a page file missing, its temporary whole", page, {}, Page({3, 4}), true},
        {"a page file missing, its temporary header only", page, {}, EMPTY_PAGE, true},
        {"a page file missing, its temporary cut in a record", page, {}, cutPage, false},
        {"a page file missing, its temporary holding one sticker twice",
         page,
         {},
         Page({3, 3}),
         false},
        {"a page file missing, its temporary empty", page, {}, {}, false},
        {"a page file there", page, Page({5}), Page({3, 4}), false},
        {"the registry missing, its temporary whole",
         reg,
         {},
         RegistryFile(UsedEntries({3})),
         true},
        {"the registry missing, its temporary short", reg, {}, shortRegistry, false},
        {"the registry missing, its temporary too long", reg, {}, longRegistry, false},
        {"the registry missing, its temporary with an entry 7",
         reg,
         {},
         RegistryFile({{3, 7}}),
         false},
        {"the registry there", reg, RegistryFile(), RegistryFile(UsedEntries({3})), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.File("save002"));
        std::filesystem::create_directory(dir.File("save002"));
        const std::string path = CFileManager::MakeFullPath(c.name.c_str());
        if (!c.file.empty())
            WriteBytes(path, c.file);
        WriteBytes(path + SERIALIZER_TEMP_SUFFIX, c.temporary);
        LogCapture log;
        // Returns the number of files taken. A file already in place wins over its temporary, even
        // over a whole one, as the cases with a page or a registry there show.
        EXPECT_EQ(KeepCompleteTemporaryFiles(), c.taken ? 1 : 0);
        if (c.taken) {
            EXPECT_EQ(ReadBytes(path), c.temporary);
            EXPECT_FALSE(FileExists(path + SERIALIZER_TEMP_SUFFIX));
            EXPECT_TRUE(log.Contains("KeepCompleteTemporaryFiles: " + path +
                                     " taken from its complete temporary file"));
        } else {
            EXPECT_EQ(FileExists(path), !c.file.empty());
            EXPECT_EQ(ReadBytes(path), c.file);
            EXPECT_EQ(ReadBytes(path + SERIALIZER_TEMP_SUFFIX), c.temporary);
        }
    }
}

TEST_F(Album, ReconcilingReportsWhatItCannotWrite) {
    WriteBytes(PagePath(0), Page({3}));
    SKIP_UNLESS_DISK_FULL_FOR(RegistryPath());
    const ReconcileResult result = ReconcileAlbum(*registry, pages);
    EXPECT_FALSE(result.allWritten);
    EXPECT_EQ(registry->GetStickerUsed(3), SU_USED); // memory follows the pages anyway
    EXPECT_EQ(ReadBytes(PagePath(0)), Page({3}));
}

TEST_F(Album, ClearAllEmptiesThePagesBeforeTheRegistry) {
    // Sets up all files anew, since each scope leaves them changed. The ASSERT ends the lambda
    // alone and not the test, so after a failed read the scope still goes on with its other
    // checks.
    const auto prepare = [&] {
        WriteBytes(PagePath(0), Page({3, 4}));
        WriteBytes(PagePath(1), Page({40}));
        WriteBytes(PagePath(6), Page({77})); // beyond this run's pages
        WriteBytes(RegistryPath(), RegistryFile(UsedEntries({3, 4, 40, 77})));
        ASSERT_EQ(registry->ReadStickersUsed(), 1);
    };
    DeleteAll deleteAll;
    {
        SCOPED_TRACE("every write succeeds");
        prepare();
        EXPECT_TRUE(ClearAlbum(deleteAll, *registry, pages));
        // Page 6 is emptied too, though the run does not use it; otherwise its sticker 77 would
        // count as used again at the next start, since ReconcileAlbum also reads pages beyond the
        // count.
        for (int page : {0, 1, 6})
            EXPECT_EQ(ReadBytes(PagePath(page)), EMPTY_PAGE) << page;
        EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile());
        EXPECT_EQ(registry->GetStickersLeft(), 224);
    }
    {
        // What a crash after the pages and before the registry leaves: the start frees them.
        SCOPED_TRACE("the registry cannot be written");
        prepare();
        const Bytes stale = ReadBytes(RegistryPath());
        if (MakeDiskFullFor(RegistryPath())) {
            EXPECT_FALSE(ClearAlbum(deleteAll, *registry, pages));
            // The pages are empty while the file still names stickers 3, 4, 40 and 77, which the
            // next ReconcileAlbum puts right by following the pages. The other order could leave
            // stickers on the pages that the registry calls free.
            EXPECT_EQ(ReadBytes(RegistryPath()), stale);
            EXPECT_EQ(ReadBytes(PagePath(0)), EMPTY_PAGE);
            EXPECT_EQ(ReconcileAlbum(*registry, pages).used.count(), 0u);
            EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile());
        }
    }
    {
        SCOPED_TRACE("a page keeps its stickers");
        prepare();
        if (MakeDiskFullFor(PagePath(1))) {
            EXPECT_FALSE(ClearAlbum(deleteAll, *registry, pages));
            // A failure on one page does not stop the rest: the other pages are emptied, so 40 is
            // the one sticker still used and 224 - 1 = 223 are left.
            EXPECT_EQ(ReadBytes(PagePath(1)), Page({40}));
            EXPECT_EQ(ReadBytes(PagePath(0)), EMPTY_PAGE);
            // The registry follows the pages as they are: sticker 40 stays used.
            EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile(UsedEntries({40})));
            EXPECT_EQ(registry->GetStickersLeft(), 223);
        }
    }
}

TEST_F(Album, FirstStartMakesTheAlbumsEmptyPages) {
    pages.SetCount(3);
    const ReconcileResult result = ReconcileAlbum(*registry, pages);
    EXPECT_TRUE(result.allWritten);
    EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile());
    // SetCount(3) gives files for pages 0, 1 and 2, and page 3 is the first that must not appear.
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(ReadBytes(PagePath(page)), EMPTY_PAGE) << page;
    EXPECT_FALSE(FileExists(PagePath(3)));
}

} // namespace
