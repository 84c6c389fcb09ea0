#include "album/StickersUsed.h"

#include "album/AlbumPages.h"
#include "files/FileManager.h"
#include "files/Serializer.h"

#include "support/AssertRecorder.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Bytes = std::vector<unsigned char>;

void AppendLong(Bytes& bytes, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>(bits >> shift));
}

void AppendString(Bytes& bytes, const std::string& text) {
    AppendLong(bytes, static_cast<int32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// A stickers-used file: the header, then `count` entries, `used` ones set to the value.
Bytes RegistryFile(const std::map<int, int32_t>& values = {}, int count = 224,
                   const std::string& ver = "TV", const std::string& text = "MOXTAB02",
                   int32_t number = 512) {
    Bytes bytes;
    AppendString(bytes, ver);
    AppendString(bytes, text);
    AppendLong(bytes, number);
    for (int i = 0; i < count; ++i) {
        const auto it = values.find(i);
        AppendLong(bytes, it == values.end() ? 0 : it->second);
    }
    return bytes;
}

const Bytes EMPTY_PAGE = {8, 0, 0, 0, 'M', 'O', 'X', 'T', 'A', 'B', '0', '2', 0, 2, 0, 0};
const Bytes PAGE_WITH_A_STICKER = [] {
    Bytes bytes = EMPTY_PAGE;
    for (int32_t v : {5, 10, 20, 11, 0})
        AppendLong(bytes, v);
    return bytes;
}();

// A start directory with a save folder; the registry points at its file.
class Album : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(dir.File("save002"));
        previousStart = CFileManager::GetStartDirectory();
        CFileManager::SetStartDirectory(dir.Path());
        registry = GetStickersUsed();
        StickersUsed::SetFileName(CFileManager::MakeFullPath(StickersUsedFileName));
        registry->ResetAll();
        std::filesystem::remove(RegistryPath());
    }
    void TearDown() override {
        SetAlbumPageCount(MIN_ALBUM_PAGES);
        CFileManager::SetStartDirectory(previousStart);
    }
    std::string RegistryPath() const { return CFileManager::MakeFullPath(StickersUsedFileName); }
    std::string PagePath(int page) const {
        return CFileManager::MakeFullPath(PageFileNames[static_cast<size_t>(page)]);
    }

    TempDir dir{true};
    std::string previousStart;
    StickersUsed* registry = nullptr;
};

TEST_F(Album, RegistryIsValidOnceCreated) {
    EXPECT_TRUE(registry->IsValid());
    EXPECT_EQ(GetStickersUsed(), registry);
}

TEST_F(Album, MissingFileResetsTheRegistryAndEmptiesEveryPage) {
    SetAlbumPageCount(3);
    WriteBytes(PagePath(0), PAGE_WITH_A_STICKER);
    LogCapture log;
    EXPECT_EQ(registry->ReadStickersUsed(), 0);
    EXPECT_TRUE(log.Contains("StickersUsed::ReadStickersUsed: catch: "
                             "DeSerializer::DeSerializer: unable to open: " +
                             RegistryPath()));
    EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile());
    EXPECT_EQ(ReadBytes(RegistryPath()).size(), 918u);
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(ReadBytes(PagePath(page)), EMPTY_PAGE) << page;
    EXPECT_FALSE(FileExists(PagePath(3)));
    EXPECT_EQ(registry->GetStickersLeft(), 224);
}

