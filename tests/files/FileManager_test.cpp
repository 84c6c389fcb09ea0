#include "files/FileManager.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Sets the start directory for one test and puts the previous one back.
class StartDirectory {
  public:
    // The old directory is copied in the initializer list, before the body overwrites it. Guards
    // may be nested, as they are destroyed in reverse order.
    explicit StartDirectory(const std::string& directory)
        : m_Previous(CFileManager::GetStartDirectory()) {
        CFileManager::SetStartDirectory(directory);
    }
    ~StartDirectory() { CFileManager::SetStartDirectory(m_Previous); }

  private:
    std::string m_Previous;
};

TEST(FileManager, MakeFullPathPutsTheStartDirectoryInFront) {
#ifdef _WIN32
    const char* start = "C:\\Apps\\Prog";
    const char* full = "C:\\Apps\\Prog\\save002\\page01.sav";
#else
    const char* start = "/apps/prog";
    const char* full = "/apps/prog/save002/page01.sav";
#endif
    {
        StartDirectory dir(start);
        EXPECT_EQ(CFileManager::MakeFullPath("\\save002\\page01.sav"), full);
    }
    StartDirectory none("");
    // With an empty start directory the name comes back as it was given, backslashes included, on
    // each platform.
    EXPECT_EQ(CFileManager::MakeFullPath("\\save002\\page01.sav"), "\\save002\\page01.sav");
}

TEST(FileManager, StoreStartDirectoryTakesTheCurrentDirectory) {
    TempDir dir(true);
    // StoreStartDirectory overwrites the shared directory; this guard puts it back at the end of
    // the test.
    StartDirectory keep("");
    CFileManager::StoreStartDirectory();
    // Compared as folders, not as strings, since one folder can be spelled in more than one way.
    EXPECT_TRUE(std::filesystem::equivalent(CFileManager::GetStartDirectory(), dir.Path()));
}

