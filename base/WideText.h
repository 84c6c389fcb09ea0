#pragma once
// Text between the program's UTF-8 strings and the UTF-16 the platform's wide calls take.
// Windows allows any 16-bit units in a file name, unpaired surrogates included, so these
// keep such a unit as its own three-byte form: every wide name comes back unchanged.

#include <string>

std::u16string Utf16FromUtf8(const std::string& text);
std::string Utf8FromUtf16(const std::u16string& text);
