/*
 * Checks that a command line is split into words by the Windows quoting rules, and that switches
 * are looked for among those words.
 */
#include "base/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, SplitsAsWindowsProgramsDo) {
    using Words = std::vector<std::string>;
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {"", {}},
        {"Pastelle2.exe", {"Pastelle2.exe"}},
        {"\"C:\\Program Files\\Pastelle 2\\Pastelle2.exe\" /parents",
         {"C:\\Program Files\\Pastelle 2\\Pastelle2.exe", "/parents"}},
        {"a.exe   /child\t\"Big bear\"  ", {"a.exe", "/child", "Big bear"}},
        {"a.exe \"\"", {"a.exe", ""}},
        {"a.exe x\\\"y", {"a.exe", "x\"y"}},
        {"a.exe \"x\\\\\" y", {"a.exe", "x\\", "y"}},
        {"a.exe C:\\dir\\", {"a.exe", "C:\\dir\\"}},
        {"a.exe \"\xD0\x94\xD0\xB5\xD1\x82\xD0\xB8\"",
         {"a.exe", "\xD0\x94\xD0\xB5\xD1\x82\xD0\xB8"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLineWords(c.line), c.words) << c.line;
}

// The first word is the program and never counts. A switch must match a whole word, in either
// case.
TEST(CommandLine, FindsASwitchAfterTheProgramOnly) {
    EXPECT_TRUE(HasCommandLineSwitch("a.exe /PARENTS", "/parents"));
    EXPECT_TRUE(HasCommandLineSwitch("\"a b.exe\" x /Parents", "/parents"));
    EXPECT_FALSE(HasCommandLineSwitch("/parents", "/parents"));
    EXPECT_FALSE(HasCommandLineSwitch("a.exe /parentsx", "/parents"));
    EXPECT_FALSE(HasCommandLineSwitch("a.exe \"/parents x\"", "/parents"));
}

} // namespace
