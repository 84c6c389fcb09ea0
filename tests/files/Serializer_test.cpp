#include "files/FileManager.h"
#include "files/Serializer.h"

#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using Bytes = std::vector<unsigned char>;

// Returns the bytes a body leaves in a committed file. The inner block destroys the Serializer
// before the file is read, and the folder lives until the result has been built.
Bytes Written(const std::function<void(Serializer&)>& body) {
    TempDir dir;
    const std::string path = dir.File("out.bin");
    {
        Serializer out(path);
        body(out);
        out.Commit();
    }
    return ReadBytes(path);
}

TEST(Serializer, WritesTheByteForms) {
    const struct {
        const char* what;
        std::function<void(Serializer&)> body;
        Bytes bytes;
    } cases[] = {
        {"512", [](Serializer& s) { s.PutLong(512); }, {0x00, 0x02, 0x00, 0x00}},
        {"-1", [](Serializer& s) { s.PutLong(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"min", [](Serializer& s) { s.PutLong(INT32_MIN); }, {0x00, 0x00, 0x00, 0x80}},
        {"abc", [](Serializer& s) { s.PutString("abc"); }, {3, 0, 0, 0, 0x61, 0x62, 0x63}},
        {"empty", [](Serializer& s) { s.PutString(""); }, {0, 0, 0, 0}},
        {"zero byte",
         [](Serializer& s) { s.PutString(std::string("a\0b", 3)); },
         {3, 0, 0, 0, 'a', 0, 'b'}},
        {"bytes as they stand",
         [](Serializer& s) {
             EXPECT_TRUE(s.Write("a\0b", 3));
             EXPECT_TRUE(s.Write("", 0));
             s.PutBytes({'c'});
         },
         {'a', 0, 'b', 'c'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Written(c.body), c.bytes);
    }
}

TEST(Serializer, WriteReportsAFailureWithoutAThrow) {
    TempDir dir;
    SKIP_UNLESS_DISK_FULL_FOR(dir.File("f"));
    Serializer out(dir.File("f"));
    const std::string big(1 << 20, 'x');
    EXPECT_FALSE(out.Write(big.data(), big.size()));
    // Once failed, it stays failed: a caller that checks only its last write still knows.
    EXPECT_FALSE(out.Write("a", 1));
}

// Nothing in the file marks a value's type, so the reads must come in the order of the writes. The
// empty string still takes its four length bytes.
TEST(DeSerializer, ReadsBackWhatWasWritten) {
    TempDir dir;
    const std::string path = dir.File("round.bin");
    {
        Serializer out(path);
        out.PutLong(-1);
        out.PutString("");
        out.PutString("MOXTAB02");
        out.PutLong(INT32_MAX);
        out.Commit();
    }
    DeSerializer in(path);
    EXPECT_EQ(in.GetLong(), -1);
    EXPECT_EQ(in.GetString(), "");
    EXPECT_EQ(in.GetString(), "MOXTAB02");
    EXPECT_EQ(in.GetLong(), INT32_MAX);
}

std::string ThrownText(const std::function<void()>& body) {
    try {
        body();
    } catch (const FileError& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

TEST(DeSerializer, AValueCutShortIsTheEnd) {
    const struct {
        const char* what;
        Bytes file;
        // How many longs can be read before the end: six bytes hold one long, and the two bytes
        // left over are not a value.
        int completeLongs;
    } cases[] = {
        {"empty file", {}, 0},
        {"one long", {7, 0, 0, 0}, 1},
        {"one long and a half", {7, 0, 0, 0, 1, 2}, 1},
        {"three bytes", {7, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteBytes(dir.File("f"), c.file);
        DeSerializer in(dir.File("f"));
        MemoryDeSerializer memory(dir.File("f"));
        EXPECT_EQ(memory.Remaining(), static_cast<long long>(c.file.size()));
        for (int i = 0; i < c.completeLongs; ++i) {
            EXPECT_EQ(in.GetLong(), 7);
            EXPECT_EQ(memory.GetLong(), 7);
        }
        // Both readers must agree on what is left before the failing reads begin.
        EXPECT_EQ(memory.Remaining(), in.Remaining());
        // The second round shows that the end stays the end: a failed read must not let a later
        // one return the leftover bytes as a number.
        for (int again = 0; again < 2; ++again) {
            EXPECT_EQ(ThrownText([&] { in.GetLong(); }), "DeSerializer::GetLong: end of file");
            EXPECT_EQ(ThrownText([&] { memory.GetLong(); }), "DeSerializer::GetLong: end of file");
        }
    }
}

TEST(MemoryDeSerializer, ReadsWholeBytesOrNothingAndNamesAMissingFile) {
    TempDir dir;
    WriteBytes(dir.File("f"), {'a', 'b', 'c', 1, 0, 0, 0});
    MemoryDeSerializer in(dir.File("f"));
    // Zeroed and one byte longer than the three letters read, so the text is terminated for the
    // comparison below.
    char text[4] = {};
    // Eight bytes are asked of a file of seven. The refused read must not move the position, or
    // the next one would not start at 'a'.
    EXPECT_FALSE(in.Read(text, 8));
    EXPECT_TRUE(in.Read(text, 3));
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(in.GetLong(), 1);
    EXPECT_EQ(in.Remaining(), 0);
    const std::string missing = dir.File("none");
    EXPECT_EQ(ThrownText([&] { MemoryDeSerializer none(missing); }),
              "DeSerializer::DeSerializer: unable to open: " + missing);
}

// The length says 6 but two letters follow, so four zero bytes fill the string. The shortage is
// not reported by GetString itself; it shows at the next read.
TEST(DeSerializer, PadsAStringThatPromisesMoreThanTheFileHolds) {
    TempDir dir;
    WriteBytes(dir.File("f"), {6, 0, 0, 0, 'a', 'b'});
    DeSerializer in(dir.File("f"));
    EXPECT_EQ(in.GetString(), std::string("ab\0\0\0\0", 6));
    EXPECT_EQ(ThrownText([&] { in.GetLong(); }), "DeSerializer::GetLong: end of file");
}

// std::length_error is not a C string, so a handler that catches just the texts, as ThrownText
// does, lets it through. Callers that read strings from damaged files have to expect both kinds.
TEST(DeSerializer, ImpossibleLengthsFailWithALibraryErrorNotAText) {
    const Bytes cases[] = {
        {0xFF, 0xFF, 0xFF, 0xFF, 'x'}, // -1
        {0xFF, 0xFF, 0xFF, 0x7F, 'x'}, // far more than any file here holds
    };
    for (const Bytes& file : cases) {
        TempDir dir;
        WriteBytes(dir.File("f"), file);
        DeSerializer in(dir.File("f"));
        EXPECT_THROW(in.GetString(), std::length_error);
    }
}

TEST(DeSerializer, MissingFileThrowsItsNameAndLogsNothing) {
    TempDir dir(true);
    LogCapture log;
    const std::string path = dir.File("absent.sav");
    EXPECT_EQ(ThrownText([&] { DeSerializer in(path); }),
              "DeSerializer::DeSerializer: unable to open: " + path);
    EXPECT_TRUE(log.Lines().empty());

    // A long name is cut so the text fits its 256-byte store.
    const std::string longPath = dir.File(std::string(300, 'x') + ".sav");
    const std::string full = "DeSerializer::DeSerializer: unable to open: " + longPath;
    // 255 characters and the terminator fill the store. The 300 letters alone exceed that, so the
    // cut falls inside the path.
    EXPECT_EQ(ThrownText([&] { DeSerializer in(longPath); }), full.substr(0, 255));
}

// The log names the path while the thrown text does not, so the log is where to find which file
// failed.
TEST(Serializer, UnopenableFileLogsThenThrows) {
    TempDir dir(true);
    LogCapture log;
    const std::string path = dir.File("no-such-folder/page01.sav");
    EXPECT_EQ(ThrownText([&] { Serializer out(path); }),
              "Serializer::Serializer: couldn't open file");
    EXPECT_TRUE(log.Contains("Serializer::Serializer: unable to open: " + path));
}

// What a save leaves behind: the target's bytes and whether a temporary file is left.
struct Outcome {
    Bytes target;
    bool temporaryLeft;
};

Outcome AfterSave(const TempDir& dir, const std::function<void(Serializer&)>& body) {
    const std::string path = dir.File("page01.sav");
    try {
        Serializer out(path);
        body(out);
    } catch (const FileError&) {
    }
    return {ReadBytes(path), FileExists(path + SERIALIZER_TEMP_SUFFIX)};
}

TEST(Serializer, ReplacesTheOldFileOnlyWhenComplete) {
    // 20 bytes, four more than the new content, so a tail of the old file left behind the new one
    // would show.
    const Bytes old = {8, 0, 0, 0, 'M', 'O', 'X', 'T', 'A', 'B', '0', '2', 0, 2, 0, 0, 5, 0, 0, 0};
    const auto writeNew = [](Serializer& s) {
        s.PutString("MOXTAB02");
        s.PutLong(512);
    };
    const Bytes fresh = {8, 0, 0, 0, 'M', 'O', 'X', 'T', 'A', 'B', '0', '2', 0, 2, 0, 0};
    const auto writeAndCommit = [&](Serializer& s) {
        writeNew(s);
        s.Commit();
    };
    const struct {
        const char* what;
        bool diskFull;
        std::function<void(Serializer&)> body;
        Bytes expected;
    } cases[] = {
        {"committed", false, writeAndCommit, fresh},
        {"not committed", false, writeNew, old},
        {"nothing written", false, [](Serializer&) {}, old},
        {"disk full", true, writeAndCommit, old},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteBytes(dir.File("page01.sav"), old);
        // The case is passed over where a full disk cannot be imitated; the other cases still run.
        if (c.diskFull && !MakeDiskFullFor(dir.File("page01.sav")))
            continue; // no always-full device on this platform
        const Outcome outcome = AfterSave(dir, c.body);
        EXPECT_EQ(outcome.target, c.expected);
        EXPECT_FALSE(outcome.temporaryLeft);
    }
}

TEST(Serializer, WriteFailuresThrowTheirTexts) {
    // Small writes wait in the stream's buffer, so a full disk shows at the latest when the
    // file is committed, and at once for a write bigger than the buffer.
    const std::string big(1 << 20, 'x');
    // Each body must fail in the call its text names. The loop of longs never reaches a Commit: it
    // writes 4 MiB, more than the buffer keeps back, so PutLong itself has to report the failure.
    const struct {
        std::function<void(Serializer&)> body;
        const char* text;
    } cases[] = {
        {[](Serializer& s) {
             s.PutLong(1);
             s.Commit();
         },
         "Serializer::Commit: file write failed"},
        {[&](Serializer& s) { s.PutString(big); }, "Serializer::PutString: file write failed"},
        {[](Serializer& s) {
             for (int i = 0; i < (1 << 20); ++i)
                 s.PutLong(i);
         },
         "Serializer::PutLong: file write failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir dir;
        SKIP_UNLESS_DISK_FULL_FOR(dir.File("f"));
        // Opening must still succeed on the full disk; a throw here would be outside ThrownText
        // and fail the test.
        Serializer out(dir.File("f"));
        EXPECT_EQ(ThrownText([&] { c.body(out); }), c.text);
    }
}

TEST(Serializer, FailedReplaceKeepsTheTargetAndCleansUp) {
    TempDir dir;
    // A folder where the file should go cannot be replaced by a file.
    const std::string path = dir.File("page01.sav");
    std::filesystem::create_directory(path);
    // Opening works although the path is a folder, because the bytes go to the temporary name
    // first. The obstacle is met when Commit tries to replace the target.
    Serializer out(path);
    out.PutLong(1);
    EXPECT_EQ(ThrownText([&] { out.Commit(); }), "Serializer::Commit: file write failed");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // The Serializer is still alive here, so it is the failed Commit that has removed the
    // temporary file, not the destructor.
    EXPECT_FALSE(FileExists(path + SERIALIZER_TEMP_SUFFIX));
}

TEST(FileManager, RemovesOnlyTheNamedFilesLeftoverTemporaryFiles) {
    TempDir dir;
    const std::string own = dir.File("page00.sav");
    WriteBytes(own + SERIALIZER_TEMP_SUFFIX, {1, 2});
    WriteBytes(own, {3});
    // Someone else's temporary file in the same folder stays.
    WriteBytes(dir.File(std::string("notes.txt") + SERIALIZER_TEMP_SUFFIX), {4});
    std::filesystem::create_directory(dir.File("page01.sav") + SERIALIZER_TEMP_SUFFIX);
    // The caller passes the names of the real files and the suffix is added inside. The result
    // counts files removed: one for page00.sav, none for the folder that bears a temporary name,
    // none for the missing file.
    EXPECT_EQ(CFileManager::RemoveLeftoverTemporaryFiles(
                  {own, dir.File("page01.sav"), dir.File("missing")}),
              1);
    EXPECT_FALSE(FileExists(own + SERIALIZER_TEMP_SUFFIX));
    EXPECT_TRUE(FileExists(own));
    EXPECT_TRUE(FileExists(dir.File(std::string("notes.txt") + SERIALIZER_TEMP_SUFFIX)));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("page01.sav") + SERIALIZER_TEMP_SUFFIX));
}

TEST(FileManager, MovesAFileOrAFolderAsideNeverOverAnOlderOne) {
    TempDir dir;
    WriteBytes(dir.File("a"), {1});
    EXPECT_EQ(CFileManager::MoveAside(dir.File("a"), ".damaged"), dir.File("a.damaged"));
    EXPECT_FALSE(FileExists(dir.File("a")));
    WriteBytes(dir.File("a"), {2});
    EXPECT_EQ(CFileManager::MoveAside(dir.File("a"), ".damaged"), dir.File("a.damaged2"));
    EXPECT_EQ(ReadBytes(dir.File("a.damaged")), Bytes({1}));
    EXPECT_EQ(ReadBytes(dir.File("a.damaged2")), Bytes({2}));
    // An older folder kept aside keeps what is in it; the new folder takes the next name.
    std::filesystem::create_directories(dir.File("b.damaged"));
    WriteBytes(dir.File("b.damaged") + "/older", {7});
    std::filesystem::create_directories(dir.File("b"));
    WriteBytes(dir.File("b") + "/newer", {8});
    EXPECT_EQ(CFileManager::MoveAside(dir.File("b"), ".damaged"), dir.File("b.damaged2"));
    EXPECT_EQ(ReadBytes(dir.File("b.damaged") + "/older"), Bytes({7}));
    EXPECT_EQ(ReadBytes(dir.File("b.damaged2") + "/newer"), Bytes({8}));
    EXPECT_FALSE(std::filesystem::exists(dir.File("b")));
    EXPECT_EQ(CFileManager::MoveAside(dir.File("missing"), ".damaged"), "");
}

} // namespace