TEST_F(Album, UnreadableFilesResetEverything) {
    Bytes negativeLength = RegistryFile();
    negativeLength[0] = negativeLength[1] = negativeLength[2] = negativeLength[3] = 0xFF;
    const struct {
        const char* what;
        Bytes file;
        std::string logged;
    } cases[] = {
        {"first text", RegistryFile({}, 224, "TX"),
         "catch: StickersUsed::ReadStickersUsed: SU_VER is wrong: TX"},
        {"second text", RegistryFile({}, 224, "TV", "MOXTAB03"),
         "catch: StickersUsed::ReadStickersUsed: VERSION_TEXT is wrong: MOXTAB03"},
        {"longer text", RegistryFile({}, 224, "TV", "MOXTAB02X"),
         "catch: StickersUsed::ReadStickersUsed: VERSION_TEXT is wrong: MOXTAB02X"},
        {"letter case", RegistryFile({}, 224, "tv"),
         "catch: StickersUsed::ReadStickersUsed: SU_VER is wrong: tv"},
        {"version", RegistryFile({}, 224, "TV", "MOXTAB02", 511),
         "catch: StickersUsed::ReadStickersUsed: VER_NUMBER is wrong: 511"},
        {"100 entries", RegistryFile({{3, 1}}, 100), "catch: DeSerializer::GetLong: end of file"},
        {"empty file", {}, "catch: StickersUsed::ReadStickersUsed: SU_VER is wrong: "},
        {"not a text", negativeLength, "catch(...)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(RegistryPath(), c.file);
        WriteBytes(PagePath(1), PAGE_WITH_A_STICKER);
        LogCapture log;
        EXPECT_EQ(registry->ReadStickersUsed(), 0);
        EXPECT_TRUE(log.Contains("StickersUsed::ReadStickersUsed: " + c.logged));
        EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile());
        EXPECT_EQ(ReadBytes(PagePath(0)), EMPTY_PAGE);
        EXPECT_EQ(ReadBytes(PagePath(1)), EMPTY_PAGE);
        EXPECT_EQ(registry->GetStickersLeft(), 224);
        EXPECT_EQ(registry->GetStickerUsed(3), SU_NOT_USED);
    }
}

TEST_F(Album, ReadableFilesKeepTheirEntries) {
    Bytes short223 = RegistryFile({{0, 1}, {222, 1}});
    short223.resize(short223.size() - 4); // the last entry missing
    const struct {
        const char* what;
        Bytes file;
        std::set<int> used;
    } cases[] = {
        {"three used", RegistryFile({{0, 1}, {100, 1}, {223, 1}}), {0, 100, 223}},
        {"last entry missing", short223, {0, 222}},
        {"an extra entry", RegistryFile({{5, 1}, {224, 1}}, 225), {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(RegistryPath(), c.file);
        WriteBytes(PagePath(0), PAGE_WITH_A_STICKER);
        EXPECT_EQ(registry->ReadStickersUsed(), 1);
        for (int i = 0; i < 224; ++i)
            ASSERT_EQ(registry->GetStickerUsed(i), c.used.count(i) ? SU_USED : SU_NOT_USED) << i;
        EXPECT_EQ(registry->GetStickersLeft(), 224 - static_cast<int32_t>(c.used.size()));
        EXPECT_EQ(ReadBytes(RegistryPath()), c.file); // reading writes nothing
        EXPECT_EQ(ReadBytes(PagePath(0)), PAGE_WITH_A_STICKER);
    }
}

TEST_F(Album, StrangeEntryIsReportedAndKept) {
    WriteBytes(RegistryPath(), RegistryFile({{9, 7}, {10, 1}}));
    AssertRecorder asserts;
    EXPECT_EQ(registry->ReadStickersUsed(), 1);
    EXPECT_EQ(asserts.Messages(),
              (std::vector<std::string>{"at line 222 in file StickersUsed: \"*intIterator == "
                                        "SU_NOT_USED || *intIterator == SU_USED\": OK to "
                                        "continue."}));
    EXPECT_EQ(registry->GetStickerUsed(9), 7);
    EXPECT_EQ(registry->GetStickersLeft(), 223);
}

TEST_F(Album, EachStickerStuckRewritesTheFile) {
    for (int32_t index : {4, 0, 223})
        registry->SetStickerUsed(index);
    EXPECT_EQ(registry->GetStickersLeft(), 221);
    EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile({{0, 1}, {4, 1}, {223, 1}}));
    EXPECT_EQ(registry->ResetAll(), 1);
    EXPECT_EQ(registry->GetStickersLeft(), 224);
    EXPECT_EQ(ReadBytes(RegistryPath()), RegistryFile());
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
    EXPECT_EQ(ReadBytes(RegistryPath()), before);
    EXPECT_FALSE(FileExists(RegistryPath() + SERIALIZER_TEMP_SUFFIX));
    EXPECT_EQ(registry->GetStickerUsed(2), SU_USED); // memory keeps the change
}

TEST_F(Album, MissingSaveFolderIsReportedNotThrown) {
    std::filesystem::remove_all(dir.File("save002"));
    LogCapture log;
    EXPECT_EQ(registry->WriteStickersUsed(), 0);
    EXPECT_TRUE(log.Contains("catch: Serializer::Serializer: couldn't open file"));
}

} // namespace
