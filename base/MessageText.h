#pragma once
// Texts for the parent's message boxes. A message box breaks lines only at spaces, so a long
// path alone would make a box wider than the screen.

#include <string>

// The text with every run longer than `width` characters broken into lines: after a path
// separator where one lies within the line, else after `width` characters. Characters are
// counted as letters, not UTF-8 bytes, and a letter is never split.
std::string WrapLongWords(const std::string& text, size_t width);
