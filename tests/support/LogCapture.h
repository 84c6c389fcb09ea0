#pragma once
// Switches logging on while it lives and reads back the lines written to "log.txt" in the
// current directory (enter a TempDir first), without their time stamps.

#include "base/Log.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

class LogCapture {
  public:
    LogCapture() : m_Previous(LogEnabled) {
        std::remove("log.txt");
        LogEnabled = true;
    }
    ~LogCapture() { LogEnabled = m_Previous; }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in("log.txt");
        for (std::string line; std::getline(in, line);) {
            const size_t tab = line.find('\t');
            lines.push_back(tab == std::string::npos ? line : line.substr(tab + 1));
        }
        return lines;
    }
    bool Contains(const std::string& text) const {
        for (const std::string& line : Lines())
            if (line == text)
                return true;
        return false;
    }

  private:
    bool m_Previous;
};
