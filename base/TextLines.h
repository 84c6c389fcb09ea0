#pragma once
// The lines of a text file written by any editor: without a byte-order mark or the CR of CR
// LF line ends.

#include <string>
#include <vector>

std::vector<std::string> TextLines(const std::string& text);
