/*
 * Pins down the conversions between UTF-8 and UTF-16 and the wrapping of long words in messages.
 * The conversion tests cover valid text both ways, wide names with unpaired surrogates that must
 * survive the round trip, and damaged UTF-8 that must still give a result. The wrapping tests
 * compare exact line breaks, then the length of each line.
 */
#include "base/MessageText.h"
#include "base/WideText.h"

#include <gtest/gtest.h>

namespace {

TEST(WideText, FolderNamesInAnyScriptConvertBothWays) {
    const struct {
        const char* utf8;
        std::u16string utf16;
    } cases[] = {
        {"C:\\Users\\Tom", u"C:\\Users\\Tom"},
        {"Zo\xC3\xAB", u"Zo\u00EB"},
        {"\xC5\xA0imon", u"\u0160imon"},
        {"\xD0\x94\xD0\xB5\xD1\x82\xD0\xB8", u"\u0414\u0435\u0442\u0438"},
        {"\xE5\xAD\x90\xE4\xBE\x9B", u"\u5B50\u4F9B"},
        {"\xF0\x9F\x98\x80 x", u"\U0001F600 x"}, // beyond the 16-bit plane: a surrogate pair
        {"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
        EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8);
    }
}

TEST(WideText, AnyWideNameComesBackUnchanged) {
    // Windows names may hold unpaired surrogates; each keeps its own three bytes.
    const std::u16string names[] = {
        std::u16string(1, char16_t(0xD800)),
        std::u16string{u'a', char16_t(0xDC00), u'b'},
        std::u16string{char16_t(0xDBFF), char16_t(0xDBFF), char16_t(0xDFFF)},
    };
    // In the third name the first 0xDBFF stands alone while the second pairs with 0xDFFF, so a
    // lone surrogate directly before a real pair must not take the pair's first half.
    for (const auto& name : names)
        EXPECT_EQ(Utf16FromUtf8(Utf8FromUtf16(name)), name);
}

TEST(WideText, DamagedBytesBecomeOneReplacementEach) {
    // Replacements are counted per byte, not per broken sequence: E5 AD lacks its third byte and
    // gives two, and the x after it is kept. The literal "a\xFF" ends before the b because b is a
    // hex digit and would join the escape.
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},
        {"\xC3", u"\uFFFD"},             // cut short at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},   // an overlong '/' is no separator
        {"\xE5\xAD" "x", u"\uFFFD\uFFFDx"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
    }
}

TEST(MessageText, LongPathsBreakAfterSeparatorsShortWordsStay) {
    // In the second case "(C:\abc\" fills the width of 8 exactly, and "defg\hi)." would need 9, so
    // it breaks again after its separator. The third has no separator: the ten letters are cut
    // into 4, 4 and 2, while the short x before them stays on the first line.
    const struct {
        const char* text;
        size_t width;
        const char* wrapped;
    } cases[] = {
        {"The album cannot be saved (C:\\a\\b).", 60, "The album cannot be saved (C:\\a\\b)."},
        {"(C:\\abc\\defg\\hi).", 8, "(C:\\abc\\\ndefg\\\nhi)."},
        {"x abcdefghij y", 4, "x abcd\nefgh\nij y"},
        // Letters, not bytes: the Cyrillic line is 6 letters but 10 bytes.
        {"ab\\\xD0\x94\xD0\xB5\xD1\x82\xD0\xB8\\x", 7, "ab\\\n\xD0\x94\xD0\xB5\xD1\x82\xD0\xB8\\x"},
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrapLongWords(c.text, c.width), c.wrapped);
    }
}

TEST(MessageText, NoLineIsLongerThanTheWidth) {
    // With 250 letters and no separator inside, this name can only be kept within 60 by cutting it
    // at the width.
    const std::string folder(250, 'x');
    const std::string wrapped =
        WrapLongWords("The album cannot be saved in the folder (C:\\" + folder + "\\save002).", 60);
    size_t line = 0;
    // Counting chars is counting letters here, because the whole text is ASCII.
    for (const char c : wrapped) {
        line = c == '\n' ? 0 : line + 1;
        ASSERT_LE(line, 60u);
    }
}

} // namespace
