/*
 * Checks the log and the assertion reports. The log tests turn the global switch on or off, write
 * lines and read the file back as raw bytes. The assertion tests put an AssertRecorder in place,
 * which collects the messages so that a failed check can be compared as text.
 */
#include "base/Assert.h"
#include "base/Log.h"
#include "support/AssertRecorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// LogEnabled and LogTimeBase are globals shared by all tests, so the fixture puts them back even
// when a test fails halfway.
class LogTest : public ::testing::Test {
  protected:
    void SetUp() override { m_Saved = LogEnabled; }
    void TearDown() override {
        LogEnabled = m_Saved;
        LogTimeBase = 0;
    }
    TempDir m_Dir{true};
    bool m_Saved = false;
};

// A result of 1 does not prove that a line was written: logging that is switched off returns it
// too.
TEST_F(LogTest, OffWritesNothing) {
    LogEnabled = false;
    EXPECT_EQ(WriteLog("hello %i", 1), 1);
    EXPECT_FALSE(FileExists("log.txt"));
}

TEST_F(LogTest, LinesHaveAPaddedStampColonTab) {
    LogEnabled = true;
    EXPECT_EQ(WriteLog("%s", ""), 1);
    EXPECT_EQ(WriteLog("WM_Create hWnd %i", 42), 1);
    const std::string text = ReadAll("log.txt");
    std::istringstream lines(text);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    // The file is text: lines end in CR LF on Windows.
    for (std::string* line : {&first, &second})
        if (!line->empty() && line->back() == '\r')
            line->pop_back();
    // Seven is five stamp characters, the colon and the tab. Checking it first also keeps size() -
    // 2 below from wrapping round on an empty line.
    ASSERT_GE(first.size(), 7u);
    EXPECT_EQ(first.substr(first.size() - 2), ":\t");
    EXPECT_GE(first.find(':'), 5u);
    EXPECT_NE(second.find(":\tWM_Create hWnd 42"), std::string::npos);
}

// A base larger than the clock's reading makes the stamp negative. The minus sign comes on top of
// the five digits, so the colon cannot stand before index 6.
TEST_F(LogTest, NegativeStampKeepsFiveDigits) {
    LogEnabled = true;
    LogTimeBase = 2000000000;
    WriteLog("x");
    const std::string text = ReadAll("log.txt");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0], '-');
    EXPECT_GE(text.find(':'), 6u);
}

TEST(DoAssertTest, ReportsTheConditionUnitAndLine) {
    AssertRecorder recorder;
    int* stickersUsed = nullptr;
    struct V {
        bool IsValid() const { return true; }
    };
    V* object = nullptr;
    // The pointer is null, so the && stops before IsValid is called, and the message carries the
    // macro's condition with the argument's name filled in.
    ASSERT_VALID(object, "WM_Messages", 836);
    PASTELLE_ASSERT(stickersUsed != nullptr, "StickersUsed", 222);
    ASSERT_EQ(recorder.Messages().size(), 2u);
    EXPECT_EQ(recorder.Messages()[0],
              "at line 836 in file WM_Messages: \"(object) != NULL && (object)->IsValid()\": OK "
              "to continue.");
    EXPECT_EQ(recorder.Messages()[1],
              "at line 222 in file StickersUsed: \"stickersUsed != nullptr\": OK to continue.");
}

// A condition that holds never reaches the recorder, whatever answer it is set to give.
TEST(DoAssertTest, PassingChecksReportNothing) {
    AssertRecorder recorder(ASSERT_ANSWER_CANCEL);
    PASTELLE_ASSERT(1 + 1 == 2, "Assert", 1);
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST_F(LogTest, GoesToTheFileItIsGivenInAFolderOfAnyLanguage) {
    LogEnabled = true;
    // Дети, named by its UTF-8 bytes on every platform.
    const std::string folder = m_Dir.Path() + "/\xD0\x94\xD0\xB5\xD1\x82\xD0\xB8";
    const auto log = std::filesystem::u8path(folder + "/log.txt");
    std::filesystem::create_directory(std::filesystem::u8path(folder));
    SetLogFile(folder + "/log.txt");
    EXPECT_EQ(WriteLog("PlaceAlbums: %s", "roaming"), 1);
    SetLogFile("");
    EXPECT_EQ(WriteLog("beside"), 1);
    // The stream is opened from a filesystem path because Windows would read a narrow name in the
    // current code page and not as UTF-8.
    std::ifstream in(log, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(":\tPlaceAlbums: roaming"), std::string::npos);
    EXPECT_EQ(text.find("beside"), std::string::npos);
    EXPECT_NE(ReadAll("log.txt").find(":\tbeside"), std::string::npos);
    // A folder that is not there drops the line, as a read-only one always did.
    SetLogFile(m_Dir.File("missing/log.txt"));
    // A file that cannot be opened gives 0, unlike logging that is off, which gives 1.
    EXPECT_EQ(WriteLog("lost"), 0);
    // TearDown does not reset the log file, so the test does it here for those that follow.
    SetLogFile("");
}

} // namespace
