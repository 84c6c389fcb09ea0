#pragma once
// The wide strings of the Win32 calls, from and to the program's UTF-8 (wchar_t is 16 bits
// there). Only the files that talk to Windows include this.

#include "base/WideText.h"

#include <string>

inline std::wstring WideFromUtf8(const std::string& text) {
    const std::u16string wide = Utf16FromUtf8(text);
    return std::wstring(wide.begin(), wide.end());
}

inline std::string Utf8FromWide(const wchar_t* text, size_t length) {
    return Utf8FromUtf16(std::u16string(text, text + length));
}

inline std::string Utf8FromWide(const std::wstring& text) {
    return Utf8FromWide(text.data(), text.size());
}
