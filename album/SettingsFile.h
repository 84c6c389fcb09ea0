#pragma once
// The parents' settings file as text: the one place that decides what is text, for every
// reader of the file's lines (the settings, the children), and the one writer, which writes
// the file back in the form it had and never over a file it could not read as text.
//
// Text is UTF-8 (with or without its byte-order mark) or UTF-16 with its byte-order mark, in
// either byte order (Notepad's "Unicode" and "Unicode big endian"), at most
// MAX_SETTINGS_BYTES, with no NUL character.

#include <functional>
#include <string>

enum TextForm { TEXT_UTF8 = 0, TEXT_UTF8_MARKED = 1, TEXT_UTF16LE = 2, TEXT_UTF16BE = 3 };

enum class SettingsFileState { ABSENT, TEXT, NOT_TEXT };

struct SettingsFileText {
    SettingsFileState state = SettingsFileState::ABSENT;
    // UTF-8 without a byte-order mark; empty unless the file is text.
    std::string text;
    TextForm form = TEXT_UTF8;
    // Why the file is no text, for the log.
    std::string why;
};

// A settings file is a few hundred bytes; anything far larger is not one.
constexpr long long MAX_SETTINGS_BYTES = 64 * 1024;
// A file that could not be read as text is kept under its name with this added (and a
// number from the second on), beside it.
constexpr const char* SETTINGS_ASIDE_SUFFIX = ".unread";

// What the bytes of a file say; never ABSENT.
SettingsFileText DecodeSettingsFile(const std::string& bytes);
// The bytes of `text` (UTF-8) in `form`.
std::string EncodeSettingsFile(const std::string& text, TextForm form);

// Reads the file at `path`: ABSENT when nothing is there, NOT_TEXT (with a log line) when
// what is there cannot be read as text.
SettingsFileText ReadSettingsFile(const std::string& path);

struct SettingsFileWrite {
    bool written = false;
    // Where the file that could not be read as text was kept before the new one replaced it.
    std::string keptAside;
    explicit operator bool() const { return written; }
};

// What the parents are told when a write kept the file aside: where its lines are now.
std::string KeptAsideNotice(const std::string& keptAside);

// Writes `edit(the file's text)` over the file with the album's safe replace, in the file's
// own form (UTF-8 for a new one). A file that is no text is kept aside first and `edit` is
// given an empty text; when it cannot be kept aside, nothing is written.
SettingsFileWrite WriteSettingsFile(const std::string& path,
                                    const std::function<std::string(const std::string&)>& edit);
