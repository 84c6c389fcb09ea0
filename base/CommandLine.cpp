/*
 * Splits a command line in one pass, gathering a word until a space or tab outside quotes ends it,
 * and finds a switch by comparing it with each whole word after the first.
 */
#include "base/CommandLine.h"

#include <cctype>

std::vector<std::string> CommandLineWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from the word's text, so that an empty pair of quotes still gives an empty word.
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            size_t slashes = 0;
            while (i < line.size() && line[i] == '\\') {
                ++slashes;
                ++i;
            }
            if (i < line.size() && line[i] == '"') {
                // 2n backslashes and a quote: n backslashes and the quote's usual meaning;
                // 2n + 1: n backslashes and a letter quote.
                word.append(slashes / 2, '\\');
                // Three backslashes and a quote give one backslash and a letter quote; two give
                // one backslash, and the quote opens or closes.
                if (slashes % 2 == 1) {
                    word += '"';
                } else {
                    quoted = !quoted;
                }
            } else {
                word.append(slashes, '\\');
                // Steps back onto the last backslash, as the loop's own step would otherwise skip
                // the letter after the run.
                --i;
            }
            inWord = true;
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
            continue;
        }
        if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        word += c;
        inWord = true;
    }
    // A quote left open runs to the end of the line, and its word still counts.
    if (inWord)
        words.push_back(word);
    return words;
}

bool HasCommandLineSwitch(const std::string& line, const char* word) {
    const std::vector<std::string> words = CommandLineWords(line);
    const std::string wanted(word);
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w.size() != wanted.size())
            continue;
        bool same = true;
        for (size_t k = 0; k < w.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(w[k])) ==
                   std::tolower(static_cast<unsigned char>(wanted[k]));
        if (same)
            return true;
    }
    return false;
}
