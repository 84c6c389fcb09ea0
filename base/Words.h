#pragma once
// The adults' words in the family's language. Each language has a catalogue: the English
// words, each followed by its translation (the form of resources/languages/*.txt). A word
// the catalogue lacks stays English. One language for the whole process: it is the user's
// display language, which every window of the program shares.

#include <map>
#include <string>

using WordCatalogue = std::map<std::string, std::string>;

// The catalogue a text gives: `msgid "English"` then `msgstr "translation"` lines, `#`
// comments; \" \\ and \n in quotes. An empty translation, or a pair cut short, is passed over.
WordCatalogue ReadWordCatalogue(const std::string& text);

// The two-letter language of a locale name ("de-DE", "fr_CA.UTF-8", "es" give "de", "fr",
// "es"); empty for none.
std::string LanguageOfLocale(const std::string& locale);

// The catalogue the words come from from now on (an empty one: English).
void UseWords(WordCatalogue catalogue);
// The name of the program's resource that holds a language's catalogue ("WORDS_" and the
// language in capitals).
std::string CatalogueResourceName(const std::string& language);
// The words of the display's language from the catalogue text found for it (empty: none, or
// no language), logged as taken.
void UseLanguageWords(const std::string& language, const std::string& catalogueText);
// The words in the chosen language.
std::string Words(const std::string& english);
// The words with each "{name}" replaced by its value.
std::string WordsWith(const std::string& english, const std::map<std::string, std::string>& values);