// A folder holding the test files, as the start directory.
struct Files {
    // Must stay declared before start, which is built from its path; on destruction the start
    // directory is restored before the folder object goes.
    TempDir dir;
    StartDirectory start{dir.Path()};
    Files() {
        WriteBytes(dir.File("ten.dat"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        WriteBytes(dir.File("empty.dat"), {});
    }
};

TEST(FileManager, MissingFileOpensNothing) {
    Files files;
    for (bool mapping : {true, false}) {
        CFileManager file(mapping);
        EXPECT_EQ(file.OpenForRead("\\absent.dat"), 0);
        EXPECT_EQ(file.GetSize(), 0);
        EXPECT_TRUE(file.Close());
        EXPECT_TRUE(file.Close()); // a second Close changes nothing
    }
}

TEST(FileManager, ReadsFromAnEmptyFileGiveNothing) {
    Files files;
    for (bool mapping : {true, false}) {
        SCOPED_TRACE(mapping);
        CFileManager file(mapping);
        // Windows cannot map a file of zero length, yet opening one must succeed in both modes.
        ASSERT_NE(file.OpenForRead("\\empty.dat"), 0);
        unsigned char byte = 0xAA;
        // Starts at -1 so that the 0 expected below can only come from Read itself.
        int32_t got = -1;
        EXPECT_FALSE(file.Read(&byte, 1, &got));
        EXPECT_EQ(got, 0);
        EXPECT_EQ(byte, 0xAA);
        EXPECT_TRUE(file.Close());
    }
}

// A second file opened on the same manager lets go of the first: its handle would stay open
// (and the file could not be removed on Windows) until the process ends.
TEST(FileManager, OpeningAnotherFileLetsGoOfTheFirst) {
    Files files;
    WriteBytes(files.dir.File("other.dat"), {7, 7});
    for (bool mapping : {true, false}) {
        WriteBytes(files.dir.File("first.dat"), {1, 2, 3});
        CFileManager file(mapping);
        ASSERT_NE(file.OpenForRead("\\first.dat"), 0);
        ASSERT_NE(file.OpenForRead("\\other.dat"), 0);
        EXPECT_EQ(file.GetSize(), 2);
        unsigned char bytes[2] = {};
        EXPECT_TRUE(file.Read(bytes, 2));
        EXPECT_EQ(bytes[0], 7);
        EXPECT_TRUE(CFileManager::RemoveFile(files.dir.File("first.dat"))) << mapping;
        file.Close();
    }
}

TEST(FileManager, MappedReadsStopAtTheEnd) {
    Files files;
    const struct {
        int32_t count;
        bool result;
        int32_t got;
        int32_t position;
        bool invalidParameter;
    } steps[] = {
        {4, true, 4, 4, false},   // 0..3
        {0, true, 0, 4, false},   // nothing asked
        {10, false, 6, 10, true}, // only 4..9 remain
        {1, false, 0, 10, true},  // at the end
    };
    CFileManager file(true);
    ASSERT_NE(file.OpenForRead("\\ten.dat"), 0);
    EXPECT_EQ(file.GetSize(), 10);
    std::vector<unsigned char> seen;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.count);
        // Cleared before each step, or the error left by an earlier read would be taken for this
        // one's.
        SetFileManagerLastError(0);
        unsigned char buffer[16] = {};
        int32_t got = -1;
        EXPECT_EQ(file.Read(buffer, s.count, &got), s.result);
        EXPECT_EQ(got, s.got);
        EXPECT_EQ(file.GetPosition(), s.position);
        EXPECT_EQ(FileManagerLastError() == FileManagerInvalidParameter(), s.invalidParameter);
        // A read that returns false may still have delivered bytes: the step asking for 10 gets
        // the last 6. Joining the pieces shows that none is lost or repeated.
        seen.insert(seen.end(), buffer, buffer + (got > 0 ? got : 0));
    }
    EXPECT_EQ(seen, (std::vector<unsigned char>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(file.GetSize(), 0);
    EXPECT_EQ(file.GetPosition(), 0);
}

TEST(FileManager, OverlongReadCopiesWhatRemains) {
    Files files;
    CFileManager file(true);
    ASSERT_NE(file.OpenForRead("\\ten.dat"), 0);
    unsigned char buffer[14] = {};
    int32_t got = 0;
    SetFileManagerLastError(0);
    EXPECT_FALSE(file.Read(buffer, 14, &got));
    EXPECT_EQ(got, 10);
    EXPECT_EQ(buffer[9], 9);
    EXPECT_EQ(FileManagerLastError(), FileManagerInvalidParameter());
    EXPECT_EQ(file.GetPosition(), 10);
    EXPECT_FALSE(file.Read(buffer, 1, &got));
    EXPECT_EQ(got, 0);
    EXPECT_TRUE(file.Close());
}

// Without mapping, a read that reaches the end part-way succeeds: from 6, a request for 8 returns
// true with 4 bytes, where a mapped read would return false. Only a read that gets nothing fails.
TEST(FileManager, UnmappedReadsGoToTheFile) {
    Files files;
    CFileManager file(false);
    ASSERT_NE(file.OpenForRead("\\ten.dat"), 0);
    unsigned char buffer[8] = {};
    int32_t got = 0;
    ASSERT_TRUE(file.Seek(6, 0));
    EXPECT_TRUE(file.Read(buffer, 8, &got));
    EXPECT_EQ(got, 4);
    EXPECT_EQ(buffer[0], 6);
    EXPECT_EQ(file.GetPosition(), 10);
    EXPECT_FALSE(file.Read(buffer, 1, &got));
    EXPECT_EQ(got, 0);
    EXPECT_TRUE(file.Close());
}

// Origin 0 counts from the start, 1 from the current position and 2 backwards from the end, so
// offset 3 from the end gives 10 - 3 = 7. A target outside the file still moves the position, to
// the nearer end, but returns false and sets the error: 5 - 6 = -1 becomes 0. The last case would
// give 10 + 2147483648, which does not fit in 32 bits, and must clamp to 10 instead of wrapping
// round.
TEST(FileManager, SeekClampsToTheFile) {
    Files files;
    const struct {
        int32_t start, offset;
        int origin;
        bool result;
        int32_t position;
        bool invalidParameter;
    } cases[] = {
        {0, 3, 2, true, 7, false},   // back from the end
        {0, 11, 0, false, 10, true}, // past the end: clamped to the size
        {0, 10, 0, true, 10, false}, // exactly the end
        {5, -6, 1, false, 0, true},  // before the start: clamped to 0
        {5, 2, 1, true, 7, false},   // from the current position
        {5, 1, 3, false, 5, false},  // unknown origin: nothing changes
        {5, INT32_MIN, 2, false, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " from " << c.origin);
        CFileManager file(true);
        ASSERT_NE(file.OpenForRead("\\ten.dat"), 0);
        ASSERT_TRUE(file.Seek(c.start, 0));
        SetFileManagerLastError(0);
        EXPECT_EQ(file.Seek(c.offset, c.origin), c.result);
        EXPECT_EQ(file.GetPosition(), c.position);
        EXPECT_EQ(FileManagerLastError() == FileManagerInvalidParameter(), c.invalidParameter);
        EXPECT_TRUE(file.Close());
    }
}

TEST(FileManager, CheckForAndCreateDirectoryLogsEitherWay) {
    TempDir dir(true);
    LogCapture log;
    ASSERT_FALSE(CFileManager::IsDirectory("save002"));
    CFileManager::CheckForAndCreateDirectory("save002");
    EXPECT_TRUE(CFileManager::IsDirectory("save002"));
    // A file inside shows that the second call leaves an existing folder and its contents alone.
    WriteBytes(dir.File("save002/keep"), {1});
    CFileManager::CheckForAndCreateDirectory("save002");
    EXPECT_TRUE(FileExists(dir.File("save002/keep")));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"CFileManager::CheckForAndCreateDirectory save002",
                                        "CFileManager::CheckForAndCreateDirectory save002"}));
    EXPECT_FALSE(CFileManager::IsDirectory("save002/keep")); // a file is not a folder
}

} // namespace
