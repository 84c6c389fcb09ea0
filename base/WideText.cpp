/*
 * Converts text between UTF-8 and UTF-16, one code point after another. DecodeAt reads a sequence
 * for Utf16FromUtf8, which writes it as one unit or a surrogate pair; Utf8FromUtf16 joins pairs
 * again and has AppendUtf8 write the bytes. Neither direction reports failure: damaged UTF-8
 * becomes U+FFFD, while lone surrogates pass through both ways.
 */
#include "base/WideText.h"

namespace {
constexpr char16_t REPLACEMENT = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the sequence at text[i] and its length in bytes; a byte that starts no
// valid sequence stands for U+FFFD alone, so a damaged name still converts in full.
char32_t DecodeAt(const std::string& text, size_t i, size_t& length) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    // Stays 1 on every early return, so the caller steps over a single bad byte and tries again at
    // the next.
    length = 1;
    size_t needed = 0;
    char32_t point = 0;
    char32_t smallest = 0;
    if (lead < 0x80)
        return lead;
    if ((lead & 0xE0) == 0xC0) {
        needed = 1;
        point = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        needed = 2;
        point = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        needed = 3;
        point = lead & 0x07;
        smallest = 0x10000;
    } else {
        return REPLACEMENT;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + needed >= text.size())
        return REPLACEMENT;
    for (size_t k = 1; k <= needed; ++k) {
        if (!IsContinuation(byte(k)))
            return REPLACEMENT;
        point = (point << 6) | (byte(k) & 0x3F);
    }
    // Refuses a sequence longer than its value needs: C0 80 decodes to 0, below 0x80, and ends as
    // two U+FFFD, one for each byte. D800 to DFFF must not be refused here, or unpaired surrogates
    // would be lost.
    if (point < smallest || point > 0x10FFFF)
        return REPLACEMENT;
    length = needed + 1;
    return point;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
} // namespace

std::u16string Utf16FromUtf8(const std::string& text) {
    std::u16string out;
    // Enough for any input: a sequence of up to three bytes gives one unit, and one of four bytes
    // gives two.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t length = 1;
        const char32_t point = DecodeAt(text, i, length);
        i += length;
        if (point >= 0x10000) {
            // U+1F600 leaves 0xF600 here; its upper ten bits give D83D and its lower ten DE00.
            const char32_t value = point - 0x10000;
            out += static_cast<char16_t>(0xD800 + (value >> 10));
            out += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
        } else {
            out += static_cast<char16_t>(point);
        }
    }
    return out;
}

std::string Utf8FromUtf16(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        // The length is tested before the next unit is looked at, so a high surrogate at the very
        // end counts as lone.
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, unit); // a lone surrogate keeps its own three bytes
        }
    }
    return out;
}
