#pragma once
// A failure of one of the album's file steps, carrying its own text: the words a handler
// logs or shows, which callers and tests compare to the letter.

#include <stdexcept>
#include <string>

class FileError : public std::runtime_error {
  public:
    explicit FileError(const std::string& text) : std::runtime_error(text) {}
    explicit FileError(const char* text) : std::runtime_error(text) {}
};
