/*
 * Tests how the bytes of a settings file are judged to be text or not, and what its readers and
 * writers then do with them. Decoding and encoding are tried in memory first; after that the
 * loaders and savers for settings and children work on real files in a temporary folder. Text is
 * written back in the form it had. A file that is no text is kept under a free aside name before
 * it is replaced, and left as it is when no name is free.
 */
#include "album/SettingsFile.h"

#include "album/Children.h"
#include "album/ParentSettings.h"
#include "files/FileManager.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Names = std::vector<std::string>;

// Binary mode keeps each \r\n and NUL as given; text mode on Windows would turn \n into \r\n and
// spoil the byte comparisons.
void Put(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string Get(const std::string& path) {
    // Reads through the raw stream buffer, so spaces, line ends and NULs all come back; a file
    // that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "music = off" and the rest as Notepad's "Unicode" writes them.
std::string Utf16(const std::string& ascii, bool bigEndian) {
    // The mark comes first, then two bytes a letter: 'm' becomes 6D 00 with the little end first
    // and 00 6D with the big end first. A zero byte as the other half is right for ASCII alone.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

TEST(SettingsFile, DecidesWhatIsText) {
    // Exactly at the limit, so this string is still text; the last case adds one '#' to go over
    // it.
    const std::string big(static_cast<size_t>(MAX_SETTINGS_BYTES), '#');
    const struct {
        const char* what;
        std::string bytes;
        bool text;
        TextForm form;
        // Empty in each refused case, so a decoder that handed back the part it had read before
        // the fault would fail.
        std::string want;
    } cases[] = {
        {"empty", "", true, TEXT_UTF8, ""},
        {"UTF-8", "music = off\r\n# \xC3\xA9t\xC3\xA9", true, TEXT_UTF8,
         "music = off\r\n# \xC3\xA9t\xC3\xA9"},
        {"UTF-8 with its mark", "\xEF\xBB\xBFmusic = off", true, TEXT_UTF8_MARKED, "music = off"},
        {"UTF-16 little end first", Utf16("music = off\r\n", false), true, TEXT_UTF16LE,
         "music = off\r\n"},
        {"UTF-16 big end first", Utf16("music = off\r\n", true), true, TEXT_UTF16BE,
         "music = off\r\n"},
        {"UTF-16, a letter and a pair", std::string("\xFF\xFE\xE9\x00\x3D\xD8\x00\xDE", 8), true,
         TEXT_UTF16LE, "\xC3\xA9\xF0\x9F\x98\x80"},
        {"the largest settings file", big, true, TEXT_UTF8, big},
        {"a NUL byte", std::string("music = off\0", 12), false, TEXT_UTF8, ""},
        {"UTF-16 without its mark", std::string("m\0u\0", 4), false, TEXT_UTF8, ""},
        {"a NUL in UTF-16", std::string("\xFF\xFEm\0\0\0", 6), false, TEXT_UTF8, ""},
        {"UTF-16 cut in a unit", std::string("\xFF\xFEm\0u", 5), false, TEXT_UTF8, ""},
        {"a lone half of a pair", std::string("\xFF\xFE\x3D\xD8m\0", 6), false, TEXT_UTF8, ""},
        {"a pair the wrong way round", std::string("\xFF\xFE\x00\xDE\x3D\xD8", 6), false, TEXT_UTF8,
         ""},
        {"a Latin-1 letter", "# caf\xE9\r\nmusic = off", false, TEXT_UTF8, ""},
        {"UTF-8 cut in a letter", "music = off \xC3", false, TEXT_UTF8, ""},
        {"one byte over the limit", big + "#", false, TEXT_UTF8, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsFileText got = DecodeSettingsFile(c.bytes);
        EXPECT_EQ(got.state, c.text ? SettingsFileState::TEXT : SettingsFileState::NOT_TEXT);
        EXPECT_EQ(got.text, c.want);
        if (c.text)
            EXPECT_EQ(got.form, c.form);
        else
            EXPECT_FALSE(got.why.empty());
    }
}

TEST(SettingsFile, EveryFormWritesBackAsItReads) {
    // Holds a two-byte and a four-byte UTF-8 letter besides the ASCII, so the UTF-16 forms need
    // both a single unit and a pair.
    const std::string text = "# \xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80\r\nmusic = off\r\n";
    for (const TextForm form : {TEXT_UTF8, TEXT_UTF8_MARKED, TEXT_UTF16LE, TEXT_UTF16BE}) {
        SCOPED_TRACE(form);
        const SettingsFileText back = DecodeSettingsFile(EncodeSettingsFile(text, form));
        EXPECT_EQ(back.state, SettingsFileState::TEXT);
        EXPECT_EQ(back.form, form);
        EXPECT_EQ(back.text, text);
    }
    // A round trip would also pass if both directions swapped the bytes alike, so one result is
    // pinned to its exact four bytes: FE FF 00 6D.
    EXPECT_EQ(EncodeSettingsFile("m", TEXT_UTF16BE), std::string("\xFE\xFF\0m", 4));
}

// The settings and the children are read by the one reader: a file gives both or neither.
TEST(SettingsFile, BothReadersAgree) {
    TempDir dir;
    const std::string path = dir.File("settings02.ini");
    // The refused cases begin with these same good lines, so a reader that kept what came before
    // the fault would give MUSIC_OFF or two names and fail.
    const std::string lines = "music = off\r\nchildren = bee cat\r\n";
    const struct {
        const char* what;
        std::string bytes;
        bool read;
    } cases[] = {
        {"UTF-8", lines, true},
        {"UTF-16 little end first", Utf16(lines, false), true},
        {"UTF-16 big end first", Utf16(lines, true), true},
        {"a NUL byte", lines + std::string(1, '\0'), false},
        {"over the limit", lines + std::string(70 * 1024, '#'), false},
        {"bytes that are no UTF-8", lines + "\xFF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put(path, c.bytes);
        EXPECT_EQ(LoadParentSettings(path).music, c.read ? MUSIC_OFF : MUSIC_NORMAL);
        // The parentheses round the two names keep the macro from taking the comma between them as
        // one between its arguments.
        EXPECT_EQ(LoadChildren(path), c.read ? (Names{"bee", "cat"}) : Names{});
    }
}

TEST(SettingsFile, AUtf16FileKeepsItsLinesAndItsForm) {
    TempDir dir;
    const std::string path = dir.File("settings02.ini");
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian);
        Put(path,
            Utf16("# the school's file\r\ncolour = blue\r\nchildren = owl\r\nmusic = quiet\r\n",
                  bigEndian));
        // Default settings but for the sounds, so saving them turns the file's "music = quiet"
        // into "music = normal".
        ParentSettings settings;
        settings.sounds = false;
        const SettingsFileWrite settingsWrite = SaveParentSettings(path, settings);
        EXPECT_TRUE(settingsWrite.written);
        EXPECT_EQ(settingsWrite.keptAside, "");
        // Works on the file the first save has just written, so the checks below would show one
        // writer undoing the other.
        const SettingsFileWrite childrenWrite = SaveChildren(path, {"owl", "fox"});
        EXPECT_TRUE(childrenWrite.written);
        const SettingsFileText file = ReadSettingsFile(path);
        EXPECT_EQ(file.form, bigEndian ? TEXT_UTF16BE : TEXT_UTF16LE);
        // rfind with position 0 can match at the start alone, which makes this a test for a
        // prefix: the comment, the colour line and the order must survive, while lines after the
        // music are left open.
        EXPECT_EQ(file.text.rfind("# the school's file\r\ncolour = blue\r\nchildren = owl fox\r\n"
                                  "music = normal\r\n",
                                  0),
                  0u);
        EXPECT_EQ(LoadParentSettings(path), settings);
        EXPECT_FALSE(FileExists(path + SETTINGS_ASIDE_SUFFIX));
    }
}

// Either writer keeps a file that is no text, byte for byte, before the new one replaces it,
// and says where; the next such file takes the next name.
TEST(SettingsFile, AFileThatIsNoTextIsKeptAsideBeforeItIsWritten) {
    TempDir dir(true);
    const std::string path = dir.File("settings02.ini");
    // 33 counts the literal's own closing NUL too: 11 characters, a NUL, 18 characters and \r\n
    // make 32, so the file ends in a second NUL.
    const std::string first = std::string("music = off\0children = bee cat\r\n", 33);
    const std::string second = std::string(70 * 1024, 'x');
    Put(path, first);
    LogCapture log;
    ParentSettings settings;
    settings.quit = QUIT_BY_HOLD;
    const SettingsFileWrite settingsWrite = SaveParentSettings(path, settings);
    EXPECT_TRUE(settingsWrite.written);
    EXPECT_EQ(settingsWrite.keptAside, path + ".unread");
    EXPECT_EQ(Get(path + ".unread"), first);
    EXPECT_EQ(LoadParentSettings(path), settings);
    EXPECT_NE(KeptAsideNotice(settingsWrite.keptAside).find("settings02.ini.unread"),
              std::string::npos);

    Put(path, second);
    const SettingsFileWrite childrenWrite = SaveChildren(path, {"fox"});
    EXPECT_TRUE(childrenWrite.written);
    EXPECT_EQ(childrenWrite.keptAside, path + ".unread2");
    EXPECT_EQ(Get(path + ".unread2"), second);
    EXPECT_EQ(Get(path + ".unread"), first);
    EXPECT_EQ(LoadChildren(path), Names{"fox"});
    EXPECT_FALSE(log.Lines().empty());
}

TEST(SettingsFile, NothingIsWrittenOverAFileThatCannotBeKeptAside) {
    TempDir dir;
    const std::string path = dir.File("settings02.ini");
    const std::string bytes = std::string("children = owl\0", 15);
    Put(path, bytes);
    // Numbers run from 1 to MAX_ASIDE_NAMES inclusive; one name left free would let the save go
    // through.
    for (int number = 1; number <= CFileManager::MAX_ASIDE_NAMES; ++number)
        Put(CFileManager::AsideName(path, SETTINGS_ASIDE_SUFFIX, number), "taken");
    EXPECT_FALSE(SaveParentSettings(path, ParentSettings()).written);
    EXPECT_FALSE(SaveChildren(path, {"owl", "cat"}).written);
    EXPECT_EQ(Get(path), bytes);

    // A folder where the file should be is no file to keep, and stays as it is.
    const std::string folder = dir.File("other.ini");
    std::filesystem::create_directory(folder);
    const SettingsFileWrite write = SaveParentSettings(folder, ParentSettings());
    EXPECT_FALSE(write.written);
    EXPECT_EQ(write.keptAside, "");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(FileExists(folder + SETTINGS_ASIDE_SUFFIX));
}

} // namespace
