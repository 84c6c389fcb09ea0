#pragma once
// The wide name that every Win32 file call of the program is given.

#include <string>

// The UTF-8 path as UTF-16; a full path too long for the plain form gets the "\\?\" form,
// which Windows takes past MAX_PATH.
std::wstring WidePath(const std::string& path);
