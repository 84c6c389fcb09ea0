#pragma once
// The words of a command line as Windows programs split it: spaces and tabs part the words,
// double quotes hold spaces within one, a backslash before a quote makes it a letter. The
// first word is the program.

#include <string>
#include <vector>

std::vector<std::string> CommandLineWords(const std::string& line);
// Whether a word after the program's is `word`, in any mix of capital and small letters.
bool HasCommandLineSwitch(const std::string& line, const char* word);
