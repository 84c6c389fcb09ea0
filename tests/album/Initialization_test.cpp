/*
 * Checks how an album's options are loaded from and saved to a file of twenty bytes. Good and
 * broken files are built by hand here, so the format is tested apart from the code that writes it.
 * Opening must leave a good file alone and replace a missing or broken one by a default with the
 * flag at 1.
 */
#include "album/Initialization.h"

#include "files/FileManager.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<unsigned char>;

// Lowest byte first: 512 becomes 0, 2, 0, 0.
void AppendLong(Bytes& bytes, int32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(value) >> shift));
}

// The length in front is taken from the tag, so a longer tag still carries its true length. With
// the eight-letter tag the file has 4 + 8 + 4 + 4 = 20 bytes.
Bytes OptionsFile(int32_t flag, int32_t version = 512, const std::string& tag = "KRVGOPTN") {
    Bytes bytes;
    AppendLong(bytes, static_cast<int32_t>(tag.size()));
    for (char c : tag)
        bytes.push_back(static_cast<unsigned char>(c));
    AppendLong(bytes, version);
    AppendLong(bytes, flag);
    return bytes;
}

std::string OptionsPath(const TempDir& dir) {
    return dir.Path() + CFileManager::NativeName("\\options02.dta");
}

TEST(Options, LoadingKeepsAGoodFileAndReplacesAnyOther) {
    Bytes shortFile = OptionsFile(0);
    // Sixteen bytes end just before the flag.
    shortFile.resize(16);
    const struct {
        const char* what;
        Bytes file; // empty: no file
        int32_t flag;
        // An empty text means that the file is replaced but no message is checked.
        const char* logged; // nullptr: the file is kept as it was
    } cases[] = {
        {"hint shown", OptionsFile(0), 0, nullptr},
        {"hint not shown", OptionsFile(1), 1, nullptr},
        {"missing", {}, 1, ""},
        {"version 513", OptionsFile(0, 513), 1,
         "CInitialization::DeSerialize: file version number is wrong"},
        {"longer tag", OptionsFile(0, 512, "KRVGOPTNX"), 1,
         "CInitialization::DeSerialize: file text is wrong"},
        {"ends after the version", shortFile, 1, "CInitialization::DeSerialize: file is too short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir(true);
        if (!c.file.empty())
            WriteBytes(OptionsPath(dir), c.file);
        LogCapture log;
        CInitialization options;
        // Neither 0 nor 1, so a flag that Open left unset would show.
        options.m_ShowNewStickerHint = 5;
        options.Open(dir.Path());
        EXPECT_EQ(options.m_ShowNewStickerHint, c.flag);
        EXPECT_EQ(options.m_OptionsPath, OptionsPath(dir));
        if (c.logged == nullptr) {
            EXPECT_EQ(ReadBytes(OptionsPath(dir)), c.file);
        } else {
            EXPECT_EQ(ReadBytes(OptionsPath(dir)), OptionsFile(1));
            if (*c.logged != '\0') {
                EXPECT_TRUE(log.Contains(c.logged));
            }
        }
    }
}

// Two albums' options are two files: what one reads or saves leaves the other as it was.
TEST(Options, EachAlbumKeepsItsOwnFlagAndFile) {
    TempDir first(true), second(true);
    WriteBytes(OptionsPath(first), OptionsFile(0));
    CInitialization shown(first.Path()), fresh(second.Path());
    EXPECT_EQ(shown.m_ShowNewStickerHint, 0);
    EXPECT_EQ(fresh.m_ShowNewStickerHint, 1);
    fresh.m_ShowNewStickerHint = 0;
    fresh.SaveOptions();
    // Changed but not saved, so the first file must still hold 0.
    shown.m_ShowNewStickerHint = 1;
    EXPECT_EQ(ReadBytes(OptionsPath(first)), OptionsFile(0));
    EXPECT_EQ(ReadBytes(OptionsPath(second)), OptionsFile(0));
}

TEST(Options, SavingWritesTheTwentyBytesOrKeepsTheFlagInMemory) {
    TempDir dir;
    CInitialization loaded(dir.Path());
    loaded.m_ShowNewStickerHint = 0;
    loaded.SaveOptions();
    EXPECT_EQ(ReadBytes(OptionsPath(dir)), OptionsFile(0));

    // This folder does not exist, so the save cannot write: memory keeps the new 1, and the
    // earlier file keeps its 0.
    loaded.m_OptionsPath = dir.File("missing-folder/options02.dta");
    loaded.m_ShowNewStickerHint = 1;
    EXPECT_NO_THROW(loaded.SaveOptions());
    EXPECT_EQ(loaded.m_ShowNewStickerHint, 1);
    EXPECT_EQ(ReadBytes(OptionsPath(dir)), OptionsFile(0));
}

} // namespace
