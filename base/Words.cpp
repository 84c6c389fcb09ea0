/*
 * Turns a catalogue's text into a map from English to translation and answers lookups from the one
 * map the process holds. UseLanguageWords parses the text, puts the result in place of the former
 * map and logs the language. Words then looks up each text, and WordsWith fills in the values
 * after that lookup, so a catalogue's key holds the marks, not their values.
 */
#include "base/Words.h"

#include "base/Log.h"
#include "base/TextLines.h"

#include <cctype>
#include <utility>

namespace {

WordCatalogue g_Words;

// The text between the first pair of quotes of a line, its escapes undone; false when the
// line holds no closed quotes.
bool Quoted(const std::string& line, size_t from, std::string* text) {
    size_t k = line.find('"', from);
    if (k == std::string::npos)
        return false;
    text->clear();
    for (++k; k < line.size(); ++k) {
        const char c = line[k];
        if (c == '"')
            return true;
        // A backslash hands over the next character as it is, except that n becomes a line break;
        // an escaped quote therefore does not end the text.
        if (c == '\\' && k + 1 < line.size()) {
            const char next = line[++k];
            *text += next == 'n' ? '\n' : next;
        } else {
            *text += c;
        }
    }
    // The text may hold a part by now, so callers use it only after true.
    return false;
}

bool Starts(const std::string& line, const char* word, size_t* after) {
    size_t k = 0;
    while (k < line.size() && (line[k] == ' ' || line[k] == '\t'))
        ++k;
    const std::string w(word);
    if (line.compare(k, w.size(), w) != 0)
        return false;
    *after = k + w.size();
    return true;
}

} // namespace

WordCatalogue ReadWordCatalogue(const std::string& text) {
    WordCatalogue catalogue;
    std::string english;
    bool haveEnglish = false;
    for (const std::string& line : TextLines(text)) {
        size_t after = 0;
        std::string words;
        if (Starts(line, "msgid", &after)) {
            haveEnglish = Quoted(line, after, &english);
        } else if (Starts(line, "msgstr", &after)) {
            // A pair found twice keeps the later translation.
            if (haveEnglish && Quoted(line, after, &words) && !words.empty() && !english.empty())
                catalogue[english] = words;
            // The English is used up by one msgstr, so a second one without its own msgid is
            // passed over.
            haveEnglish = false;
        }
    }
    return catalogue;
}

std::string LanguageOfLocale(const std::string& locale) {
    std::string language;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Only two letters count: "C" and a three-letter code such as "fil" both give none.
    return language.size() == 2 ? language : std::string();
}

void UseWords(WordCatalogue catalogue) {
    g_Words = std::move(catalogue);
}

std::string Words(const std::string& english) {
    const auto found = g_Words.find(english);
    return found != g_Words.end() ? found->second : english;
}

std::string WordsWith(const std::string& english,
                      const std::map<std::string, std::string>& values) {
    std::string text = Words(english);
    for (const auto& value : values) {
        const std::string mark = "{" + value.first + "}";
        // The search goes on behind the value just put in, so a value that holds its own mark
        // cannot loop for ever.
        for (size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.second.size()))
            text.replace(at, mark.size(), value.second);
    }
    return text;
}

std::string CatalogueResourceName(const std::string& language) {
    std::string name = "WORDS_";
    for (char c : language)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

void UseLanguageWords(const std::string& language, const std::string& catalogueText) {
    // An empty text gives an empty catalogue, which also drops the words of the language before.
    UseWords(ReadWordCatalogue(catalogueText));
    WriteLog("UseDisplayLanguage: %s%s", language.empty() ? "none" : language.c_str(),
             catalogueText.empty() && language != "en" ? ", English words" : "");
}
