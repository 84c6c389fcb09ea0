/*
 * Breaks long unspaced runs, such as paths, into lines of limited length, counting UTF-8 letters
 * rather than bytes. Existing spaces and newlines are copied unchanged.
 */
#include "base/MessageText.h"

#include <vector>

namespace {
bool StartsLetter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a letter.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool IsBreak(char byte) {
    return byte == ' ' || byte == '\n';
}

bool IsSeparator(char byte) {
    return byte == '\\' || byte == '/';
}

// One run of non-space text, broken into lines of at most `width` letters.
void AppendWrapped(std::string& out, const std::string& word, size_t width) {
    std::vector<size_t> letters; // byte offset of each letter
    for (size_t i = 0; i < word.size(); ++i)
        if (StartsLetter(word[i]))
            letters.push_back(i);
    size_t first = 0;
    while (letters.size() - first > width) {
        size_t cut = first + width; // the letter that starts the next line
        // Looks backwards for the last separator that fits and keeps it at the line's end. With
        // width 5, "ab\cdefg" gives "ab\" and "cdefg"; without a separator the cut falls after
        // exactly five letters.
        for (size_t k = first + width; k > first + 1; --k)
            if (IsSeparator(word[letters[k - 1]])) {
                cut = k;
                break;
            }
        out.append(word, letters[first], letters[cut] - letters[first]);
        out += '\n';
        first = cut;
    }
    out.append(word, letters.empty() ? 0 : letters[first], std::string::npos);
}
} // namespace

std::string WrapLongWords(const std::string& text, size_t width) {
    // A zero width would never advance the cut, and AppendWrapped would loop forever.
    if (width == 0)
        return text;
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (IsBreak(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && !IsBreak(text[end]))
            ++end;
        AppendWrapped(out, text.substr(i, end - i), width);
        i = end;
    }
    return out;
}
