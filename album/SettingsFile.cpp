/*
 * Reads a settings file in UTF-8 or UTF-16 into one UTF-8 text, and writes an edited text back in
 * the form the file had. Reading checks the kind of file and its size, then picks the decoder by
 * the leading mark; a failure on the way ends as NOT_TEXT with a reason. Writing reads the file
 * first, hands its text to the caller's edit and encodes the result. A file that could not be read
 * as text has to be kept aside before a new one takes its place; otherwise nothing is written.
 */
#include "album/SettingsFile.h"

#include "base/Log.h"
#include "base/MessageText.h"
#include "base/WideText.h"
#include "base/Words.h"
#include "files/FileManager.h"
#include "files/Serializer.h"

namespace {

const char UTF8_MARK[] = "\xEF\xBB\xBF";

SettingsFileText NotText(const std::string& why) {
    SettingsFileText result;
    result.state = SettingsFileState::NOT_TEXT;
    result.why = why;
    return result;
}

bool StartsWith(const std::string& bytes, const char* mark, size_t length) {
    return bytes.size() >= length && bytes.compare(0, length, mark, length) == 0;
}

// Every unit of a pair, in order: a lone half is no character, so the file is no text.
bool PairsWhole(const std::u16string& units) {
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        // A low half met here stands alone, since the step at the end of the loop passes over the
        // low half of a whole pair.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return false;
            ++i;
        }
    }
    return true;
}

SettingsFileText FromUtf16(const std::string& bytes, bool bigEndian) {
    // The caller has already seen the two bytes of the mark, so the subtractions below cannot go
    // under zero.
    const size_t start = 2;
    if ((bytes.size() - start) % 2 != 0)
        return NotText("an odd number of bytes after the UTF-16 mark");
    std::u16string units;
    units.reserve((bytes.size() - start) / 2);
    for (size_t i = start; i < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // The bytes 41 00 give 0x0041 in little-endian order, and 00 41 gives the same in
        // big-endian order.
        units += static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    if (!PairsWhole(units))
        return NotText("a broken UTF-16 character");
    SettingsFileText result;
    result.state = SettingsFileState::TEXT;
    result.form = bigEndian ? TEXT_UTF16BE : TEXT_UTF16LE;
    result.text = Utf8FromUtf16(units);
    return result;
}

SettingsFileText FromUtf8(const std::string& bytes) {
    const bool marked = StartsWith(bytes, UTF8_MARK, 3);
    // The mark is taken off so that it does not become part of the first key; the form remembers
    // it for EncodeSettingsFile.
    const std::string text = marked ? bytes.substr(3) : bytes;
    // A byte that starts no character comes back changed from the round trip.
    if (Utf8FromUtf16(Utf16FromUtf8(text)) != text)
        return NotText("bytes that are no UTF-8");
    SettingsFileText result;
    result.state = SettingsFileState::TEXT;
    result.form = marked ? TEXT_UTF8_MARKED : TEXT_UTF8;
    result.text = text;
    return result;
}

} // namespace

SettingsFileText DecodeSettingsFile(const std::string& bytes) {
    if (static_cast<long long>(bytes.size()) > MAX_SETTINGS_BYTES)
        return NotText("larger than a settings file");
    SettingsFileText result;
    if (StartsWith(bytes, "\xFF\xFE", 2))
        result = FromUtf16(bytes, false);
    else if (StartsWith(bytes, "\xFE\xFF", 2))
        result = FromUtf16(bytes, true);
    else
        result = FromUtf8(bytes);
    // Tested after decoding, because in UTF-16 plain letters have a zero byte of their own.
    if (result.state == SettingsFileState::TEXT && result.text.find('\0') != std::string::npos)
        return NotText("a NUL character");
    return result;
}

std::string EncodeSettingsFile(const std::string& text, TextForm form) {
    if (form == TEXT_UTF8)
        return text;
    if (form == TEXT_UTF8_MARKED)
        return UTF8_MARK + text;
    const bool bigEndian = form == TEXT_UTF16BE;
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // A character beyond 0xFFFF comes as two units; their order stays, and only the bytes within
    // each unit follow the form.
    for (const char16_t unit : Utf16FromUtf8(text)) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

SettingsFileText ReadSettingsFile(const std::string& path) {
    if (!CFileManager::PathExists(path))
        return SettingsFileText();
    SettingsFileText result;
    if (!CFileManager::IsPlainFile(path)) {
        result = NotText("no plain file");
    } else {
        // An exception from opening or reading is turned into NOT_TEXT, so callers have one kind
        // of failure to handle.
        try {
            DeSerializer in(path);
            const long long size = in.Remaining();
            // The size is tested before the buffer is made, so a huge file costs no memory. An
            // empty file skips the read and is decoded as an empty text.
            if (size > MAX_SETTINGS_BYTES) {
                result = NotText("larger than a settings file");
            } else {
                std::string bytes(static_cast<size_t>(size), '\0');
                if (size > 0 && !in.Read(&bytes[0], static_cast<size_t>(size)))
                    result = NotText("it does not read");
                else
                    result = DecodeSettingsFile(bytes);
            }
        } catch (...) {
            result = NotText("it does not read");
        }
    }
    if (result.state == SettingsFileState::NOT_TEXT)
        WriteLog("ReadSettingsFile: %s cannot be read as text: %s", path.c_str(),
                 result.why.c_str());
    return result;
}

std::string KeptAsideNotice(const std::string& keptAside) {
    // The name is put in before the wrapping, so that a long path is covered by it too.
    return WrapLongWords(
        WordsWith("The settings file could not be read as text. It is kept as it "
                  "was in {file}, and a new settings file is written in its place.",
                  {{"file", keptAside}}),
        60);
}

SettingsFileWrite WriteSettingsFile(const std::string& path,
                                    const std::function<std::string(const std::string&)>& edit) {
    SettingsFileWrite result;
    SettingsFileText before = ReadSettingsFile(path);
    if (before.state == SettingsFileState::NOT_TEXT) {
        // A folder in the file's place is no file to keep: it is left as it is.
        if (CFileManager::IsPlainFile(path))
            result.keptAside = CFileManager::KeepAside(path, SETTINGS_ASIDE_SUFFIX);
        // Returning here leaves written false and keptAside empty, which tells the caller that the
        // old file is still in its place.
        if (result.keptAside.empty()) {
            WriteLog("WriteSettingsFile: %s cannot be kept aside; it is not written over",
                     path.c_str());
            return result;
        }
        WriteLog("WriteSettingsFile: %s is kept as %s", path.c_str(), result.keptAside.c_str());
        // From here on the edit and the encoding see what they would see for a missing file.
        before = SettingsFileText();
    }
    try {
        // The edit runs before the serializer is made and within the try, so if it throws, the
        // file has not been touched.
        const std::string bytes = EncodeSettingsFile(edit(before.text), before.form);
        Serializer out(path);
        // Without its commit the serializer leaves the file as it was.
        if (out.Write(bytes.data(), bytes.size())) {
            out.Commit();
            // Set only after the commit has returned; a commit that throws counts as not written.
            result.written = true;
        }
    } catch (...) {
        // keptAside is left filled, so the caller can still name the copy when the new file fails.
        result.written = false;
    }
    if (!result.written)
        WriteLog("WriteSettingsFile: %s cannot be written", path.c_str());
    return result;
}
