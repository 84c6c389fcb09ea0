/*
 * Tests the translated words from the catalogue's text to the word shown: reading the msgid and
 * msgstr pairs, choosing a language, filling placeholders and falling back to English. The words
 * in use are shared by the whole program, so the tests that set them end by setting an empty
 * catalogue. The last test reads the real language files from the source folder and checks their
 * placeholders.
 */
#include "base/Words.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(Words, ACatalogueGivesItsPairsAndPassesOverTheRest) {
    // Besides plain pairs the text holds a byte order mark, a comment, both kinds of line end,
    // indented lines, escaped quotes and breaks, an empty translation, a msgstr without a msgid
    // and a msgid without its closing quote. The pair after the broken one must still be read.
    const WordCatalogue catalogue =
        ReadWordCatalogue("\xEF\xBB\xBF# German\r\n"
                          "msgid \"Music:\"\r\n"
                          "msgstr \"Musik:\"\r\n"
                          "\n"
                          "  msgid \"Say \\\"hello\\\"\\nthen go\"\n"
                          "  msgstr \"Sag \\\"hallo\\\"\\ndann geh\"\n"
                          "msgid \"Not yet translated\"\n"
                          "msgstr \"\"\n"
                          "msgstr \"a translation with no English before it\"\n"
                          "msgid \"Cut short\n"
                          "msgstr \"abgeschnitten\"\n"
                          "msgid \"Close\"\n"
                          "msgstr \"Schlie\xC3\x9F"
                          "en\"\n");
    // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
    // and the e of "en" is one.
    const WordCatalogue wanted = {{"Music:", "Musik:"},
                                  {"Say \"hello\"\nthen go", "Sag \"hallo\"\ndann geh"},
                                  {"Close", "Schlie\xC3\x9F"
                                            "en"}};
    EXPECT_EQ(catalogue, wanted);
}

TEST(Words, TheChosenLanguageElseEnglish) {
    UseWords(
        {{"Close", "Fermer"}, {"Remove the album of {name}?", "Supprimer l'album de {name} ?"}});
    EXPECT_EQ(Words("Close"), "Fermer");
    EXPECT_EQ(Words("Quiet"), "Quiet");
    EXPECT_EQ(WordsWith("Remove the album of {name}?", {{"name", "owl"}}),
              "Supprimer l'album de owl ?");
    // A value put in is not searched again, so the {a} inside "{a}x" stays, and so does {b}, which
    // has no value.
    EXPECT_EQ(WordsWith("{a} and {a}, not {b}", {{"a", "{a}x"}}), "{a}x and {a}x, not {b}");
    UseWords({});
    EXPECT_EQ(Words("Close"), "Close");
}

// What the log tells of the language taken, with the catalogue's resource it was looked for in.
TEST(Words, TheDisplayLanguageIsTakenAndLogged) {
    const struct {
        const char* language;
        const char* catalogue;
        const char* resource;
        const char* logged;
        const char* close;
    } cases[] = {
        {"", "", "WORDS_", "UseDisplayLanguage: none, English words", "Close"},
        {"en", "", "WORDS_EN", "UseDisplayLanguage: en", "Close"},
        {"fr", "msgid \"Close\"\nmsgstr \"Fermer\"\n", "WORDS_FR", "UseDisplayLanguage: fr",
         "Fermer"},
        {"pt", "", "WORDS_PT", "UseDisplayLanguage: pt, English words", "Close"},
    };
    TempDir folder(true);
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(CatalogueResourceName(c.language), c.resource);
        UseLanguageWords(c.language, c.catalogue);
        // The whole list is compared, so a second line in the log fails the case too.
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.logged}) << c.language;
        EXPECT_EQ(Words("Close"), c.close) << c.language;
    }
    UseWords({});
}

TEST(Words, TheLanguageOfALocale) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"de-DE", "de"}, {"fr_CA.UTF-8", "fr"}, {"es", "es"}, {"EN-us", "en"}, {"", ""}, {"C", ""},
        {"eng", ""}};
    // The two letters before the separator count, in lower case; "C" and "eng" have no two-letter
    // code and give an empty language.
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

// Every catalogue of the program reads, and a translation keeps the placeholders it fills.
TEST(Words, EveryLanguageFileReads) {
    for (const char* language : {"en", "de", "fr", "es"}) {
        const std::string path =
            std::string(PASTELLE_SOURCE_DIR) + "/resources/languages/" + language + ".txt";
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path;
        std::stringstream text;
        text << file.rdbuf();
        const WordCatalogue catalogue = ReadWordCatalogue(text.str());
        if (std::string(language) != "en") {
            // With few or no pairs read, the loop below would pass having checked little, so at
            // least 41 are asked for.
            EXPECT_GT(catalogue.size(), 40u) << language;
        }
        for (const auto& pair : catalogue) {
            // A placeholder of the English is in the translation too.
            for (size_t at = pair.first.find('{'); at != std::string::npos;
                 at = pair.first.find('{', at + 1)) {
                // In "Remove the album of {name}?" the brace is at 20 and its end at 25, so 6
                // characters are taken: "{name}".
                const std::string mark = pair.first.substr(at, pair.first.find('}', at) - at + 1);
                EXPECT_NE(pair.second.find(mark), std::string::npos)
                    << language << ": " << pair.first;
            }
        }
    }
}

} // namespace
