#include "base/TextLines.h"

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    // A byte-order mark from a Windows editor is no part of the first line.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        begin = 3;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        begin = end + 1;
    }
    return lines;
}
